#include "backup/tablefiles.h"

#include "engine/fileconnection.h"
#include "store/schemas.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const TableSchema *schemaOf(const QString &file)
{
    const QString table = QFileInfo(file).completeBaseName();
    for (const TableSchema *schema : Schemas::all()) {
        if (schema->name.compare(table, Qt::CaseInsensitive) == 0)
            return schema;
    }
    return nullptr;
}

} // namespace

namespace TableFiles {

QStringList names()
{
    QStringList files;
    for (const TableSchema *schema : Schemas::all())
        files << schema->fileName();
    return files;
}

QString existing(const QString &directory, const QString &name)
{
    const QString file = findFileIn(directory, name);
    return file.isEmpty() ? QString() : QDir(directory).filePath(file);
}

QString check(const QString &path, bool thorough)
{
    const QString problem = FileConnection::check(path, thorough);
    const TableSchema *schema = schemaOf(path);
    if (!problem.isEmpty() || !thorough || !schema)
        return problem;
    FileConnection db(path);
    QSqlQuery q = db.query();
    QSet<QString> columns;
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(schema->name)))
        return q.lastError().databaseText();
    while (q.next())
        columns.insert(q.value(1).toString().toLower());
    for (const FieldDef &field : schema->fields) {
        if (!columns.contains(field.name.toLower()))
            return QStringLiteral("la table %1 n'a pas de champ %2").arg(schema->name, field.name);
    }
    return {};
}

bool countRows(const QString &directory, QMap<QString, qint64> *counts, QString *error)
{
    counts->clear();
    for (const QString &file : names()) {
        const TableSchema *schema = schemaOf(file);
        FileConnection db(QDir(directory).filePath(file));
        QSqlQuery q = db.query();
        if (!db.isOpen() || !q.exec(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(schema->name))
            || !q.next()) {
            *error = QStringLiteral("%1 : %2").arg(file, q.lastError().text());
            return false;
        }
        counts->insert(schema->name, q.value(0).toLongLong());
    }
    return true;
}

} // namespace TableFiles
