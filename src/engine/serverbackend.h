#pragma once

#include "engine/storebackend.h"

#include <QSqlDriver>

// The server store: one PostgreSQL database holding the four tables under their names in lower
// case, reached by a libpq address ("postgresql://user@host/db"; the password comes from ~/.pgpass
// or PGPASSWORD, never from us). A result is read a window at a time; each save is announced to the
// other copies, whose lists follow it.
class ServerBackend : public StoreBackend
{
public:
    // `owner` hears the other copies' saves (Database::changedElsewhere).
    ServerBackend(const QString &uri, Database *owner);

    bool open(const QString &connectionName, QString *error) override;
    void close() override;
    bool attach(const QSqlDatabase &, const QString &, const QString &, QString *) override { return true; }
    void detach(const QSqlDatabase &, const QString &) override { }
    bool samePlace(const QString &path, const QString &other) const override { return path == other; }
    QString movedFile(const QSqlDatabase &, const QHash<QString, QString> &) const override { return {}; }
    bool reopenChangesRows() const override { return false; }
    QString beginStatement() const override;
    bool reconnectsToBegin() const override { return true; }
    qint64 dataVersion(const QSqlDatabase &, const QString &) const override { return -1; }
    // Another clerk's write is not seen by a data version: counts are read again.
    bool countsCanBeKept() const override { return false; }
    void announceChange(const QSqlDatabase &db, const QString &table) const override;

    QString rowsFrom(const QString &sql, int offset) const override;
    int window() const override { return Window; }
    QString storedName(const QString &name) const override { return name.toLower(); }
    QString target(const QString &alias, const QString &table) const override;
    QString rowLock() const override;
    QString insertLock(const QString &table) const override;
    QString collation(FieldType type) const override;
    QString indexName(const QString &alias, const QString &name) const override;
    QString scanned(const QString &column) const override { return column; }

    bool tableExists(Database &db, const QString &table, const QString &fileName) const override;
    QString place(const Database &db, const QString &table, const QString &fileName) const override;
    bool replaceTable(Database &db, const QString &table, const QString &fileName, const Build &build,
        QString *error) const override;
    bool findTableName(Database &db, const QString &alias, const QString &table, const QString &place,
        QString *found, QString *error) const override;
    void prepareColumns(QSqlQuery &query, const QString &alias, const QString &table) const override;

    // Rows asked for at a time: a wide join is never computed whole.
    static constexpr int Window = 200;

private:
    void notified(const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload);

    QString m_uri;
    Database *m_owner;
    QString m_listenerName;
    qint64 m_backendPid = 0;
};
