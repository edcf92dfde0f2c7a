#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A connection of its own to one table file of the directory store (or to none, for attaching
// several), let go when it goes out of scope: for the checks and copies that must not go through
// the program's connection.
class FileConnection
{
public:
    explicit FileConnection(const QString &file = QStringLiteral(":memory:"));
    ~FileConnection();
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlQuery query() const;
    // Runs one statement with its values; the engine's message when it fails.
    QString run(const QString &statement, const QVariantList &values = {}) const;
    // The engine's online backup of the attached file `alias` into a new file at `path`; empty when
    // done, else the engine's message. `code` is the engine's result.
    QString copyInto(const QString &alias, const QString &path, int *code = nullptr) const;

    // The engine's integrity check of a table file (thorough: every page, else the quick one);
    // empty when it passes, else what is wrong.
    static QString check(const QString &path, bool thorough);
    // The engine's result code says the file is no table file or a damaged one: it cannot be read.
    static bool isUnreadable(int code);

private:
    QString m_name;
    bool m_open = false;
};
