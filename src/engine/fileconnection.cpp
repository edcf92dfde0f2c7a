#include "engine/fileconnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QUuid>
#include <sqlite3.h>

namespace {

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    return qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(handle.data())
                                                       : nullptr;
}

} // namespace

FileConnection::FileConnection(const QString &file)
    : m_name(QStringLiteral("velmora-copy-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    // Read-write even for a check: a journal left by a save cut short is rolled back, as the
    // program's own connection would, rather than taken for damage.
    db.setConnectOptions(file == QLatin1String(":memory:") ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500")
                                                           : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    m_open = db.open();
}

FileConnection::~FileConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery FileConnection::query() const
{
    return QSqlQuery(QSqlDatabase::database(m_name, false));
}

QString FileConnection::run(const QString &statement, const QVariantList &values) const
{
    QSqlQuery q = query();
    q.prepare(statement);
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (q.exec())
        return {};
    const QSqlError error = q.lastError();
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QString FileConnection::copyInto(const QString &alias, const QString &path, int *code) const
{
    sqlite3 *source = handleOf(QSqlDatabase::database(m_name, false));
    if (!source)
        return QStringLiteral("pilote SQLite indisponible");
    sqlite3 *target = nullptr;
    int rc = sqlite3_open_v2(
        QFile::encodeName(path).constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_backup *copy
        = rc == SQLITE_OK ? sqlite3_backup_init(target, "main", source, alias.toUtf8().constData()) : nullptr;
    if (copy) {
        rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
    } else if (rc == SQLITE_OK) {
        rc = sqlite3_errcode(target);
    }
    if (code)
        *code = rc;
    const QString error = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(target));
    sqlite3_close(target);
    return error.isEmpty() && !copy ? QStringLiteral("copie impossible") : error;
}

QString FileConnection::check(const QString &path, bool thorough)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("fichier absent");
    FileConnection db(path);
    if (!db.isOpen())
        return QStringLiteral("illisible");
    QSqlQuery q = db.query();
    if (!q.exec(thorough ? QStringLiteral("PRAGMA integrity_check") : QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString();
    if (problems != QStringList { QStringLiteral("ok") })
        return problems.join(QLatin1String(" ; "));
    return {};
}

bool FileConnection::isUnreadable(int code)
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}
