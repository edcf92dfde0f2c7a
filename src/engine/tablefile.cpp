#include "engine/tablefile.h"

#include "engine/database.h"
#include "engine/storebackend.h"
#include "engine/tablesql.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

TableFile::TableFile(Database *database, const TableSchema &schema, const QObject *owner)
    : m_db(database)
    , m_schema(schema)
    , m_owner(owner)
    , m_fileName(schema.fileName())
    , m_indexField(schema.key)
{ }

bool TableFile::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool TableFile::exists() const
{
    return m_db->backend().tableExists(*m_db, m_schema.name, m_fileName);
}

QString TableFile::path() const
{
    return m_db->backend().place(*m_db, m_schema.name, m_fileName);
}

bool TableFile::appendField(const FieldDef &field)
{
    for (const FieldDef &f : std::as_const(m_fieldDefs)) {
        if (f.name.compare(field.name, Qt::CaseInsensitive) == 0)
            return fail(QStringLiteral("Le champ « %1 » figure déjà dans la table %2.")
                            .arg(field.name, m_owner->objectName()));
    }
    m_fieldDefs.append(field);
    return true;
}

bool TableFile::create()
{
    if (m_fieldDefs.isEmpty())
        return fail(QStringLiteral("La table %1 n'a aucun champ à créer.").arg(m_owner->objectName()));
    const QString alias = m_schema.name;
    if (m_db->isAttached(alias))
        m_db->detach(alias, true);
    QString error;
    const auto build = [this](const QString &alias, QString *error) { return createTable(alias, error); };
    return m_db->backend().replaceTable(*m_db, m_schema.name, m_fileName, build, &error) || fail(error);
}

QString TableFile::columnDefinition(const FieldDef &field) const
{
    const StoreBackend &backend = m_db->backend();
    QString column = TableSql::quoted(backend.storedName(field.name)) + QLatin1Char(' ')
        + TableSql::columnType(field.type) + backend.collation(field.type);
    if (field.required)
        column += QStringLiteral(" NOT NULL");
    if (!m_indexField.isEmpty() && field.name.compare(m_indexField, Qt::CaseInsensitive) == 0)
        column += QStringLiteral(" PRIMARY KEY");
    return column;
}

// The table and its lookup indexes, under the alias the store gives it.
bool TableFile::createTable(const QString &alias, QString *error)
{
    QStringList columns;
    for (const FieldDef &f : std::as_const(m_fieldDefs))
        columns << columnDefinition(f);
    QSqlQuery q = m_db->newQuery();
    const QString target = m_db->backend().target(alias, m_schema.name);
    if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(target, columns.join(QStringLiteral(", "))))) {
        *error = Database::describe(q.lastError(), path());
        return false;
    }
    addLookupIndexes(alias, m_db->backend().storedName(m_schema.name));
    return true;
}

bool TableFile::readLayout(const QString &alias, QString *tableName)
{
    return findTableName(alias, tableName) && readColumns(alias, *tableName);
}

// The name the store gives the table, which may differ from the schema's in letter case.
bool TableFile::findTableName(const QString &alias, QString *tableName)
{
    QString error;
    return m_db->backend().findTableName(*m_db, alias, m_schema.name, path(), tableName, &error)
        || fail(error);
}

bool TableFile::readColumns(const QString &alias, const QString &tableName)
{
    QSqlQuery info = m_db->newQuery();
    m_db->backend().prepareColumns(info, alias, tableName);
    if (!info.exec())
        return fail(Database::describe(info.lastError(), path()));
    QList<FieldDef> columns;
    while (info.next()) {
        FieldDef f;
        f.name = info.value(1).toString();
        const FieldDef *known = m_schema.field(f.name);
        const QString declared = info.value(2).toString().toUpper();
        f.type = known ? known->type
                       : (declared.contains(QLatin1String("INT")) ? FieldType::Integer : FieldType::Text);
        f.size = known ? known->size : 0;
        f.required = info.value(3).toInt() != 0;
        columns.append(f);
    }
    m_fieldDefs = columns;
    return true;
}

QString TableFile::missingField() const
{
    for (const FieldDef &f : std::as_const(m_schema.fields)) {
        bool found = false;
        for (const FieldDef &c : std::as_const(m_fieldDefs))
            found = found || c.name.compare(f.name, Qt::CaseInsensitive) == 0;
        if (!found)
            return f.name;
    }
    return {};
}

void TableFile::addLookupIndexes(const QString &alias, const QString &tableName) const
{
    const StoreBackend &backend = m_db->backend();
    for (const QStringList &columns : std::as_const(m_schema.indexed)) {
        QStringList quoted;
        for (const QString &column : columns)
            quoted << TableSql::quoted(backend.storedName(column));
        const QString name
            = backend.indexName(alias, m_schema.name + QLatin1Char('_') + columns.join(QLatin1Char('_')));
        QSqlQuery iq = m_db->newQuery();
        iq.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                    .arg(name, TableSql::quoted(tableName), quoted.join(QStringLiteral(", "))));
    }
}
