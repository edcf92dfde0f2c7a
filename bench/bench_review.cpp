// The "Bilan" page over a hundred thousand workers: shown (every table read again, both lists
// made), the horizon changed, an employer chosen in the filter.

#include "app/mainwindow.h"
#include "bench/benchtiming.h"
#include "bench/storegenerator.h"
#include "engine/database.h"
#include "printdialogs/interactiveui.h"
#include "review/duedates.h"
#include "review/headcounts.h"
#include "review/reviewpage.h"
#include "widgets/uifonts.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlError>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

using namespace BenchTiming;

// Until the page is painted with its first lines; what it defers (the count of the dates) is
// timed apart.
struct Shown
{
    double page = 0.0;
    double deferred = 0.0;
};

Shown showPage(MainWindow &w)
{
    QElapsedTimer t;
    t.start();
    w.pages()->setCurrentIndex(3);
    w.reviewPage()->repaint();
    const double page = t.nsecsElapsed() / 1e6;
    t.restart();
    QApplication::processEvents();
    return { page, t.nsecsElapsed() / 1e6 };
}

// Dates spread over two years around the day the page counts from, and three posts per project,
// one of which every worker holds. Written straight to the files, as the generator does.
bool addDatesAndAgreements(const QString &base, int employers)
{
    const QDir dir(Activation::databaseDirectory(base));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("review"));
        db.setDatabaseName(dir.filePath(QStringLiteral("Expatries.DB")));
        ok = db.open()
            && QSqlQuery(db).exec(QStringLiteral(
                "UPDATE Expatries SET Passeport_date_fin = date('2025-06-01', '+' || (Num_Ordre % 731) || ' "
                "days'), "
                "Date_fin_contrat = date('2025-09-01', '+' || ((Num_Ordre * 7) % 731) || ' days')"));
        db.close();
        db.setDatabaseName(dir.filePath(QStringLiteral("Accord.DB")));
        ok = ok && db.open() && db.transaction();
        QSqlQuery q(db);
        ok = ok
            && q.prepare(QStringLiteral("INSERT INTO Accord (Num, nom_orga, Projet, poste, \"Algériens\", "
                                        "\"étrangers\") VALUES (?, ?, ?, ?, 5, 60)"));
        const QStringList posts { QStringLiteral("Ingenieur"), QStringLiteral("SOUDEUR"),
            QStringLiteral("CHEF") };
        for (int e = 0; ok && e < employers; ++e) {
            for (int p = 0; ok && p < posts.size(); ++p) {
                q.addBindValue(e * 3 + p + 1);
                q.addBindValue(StoreGenerator::employerName(e));
                q.addBindValue(QStringLiteral("PROJET %1").arg(e));
                q.addBindValue(posts.at(p));
                ok = q.exec();
            }
        }
        ok = ok && db.commit();
        if (!ok)
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("review"));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installUiFonts();
    const int employers = 1000;
    const int workers = 100000;
    QTemporaryDir store;
    if (!StoreGenerator::fill(store.path(), employers, workers)
        || !addDatesAndAgreements(store.path(), employers))
        return 1;

    InteractiveUi ui;
    MainWindow w(store.path(), ui);
    w.show();
    w.activate();
    QApplication::processEvents();
    ReviewPage *page = w.reviewPage();
    QString error;
    page->setToday(QDate(2026, 6, 1));

    // The first showing reads every table; showing it again with the tables unchanged keeps the
    // lists; after a save the tables are read again.
    const Shown first = showPage(w);
    w.pages()->setCurrentIndex(0);
    QApplication::processEvents();
    QList<double> shown, afterWrite, counted;
    for (int i = 0; i < 10; ++i) {
        shown << showPage(w).page;
        w.pages()->setCurrentIndex(0);
        QApplication::processEvents();
    }
    for (int i = 0; i < 5; ++i) {
        w.data()->database()->noteWrite();
        const Shown again = showPage(w);
        afterWrite << again.page;
        counted << again.deferred;
        w.pages()->setCurrentIndex(0);
        QApplication::processEvents();
    }
    w.pages()->setCurrentIndex(3);
    QApplication::processEvents();
    auto *lists = page->findChild<QTabWidget *>(QStringLiteral("lists"));
    const double counts = timed([&] { lists->setCurrentIndex(1); });
    const int posts = page->postsView()->model()->rowCount();
    lists->setCurrentIndex(0);
    QApplication::processEvents();
    int dates = 0;
    int past = 0;
    DueDates::count(
        *w.data()->database(), { QDate(2026, 6, 1), 90, QString(), QString() }, &dates, &past, &error);
    const double horizon = timed([&] { page->horizonChoice()->setCurrentIndex(3); });
    const double filter = timed([&] { page->employerFilter()->setCurrentIndex(500); });

    QList<DueDate> due;
    HeadCountSheet sheet;
    const double readDates
        = timed([&] { DueDates::read(*w.data()->database(), QDate(2026, 6, 1), 90, &due, &error); });
    const double readCounts = timed([&] { HeadCounts::read(*w.data()->database(), &sheet, &error); });
    const DueDateFilter all { QDate(2026, 6, 1), 90, QString(), QString() };
    const double countOnly
        = timed([&] { DueDates::count(*w.data()->database(), all, &dates, &past, &error); });
    const double pageOnly = timed([&] { DueDates::read(*w.data()->database(), all, 0, 200, &due, &error); });
    std::printf("Bilan page over %d workers, %d employers\n", workers, employers);
    std::printf("    %d due dates over 90 days (%d past), %d agreement posts\n", dates, past, posts);
    std::printf(
        "  page shown the first time (first %d dates read and painted): %.1f ms; count after: %.1f ms\n", 200,
        first.page, first.deferred);
    std::printf(
        "  page shown again, tables unchanged: median %.1f ms of 10 (goal < 100 ms)\n", median(shown));
    std::printf("  page shown after a save (dates read again): median %.1f ms of 5 (goal < 100 ms); "
                "count after: %.1f ms\n",
        median(afterWrite), median(counted));
    std::printf("  « Effectifs » shown (head counts read): %.1f ms\n", counts);
    std::printf("  horizon set to 180 days: %.1f ms\n", horizon);
    std::printf("  one employer chosen: %.1f ms\n", filter);
    std::printf("  engine alone: dates counted %.1f ms, first 200 read %.1f ms, every date read (for paper) "
                "%.1f ms, head counts %.1f ms\n",
        countOnly, pageOnly, readDates, readCounts);
    return 0;
}
