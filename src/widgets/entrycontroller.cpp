#include "widgets/entrycontroller.h"

#include "widgets/entryform.h"
#include "widgets/pagebuttons.h"
#include "widgets/uiservice.h"

#include <QPushButton>
#include <QRect>

namespace {
using Command = EntryController::Command;
constexpr auto BrowseCommands = { Command::New, Command::Modify, Command::Delete, Command::Refresh };
constexpr auto EntryCommands = { Command::Save, Command::Cancel };
constexpr auto RowCommands = { Command::Modify, Command::Delete, Command::Refresh, Command::Print };
} // namespace

EntryController::EntryController(
    QWidget *page, EntryForm *form, UiService &ui, std::initializer_list<Place> places)
    : QObject(page)
    , m_page(page)
    , m_form(form)
    , m_ui(ui)
{
    for (const Place &place : places) {
        const QRect rect(place.x, place.y, place.width, place.height);
        m_buttons.append(
            { place.command, PageButtons::create(page, place.objectName, caption(place.command), rect) });
    }
    setEnabled(EntryCommands, false);
    connect(m_form, &EntryForm::valueRefused, this, &EntryController::showRefusal);
}

QString EntryController::caption(Command command)
{
    switch (command) {
    case Command::New:
        return QStringLiteral("NOUVEAU");
    case Command::Save:
        return QStringLiteral("ENREGISTRER");
    case Command::Modify:
        return QStringLiteral("MODIFIER");
    case Command::Cancel:
        return QStringLiteral("ANNULER");
    case Command::Delete:
        return QStringLiteral("SUPRIMER");
    case Command::Print:
        return QStringLiteral("IMPRIMER");
    case Command::Refresh:
        return QStringLiteral("ACTUALISER");
    }
    return {};
}

QPushButton *EntryController::button(Command command) const
{
    for (const auto &[placed, button] : m_buttons) {
        if (placed == command)
            return button;
    }
    return nullptr;
}

QList<EntryController::Command> EntryController::commands() const
{
    QList<Command> list;
    for (const auto &placed : m_buttons)
        list << placed.first;
    return list;
}

void EntryController::setEnabled(std::initializer_list<Command> commands, bool enabled)
{
    for (Command command : commands) {
        if (QPushButton *pressed = button(command))
            pressed->setEnabled(enabled);
    }
}

void EntryController::setPrint(Print print)
{
    if (print != Print::Kept)
        setEnabled({ Command::Print }, print == Print::On);
}

void EntryController::openEntry(Print print)
{
    m_entryOpen = true;
    setEnabled(BrowseCommands, false);
    setEnabled(EntryCommands, true);
    setPrint(print);
}

void EntryController::closeEntry(Print print)
{
    m_entryOpen = false;
    setEnabled(BrowseCommands, true);
    setEnabled(EntryCommands, false);
    setPrint(print);
}

void EntryController::showNothing(Print print)
{
    m_entryOpen = false;
    setEnabled(BrowseCommands, false);
    setEnabled(EntryCommands, false);
    setEnabled({ Command::New }, true);
    setPrint(print);
}

void EntryController::holdWhileAsking()
{
    setEnabled(BrowseCommands, false);
    setEnabled(EntryCommands, false);
}

void EntryController::followRows(bool rows)
{
    setEnabled(RowCommands, rows);
}

EntryController::SaveCheck EntryController::checkBeforeSave()
{
    // A value its field cannot take is named before anything else: it would otherwise be stored
    // as another value, or refused as missing.
    QString refused;
    if (QWidget *input = m_form->firstRefusedValue(&refused)) {
        m_ui.message(m_page, refused);
        input->setFocus(Qt::OtherFocusReason);
        m_form->ensureWidgetVisible(input);
        return SaveCheck::ValueRefused;
    }
    if (!m_form->checkMandatory()) {
        m_ui.message(m_page,
            QStringLiteral(
                "Ces informations sont obligatoires, Merci de remplir tous les informations nécessaires !"));
        return SaveCheck::FieldsMissing;
    }
    m_form->mandatory().clearMarks();
    return SaveCheck::Ready;
}

void EntryController::showRefusal(QWidget *input, const QString &message)
{
    m_ui.message(input, message);
}
