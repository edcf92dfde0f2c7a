#include "employer/employerrecords.h"

#include "engine/database.h"
#include "engine/table.h"
#include "store/datamodule.h"
#include "store/schemas.h"

bool EmployerRecords::saveEntry()
{
    Table *employers = m_data.employeur();
    Table *contacts = m_data.contact();
    Database *db = m_data.database();
    contacts->setValue(Fields::Contact::NomOrga, employers->value(Fields::Employeur::NomOrga));
    // Both rows are checked before either is written: a refused employer row leaves no contact row.
    if (!employers->validate()) {
        m_error = employers->lastError();
        return false;
    }
    if (!contacts->validate()) {
        m_error = contacts->lastError();
        return false;
    }
    const Table::Snapshot employerBefore = employers->snapshot();
    const Table::Snapshot contactBefore = contacts->snapshot();
    if (!db->transaction()) {
        m_error = db->lastError();
        return false;
    }
    if (contacts->post() && employers->post() && db->commit())
        return true;
    m_error = contacts->isEditing() ? contacts->lastError()
        : employers->isEditing()    ? employers->lastError()
                                    : db->lastError();
    m_conflict = contacts->isEditing() ? contacts->conflict()
        : employers->isEditing()       ? employers->conflict()
                                       : Table::Conflict::None;
    db->rollback();
    contacts->restore(contactBefore);
    employers->restore(employerBefore);
    return false;
}

bool EmployerRecords::deleteEntry(const QString &name)
{
    Table *employers = m_data.employeur();
    Database *db = m_data.database();
    const Table::Snapshot employerBefore = employers->snapshot();
    if (!db->transaction()) {
        m_error = db->lastError();
        return false;
    }
    bool ok = employers->remove();
    Table *failed = employers;
    if (ok) {
        ok = m_data.contact()->removeWhere(Fields::Contact::NomOrga, name);
        failed = m_data.contact();
    }
    if (ok) {
        ok = m_data.accord()->removeWhere(Fields::Accord::NomOrga, name);
        failed = m_data.accord();
    }
    if (ok && db->commit())
        return true;
    m_error = ok ? db->lastError() : failed->lastError();
    m_conflict = ok ? Table::Conflict::None : failed->conflict();
    db->rollback();
    // A row another copy changed or deleted is shown as it is stored now, not as it was.
    if (m_conflict == Table::Conflict::None)
        employers->restore(employerBefore);
    else
        employers->reload();
    for (Table *t : { m_data.contact(), m_data.accord() })
        t->refresh();
    return false;
}
