#pragma once

#include <QDateTime>
#include <QString>

struct BackupSummary;

// The archive of a database directory's four tables taken to another place: one `.zip` holding the
// four table files and a manifest ("manifeste.json": the program, its version, the date and the
// rows of each table), written from a consistent copy and read back into a folder.
class StoreArchive
{
public:
    explicit StoreArchive(const QString &databaseDirectory);

    // The archive at `zipPath`, dated `now`. False with a one-line message on failure.
    bool write(const QString &zipPath, const QDateTime &now);
    QString lastError() const { return m_lastError; }

    // The four table files and the manifest, when there is one, of the archive at `zipPath` into
    // the folder `target`; false with a one-line message.
    static bool extract(const QString &zipPath, const QString &target, QString *error);
    // The date and version of the manifest extracted into `directory`; nothing when there is none.
    static void readManifest(const QString &directory, BackupSummary *summary);

private:
    bool fail(const QString &message);

    QString m_directory;
    QString m_lastError;
};
