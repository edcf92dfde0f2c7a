#include "backup/dailycopies.h"

#include <QTest>
#include <algorithm>

// The rotation of the daily copies on its own: from the names of the copies in "Sauvegardes" and
// the day, which copies stay.
class TestCopyRotation : public QObject
{
    Q_OBJECT

private:
    // `count` copies, one a day from `first`.
    static QStringList days(const QDate &first, int count)
    {
        QStringList names;
        for (int d = 0; d < count; ++d)
            names << first.addDays(d).toString(Qt::ISODate);
        return names;
    }

private slots:
    void keepsTenDaysAndOnePerMonth_data();
    void keepsTenDaysAndOnePerMonth();
    void dateOfAName_data();
    void dateOfAName();
};

void TestCopyRotation::keepsTenDaysAndOnePerMonth_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("no copy") << QStringList() << QDate(2026, 12, 10) << QStringList();
    QTest::newRow("fewer than ten, however old") << QStringList { "2019-03-01", "2024-07-14",
        "2026-12-09" } << QDate(2026, 12, 10) << QStringList { "2019-03-01", "2024-07-14", "2026-12-09" };
    QTest::newRow("twelve days in a row")
        << days(QDate(2026, 11, 25), 12) << QDate(2026, 12, 6) << days(QDate(2026, 11, 27), 10);
    QStringList reversed = days(QDate(2026, 11, 25), 12);
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("names in any order") << reversed << QDate(2026, 12, 6) << days(QDate(2026, 11, 27), 10);

    // The 1st and the 15th of each month for two years: the last ten, then the newest of each
    // month of the past year.
    QStringList twiceAMonth;
    for (QDate month(2025, 1, 1); month <= QDate(2026, 12, 1); month = month.addMonths(1))
        twiceAMonth << month.toString(Qt::ISODate) << month.addDays(14).toString(Qt::ISODate);
    QTest::newRow("twice a month for two years")
        << twiceAMonth << QDate(2026, 12, 15)
        << QStringList { "2026-01-15", "2026-02-15", "2026-03-15", "2026-04-15", "2026-05-15", "2026-06-15",
               "2026-07-15", "2026-08-01", "2026-08-15", "2026-09-01", "2026-09-15", "2026-10-01",
               "2026-10-15", "2026-11-01", "2026-11-15", "2026-12-01", "2026-12-15" };

    // The past year ends the day after the same day a year back: a copy of that very day is out,
    // the newest of the month it starts in is kept.
    QTest::newRow("the day a year back is out")
        << QStringList { "2025-12-10", "2025-12-15" } + days(QDate(2026, 12, 1), 10)
            + QStringList { "2026-01-10" }
        << QDate(2026, 12, 15) << QStringList { "2026-01-10" } + days(QDate(2026, 12, 1), 10);
    QTest::newRow("the day after is in")
        << QStringList { "2025-12-12", "2025-12-16" } + days(QDate(2026, 12, 1), 10) << QDate(2026, 12, 15)
        << QStringList { "2025-12-16" } + days(QDate(2026, 12, 1), 10);
    QTest::newRow("a year back from a leap day")
        << QStringList { "2023-02-28", "2023-03-05" } + days(QDate(2024, 2, 20), 10) << QDate(2024, 2, 29)
        << QStringList { "2023-03-05" } + days(QDate(2024, 2, 20), 10);

    // A store set aside by a restore is a copy of its day like any other: the newest of its month,
    // and one of the last ten.
    QTest::newRow("a store set aside counts")
        << days(QDate(2026, 12, 1), 10) + QStringList { "2026-12-10-080000" } << QDate(2026, 12, 10)
        << days(QDate(2026, 12, 2), 9) + QStringList { "2026-12-10-080000" };
    QTest::newRow("names that are no copy's") << QStringList { ".en-cours-2026-12-10", ".restauration-a1b2c3",
        "copie-1", "2026-13-01", "2026-12-10-08", "2026-12-09" }
                                              << QDate(2026, 12, 10) << QStringList { "2026-12-09" };
}

void TestCopyRotation::keepsTenDaysAndOnePerMonth()
{
    QFETCH(QStringList, names);
    QFETCH(QDate, today);
    QFETCH(QStringList, kept);
    QCOMPARE(DailyCopies::kept(names, today), kept);
}

void TestCopyRotation::dateOfAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a daily copy") << "2026-12-10" << QDate(2026, 12, 10);
    QTest::newRow("a store set aside") << "2026-12-10-080000" << QDate(2026, 12, 10);
    QTest::newRow("a copy being written") << ".en-cours-2026-12-10" << QDate();
    QTest::newRow("no such day") << "2026-02-30" << QDate();
    QTest::newRow("a time cut short") << "2026-12-10-0800" << QDate();
}

void TestCopyRotation::dateOfAName()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QCOMPARE(DailyCopies::dateOf(name), date);
}

QTEST_GUILESS_MAIN(TestCopyRotation)
#include "tst_copyrotation.moc"
