#include "backup/restorestaging.h"

#include "backup/dailycopies.h"
#include "backup/filereplace.h"
#include "backup/storearchive.h"
#include "backup/storesnapshot.h"
#include "backup/tablefiles.h"
#include "engine/fileconnection.h"
#include "engine/storelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RestoreStaging::RestoreStaging(const QString &databaseDirectory)
    : m_directory(databaseDirectory)
{ }

RestoreStaging::RestoreStaging() = default;

RestoreStaging::~RestoreStaging() = default;

bool RestoreStaging::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

bool RestoreStaging::stage(const QString &source)
{
    m_lastError.clear();
    m_summary = BackupSummary();
    m_staged = false;
    // Staged beside the daily copies, on the store's own disk, so that the files are renamed in
    // place; a copy bound for a server has no directory, and stays out of everyone's way in the
    // temporary folder.
    const QString folder = m_directory.isEmpty() ? QDir::tempPath() : DailyCopies::folderOf(m_directory);
    if (!QDir().mkpath(folder))
        return fail(
            QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(folder)));
    m_staging
        = std::make_unique<QTemporaryDir>(QDir(folder).filePath(QStringLiteral(".restauration-XXXXXX")));
    if (!m_staging->isValid())
        return fail(QStringLiteral("Impossible de préparer la restauration dans « %1 ».")
                        .arg(QDir::toNativeSeparators(folder)));
    const QFileInfo info(source);
    if (!info.exists())
        return fail(QStringLiteral("« %1 » n'existe pas.").arg(QDir::toNativeSeparators(source)));
    if (info.isFile() && info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0) {
        QString error;
        if (!StoreArchive::extract(source, m_staging->path(), &error))
            return fail(error);
    } else {
        const QDir copy(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
        // The store's own files are in use: they are no copy to go back to.
        if (!m_directory.isEmpty() && copy.canonicalPath() == QDir(m_directory).canonicalPath())
            return fail(QStringLiteral("« %1 » est la base elle-même : choisissez une sauvegarde.")
                            .arg(QDir::toNativeSeparators(copy.path())));
        m_summary.taken = QDateTime(DailyCopies::dateOf(copy.dirName()).startOfDay());
        for (const QString &file : TableFiles::names()) {
            if (!QFile::copy(copy.filePath(file), QDir(m_staging->path()).filePath(file)))
                return fail(QStringLiteral("La copie « %1 » ne contient pas %2.")
                                .arg(QDir::toNativeSeparators(copy.path()), file));
        }
    }
    QString error;
    m_staged = checkStaged()
        && (TableFiles::countRows(m_staging->path(), &m_summary.counts, &error) || fail(error));
    return m_staged;
}

QString RestoreStaging::stagedDirectory() const
{
    return m_staged && m_staging ? m_staging->path() : QString();
}

bool RestoreStaging::checkStaged()
{
    StoreArchive::readManifest(m_staging->path(), &m_summary);
    for (const QString &file : TableFiles::names()) {
        const QString problem = TableFiles::check(QDir(m_staging->path()).filePath(file), true);
        if (!problem.isEmpty())
            return fail(QStringLiteral("La sauvegarde est endommagée (%1 : %2) : rien n'a été remplacé.")
                            .arg(file, problem));
    }
    return true;
}

