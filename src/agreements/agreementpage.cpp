#include "agreements/agreementpage.h"

#include "agreements/agreementcases.h"
#include "agreements/agreementform.h"
#include "agreements/agreementrecords.h"
#include "engine/table.h"
#include "store/datamodule.h"
#include "store/schemas.h"
#include "widgets/conflictprompt.h"
#include "widgets/entryform.h"
#include "widgets/fieldedit.h"
#include "widgets/projectlist.h"
#include "widgets/tablegrid.h"
#include "widgets/uiservice.h"

#include <QHeaderView>
#include <QPushButton>

namespace {
const char *const NoPostMessage = "aucun poste de travail enregistrer !";
}

AgreementPage::AgreementPage(DataModule *data, UiService &ui, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("TabSheet2"));
    m_cases = new AgreementCases(this);
    m_cases->setGeometry(0, 0, 1070, 173);
    connect(m_cases, &AgreementCases::checklistRequested, this, &AgreementPage::showChecklist);

    m_form = new AgreementForm(data, this);
    m_form->setGeometry(0, 173, 934, 204);
    connect(m_form->projectList(), &QComboBox::activated, this, &AgreementPage::projectChosen);

    // IMPRIMER is wired by the main window, which opens the print window.
    using Command = EntryController::Command;
    m_entry = new EntryController(this, m_form, ui,
        { { Command::New, "BitBtn6", 936, 180, 119, 25 }, { Command::Save, "BitBtn7", 936, 212, 119, 25 },
            { Command::Cancel, "BitBtn8", 936, 244, 119, 25 },
            { Command::Modify, "BitBtn9", 936, 276, 119, 25 },
            { Command::Delete, "BitBtn10", 936, 308, 119, 25 },
            { Command::Print, "BitBtn16", 936, 340, 119, 25 } });
    for (Command command : m_entry->commands())
        m_entry->button(command)->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    connect(m_entry->button(Command::New), &QPushButton::clicked, this, &AgreementPage::newPost);
    connect(m_entry->button(Command::Save), &QPushButton::clicked, this, &AgreementPage::savePost);
    connect(m_entry->button(Command::Cancel), &QPushButton::clicked, this, &AgreementPage::cancelPost);
    connect(m_entry->button(Command::Modify), &QPushButton::clicked, this, &AgreementPage::modifyPost);
    connect(m_entry->button(Command::Delete), &QPushButton::clicked, this, &AgreementPage::deletePost);

    // Every post of every employer, in number order; the titles are the field names.
    m_grid = new TableGrid(data->accord(),
        { { QStringLiteral("Num"), Fields::Accord::Num }, { QStringLiteral("Poste"), Fields::Accord::Poste },
            { QStringLiteral("Diplome"), Fields::Accord::Diplome },
            { QStringLiteral("Experience"), Fields::Accord::Experience },
            { QStringLiteral("Autre_condition"), Fields::Accord::AutreCondition },
            { QStringLiteral("Algériens"), Fields::Accord::Algeriens },
            { QStringLiteral("étrangers"), Fields::Accord::Etrangers } },
        this);
    m_grid->setObjectName(QStringLiteral("DBGrid3"));
    m_grid->setGeometry(1, 379, 1056, 141);
    m_grid->setTextSizes(16, 16);
    m_grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: silver; }"));
    const std::pair<int, int> widths[] = { { 0, 55 }, { 1, 401 }, { 2, 499 }, { 4, 237 } };
    for (const auto &[column, width] : widths)
        m_grid->setColumnWidth(column, width);
    connect(m_grid, &TableGrid::rowClicked, this, &AgreementPage::listClicked);

    // The project lists offer the projects of the employer selected on the employer page, after each
    // opening and each move of the posts. The append, post and cancel of an entry change the current
    // row without scrolling: they count as moves here too.
    connect(data->accord(), &Table::afterOpen, this, &AgreementPage::applyProjectFilter);
    connect(data->accord(), &Table::currentChanged, this, &AgreementPage::applyProjectFilter);
}

void AgreementPage::setChecklists(QDialog *firstCase, QDialog *secondCase)
{
    m_firstChecklist = firstCase;
    m_secondChecklist = secondCase;
}

bool AgreementPage::isEntryOpen() const
{
    return m_entry->isEntryOpen();
}

QPushButton *AgreementPage::printButton() const
{
    return m_entry->button(EntryController::Command::Print);
}

void AgreementPage::enableByRows()
{
    closeEntry(EntryController::Print::Kept);
    m_entry->followRows(m_data->accord()->hasRows());
}

// IMPRIMER keeps its state while a post is entered.
void AgreementPage::openEntry()
{
    m_entry->openEntry(EntryController::Print::Kept);
    m_form->enableEntry(true);
}

void AgreementPage::closeEntry(EntryController::Print print)
{
    m_form->enableEntry(false);
    m_entry->closeEntry(print);
}

