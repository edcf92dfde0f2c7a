#include "engine/directorybackend.h"

#include "engine/database.h"
#include "engine/storelock.h"
#include "engine/tablesql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {
// The main file of the connection: it holds no table, but a transaction over several attached
// files is only atomic when the main database is a real file (the engine keeps its super-journal
// beside it).
const char *SessionFileName = ".velmora-session";
} // namespace

DirectoryBackend::DirectoryBackend(const QString &directory)
    : m_directory(directory)
{ }

DirectoryBackend::~DirectoryBackend() = default;

bool DirectoryBackend::open(const QString &connectionName, QString *error)
{
    if (m_directory.isEmpty() || !QFileInfo(m_directory).isDir()) {
        *error = QStringLiteral("Le répertoire de la base de données « %1 » n'existe pas.").arg(m_directory);
        return false;
    }
    // Held before the files are opened: a restore running elsewhere finishes first, one starting
    // later sees this copy and refuses.
    auto hold = std::make_unique<StoreLock>(m_directory);
    if (!hold->holdOpen()) {
        *error = hold->lastError();
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        const QString session = QDir(m_directory).filePath(QLatin1String(SessionFileName));
        db.setDatabaseName(session);
        // Another copy of the program writing to the same files: wait a little for its lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (!db.open()) {
            *error = Database::describe(db.lastError(), session);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            return false;
        }
    }
    m_hold = std::move(hold);
    return true;
}

void DirectoryBackend::close()
{
    m_hold.reset();
}

bool DirectoryBackend::attach(
    const QSqlDatabase &db, const QString &alias, const QString &path, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + TableSql::quoted(alias));
    q.addBindValue(path);
    if (!q.exec()) {
        *error = Database::describe(q.lastError(), path);
        return false;
    }
    // Rollback journal rather than write-ahead log: only a rollback journal makes a transaction
    // over several files atomic; synchronous=FULL flushes it to disk before each commit returns.
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA %1.journal_mode=DELETE").arg(TableSql::quoted(alias)));
    pragma.exec(QStringLiteral("PRAGMA %1.synchronous=FULL").arg(TableSql::quoted(alias)));
    return true;
}

void DirectoryBackend::detach(const QSqlDatabase &db, const QString &alias)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("DETACH DATABASE ") + TableSql::quoted(alias));
}

bool DirectoryBackend::samePlace(const QString &path, const QString &other) const
{
    return QFileInfo(path).canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}

QString DirectoryBackend::movedFile(const QSqlDatabase &db, const QHash<QString, QString> &attached) const
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return {};
    sqlite3 *engine = *static_cast<sqlite3 *const *>(handle.data());
    for (auto it = attached.cbegin(); it != attached.cend(); ++it) {
        int moved = 0;
        if (sqlite3_file_control(engine, it.key().toUtf8().constData(), SQLITE_FCNTL_HAS_MOVED, &moved)
                == SQLITE_OK
            && moved)
            return it.value();
    }
    return {};
}

QString DirectoryBackend::beginStatement() const
{
    // A write transaction from its start: a save waits for another copy's at its beginning rather
    // than failing half-way.
    return QStringLiteral("BEGIN IMMEDIATE");
}

qint64 DirectoryBackend::dataVersion(const QSqlDatabase &db, const QString &alias) const
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA %1.data_version").arg(TableSql::quoted(alias))) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

QString DirectoryBackend::rowsFrom(const QString &sql, int offset) const
{
    return offset > 0 ? QStringLiteral("SELECT * FROM (%1) LIMIT -1 OFFSET %2").arg(sql).arg(offset) : sql;
}

QString DirectoryBackend::target(const QString &alias, const QString &table) const
{
    return TableSql::quoted(alias) + QLatin1Char('.') + TableSql::quoted(table);
}

QString DirectoryBackend::indexName(const QString &alias, const QString &name) const
{
    // In the table's own file.
    return TableSql::quoted(alias) + QLatin1Char('.') + TableSql::quoted(name);
}

QString DirectoryBackend::scanned(const QString &column) const
{
    // "+column" keeps SQLite from walking an index row by row over nearly the whole table.
    return QLatin1Char('+') + column;
}

bool DirectoryBackend::tableExists(Database &db, const QString &, const QString &fileName) const
{
    return !db.findFile(fileName).isEmpty();
}

QString DirectoryBackend::place(const Database &db, const QString &, const QString &fileName) const
{
    const QString file = db.findFile(fileName);
    return QDir(m_directory).filePath(file.isEmpty() ? fileName : file);
}

bool DirectoryBackend::replaceTable(
    Database &db, const QString &table, const QString &fileName, const Build &build, QString *error) const
{
    const QDir dir(m_directory);
    const QString existing = db.findFile(fileName);
    if (!existing.isEmpty()) {
        QFile::remove(dir.filePath(existing + QStringLiteral("-journal")));
        if (!QFile::remove(dir.filePath(existing))) {
            *error = QStringLiteral("Impossible de remplacer le fichier « %1 ».").arg(dir.filePath(existing));
            return false;
        }
    }
    const QString path = dir.filePath(fileName);
    if (!db.attach(table, path)) {
        *error = db.lastError();
        return false;
    }
    const bool ok = build(table, error);
    db.noteWrite();
    db.detach(table, true);
    if (!ok)
        QFile::remove(path);
    return ok;
}

bool DirectoryBackend::findTableName(Database &db, const QString &alias, const QString &table,
    const QString &place, QString *found, QString *error) const
{
    QSqlQuery q = db.newQuery();
    if (!q.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'")
                    .arg(TableSql::quoted(alias)))) {
        *error = Database::describe(q.lastError(), place);
        return false;
    }
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    q.finish();
    found->clear();
    for (const QString &name : std::as_const(names)) {
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            *found = name;
    }
    if (found->isEmpty()) {
        *error = QStringLiteral("Le fichier « %1 » ne contient pas la table %2.").arg(place, table);
        return false;
    }
    return true;
}

void DirectoryBackend::prepareColumns(QSqlQuery &query, const QString &alias, const QString &table) const
{
    query.prepare(
        QStringLiteral("PRAGMA %1.table_info(%2)").arg(TableSql::quoted(alias), TableSql::quoted(table)));
}
