#pragma once

#include "backup/backupsummary.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// The way back from a copy of the four tables: a daily copy or an archive read into a staging
// folder and checked, nothing of the store touched; then, once the user agrees, the current store
// set aside as a daily copy of its own and the staged files put in its place, the files already
// replaced put back when one cannot be.
class RestoreStaging
{
public:
    // A copy to go back into the store of `databaseDirectory`, staged in its "Sauvegardes" folder.
    explicit RestoreStaging(const QString &databaseDirectory);
    // A copy to be put on a server: staged in the system's temporary folder, it replaces no
    // directory's store (replaceStore() refuses).
    RestoreStaging();
    ~RestoreStaging();

    QString lastError() const { return m_lastError; }

    // Reads a daily copy (its folder or a file in it) or an archive into a staging folder and
    // checks it; nothing of the store is touched. summary() then describes it.
    bool stage(const QString &source);
    BackupSummary summary() const { return m_summary; }
    // The folder holding the staged and checked table files; empty before a stage() that succeeded.
    QString stagedDirectory() const;
    // Sets the current store aside as a daily copy of its own, then puts the staged files in its
    // place, holding the store for itself all along. The program's connection must have let go of
    // the files; while another copy has them open it refuses and touches nothing (refused()).
    bool replaceStore(const QDateTime &now);
    // The last replaceStore() was refused before anything was touched (another copy has the store).
    bool refused() const { return m_refused; }
    QString setAsidePath() const { return m_setAside; }
    // What the user is to know of the set-aside copy: a table file the engine could not read is
    // in it as it was, without its journal. Empty when every file was copied by the engine.
    QString setAsideNote() const;

private:
    bool checkStaged();
    // The store as it is into `target`, while this copy holds it alone.
    bool setAside(const QString &target);
    // The set-aside files back in place of those already replaced; false when one could not be.
    bool putBack(const QStringList &files);
    bool fail(const QString &message);

    QString m_directory;
    QString m_lastError;
    std::unique_ptr<QTemporaryDir> m_staging;
    bool m_staged = false; // staged and checked: the only state replaceStore() accepts
    BackupSummary m_summary;
    QString m_setAside;
    QStringList m_keptAsIs; // table files set aside as they were, the engine unable to read them
    bool m_refused = false;
};