void AgreementPage::dropProjectList()
{
    ProjectList *projects = m_form->projectList();
    projects->setFocus(Qt::OtherFocusReason);
    projects->showPopup();
}

void AgreementPage::newPost()
{
    if (!m_data->employeur()->hasRows()) {
        m_ui.message(this,
            QStringLiteral("Vous devez remplir la session employeur avant d'ajouter les postes de travail "));
        emit employerPageRequested();
        return;
    }
    Table *posts = m_data->accord();
    AgreementRecords records(*m_data);
    int number = 0;
    if (!records.nextNumber(&number)) {
        m_ui.error(this, records.lastError());
        return;
    }
    posts->setFiltered(false);
    posts->last();
    // An employer entry being typed on the employer page keeps its contact row as it is.
    if (!m_data->contact()->isEditing())
        m_data->contact()->setFiltered(false);
    if (!posts->append() || !posts->setValue(Fields::Accord::Num, number)) {
        posts->cancel();
        m_ui.error(this, posts->lastError());
        return;
    }
    openEntry();
    dropProjectList();
}

void AgreementPage::savePost()
{
    Table *posts = m_data->accord();
    // The entry was dropped under the page (the tables were reopened): nothing is left to save.
    if (!posts->isEditing()) {
        enableByRows();
        return;
    }
    const QString project = m_form->projectList()->currentText();
    if (project.isEmpty()) {
        m_ui.message(this, QStringLiteral("Vous devez selectionnez un projet svp ..."));
        dropProjectList();
        return;
    }
    if (m_form->postEdit()->text().trimmed().isEmpty()) {
        m_ui.message(this, QStringLiteral("Vous devez identifier le poste de travail !"));
        return;
    }
    if (m_entry->checkBeforeSave() != EntryController::SaveCheck::Ready)
        return;
    AgreementRecords records(*m_data);
    if (!records.save(project)) {
        if (ConflictPrompt::refused(m_ui, this, records.lastError(), posts->conflict(), true)) {
            cancelPost();
            posts->reload();
        }
        return;
    }
    if (!posts->renumberedTo().isNull())
        m_ui.message(this, ConflictPrompt::renumbered(QStringLiteral("ce poste"), posts->renumberedTo()));
    closeEntry(EntryController::Print::On);
    m_form->scrollToTop();
}

void AgreementPage::cancelPost()
{
    // NOUVEAU, MODIFIER and SUPRIMER come back even on an empty table: each says there is nothing.
    m_data->accord()->cancel();
    closeEntry(EntryController::Print::Kept);
    m_form->scrollToTop();
}

void AgreementPage::modifyPost()
{
    Table *posts = m_data->accord();
    if (!posts->hasRows()) {
        m_ui.message(this, QString::fromUtf8(NoPostMessage));
        return;
    }
    if (!posts->edit()) {
        m_ui.error(this, posts->lastError());
        return;
    }
    openEntry();
}

void AgreementPage::deletePost()
{
    Table *posts = m_data->accord();
    if (!posts->hasRows()) {
        m_ui.message(this, QString::fromUtf8(NoPostMessage));
        return;
    }
    const QVariant number = posts->value(Fields::Accord::Num);
    posts->setFilter(Fields::Accord::Num, number);
    posts->setFiltered(true);
    const bool yes = m_ui.confirm(this,
        QStringLiteral("Voulez vous vraiment suprimer cet enregistrement (N°: ") + number.toString()
            + QStringLiteral(") !"));
    if (yes && !posts->remove()
        && ConflictPrompt::refused(m_ui, this, posts->lastError(), posts->conflict(), false))
        posts->reload();
    posts->setFiltered(false);
    if (!posts->hasRows())
        m_entry->followRows(false);
}

void AgreementPage::showChecklist(bool firstCase)
{
    if (QDialog *checklist = firstCase ? m_firstChecklist : m_secondChecklist)
        m_ui.execDialog(checklist);
}

// The contact table narrowed to the employer row current on the employer page. Left alone while
// the employer page has an entry open: switching its view would store that entry half typed.
void AgreementPage::applyProjectFilter()
{
    Table *employers = m_data->employeur();
    Table *contacts = m_data->contact();
    if (!employers->isOpen() || !employers->hasRows() || contacts->isEditing())
        return;
    contacts->setFiltered(false);
    contacts->setFilter(Fields::Contact::NomOrga, employers->value(Fields::Employeur::NomOrga));
    contacts->setFiltered(true);
}

// Choosing a project makes the first contact row carrying it the current one.
void AgreementPage::projectChosen(int index)
{
    Table *contacts = m_data->contact();
    ProjectList *projects = m_form->projectList();
    const int first = projects->findText(projects->itemText(index));
    if (first >= 0 && !contacts->isEditing())
        contacts->moveTo(first);
}

void AgreementPage::listClicked(int row)
{
    // While a post is being entered the list stays where it is: moving would store it unchecked.
    if (m_entry->isEntryOpen()) {
        m_grid->followTable();
        return;
    }
    m_grid->moveTableTo(row);
}
