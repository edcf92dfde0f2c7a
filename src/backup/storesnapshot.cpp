#include "backup/storesnapshot.h"

#include "backup/tablefiles.h"
#include "engine/fileconnection.h"
#include "engine/storelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

const int CopyAttempts = 4;

QString alias(int index)
{
    return QStringLiteral("t%1").arg(index);
}

} // namespace

StoreSnapshot::StoreSnapshot(const QString &databaseDirectory)
    : m_directory(databaseDirectory)
{ }

bool StoreSnapshot::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool StoreSnapshot::copyTo(const QString &target)
{
    StoreLock hold(m_directory);
    if (!hold.holdOpen())
        return fail(hold.lastError());
    return copyHeld(target);
}

bool StoreSnapshot::copyHeld(const QString &target)
{
    if (QFileInfo::exists(target) || !QDir().mkpath(target))
        return fail(
            QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(target)));
    // A save of another copy of the program may be waiting for the files while this one waits for
    // it: whoever gives up first lets the other through, and the copy is tried again.
    for (int attempt = 0; attempt < CopyAttempts; ++attempt) {
        if (copyOnce(target))
            return true;
        for (const QString &file : QDir(target).entryList(QDir::Files))
            QFile::remove(QDir(target).filePath(file));
    }
    QDir(target).removeRecursively();
    return false;
}

bool StoreSnapshot::copyOnce(const QString &target)
{
    // One read transaction over the four files: no save commits until every file is copied, so
    // the copy holds each save whole or not at all. The engine's online backup reads the files
    // through that transaction.
    FileConnection reader;
    const QStringList files = TableFiles::names();
    QList<int> present;
    for (int i = 0; i < files.size(); ++i) {
        const QString source = TableFiles::existing(m_directory, files.at(i));
        if (source.isEmpty())
            return fail(QStringLiteral("%1 : fichier absent de la base").arg(files.at(i)));
        const QString error = reader.run(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias(i)), { source });
        if (!error.isEmpty())
            return fail(QStringLiteral("%1 : %2").arg(files.at(i), error));
        present << i;
    }
    // The message names the one file that failed.
    QString error = reader.run(QStringLiteral("BEGIN"));
    for (int i : present) {
        if (error.isEmpty())
            error = reader.run(QStringLiteral("SELECT count(*) FROM %1.sqlite_schema").arg(alias(i)));
        if (!error.isEmpty()) {
            error = QStringLiteral("%1 : %2").arg(files.at(i), error);
            break;
        }
    }
    for (int i : present) {
        if (!error.isEmpty())
            break;
        error = reader.copyInto(alias(i), QDir(target).filePath(files.at(i)));
        if (!error.isEmpty())
            error = QStringLiteral("%1 : %2").arg(files.at(i), error);
    }
    reader.run(QStringLiteral("COMMIT"));
    return error.isEmpty() || fail(error);
}
