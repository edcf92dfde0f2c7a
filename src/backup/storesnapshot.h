#pragma once

#include <QString>

// A consistent copy of a database directory's four tables: the engine's online backup of each
// file, all four read inside one read transaction, so that a save touching two files is in the
// copy whole or not at all.
class StoreSnapshot
{
public:
    explicit StoreSnapshot(const QString &databaseDirectory);

    // The copy into `target` (created; must not exist), the store held meanwhile against a restore.
    bool copyTo(const QString &target);
    // The same copy by a caller that already holds the store.
    bool copyHeld(const QString &target);
    QString lastError() const { return m_lastError; }

private:
    bool copyOnce(const QString &target);
    bool fail(const QString &message);

    QString m_directory;
    QString m_lastError;
};
