#include "employer/employerpage.h"

#include "employer/employerform.h"
#include "employer/employerrecords.h"
#include "engine/filterguard.h"
#include "engine/table.h"
#include "store/datamodule.h"
#include "store/schemas.h"
#include "widgets/conflictprompt.h"
#include "widgets/entrycontroller.h"
#include "widgets/entryform.h"
#include "widgets/fieldedit.h"
#include "widgets/notice.h"
#include "widgets/pagebuttons.h"
#include "widgets/tablegrid.h"
#include "widgets/uiservice.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

EmployerPage::EmployerPage(DataModule *data, UiService &ui, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("TabSheet1"));
    m_notice = Notice::createLabel(this, "Label1", 35, 8);

    m_form = new EmployerForm(data, this);
    m_form->setGeometry(0, 32, 918, 314);

    m_grid = new TableGrid(data->employeur(),
        { { QStringLiteral("Employeur"), Fields::Employeur::NomOrga },
            { QStringLiteral("Projet"), Fields::Employeur::Projet },
            { QStringLiteral("Résponsable"), Fields::Employeur::Monsieur },
            { QStringLiteral("Poste du responsable"), Fields::Employeur::Agissant },
            { QStringLiteral("Adresse de l'organisme"), Fields::Employeur::AdrsOrga },
            { QStringLiteral("Adresse à l'étranger"), Fields::Employeur::AdrsEtranger },
            { QStringLiteral("Nationalité"), Fields::Employeur::NationOrga },
            { QStringLiteral("Lieu de l'emploi"), Fields::Employeur::LieuEmploiOrga },
            { QStringLiteral("Raison sociale"), Fields::Employeur::NomRaisonScOrga },
            { QStringLiteral("Statut juridique"), Fields::Employeur::StatutJuridique },
            { QStringLiteral("N° marché"), Fields::Employeur::MarcheContratNum },
            { QStringLiteral("Date debut marché"), Fields::Employeur::DateMarche },
            { QStringLiteral("Date fin marché"), Fields::Employeur::DateMarcheFin } },
        this);
    m_grid->setObjectName(QStringLiteral("DBGrid2"));
    m_grid->setGeometry(0, 350, 1055, 173);
    m_grid->setTextSizes(16, 15);
    connect(m_grid, &TableGrid::rowClicked, this, &EmployerPage::listClicked);

    // IMPRIMER is wired by the main window, which prints the sheet.
    using Command = EntryController::Command;
    m_entry = new EntryController(this, m_form, ui,
        { { Command::New, "BitBtn1", 933, 34, 121, 25 }, { Command::Save, "BitBtn2", 933, 74, 121, 25 },
            { Command::Modify, "BitBtn3", 933, 114, 121, 25 },
            { Command::Cancel, "BitBtn4", 933, 154, 121, 25 },
            { Command::Print, "BitBtn5", 933, 194, 121, 25 },
            { Command::Delete, "BitBtn19", 933, 236, 121, 25 } });
    connect(m_entry->button(Command::New), &QPushButton::clicked, this, &EmployerPage::newEntry);
    connect(m_entry->button(Command::Save), &QPushButton::clicked, this, &EmployerPage::saveEntry);
    connect(m_entry->button(Command::Modify), &QPushButton::clicked, this, &EmployerPage::modifyEntry);
    connect(m_entry->button(Command::Cancel), &QPushButton::clicked, this, &EmployerPage::cancelEntry);
    connect(m_entry->button(Command::Delete), &QPushButton::clicked, this, &EmployerPage::deleteEmployer);
    PageButtons::addEmblem(this, "Image4", 976, 280);

    connect(data->employeur(), &Table::beforeRefresh, this, &EmployerPage::pairContactWithCurrent);
}

void EmployerPage::setListMenu(QMenu *menu)
{
    m_grid->setPopupMenu(menu);
}

bool EmployerPage::isEntryOpen() const
{
    return m_entry->isEntryOpen();
}

QPushButton *EmployerPage::printButton() const
{
    return m_entry->button(EntryController::Command::Print);
}

void EmployerPage::enableByRows()
{
    m_entry->followRows(m_data->employeur()->hasRows());
}

void EmployerPage::newEntry()
{
    // The lists and pickers keep their choices for the new entry, which then holds them too.
    const QHash<QString, QString> kept = m_form->choices();
    m_form->setEntryEnabled(true);
    Table *employers = m_data->employeur();
    Table *contacts = m_data->contact();
    if (!employers->append() || !contacts->append()) {
        const QString error = employers->isEditing() ? contacts->lastError() : employers->lastError();
        employers->cancel();
        contacts->cancel();
        m_form->setEntryEnabled(false);
        m_ui.error(this, error);
        return;
    }
    m_form->carryChoices(kept);
    m_form->nameEdit()->setFocus(Qt::OtherFocusReason);
    m_entry->openEntry(EntryController::Print::Off);
}

