#pragma once

#include <QList>
#include <QObject>

class EntryForm;
class QPushButton;
class QWidget;
class UiService;

// The command column of an editing page, shared by the employer, agreement and worker pages: it
// makes the NOUVEAU, ENREGISTRER, MODIFIER, ANNULER, SUPRIMER and IMPRIMER buttons (and ACTUALISER
// where the page has it), sets which of them are on while an entry is open or the list is empty,
// shows the values the form refuses, and runs the checks every save starts with. What a command
// does stays with its page, which connects to the command's button.
class EntryController : public QObject
{
    Q_OBJECT

public:
    enum class Command { New, Save, Modify, Cancel, Delete, Print, Refresh };
    Q_ENUM(Command)

    // What IMPRIMER does when the other commands change state.
    enum class Print { Off, On, Kept };

    // How the checks before a save ended.
    enum class SaveCheck {
        Ready, // every value acceptable, every mandatory field filled: the page may store
        ValueRefused, // an input holds a value its field cannot take; the user was told
        FieldsMissing // mandatory fields are empty; their captions are marked and the user was told
    };

    // Where a command's button stands on its page, and the object name it carries.
    struct Place
    {
        Command command;
        const char *objectName;
        int x, y, width, height;
    };

    // Makes the buttons on `page` in the order given (their tab order), with no entry open:
    // ENREGISTRER and ANNULER off, the others on. Messages go through `ui`.
    EntryController(QWidget *page, EntryForm *form, UiService &ui, std::initializer_list<Place> places);

    // The button of a command; none when the page has no such command.
    QPushButton *button(Command command) const;
    // The page's commands, in the order of their buttons.
    QList<Command> commands() const;
    bool isEntryOpen() const { return m_entryOpen; }

    // An entry is open: ENREGISTRER and ANNULER on, every other command off.
    void openEntry(Print print);
    // Back to browsing: NOUVEAU, MODIFIER, SUPRIMER and ACTUALISER on, ENREGISTRER and ANNULER off.
    void closeEntry(Print print);
    // Nothing to browse: NOUVEAU alone stays on.
    void showNothing(Print print);
    // Every command but IMPRIMER off while the page asks the user a question.
    void holdWhileAsking();
    // MODIFIER, SUPRIMER, ACTUALISER and IMPRIMER on exactly when the page's list holds rows.
    void followRows(bool rows);

    // The checks before a save: first a value its field cannot take (named, its input given the
    // focus and scrolled into view), then the mandatory fields (marked, with the one message for
    // them). Ready clears the marks.
    SaveCheck checkBeforeSave();

    // The caption of a command's button.
    static QString caption(Command command);

private:
    void showRefusal(QWidget *input, const QString &message);
    void setEnabled(std::initializer_list<Command> commands, bool enabled);
    void setPrint(Print print);

    QWidget *m_page;
    EntryForm *m_form;
    UiService &m_ui;
    QList<std::pair<Command, QPushButton *>> m_buttons;
    bool m_entryOpen = false;
};
