#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The daily copies of a database directory's four tables, in its "Sauvegardes" folder, each named
// for its day ("yyyy-MM-dd"; a store set aside by a restore for its time, "yyyy-MM-dd-HHmmss"):
// today's copy, the rotation that keeps a few of them, and the newest one to go back to.
class DailyCopies
{
public:
    explicit DailyCopies(const QString &databaseDirectory);

    // The folder of the daily copies inside `databaseDirectory`.
    static QString folderOf(const QString &databaseDirectory);
    QString folder() const { return folderOf(m_directory); }
    QString lastError() const { return m_lastError; }

    // Today's copy, unless there is one, then the rotation. False with a one-line message on failure.
    bool take(const QDate &today);
    // Removes the copies kept() does not keep.
    void rotate(const QDate &today);
    // The daily copies, oldest first (full paths).
    QStringList copies() const;
    // The newest daily copy whose four files pass the checks; empty when there is none.
    QString latestGood() const;

    // The day a copy's folder name gives; an invalid date when the name is no copy's.
    static QDate dateOf(const QString &name);
    // Of the copies named `names` (in any order; names that are no copy's are left out), those the
    // rotation keeps on `today`, oldest first: the last 10, and the newest of each month of the past
    // year.
    static QStringList kept(const QStringList &names, const QDate &today);

private:
    bool fail(const QString &message);

    QString m_directory;
    QString m_lastError;
};
