#include "employer/employerform.h"

#include "store/datamodule.h"
#include "store/schemas.h"
#include "widgets/captionlabel.h"
#include "widgets/fieldedit.h"

#include <QVBoxLayout>

namespace {
namespace E = Fields::Employeur;
namespace C = Fields::Contact;
using Kind = RowForm::Kind;
constexpr Kind Typed = Kind::Typed;
constexpr Kind Pick = Kind::Pick;
constexpr Kind Date = Kind::Date;
constexpr auto Employer = &DataModule::employeur;
constexpr auto Contact = &DataModule::contact;
constexpr TypingRules::Rules Plain = TypingRules::None;
constexpr TypingRules::Rules Caps = TypingRules::Capitals;
constexpr TypingRules::Rules Names = TypingRules::Capitals | TypingRules::NoApostrophe;
constexpr bool Mandatory = true;
constexpr bool Optional = false;

// The sections down the form, then its rows in the order they are made (and tabbed through).
enum Section { Main, PublicWorks, Correspondent };

// clang-format off
const RowForm::Row Rows[] = {
    // Kind, caption, table, field, mandatory, typing rules, pick list, object name, hidden field's
    // object name, section, grid row, column, span, options.
    { Typed, "NOM OU RAISON SOCIALE DE L'ORGANISME EMPLOYEUR", Employer, E::NomOrga, Mandatory, Names,
        nullptr, "DBEdit1", nullptr, Main, 0, 0, 4, 0 },
    { Typed, "PROJET :", Contact, C::Projet, Mandatory, Caps, nullptr, nullptr, nullptr, Main, 1, 0, 4, 0 },
    { Typed, "NOM ET PRÉNOM DU RESPONSABLE :", Employer, E::Monsieur, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 2, 0, 4, 0 },
    { Typed, "EN QUALITÉ (RESPONSABLE) :", Employer, E::Agissant, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 3, 0, 4, 0 },
    { Typed, "ADRESSE DE L'ORGANISME EMPLOYEUR EN ALGÉRIE :", Employer, E::AdrsOrga, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 4, 0, 4, 0 },
    { Typed, "ADRESSE DE L'ORGANISME EMPLOYEUR A L'ÉTRANGER :", Employer, E::AdrsEtranger, Optional, Caps,
        nullptr, nullptr, nullptr, Main, 5, 0, 4, 0 },
    { Pick, "NATIONALITÉ DE L'ORGANISME EMPLOYEUR :", Employer, E::NationOrga, Mandatory, Plain,
        "employer/nationalities", "ComboBox14", nullptr, Main, 6, 0, 1, 0 },
    { Typed, "TRAVAILLEURS ÉTRANGERS :", Employer, E::NbEt, Mandatory, Plain,
        nullptr, "DBEdit12", nullptr, Main, 6, 1, 1, RowForm::WholeNumber },
    { Typed, "TRAVAILLEURS ALGÉRIENS :", Employer, E::NbAl, Mandatory, Plain,
        nullptr, "DBEdit13", nullptr, Main, 6, 2, 1, RowForm::WholeNumber },
    { Typed, "TOTAL :", Employer, E::NbT, Optional, Plain,
        nullptr, nullptr, nullptr, Main, 6, 3, 1, RowForm::KeepDisabled },
    { Typed, "LIEU DE L'EMPLOI (ADRESSE DU PROJET) :", Employer, E::LieuEmploiOrga, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 7, 0, 4, 0 },
    { Pick, "BRANCHE D'ACTIVITÉ :", Employer, E::NomRaisonScOrga, Mandatory, Caps,
        "employer/branches", "ComboBox1", nullptr, Main, 8, 0, 1, 0 },
    { Pick, "STATUT JURIDIQUE :", Employer, E::StatutJuridique, Mandatory, Caps,
        "employer/legal-statuses", "ComboBox15", nullptr, Main, 8, 1, 1, RowForm::ClickFocus },
    { Pick, "SECTEUR JURIDIQUE", Contact, C::SecteurJuridique, Mandatory, Caps,
        "employer/legal-sectors", "ComboBox16", nullptr, Main, 8, 2, 1, 0 },
    { Pick, "DROIT APPLICABLE :", Contact, C::DroitApplicable, Mandatory, Caps,
        "employer/applicable-laws", "ComboBox17", nullptr, Main, 8, 3, 1, 0 },
    { Date, "DATE D'INSTALLATION :", Contact, C::DateInstallation, Mandatory, Plain,
        nullptr, "DateTimePicker13", nullptr, Main, 9, 0, 1, 0 },
    { Pick, "NATURE D'ACTIVITÉ :", Contact, C::ActivitePrincipal, Mandatory, Caps,
        "employer/activities", "ComboBox18", nullptr, Main, 9, 1, 3, 0 },
    { Typed, "N° DU REGISTRE DE COMMERCE :", Contact, C::NumRegistre, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 10, 0, 2, 0 },
    { Date, "DÉLIVRÉ LE :", Contact, C::DateRegistre, Mandatory, Plain,
        nullptr, "DateTimePicker14", nullptr, Main, 10, 2, 1, 0 },
    { Typed, "N° D'IMMATRICULATION A LA SÉCURITÉ SOCIALE (CNAS) :", Contact, C::NumSS, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 11, 0, 2, 0 },
    { Typed, "N° D'IMMATRICULATION FISCALE :", Contact, C::NumFiscal, Mandatory, Caps,
        nullptr, nullptr, nullptr, Main, 11, 2, 2, 0 },
    { Typed, "TÉL :", Contact, C::Tel, Mandatory, Plain, nullptr, nullptr, nullptr, Main, 12, 0, 1, 0 },
    { Typed, "FAX :", Contact, C::Fax, Optional, Plain, nullptr, nullptr, nullptr, Main, 12, 1, 1, 0 },
    { Typed, "EMAIL :", Contact, C::Email, Optional, Plain, nullptr, nullptr, nullptr, Main, 12, 2, 2, 0 },

    { Typed, "NUMÉRO DU MARCHÉ :", Employer, E::MarcheContratNum, Optional, Plain,
        nullptr, nullptr, nullptr, PublicWorks, 0, 0, 1, RowForm::WholeNumber },
    { Pick, "DURÉE DES TRAVAUX :", Contact, C::DureeTravaux, Optional, Plain,
        "employer/works-durations", "ComboBox19", nullptr, PublicWorks, 0, 1, 1, RowForm::WholeNumber },
    { Date, "DATE DEBUT DES TRAVAUX :", Employer, E::DateMarche, Optional, Plain,
        nullptr, "DateTimePicker1", nullptr, PublicWorks, 0, 2, 1, 0 },
    { Date, "DATE FIN DES TRAVAUX :", Employer, E::DateMarcheFin, Optional, Plain,
        nullptr, "DateTimePicker2", nullptr, PublicWorks, 0, 3, 1, 0 },
    { Pick, "DEGRÉ D'AVANCEMENT DES TRAVAUX (%)", Contact, C::Degre, Optional, Plain,
        "employer/works-progress", "ComboBox3", nullptr, PublicWorks, 0, 4, 1, RowForm::WholeNumber },
    { Typed, "MAÏTRE D'OUVRAGE :", Contact, C::MaitreOuvrage, Optional, Caps,
        nullptr, nullptr, nullptr, PublicWorks, 1, 0, 5, 0 },
    { Typed, "ADRESSE DE MAÏTRE D'OUVRAGE :", Contact, C::AdresseMaitre, Optional, Caps,
        nullptr, nullptr, nullptr, PublicWorks, 2, 0, 5, 0 },

    { Typed, "NOM :", Contact, C::NomC, Mandatory, Caps, nullptr, nullptr, nullptr, Correspondent, 0, 0, 1, 0 },
    { Typed, "PRÉNOM :", Contact, C::PrenomC, Mandatory, Caps,
        nullptr, nullptr, nullptr, Correspondent, 0, 1, 1, 0 },
    { Date, "DATE DE NAISSANCE :", Contact, C::DateNaisC, Mandatory, Plain,
        nullptr, "DateTimePicker15", nullptr, Correspondent, 1, 0, 1, 0 },
    { Typed, "LIEU DE NAISSANCE :", Contact, C::LieuNaisC, Mandatory, Caps,
        nullptr, nullptr, nullptr, Correspondent, 1, 1, 1, 0 },
    { Typed, "POSTE OCCUPÉ AU SEIN DE L'ORGANISME EMPLOYEUR :", Contact, C::Poste, Mandatory, Caps,
        nullptr, nullptr, nullptr, Correspondent, 2, 0, 2, 0 },
};
// clang-format on
} // namespace

