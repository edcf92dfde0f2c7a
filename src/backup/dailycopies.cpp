#include "backup/dailycopies.h"

#include "backup/storesnapshot.h"
#include "backup/tablefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

const int KeptDays = 10;
const int KeptMonths = 12;

} // namespace

DailyCopies::DailyCopies(const QString &databaseDirectory)
    : m_directory(databaseDirectory)
{ }

QString DailyCopies::folderOf(const QString &databaseDirectory)
{
    return QDir(databaseDirectory).filePath(QStringLiteral("Sauvegardes"));
}

bool DailyCopies::fail(const QString &message)
{
    m_lastError = message;
    return false;
}

QDate DailyCopies::dateOf(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(-\\d{6})?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? QDate::fromString(match.captured(1), Qt::ISODate) : QDate();
}

QStringList DailyCopies::kept(const QStringList &names, const QDate &today)
{
    QStringList copies;
    for (const QString &name : names) {
        if (dateOf(name).isValid())
            copies << name;
    }
    std::sort(copies.begin(), copies.end());
    QSet<QString> keep;
    QSet<QString> monthsSeen;
    // Newest first: the last ten, and the newest copy of each month of the past year.
    for (qsizetype i = copies.size() - 1; i >= 0; --i) {
        const QString &name = copies.at(i);
        const QDate date = dateOf(name);
        if (copies.size() - i <= KeptDays)
            keep.insert(name);
        const QString month = date.toString(QStringLiteral("yyyy-MM"));
        if (date > today.addMonths(-KeptMonths) && !monthsSeen.contains(month)) {
            monthsSeen.insert(month);
            keep.insert(name);
        }
    }
    QStringList result;
    for (const QString &name : copies) {
        if (keep.contains(name))
            result << name;
    }
    return result;
}

bool DailyCopies::take(const QDate &today)
{
    m_lastError.clear();
    const QString target = QDir(folder()).filePath(today.toString(Qt::ISODate));
    if (QFileInfo::exists(target)) {
        rotate(today);
        return true;
    }
    // Written beside, then renamed: a daily copy is whole or absent.
    const QString partial
        = QDir(folder()).filePath(QStringLiteral(".en-cours-") + today.toString(Qt::ISODate));
    QDir(partial).removeRecursively();
    StoreSnapshot snapshot(m_directory);
    const bool copied = snapshot.copyTo(partial);
    if (!copied || !QDir().rename(partial, target)) {
        QDir(partial).removeRecursively();
        const QString why = copied ? QString() : snapshot.lastError();
        return fail(QStringLiteral("La sauvegarde du jour n'a pas pu être faite : %1")
                        .arg(why.isEmpty() ? QDir::toNativeSeparators(target) : why));
    }
    rotate(today);
    return true;
}

QStringList DailyCopies::copies() const
{
    QStringList copies;
    const QDir dir(folder());
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (dateOf(name).isValid())
            copies << dir.filePath(name);
    }
    return copies;
}

void DailyCopies::rotate(const QDate &today)
{
    const QStringList paths = copies();
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    const QStringList keep = kept(names, today);
    for (const QString &path : paths) {
        if (!keep.contains(QFileInfo(path).fileName()))
            QDir(path).removeRecursively();
    }
}

QString DailyCopies::latestGood() const
{
    const QStringList all = copies();
    for (qsizetype i = all.size() - 1; i >= 0; --i) {
        bool good = true;
        for (const QString &file : TableFiles::names())
            good = good && TableFiles::check(QDir(all.at(i)).filePath(file), true).isEmpty();
        if (good)
            return all.at(i);
    }
    return {};
}
