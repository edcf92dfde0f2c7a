#pragma once

#include <QString>

// Which tables a database directory holds: the engine's (or none), the older program's Paradox
// tables, or both. Read from the first bytes of each table file, before anything opens them.
namespace StoreFormat {

enum class Kind { Current, Old, Mixed };

// Which tables `directory` holds; for a mix, `problem` says so, naming a file of each kind.
Kind inspect(const QString &directory, QString *problem = nullptr);
// Whether the file's header is that of a Paradox table.
bool isParadoxTable(const QString &path);
// What the program says when the old tables are left alone: how to import them later.
QString laterNotice(const QString &databaseDirectory);

} // namespace StoreFormat
