#include "app/appwindows.h"

#include "about/aboutbox.h"
#include "agreements/agreementchecklist.h"
#include "agreements/agreementprintwindow.h"
#include "app/mainwindow.h"
#include "printdialogs/dossierdialog.h"

#include <QDialog>

AppWindows::AppWindows(MainWindow *mainWindow)
    : QObject(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("AppWindows"));
    m_windows << new AboutBox(mainWindow->ui(), m_main);
    m_windows << new DossierDialog(m_main);
    m_windows << new AgreementChecklist(AgreementChecklist::Case::First, m_main);
    m_windows << new AgreementChecklist(AgreementChecklist::Case::Second, m_main);
    m_windows << new AgreementPrintWindow(mainWindow->data(), mainWindow->ui(), mainWindow);
}

QObject *AppWindows::window(const QString &name) const
{
    for (QObject *w : m_windows) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

QDialog *AppWindows::dialog(const QString &name) const
{
    return qobject_cast<QDialog *>(window(name));
}
