#pragma once

#include <QString>

class DataModule;
class QWidget;
class UiService;

// The window's side of the store's copies and of the older program's tables: the daily copy at
// start, "Sauvegarder la base…", "Restaurer une sauvegarde…" and "Importer une ancienne base…", and
// what is offered when the store cannot be opened as it is. `base` is the base the window works on
// (the executable's directory, or a server's address); on a server, the backup and the restore are
// SharedStoreCommands'. Every message goes through `ui`.
namespace StoreCommands {

// Today's daily copy of the data directory, a failure said in one line; nothing on a server, whose
// backups are its administrator's.
void takeDailyCopy(QWidget *parent, UiService &ui, const QString &base);
// "Sauvegarder la base…": the archive at a place the user chooses.
void backup(QWidget *parent, UiService &ui, DataModule &data, const QString &base);
// "Restaurer une sauvegarde…": a daily copy or an archive chosen by the user, in place of the store
// once confirmed. True when the window's tables were let go, restored or not: they are to be opened
// again.
bool restore(QWidget *parent, UiService &ui, DataModule &data, const QString &base);
// A damaged table at start (`damage` says which): the latest good daily copy is offered. True once
// it is restored.
bool offerRestore(
    QWidget *parent, UiService &ui, DataModule &data, const QString &base, const QString &damage);
// The older program's tables found at start: asked whether to import them in place. True once
// imported; false when the user declined or the import failed (said to the user): the program ends.
bool offerImport(QWidget *parent, UiService &ui, DataModule &data, const QString &base);
// "Importer une ancienne base…": the old tables of a folder the user chooses, into the empty store.
// True once imported.
bool importOldBase(QWidget *parent, UiService &ui, DataModule &data);

} // namespace StoreCommands
