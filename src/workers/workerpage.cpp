#include "workers/workerpage.h"

#include "engine/table.h"
#include "store/datamodule.h"
#include "store/schemas.h"
#include "widgets/conflictprompt.h"
#include "widgets/entrycontroller.h"
#include "widgets/entryform.h"
#include "widgets/fieldedit.h"
#include "widgets/notice.h"
#include "widgets/pagebuttons.h"
#include "widgets/projectlist.h"
#include "widgets/tablegrid.h"
#include "widgets/uiservice.h"
#include "workers/workerform.h"
#include "workers/workerrecords.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
const char *const NoWorkerMessage = "Aucun expatrie enregistrer sur la base de données !";

QList<TableModel::Column> listColumns()
{
    namespace F = Fields::Expatries;
    static const char *const columns[][2] = { { F::NumOrdre, "N° Ordre" }, { F::Nom, "Nom" },
        { F::Prenom, "Prenom" }, { F::DateNais, "Date de naissance" }, { F::LieuNais, "Lieu de naissance" },
        { F::Sex, "Genre" }, { F::SituationFamiliale, "Situation familiale" },
        { F::NomJeuneFille, "Nom de jeune fille" }, { F::NomPere, "Nom du père" },
        { F::NomMere, "Nom de la mère" }, { F::CarteResidNum, "Carte_resid_num" },
        { F::CarteResidDu, "Carte_resid_du" }, { F::CarteResidAu, "Carte_resid_au" },
        { F::CarteResidDelivre, "Carte_resid_delivre" }, { F::DateEntrerAlg, "Date_entrer_alg" },
        { F::Nation, "Nationalité" }, { F::AdrsAlg, "Adresse en Algérie" }, { F::Diplome, "Diplôme" },
        { F::PosteOccupe, "Poste à occuper" }, { F::LieuEmploi, "Lieu de l'emploi" },
        { F::Brut, "Salaire Brut" }, { F::Net, "Salaire Net" }, { F::IAvantage, "Autre avantages" },
        { F::Demeurant, "Demeurant" }, { F::RefugiePolitique, "Réfugie politique" },
        { F::Apatride, "Apatride" }, { F::PasseportNum, "N° Passeport" },
        { F::PasseportDelivre, "Date délivrance du passeport" }, { F::PasseportPar, "Passeport délivré par" },
        { F::PasseportDateDebut, "Date debut du passeport" },
        { F::PasseportDateFin, "Date fin du passeport" }, { F::Sejour, "Séjour" },
        { F::EmploiPrecedent, "Emploi_precedent" }, { F::Qualification, "Qualification" },
        { F::EmploiObjet, "Emploi_objet" }, { F::Duree, "Duree" }, { F::AdresseEtranger, "Adresse_etranger" },
        { F::SsAlg, "Ss_alg" }, { F::SsEtranger, "Ss_etranger" }, { F::Exper, "Exper" },
        { F::TypeDemande, "Type_demande" }, { F::DateDebutContrat, "Date_debut_contrat" },
        { F::DateFinContrat, "Date_fin_contrat" }, { F::Pays, "Pays" },
        { F::NatureActivite, "Nature_activite" }, { F::Tel, "Téléphone" }, { F::Fax, "Fax" },
        { F::Email, "E-mail" } };
    QList<TableModel::Column> list;
    for (const auto &column : columns)
        list.append({ QString::fromUtf8(column[1]), QString::fromUtf8(column[0]) });
    return list;
}
} // namespace

WorkerPage::WorkerPage(DataModule *data, UiService &ui, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("TabSheet3"));
    m_notice = Notice::createLabel(this, "Label2", 36, 6);

    m_form = new WorkerForm(data, this);
    m_form->setGeometry(0, 30, 919, 314);

    m_grid = new TableGrid(data->expatries(), listColumns(), this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGeometry(0, 350, 1057, 170);
    m_grid->setTextSizes(15, 15);
    connect(m_grid, &TableGrid::rowClicked, this, &WorkerPage::listClicked);

    // IMPRIMER asks for the dossier; the main window prints it.
    using Command = EntryController::Command;
    m_entry = new EntryController(this, m_form, ui,
        { { Command::New, "BitBtn11", 933, 34, 121, 25 }, { Command::Save, "BitBtn12", 933, 74, 121, 25 },
            { Command::Modify, "BitBtn13", 933, 114, 121, 25 },
            { Command::Cancel, "BitBtn14", 933, 154, 121, 25 },
            { Command::Delete, "BitBtn15", 933, 194, 121, 25 },
            { Command::Print, "BitBtn20", 933, 234, 121, 25 },
            { Command::Refresh, "BitBtn17", 933, 274, 121, 25 } });
    connect(m_entry->button(Command::New), &QPushButton::clicked, this, &WorkerPage::newWorker);
    connect(m_entry->button(Command::Save), &QPushButton::clicked, this, &WorkerPage::saveWorker);
    connect(m_entry->button(Command::Modify), &QPushButton::clicked, this, &WorkerPage::modifyWorker);
    connect(m_entry->button(Command::Cancel), &QPushButton::clicked, this, &WorkerPage::cancelWorker);
    connect(m_entry->button(Command::Delete), &QPushButton::clicked, this, &WorkerPage::deleteWorker);
    connect(m_entry->button(Command::Print), &QPushButton::clicked, this, &WorkerPage::dossierRequested);
    connect(m_entry->button(Command::Refresh), &QPushButton::clicked, this, &WorkerPage::showAllWorkers);
    PageButtons::addEmblem(this, "Image5", 976, 314);
}

