#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The four table files of a database directory as every copy of them knows them: their names,
// finding one whatever its letter case, the check a copy must pass, and the rows each holds.
namespace TableFiles {

// The four table files, as the program names them.
QStringList names();
// The path of the file `name` of `directory`, whatever its letter case; empty when there is none.
QString existing(const QString &directory, const QString &name);
// The engine's integrity check of a table file (thorough: every page) and, when thorough, its
// layout: every column the program knows. Empty when it passes, else what is wrong.
QString check(const QString &path, bool thorough);
// The rows of each table of the files of `directory`, by table name; false with a one-line message
// naming the file that could not be counted.
bool countRows(const QString &directory, QMap<QString, qint64> *counts, QString *error);

} // namespace TableFiles
