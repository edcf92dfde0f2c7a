#pragma once

#include "engine/fielddef.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <functional>

class Database;
class QSqlQuery;

// What differs between the two stores the engine runs on: the database directory (SQLite, each
// table a file attached to one connection) and the server store (PostgreSQL, every table in one
// database). The connection, the tables and the statements ask their store's backend; nothing
// else in the engine tells the two apart.
class StoreBackend
{
public:
    virtual ~StoreBackend() = default;

    // The connection: opened under `connectionName` (false with a French message in `error`), and
    // what open() took beside it let go.
    virtual bool open(const QString &connectionName, QString *error) = 0;
    virtual void close() = 0;
    // A table made known to the connection under `alias`: the directory attaches its file.
    virtual bool attach(const QSqlDatabase &db, const QString &alias, const QString &path, QString *error)
        = 0;
    virtual void detach(const QSqlDatabase &db, const QString &alias) = 0;
    virtual bool samePlace(const QString &path, const QString &other) const = 0;
    // The first attached file no longer at its place (renamed over or deleted since it was
    // attached); empty when there is none.
    virtual QString movedFile(const QSqlDatabase &db, const QHash<QString, QString> &attached) const = 0;
    // After the connection was opened again, what was read from it before may have changed.
    virtual bool reopenChangesRows() const = 0;
    // The statement that opens a write transaction; when it fails, whether the connection may have
    // been dropped and is to be opened again for one more try.
    virtual QString beginStatement() const = 0;
    virtual bool reconnectsToBegin() const = 0;
    // The engine's version of an attached table (it changes when another connection writes it), -1
    // when the store keeps none; whether a count read earlier can be kept while it holds.
    virtual qint64 dataVersion(const QSqlDatabase &db, const QString &alias) const = 0;
    virtual bool countsCanBeKept() const = 0;
    // Tells the other copies of the program that a table's rows changed, when the transaction commits.
    virtual void announceChange(const QSqlDatabase &db, const QString &table) const = 0;

    // Statements. The rows of `sql` from `offset` on, at most window() of them when the store sends a
    // whole result at once (0: read row by row).
    virtual QString rowsFrom(const QString &sql, int offset) const = 0;
    virtual int window() const = 0;
    // A table's or column's name as the store writes it, and a table as statements name it.
    virtual QString storedName(const QString &name) const = 0;
    virtual QString target(const QString &alias, const QString &table) const = 0;
    // What keeps a row read for a write, or the table for an insert, from another copy's write until
    // the transaction ends; empty when the store's write transaction does that already.
    virtual QString rowLock() const = 0;
    virtual QString insertLock(const QString &table) const = 0;
    // What follows a column's type when it is created.
    virtual QString collation(FieldType type) const = 0;
    virtual QString indexName(const QString &alias, const QString &name) const = 0;
    // A column in a condition that should be read by scanning the table rather than through an index.
    virtual QString scanned(const QString &column) const = 0;

    // Tables. Whether the store holds the table (its file in the directory), and where, as shown.
    virtual bool tableExists(Database &db, const QString &table, const QString &fileName) const = 0;
    virtual QString place(const Database &db, const QString &table, const QString &fileName) const = 0;
    // Replaces the table by an empty one that `build` creates under the alias it is given.
    using Build = std::function<bool(const QString &alias, QString *error)>;
    virtual bool replaceTable(Database &db, const QString &table, const QString &fileName, const Build &build,
        QString *error) const = 0;
    // The table's name as the store writes it (a file may write it in another letter case).
    virtual bool findTableName(Database &db, const QString &alias, const QString &table, const QString &place,
        QString *found, QString *error) const = 0;
    // Prepares a statement giving a row per column of the table: its name (1), declared type (2) and
    // whether it refuses blanks (3).
    virtual void prepareColumns(QSqlQuery &query, const QString &alias, const QString &table) const = 0;
};
