#include "workers/workerrecords.h"

#include "engine/filterguard.h"
#include "engine/table.h"
#include "store/datamodule.h"
#include "store/schemas.h"

#include <limits>

bool WorkerRecords::nextOrderNumber(int *number)
{
    const QVariant highest = m_data.expatries()->maximum(Fields::Expatries::NumOrdre);
    if (highest.isNull()) {
        *number = 1;
        return true;
    }
    const qint64 next = highest.toLongLong() + 1;
    if (next > std::numeric_limits<qint32>::max()) {
        m_error = QStringLiteral("Le numéro %1 est le plus grand que la table des expatriés puisse porter : "
                                 "aucun expatrié ne peut plus être ajouté.")
                      .arg(highest.toLongLong());
        return false;
    }
    *number = static_cast<int>(next);
    return true;
}

bool WorkerRecords::attachAndSave(const QString &chosenProject)
{
    Table *workers = m_data.expatries();
    Table *contacts = m_data.contact();
    Table *employers = m_data.employeur();

    // What the row holds is checked first, so that a refusal leaves the other tables as they were.
    if (!workers->validate()) {
        m_error = workers->lastError();
        return false;
    }

    // The project row: the chosen project, whatever its employer, else the current employer's.
    FilterGuard projectView(contacts,
        QString::fromUtf8(chosenProject.isEmpty() ? Fields::Contact::NomOrga : Fields::Contact::Projet),
        chosenProject.isEmpty() ? employers->value(Fields::Employeur::NomOrga) : QVariant(chosenProject));
    if (!contacts->hasRows()) {
        m_error = chosenProject.isEmpty()
            ? QStringLiteral(
                "L'organisme employeur sélectionné n'a aucun projet enregistré : choisissez un projet "
                "dans la liste « PROJET : ». L'expatrie n'a pas été enregistré.")
            : QStringLiteral(
                "Le projet « %1 » n'existe plus : choisissez un autre projet dans la liste « PROJET : ». "
                "L'expatrie n'a pas été enregistré.")
                  .arg(chosenProject);
        return false;
    }

    // The employer row of that project.
    const QVariant owner = contacts->value(Fields::Contact::NomOrga);
    FilterGuard employerView(employers, Fields::Employeur::NomOrga, owner);
    if (!employers->hasRows()) {
        m_error = QStringLiteral(
            "Le projet « %1 » n'a pas d'organisme employeur enregistré (« %2 ») : un expatrie ne "
            "peut pas être enregistré sans son employeur.")
                      .arg(contacts->text(Fields::Contact::Projet), owner.toString());
        return false;
    }
    // Both rows found: the two views stay narrowed to them, whatever the post gives.
    projectView.keep();
    employerView.keep();

    workers->setValue(Fields::Expatries::Tel, contacts->value(Fields::Contact::Tel));
    workers->setValue(Fields::Expatries::Fax, contacts->value(Fields::Contact::Fax));
    workers->setValue(Fields::Expatries::Email, contacts->value(Fields::Contact::Email));
    workers->setValue(Fields::Expatries::NomOrga, employers->value(Fields::Employeur::NomOrga));
    workers->setValue(Fields::Expatries::NatureActivite, contacts->value(Fields::Contact::ActivitePrincipal));
    workers->setValue(Fields::Expatries::Projet, contacts->value(Fields::Contact::Projet));
    workers->setValue(Fields::Expatries::LieuEmploi, employers->value(Fields::Employeur::LieuEmploiOrga));
    if (!workers->post()) {
        m_error = workers->lastError();
        return false;
    }
    return true;
}