bool RestoreStaging::replaceStore(const QDateTime &now)
{
    m_refused = false;
    m_keptAsIs.clear();
    if (!m_staged || m_directory.isEmpty())
        return fail(QStringLiteral("Aucune sauvegarde n'est prête à être restaurée."));
    // The store for this copy alone from the set-aside to the last file in place: no other copy
    // saves into files about to go, nor opens them before the restored ones are there.
    StoreLock lock(m_directory);
    if (!lock.takeAll()) {
        m_refused = true;
        return fail(lock.lastError() + QStringLiteral(" Rien n'a été remplacé."));
    }
    m_setAside = QDir(DailyCopies::folderOf(m_directory))
                     .filePath(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    if (!setAside(m_setAside))
        return fail(
            QStringLiteral("La base actuelle n'a pas pu être mise de côté (%1) : rien n'a été remplacé.")
                .arg(m_lastError));
    QStringList replaced;
    for (const QString &file : TableFiles::names()) {
        const QString current = TableFiles::existing(m_directory, file);
        const QString target = current.isEmpty() ? QDir(m_directory).filePath(file) : current;
        // A journal left beside the old file would be played back into the restored one.
        const QString journal = target + QStringLiteral("-journal");
        QString why = QStringLiteral("son journal ne peut pas être supprimé");
        if ((!QFileInfo::exists(journal) || QFile::remove(journal))
            && FileReplace::replace(QDir(m_staging->path()).filePath(file), target, &why)) {
            replaced << file;
            continue;
        }
        return fail(putBack(replaced)
                ? QStringLiteral("%1 n'a pas pu être remis en place (%2) : la base est restée telle qu'elle "
                                 "était.")
                      .arg(file, why)
                : QStringLiteral("%1 n'a pas pu être remis en place (%2) ; la base d'avant est dans « %3 ».")
                      .arg(file, why, QDir::toNativeSeparators(m_setAside)));
    }
    m_staged = false;
    return true;
}

bool RestoreStaging::setAside(const QString &target)
{
    // Never over an earlier copy.
    if (QFileInfo::exists(target))
        return fail(
            QStringLiteral("Impossible de créer le dossier « %1 ».").arg(QDir::toNativeSeparators(target)));
    // The engine's copy of the four files: a journal left by a save cut short is rolled back as
    // they are read, never copied beside them.
    StoreSnapshot snapshot(m_directory);
    if (snapshot.copyHeld(target))
        return true;
    m_lastError = snapshot.lastError();
    // No other copy has the files open: they are read one by one, and one the engine cannot read at
    // all is kept as it is. Its journal stays behind: beside a file in a folder of copies it would
    // be no use, and beside the restored file it would damage it.
    if (!QDir().mkpath(target))
        return false;
    for (const QString &file : TableFiles::names()) {
        const QString current = TableFiles::existing(m_directory, file);
        if (current.isEmpty())
            continue;
        const QString copy = QDir(target).filePath(file);
        int code = 0;
        QString error;
        {
            FileConnection reader(current);
            error = reader.isOpen() ? reader.copyInto(QStringLiteral("main"), copy, &code)
                                    : QStringLiteral("illisible");
        }
        if (error.isEmpty())
            continue;
        QFile::remove(copy);
        if (FileConnection::isUnreadable(code) && QFile::copy(current, copy)) {
            m_keptAsIs << file;
            continue;
        }
        QDir(target).removeRecursively();
        m_keptAsIs.clear();
        return fail(QStringLiteral("%1 : %2").arg(file, error));
    }
    return true;
}

bool RestoreStaging::putBack(const QStringList &files)
{
    bool whole = true;
    for (const QString &file : files) {
        const QString current = TableFiles::existing(m_directory, file);
        const QString target = current.isEmpty() ? QDir(m_directory).filePath(file) : current;
        const QString returning = QDir(m_directory).filePath(QStringLiteral(".retour-") + file);
        QString why;
        QFile::remove(returning);
        whole = QFile::copy(QDir(m_setAside).filePath(file), returning)
            && FileReplace::replace(returning, target, &why) && whole;
        QFile::remove(returning);
    }
    return whole;
}

QString RestoreStaging::setAsideNote() const
{
    QStringList notes;
    for (const QString &file : m_keptAsIs)
        notes << QStringLiteral("%1 était illisible : il est gardé tel quel dans « %2 », sans son journal.")
                     .arg(file, QDir::toNativeSeparators(m_setAside));
    return notes.join(QLatin1Char('\n'));
}