EmployerForm::EmployerForm(DataModule *data, QWidget *parent)
    : RowForm(data, parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    addSections({ nullptr, "PARTIE RESERVEE AUX ENTREPRISES DE REALISATION DES MARCHEES PUBLICS :",
        "INFORMATION RELATIVE AU CORRESPONDANT DE L’ENTREPRISE AUPRES DES SERVICES DE LA DIRECTION DE "
        "L'EMPLOI :" });
    build(Rows);
    column()->addStretch();

    m_name = typedField(E::NomOrga);
    m_foreign = typedField(E::NbEt);
    m_algerian = typedField(E::NbAl);
    m_total = typedField(E::NbT);
    emphasiseName();

    // The mandatory fields in check order; the last empty one that takes the focus keeps it.
    addMandatory(
        { C::Tel, C::Projet, C::NomC, C::PrenomC, C::DateNaisC, C::LieuNaisC, C::Poste, E::NomOrga,
            E::Monsieur, E::Agissant, E::AdrsOrga, E::NationOrga, E::LieuEmploiOrga, E::NomRaisonScOrga,
            E::StatutJuridique, C::SecteurJuridique, C::DroitApplicable, C::DateInstallation,
            C::ActivitePrincipal, C::NumRegistre, C::DateRegistre, C::NumSS, C::NumFiscal, E::NbEt, E::NbAl },
        { E::LieuEmploiOrga, E::NbEt, E::NbAl });

    connect(m_foreign, &QLineEdit::textChanged, this, &EmployerForm::computeTotal);
    connect(m_algerian, &QLineEdit::textChanged, this, &EmployerForm::computeTotal);
    setEntryEnabled(false);
}

