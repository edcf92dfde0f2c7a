#include "engine/serverbackend.h"

#include "engine/database.h"
#include "engine/tablesql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace {
// The server's channel on which each save names the table it changed.
const char *ChannelName = "velmora";
} // namespace

ServerBackend::ServerBackend(const QString &uri, Database *owner)
    : m_uri(uri)
    , m_owner(owner)
{ }

bool ServerBackend::open(const QString &connectionName, QString *error)
{
    const QUrl url(m_uri);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))) {
        *error = QStringLiteral("L'adresse du serveur « %1 » n'est pas valable : elle s'écrit "
                                "postgresql://utilisateur@machine/base.")
                     .arg(m_uri);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    if (!db.isValid()) {
        *error = QStringLiteral("Le pilote PostgreSQL de Qt (paquet libqt6sql6-psql) n'est pas installé.");
        QSqlDatabase::removeDatabase(connectionName);
        return false;
    }
    db.setHostName(url.host());
    if (url.port() > 0)
        db.setPort(url.port());
    db.setUserName(url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(url.path().mid(1));
    // Other libpq settings of the address (sslmode, host=/socket/dir, …) are passed on as given.
    QStringList options { QStringLiteral("connect_timeout=5") };
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("host"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else
            options << key + QLatin1Char('=') + value;
    }
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!db.open()) {
        *error = QStringLiteral("Le serveur de la base partagée « %1 » ne répond pas : %2")
                     .arg(Database::displayAddress(m_uri), db.lastError().databaseText().simplified());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        return false;
    }
    // The server's notices ("already exists, skipping") are no news for the user.
    QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO warning"));
    {
        QSqlQuery pid(db);
        m_backendPid = pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next()
            ? pid.value(0).toLongLong()
            : 0;
    }
    // Other copies' saves, for the lists to follow them: heard on a connection of its own that runs
    // no statement, else the driver may read a notice while stepping a query and never tell it.
    m_listenerName = connectionName + QStringLiteral("-listen");
    QSqlDatabase listener = QSqlDatabase::cloneDatabase(db, m_listenerName);
    if (listener.open() && listener.driver()->subscribeToNotification(QLatin1String(ChannelName)))
        QObject::connect(listener.driver(), &QSqlDriver::notification, m_owner,
            [this](const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload) {
                notified(name, source, payload);
            });
    return true;
}

void ServerBackend::close()
{
    if (m_listenerName.isEmpty())
        return;
    {
        QSqlDatabase listener = QSqlDatabase::database(m_listenerName, false);
        if (listener.isValid())
            listener.close();
    }
    QSqlDatabase::removeDatabase(m_listenerName);
    m_listenerName.clear();
}

void ServerBackend::notified(
    const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload)
{
    const QStringList parts = payload.toString().split(QLatin1Char(' '));
    if (name != QLatin1String(ChannelName) || source == QSqlDriver::SelfSource || parts.size() != 2
        || parts.at(1).toLongLong() == m_backendPid)
        return;
    emit m_owner->changedElsewhere(parts.at(0));
}

QString ServerBackend::beginStatement() const
{
    return QStringLiteral("BEGIN");
}

void ServerBackend::announceChange(const QSqlDatabase &db, const QString &table) const
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pg_notify(?, ?)"));
    q.addBindValue(QLatin1String(ChannelName));
    // The saving connection's number: the listening one hears its own copy's saves too.
    q.addBindValue(QStringLiteral("%1 %2").arg(table.toLower()).arg(m_backendPid));
    q.exec();
}

QString ServerBackend::rowsFrom(const QString &sql, int offset) const
{
    return QStringLiteral("SELECT * FROM (%1) AS velmora_rows LIMIT %2 OFFSET %3")
        .arg(sql)
        .arg(Window)
        .arg(offset);
}

QString ServerBackend::target(const QString &, const QString &table) const
{
    return TableSql::quoted(table.toLower());
}

QString ServerBackend::rowLock() const
{
    // The row stays locked until the transaction ends: another copy's save of it waits, then finds
    // it changed.
    return QStringLiteral(" FOR UPDATE");
}

QString ServerBackend::insertLock(const QString &table) const
{
    return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table);
}

QString ServerBackend::collation(FieldType type) const
{
    // Text compared byte by byte, as on the directory store, so that rows come in the same key order.
    return type == FieldType::Integer ? QString() : QStringLiteral(" COLLATE \"C\"");
}

QString ServerBackend::indexName(const QString &, const QString &name) const
{
    // In the server's schema.
    return TableSql::quoted(name.toLower());
}

bool ServerBackend::tableExists(Database &db, const QString &table, const QString &) const
{
    if (!db.open())
        return false;
    QSqlQuery q = db.newQuery();
    q.prepare(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = "
                             "current_schema() AND table_name = ?"));
    q.addBindValue(table.toLower());
    return q.exec() && q.next();
}

QString ServerBackend::place(const Database &, const QString &table, const QString &) const
{
    return QStringLiteral("table %1 du serveur").arg(table.toLower());
}

bool ServerBackend::replaceTable(
    Database &db, const QString &table, const QString &, const Build &build, QString *error) const
{
    // The table of that name replaced in one transaction.
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    QSqlQuery drop = db.newQuery();
    if (!drop.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(target(table, table)))) {
        db.rollback();
        *error = Database::describe(drop.lastError(), place(db, table, QString()));
        return false;
    }
    if (!build(table, error)) {
        db.rollback();
        return false;
    }
    db.noteWrite();
    if (!db.commit()) {
        *error = db.lastError();
        return false;
    }
    return true;
}

bool ServerBackend::findTableName(Database &db, const QString &, const QString &table, const QString &,
    QString *found, QString *error) const
{
    *found = table.toLower();
    if (tableExists(db, table, QString()))
        return true;
    *error = QStringLiteral("Le serveur ne contient pas la table %1.").arg(table.toLower());
    return false;
}

void ServerBackend::prepareColumns(QSqlQuery &query, const QString &, const QString &table) const
{
    query.prepare(QStringLiteral("SELECT ordinal_position, column_name, upper(data_type), "
                                 "CASE WHEN is_nullable = 'NO' THEN 1 ELSE 0 END FROM "
                                 "information_schema.columns WHERE table_schema = current_schema() AND "
                                 "table_name = ? ORDER BY ordinal_position"));
    query.addBindValue(table);
}