void EmployerPage::saveEntry()
{
    if (m_entry->checkBeforeSave() != EntryController::SaveCheck::Ready)
        return;
    FieldEdit *name = m_form->nameEdit();
    name->setText(name->text().trimmed());

    EmployerRecords records(*m_data);
    if (!records.saveEntry()) {
        if (ConflictPrompt::refused(m_ui, this, records.lastError(), records.conflict(), true)) {
            cancelEntry();
            m_data->employeur()->reload();
            m_data->contact()->reload();
        }
        return;
    }
    m_ui.message(this, QStringLiteral("Tous les informations sont enregistrer avec succes !"));
    m_data->expatries()->setFiltered(false);
    m_data->accord()->setFiltered(false);
    m_form->setEntryEnabled(false);
    m_entry->closeEntry(EntryController::Print::On);
    // After the inputs are disabled: the focus leaving them would scroll the form down again.
    m_form->scrollToTop();
    m_data->employeur()->setFiltered(false);
    m_data->contact()->setFiltered(false);
}

void EmployerPage::modifyEntry()
{
    Table *employers = m_data->employeur();
    Table *workers = m_data->expatries();
    const QString name = m_form->nameEdit()->text();
    if (employers->hasRows() && workers->hasRows()) {
        workers->setFilter(Fields::Expatries::NomOrga, name);
        workers->setFiltered(true);
        const int count = workers->rowCount();
        if (count >= 1)
            m_ui.message(this,
                QStringLiteral("existe ") + QString::number(count)
                    + QStringLiteral(" expatrie(s) enregistrer sous l'employeur et "
                                     "le projet ")
                    + name + QStringLiteral(" "));
    }
    m_form->setEntryEnabled(true);
    emit entryOpenedForChange();
    if (!employers->edit() || !m_data->contact()->edit()) {
        const QString error
            = employers->isEditing() ? m_data->contact()->lastError() : employers->lastError();
        employers->cancel();
        m_form->setEntryEnabled(false);
        m_ui.error(this, error);
        return;
    }
    m_form->nameEdit()->setFocus(Qt::OtherFocusReason);
    m_entry->openEntry(EntryController::Print::Off);
}

void EmployerPage::cancelEntry()
{
    m_form->mandatory().clearMarks();
    m_form->setEntryEnabled(false);
    m_data->contact()->cancel();
    m_data->employeur()->cancel();
    m_entry->closeEntry(EntryController::Print::On);
    enableByRows();
}

void EmployerPage::deleteEmployer()
{
    Table *employers = m_data->employeur();
    // Nothing to delete: the click is ignored.
    if (!employers->hasRows())
        return;
    const QString name = employers->text(Fields::Employeur::NomOrga);
    // The views are narrowed to the entry for the time of the question and the delete only.
    FilterGuard employerView(employers, Fields::Employeur::NomOrga, name);
    FilterGuard postView(m_data->accord(), Fields::Accord::NomOrga, name);
    const bool yes = m_ui.confirm(this,
        QStringLiteral("Voulez vous vraiment suprimer cet enregistrement :( ") + name
            + QStringLiteral(") !"));
    if (!yes)
        return;
    FilterGuard workerView(m_data->expatries(), Fields::Expatries::NomOrga, name);
    if (m_data->expatries()->hasRows()) {
        m_ui.message(this,
            QStringLiteral("Vous ne pouvez pas suprimer un organisme employeur que vous avez lui affecté des "
                           "expatries !"));
        return;
    }
    EmployerRecords records(*m_data);
    if (!records.deleteEntry(name)
        && ConflictPrompt::refused(m_ui, this, records.lastError(), records.conflict(), false))
        m_data->employeur()->reload();
}

void EmployerPage::listClicked(int row)
{
    // While an entry is open the list stays where it is: moving would store the entry unchecked.
    if (m_entry->isEntryOpen()) {
        m_grid->followTable();
        return;
    }
    m_grid->moveTableTo(row);
    showClickedEntry();
}

bool EmployerPage::showEmployer(const QString &name)
{
    if (m_entry->isEntryOpen())
        return false;
    Table *employers = m_data->employeur();
    if (!employers->locate(name)) {
        if (!employers->isFiltered())
            return false;
        employers->setFiltered(false);
        if (!employers->locate(name))
            return false;
    }
    pairContactWith(name);
    return true;
}

void EmployerPage::showClickedEntry()
{
    if (!m_data->employeur()->hasRows()) {
        m_ui.message(this, QStringLiteral("vous devez saisir un organisme employeur !"));
        return;
    }
    pairContactWith(m_form->nameEdit()->text());
}

void EmployerPage::pairContactWithCurrent()
{
    Table *employers = m_data->employeur();
    if (!employers->hasRows())
        return;
    pairContactWith(employers->text(Fields::Employeur::NomOrga));
}

void EmployerPage::pairContactWith(const QString &name)
{
    Table *contacts = m_data->contact();
    contacts->setFiltered(false);
    contacts->setFilter(Fields::Contact::NomOrga, name);
    contacts->setFiltered(true);
}
