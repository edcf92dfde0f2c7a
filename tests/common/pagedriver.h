#pragma once

#include "widgets/entrycontroller.h"

#include <QList>
#include <QPushButton>
#include <QTest>

// Drives the commands of an editing page as the clerk does, by what they are, and reads which of
// them are on. Inputs are filled with the FormDriver helpers.
class PageDriver
{
public:
    using Command = EntryController::Command;
    using Commands = QList<Command>;

    // Any page with an entry controller: the employer, agreement and worker pages.
    template<class Page>
    explicit PageDriver(Page &page)
        : m_entry(page.entry())
    { }

    // The clerk clicks the command's button with the mouse (which takes the focus); a command the
    // page lacks or leaves off fails the test.
    void click(Command command) const
    {
        QPushButton *pressed = m_entry->button(command);
        QVERIFY2(pressed && pressed->isEnabled(), qPrintable(EntryController::caption(command)));
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // The command run with the focus left where it is, as from a screen reader.
    void activate(Command command) const
    {
        QPushButton *pressed = m_entry->button(command);
        QVERIFY2(pressed && pressed->isEnabled(), qPrintable(EntryController::caption(command)));
        pressed->click();
    }
    bool isEnabled(Command command) const
    {
        QPushButton *button = m_entry->button(command);
        return button && button->isEnabled();
    }
    // The page's commands that are on, in the order New, Save, Modify, Cancel, Delete, Print, Refresh.
    Commands enabled() const
    {
        Commands on;
        for (Command command : { Command::New, Command::Save, Command::Modify, Command::Cancel,
                 Command::Delete, Command::Print, Command::Refresh }) {
            if (isEnabled(command))
                on << command;
        }
        return on;
    }
    // The command's button, to see where the focus is.
    QPushButton *button(Command command) const { return m_entry->button(command); }

private:
    EntryController *m_entry;
};