void WorkerPage::setListMenu(QMenu *menu)
{
    m_grid->setPopupMenu(menu);
}

bool WorkerPage::isEntryOpen() const
{
    return m_entry->isEntryOpen();
}

void WorkerPage::enableByRows()
{
    m_entry->followRows(m_data->expatries()->hasRows());
}

void WorkerPage::enableProjectList()
{
    m_form->projectList()->setEnabled(true);
}

void WorkerPage::noWorker()
{
    m_ui.message(this, QString::fromUtf8(NoWorkerMessage));
}

void WorkerPage::newWorker()
{
    if (!m_data->employeur()->hasRows()) {
        m_ui.message(
            this, QStringLiteral("Vous devez remplir la session employeur avant d'ajouter les expatries "));
        emit employerPageRequested();
        return;
    }
    m_form->scrollToTop();
    m_form->hideMaidenName();
    WorkerRecords records(*m_data);
    int number = 0;
    if (!records.nextOrderNumber(&number)) {
        m_ui.error(this, records.lastError());
        return;
    }
    m_form->setEntryEnabled(true, true);
    Table *workers = m_data->expatries();
    if (!workers->append()) {
        m_form->setEntryEnabled(false, false);
        m_ui.error(this, workers->lastError());
        return;
    }
    m_form->numberEdit()->setText(QString::number(number));
    m_entry->openEntry(EntryController::Print::Off);
}

void WorkerPage::modifyWorker()
{
    Table *workers = m_data->expatries();
    if (!workers->hasRows()) {
        noWorker();
        m_entry->showNothing(EntryController::Print::Off);
        return;
    }
    if (!workers->edit()) {
        m_ui.error(this, workers->lastError());
        return;
    }
    m_entry->openEntry(EntryController::Print::Kept);
    m_form->setEntryEnabled(true, true);
    m_form->applyRulesFromRow();
}

void WorkerPage::saveWorker()
{
    Table *contacts = m_data->contact();
    const EntryController::SaveCheck check = m_entry->checkBeforeSave();
    if (check == EntryController::SaveCheck::ValueRefused)
        return;
    if (check == EntryController::SaveCheck::Ready) {
        WorkerRecords records(*m_data);
        if (!records.attachAndSave(m_form->projectList()->currentText())) {
            // The row stays open with everything typed, unless the user drops it for the row
            // another copy stored; nothing else of the save runs.
            if (ConflictPrompt::refused(
                    m_ui, this, records.lastError(), m_data->expatries()->conflict(), true)) {
                cancelWorker();
                m_data->expatries()->reload();
            }
            return;
        }
        const QVariant renumbered = m_data->expatries()->renumberedTo();
        if (!renumbered.isNull())
            m_ui.message(this, ConflictPrompt::renumbered(QStringLiteral("cet expatrié"), renumbered));
        m_form->hideCardGroup();
        m_entry->closeEntry(EntryController::Print::On);
        m_ui.message(
            this, QStringLiteral("Tous les informations de cet expatrie sont enregistrer avec succes !"));
        m_form->setEntryEnabled(false, false);
        // After the inputs are disabled: the focus leaving them would scroll the form down again.
        m_form->scrollToTop();
    }
    // Missing fields leave the whole contact table to choose from, as a save does.
    contacts->setFiltered(false);
}

void WorkerPage::cancelWorker()
{
    Table *workers = m_data->expatries();
    const bool wasNew = workers->state() == Table::State::Insert;
    workers->cancel();
    if (wasNew)
        workers->last();
    m_data->employeur()->setFiltered(false);
    m_data->contact()->setFiltered(false);
    m_form->applyRulesFromRow();
    m_entry->closeEntry(EntryController::Print::On);
    m_form->setEntryEnabled(false, false);
    m_form->scrollToTop();
    m_form->mandatory().clearMarks();
}

void WorkerPage::deleteWorker()
{
    m_entry->holdWhileAsking();
    Table *workers = m_data->expatries();
    if (!workers->hasRows()) {
        noWorker();
        m_entry->showNothing(EntryController::Print::Kept);
        return;
    }
    if (m_ui.confirm(this,
            QStringLiteral("Voulez vous vraiment suprimer cet expatrie de votre base "
                           "de données !"))
        && !workers->remove()
        && ConflictPrompt::refused(m_ui, this, workers->lastError(), workers->conflict(), false))
        workers->reload();
    m_entry->closeEntry(EntryController::Print::Kept);
}

void WorkerPage::showAllWorkers()
{
    Table *workers = m_data->expatries();
    if (workers->hasRows()) {
        workers->setFiltered(false);
        return;
    }
    noWorker();
    m_entry->showNothing(EntryController::Print::Kept);
}

void WorkerPage::listClicked(int row)
{
    // While a worker is being entered the list stays where it is: moving would store it unchecked.
    if (m_entry->isEntryOpen()) {
        m_grid->followTable();
        return;
    }
    m_grid->moveTableTo(row);
    displayRefresh();
}

void WorkerPage::pageShown()
{
    displayRefresh();
}

bool WorkerPage::showWorker(int number)
{
    if (m_entry->isEntryOpen())
        return false;
    Table *workers = m_data->expatries();
    if (!workers->locate(number)) {
        if (!workers->isFiltered())
            return false;
        workers->setFiltered(false);
        if (!workers->locate(number))
            return false;
    }
    displayRefresh();
    return true;
}

void WorkerPage::displayRefresh()
{
    if (!m_data->expatries()->hasRows())
        return;
    m_form->applyRulesFromRow();
}
