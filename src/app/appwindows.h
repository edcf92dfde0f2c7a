#pragma once

#include <QList>
#include <QObject>

class MainWindow;
class QDialog;

// Every window of the program after the main one, created once at start-up and kept for the whole
// run: the dialogs and the agreement print window.
class AppWindows : public QObject
{
    Q_OBJECT

public:
    explicit AppWindows(MainWindow *mainWindow);

    // The windows (the main window, created before, is not in the list).
    QList<QObject *> all() const { return m_windows; }
    QObject *window(const QString &name) const;
    QDialog *dialog(const QString &name) const;

private:
    QWidget *m_main;
    QList<QObject *> m_windows;
};
