#include "app/storecommands.h"

#include "app/sharedstorecommands.h"
#include "backup/dailycopies.h"
#include "backup/restorestaging.h"
#include "backup/storearchive.h"
#include "import/paradoximport.h"
#include "store/activation.h"
#include "store/datamodule.h"
#include "store/storeformat.h"
#include "widgets/uiservice.h"

#include <QDate>
#include <QDateTime>
#include <QDir>

namespace {

// The notes of an import a message box shows; the report file holds them all.
constexpr int ImportNoteLines = 15;

// What came of a restore: nothing touched (refused before, or declined), the tables let go but
// the store left as it was, or the store replaced.
enum class Restore { Untouched, Failed, Restored };

// Checks `source`, shows its date and counts after `preamble`, and puts it in place on Yes.
Restore restoreFrom(QWidget *parent, UiService &ui, DataModule &data, const QString &databaseDirectory,
    const QString &source, const QString &preamble)
{
    RestoreStaging staging(databaseDirectory);
    if (!staging.stage(source)) {
        ui.error(parent, staging.lastError());
        return Restore::Untouched;
    }
    if (!ui.confirm(parent,
            preamble + staging.summary().describe()
                + QStringLiteral("\nLa base actuelle sera d'abord mise de côté dans « Sauvegardes ». "
                                 "Restaurer cette sauvegarde ?")))
        return Restore::Untouched;
    // The window lets go of the store; another copy holding it makes the restore refuse.
    data.release();
    if (!staging.replaceStore(QDateTime::currentDateTime())) {
        ui.error(parent, staging.lastError());
        return Restore::Failed;
    }
    const QString note = staging.setAsideNote();
    ui.message(parent,
        QStringLiteral("La sauvegarde est restaurée ; la base d'avant est gardée dans « %1 ».")
                .arg(QDir::toNativeSeparators(staging.setAsidePath()))
            + (note.isEmpty() ? QString() : QLatin1Char('\n') + note));
    return Restore::Restored;
}

} // namespace

namespace StoreCommands {

void takeDailyCopy(QWidget *parent, UiService &ui, const QString &base)
{
    if (Activation::isServerAddress(base))
        return;
    DailyCopies copies(Activation::databaseDirectory(base));
    if (!copies.take(QDate::currentDate()))
        ui.message(parent, copies.lastError());
}

void backup(QWidget *parent, UiService &ui, DataModule &data, const QString &base)
{
    const QString suggested
        = QStringLiteral("VELMORA-%1.zip").arg(QDate::currentDate().toString(Qt::ISODate));
    QString path = ui.saveFileName(
        parent, QStringLiteral("Sauvegarder la base"), suggested, QStringLiteral("Archives zip (*.zip)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        path += QLatin1String(".zip");
    if (Activation::isServerAddress(base))
        return SharedStoreCommands::backup(parent, ui, data, path);
    StoreArchive archive(Activation::databaseDirectory(base));
    if (archive.write(path, QDateTime::currentDateTime()))
        ui.message(parent,
            QStringLiteral("La base est sauvegardée dans « %1 ».").arg(QDir::toNativeSeparators(path)));
    else
        ui.error(parent, archive.lastError());
}

bool restore(QWidget *parent, UiService &ui, DataModule &data, const QString &base)
{
    const bool onServer = Activation::isServerAddress(base);
    const QString directory = Activation::databaseDirectory(base);
    const QString source = ui.openFileName(parent, QStringLiteral("Restaurer une sauvegarde"),
        onServer ? QDir::homePath() : DailyCopies::folderOf(directory),
        QStringLiteral("Sauvegardes (*.zip *.DB *.db)"));
    if (onServer) {
        if (!source.isEmpty())
            SharedStoreCommands::restore(parent, ui, data, source);
        return false;
    }
    return !source.isEmpty()
        && restoreFrom(parent, ui, data, directory, source, QString()) != Restore::Untouched;
}

bool offerRestore(
    QWidget *parent, UiService &ui, DataModule &data, const QString &base, const QString &damage)
{
    const QString directory = Activation::databaseDirectory(base);
    const QString latest = DailyCopies(directory).latestGood();
    if (latest.isEmpty())
        return false;
    return restoreFrom(parent, ui, data, directory, latest,
               damage + QStringLiteral("\n\nLa dernière copie saine peut être restaurée.\n"))
        == Restore::Restored;
}

bool offerImport(QWidget *parent, UiService &ui, DataModule &data, const QString &base)
{
    if (!ui.confirm(parent, ParadoxImport::question())) {
        ui.message(parent, StoreFormat::laterNotice(Activation::databaseDirectory(base)));
        return false;
    }
    ParadoxImport import(data);
    if (import.importInPlace(base, QDateTime::currentDateTime()) != ParadoxImport::Outcome::Done) {
        ui.error(parent, import.lastError());
        return false;
    }
    ui.message(parent, import.reportText(ImportNoteLines));
    return true;
}

bool importOldBase(QWidget *parent, UiService &ui, DataModule &data)
{
    const QString folder
        = ui.directoryName(parent, QStringLiteral("Importer une ancienne base"), QDir::homePath());
    if (folder.isEmpty())
        return false;
    ParadoxImport import(data);
    if (import.importFrom(folder, QDateTime::currentDateTime()) != ParadoxImport::Outcome::Done) {
        ui.error(parent, import.lastError());
        return false;
    }
    ui.message(parent, import.reportText(ImportNoteLines));
    return true;
}

} // namespace StoreCommands
