#pragma once

#include "engine/storebackend.h"

#include <memory>

class StoreLock;

// The database directory: SQLite, each table file attached to the connection under its table's
// name, so that queries over several tables run as written; the connection holds the store
// against a restore by another copy of the program while it is open (StoreLock).
class DirectoryBackend : public StoreBackend
{
public:
    explicit DirectoryBackend(const QString &directory);
    ~DirectoryBackend() override;

    bool open(const QString &connectionName, QString *error) override;
    void close() override;
    bool attach(const QSqlDatabase &db, const QString &alias, const QString &path, QString *error) override;
    void detach(const QSqlDatabase &db, const QString &alias) override;
    bool samePlace(const QString &path, const QString &other) const override;
    QString movedFile(const QSqlDatabase &db, const QHash<QString, QString> &attached) const override;
    bool reopenChangesRows() const override { return true; }
    QString beginStatement() const override;
    bool reconnectsToBegin() const override { return false; }
    qint64 dataVersion(const QSqlDatabase &db, const QString &alias) const override;
    bool countsCanBeKept() const override { return true; }
    void announceChange(const QSqlDatabase &, const QString &) const override { }

    QString rowsFrom(const QString &sql, int offset) const override;
    int window() const override { return 0; }
    QString storedName(const QString &name) const override { return name; }
    QString target(const QString &alias, const QString &table) const override;
    QString rowLock() const override { return {}; }
    QString insertLock(const QString &) const override { return {}; }
    QString collation(FieldType) const override { return {}; }
    QString indexName(const QString &alias, const QString &name) const override;
    QString scanned(const QString &column) const override;

    bool tableExists(Database &db, const QString &table, const QString &fileName) const override;
    QString place(const Database &db, const QString &table, const QString &fileName) const override;
    bool replaceTable(Database &db, const QString &table, const QString &fileName, const Build &build,
        QString *error) const override;
    bool findTableName(Database &db, const QString &alias, const QString &table, const QString &place,
        QString *found, QString *error) const override;
    void prepareColumns(QSqlQuery &query, const QString &alias, const QString &table) const override;

private:
    QString m_directory;
    std::unique_ptr<StoreLock> m_hold; // the store, while the connection is open
};