void EmployerForm::emphasiseName()
{
    caption(E::NomOrga)
        ->setText(QStringLiteral("NOM&nbsp;OU&nbsp;RAISON&nbsp;SOCIALE&nbsp;DE&nbsp;L'ORGANISME&nbsp;"
                                 "EMPLOYEUR<span style=\"color:#ff0000; font-weight:bold\">&nbsp;ET&nbsp;LE"
                                 "&nbsp;NOM&nbsp;DU&nbsp;PROJET&nbsp;*&nbsp;:</span>"));
    QFont bold = m_name->font();
    bold.setBold(true);
    m_name->setFont(bold);
    m_name->setToolTip(QStringLiteral("Entrez le nom de votre organisme employeur "));
}

// A count being typed that is no whole number leaves the total blank, without a message: the
// count itself is refused when the user leaves it, and at the save.
void EmployerForm::computeTotal()
{
    const QString foreign = m_foreign->text();
    const QString algerian = m_algerian->text();
    QString total;
    if (!NumberCheck::problem(foreign, {}).isEmpty() || !NumberCheck::problem(algerian, {}).isEmpty()) {
        total.clear();
    } else if (!foreign.isEmpty() && !algerian.isEmpty()) {
        total = QString::number(foreign.toLongLong() + algerian.toLongLong());
    } else if (!foreign.isEmpty()) {
        total = foreign;
    } else if (!algerian.isEmpty()) {
        total = algerian;
    } else {
        total = QStringLiteral("0");
    }
    m_total->setText(total);
}
