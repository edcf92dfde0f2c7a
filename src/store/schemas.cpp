#include "store/schemas.h"

#include <QHash>
#include <QRegularExpression>

namespace {

FieldDef text(const char *name, int size, bool required = false)
{
    return { QString::fromUtf8(name), FieldType::Text, size, required };
}

FieldDef integer(const char *name, bool required = false)
{
    return { QString::fromUtf8(name), FieldType::Integer, 0, required };
}

FieldDef date(const char *name)
{
    return { QString::fromUtf8(name), FieldType::Date, 0, false };
}

} // namespace

namespace Schemas {

const TableSchema &contact()
{
    static const TableSchema schema { QStringLiteral("contact"),
        { text(Fields::Contact::NomOrga, 100, true), text(Fields::Contact::Projet, 100),
            text(Fields::Contact::Tel, 15), text(Fields::Contact::Fax, 15), text(Fields::Contact::Email, 100),
            text(Fields::Contact::NomC, 100), text(Fields::Contact::PrenomC, 100),
            date(Fields::Contact::DateNaisC), text(Fields::Contact::LieuNaisC, 100),
            text(Fields::Contact::Poste, 100), text(Fields::Contact::SecteurJuridique, 100),
            text(Fields::Contact::DroitApplicable, 100), date(Fields::Contact::DateInstallation),
            text(Fields::Contact::ActivitePrincipal, 100), text(Fields::Contact::NumRegistre, 100),
            date(Fields::Contact::DateRegistre), text(Fields::Contact::NumSS, 50),
            text(Fields::Contact::NumFiscal, 50), text(Fields::Contact::MaitreOuvrage, 100),
            text(Fields::Contact::AdresseMaitre, 100), integer(Fields::Contact::Degre),
            integer(Fields::Contact::DureeTravaux) },
        Fields::Contact::NomOrga, {} };
    return schema;
}

const TableSchema &accord()
{
    static const TableSchema schema { QStringLiteral("Accord"),
        { integer(Fields::Accord::Num, true), text(Fields::Accord::NomOrga, 100),
            text(Fields::Accord::Projet, 100), text(Fields::Accord::Poste, 100),
            text(Fields::Accord::Diplome, 100), integer(Fields::Accord::Experience),
            text(Fields::Accord::AutreCondition, 100), integer(Fields::Accord::Algeriens),
            integer(Fields::Accord::Etrangers) },
        Fields::Accord::Num, { { Fields::Accord::NomOrga }, { Fields::Accord::Projet } } };
    return schema;
}

const TableSchema &employeur()
{
    static const TableSchema schema { QStringLiteral("Employeur"),
        { text(Fields::Employeur::NomOrga, 100, true), integer(Fields::Employeur::NumOrdre),
            integer(Fields::Employeur::NumProrogationE), text(Fields::Employeur::Projet, 50),
            text(Fields::Employeur::Profil, 150), text(Fields::Employeur::Monsieur, 50),
            text(Fields::Employeur::AdrsOrga, 100), text(Fields::Employeur::NationOrga, 50),
            text(Fields::Employeur::LieuEmploiOrga, 50), text(Fields::Employeur::NomRaisonScOrga, 50),
            text(Fields::Employeur::StatutJuridique, 50), integer(Fields::Employeur::MarcheContratNum),
            date(Fields::Employeur::DateMarche), text(Fields::Employeur::Agissant, 30),
            text(Fields::Employeur::Accord, 30), integer(Fields::Employeur::NbEt),
            integer(Fields::Employeur::NbAl), text(Fields::Employeur::MotifAccord, 60),
            integer(Fields::Employeur::NumAccord), date(Fields::Employeur::DateMarcheFin),
            text(Fields::Employeur::AdrsEtranger, 100), integer(Fields::Employeur::NbT) },
        Fields::Employeur::NomOrga, {} };
    return schema;
}

const TableSchema &expatries()
{
    static const TableSchema schema { QStringLiteral("Expatries"),
        { integer(Fields::Expatries::NumOrdre, true), integer(Fields::Expatries::NumProrogationB),
            integer(Fields::Expatries::NumConjoint), text(Fields::Expatries::NomOrga, 100),
            text(Fields::Expatries::Projet, 150), text(Fields::Expatries::Nom, 50),
            text(Fields::Expatries::Prenom, 50), text(Fields::Expatries::CarteResidNum, 15),
            text(Fields::Expatries::CarteResidDu, 15), text(Fields::Expatries::CarteResidAu, 15),
            text(Fields::Expatries::CarteResidDelivre, 15), date(Fields::Expatries::DateNais),
            date(Fields::Expatries::DateEntrerAlg), text(Fields::Expatries::Sex, 15),
            text(Fields::Expatries::NomJeuneFille, 50), text(Fields::Expatries::Nation, 50),
            text(Fields::Expatries::SituationFamiliale, 15), text(Fields::Expatries::AdrsAlg, 50),
            text(Fields::Expatries::Diplome, 50), text(Fields::Expatries::PosteOccupe, 100),
            text(Fields::Expatries::LieuEmploi, 50), text(Fields::Expatries::Brut, 10),
            text(Fields::Expatries::Net, 10), text(Fields::Expatries::IAvantage, 100),
            text(Fields::Expatries::Demeurant, 50), text(Fields::Expatries::RefugiePolitique, 3),
            text(Fields::Expatries::Apatride, 3), text(Fields::Expatries::PasseportNum, 15),
            date(Fields::Expatries::PasseportDelivre), text(Fields::Expatries::PasseportPar, 50),
            date(Fields::Expatries::PasseportDateDebut), date(Fields::Expatries::PasseportDateFin),
            text(Fields::Expatries::LieuNais, 50), text(Fields::Expatries::Sejour, 50),
            text(Fields::Expatries::EmploiPrecedent, 100), text(Fields::Expatries::Qualification, 100),
            text(Fields::Expatries::AvisWilaya, 50), text(Fields::Expatries::DecisionWilaya, 100),
            integer(Fields::Expatries::EtatI), integer(Fields::Expatries::EtatV),
            integer(Fields::Expatries::EtatR), text(Fields::Expatries::EmploiObjet, 100),
            integer(Fields::Expatries::Duree), date(Fields::Expatries::DateEnregistrement),
            text(Fields::Expatries::PmDelivre, 15), text(Fields::Expatries::RejetAvis, 100),
            text(Fields::Expatries::RejetDecision, 100), text(Fields::Expatries::AdresseEtranger, 100),
            text(Fields::Expatries::SsAlg, 50), text(Fields::Expatries::SsEtranger, 50),
            text(Fields::Expatries::NomPere, 100), text(Fields::Expatries::NomMere, 100),
            integer(Fields::Expatries::Exper), text(Fields::Expatries::Traiteur, 100),
            date(Fields::Expatries::DateTraitement), text(Fields::Expatries::HeureTraitement, 10),
            text(Fields::Expatries::TypeDemande, 100), integer(Fields::Expatries::NumPtAtt),
            date(Fields::Expatries::DatePtAtt), date(Fields::Expatries::DateDuPtAtt),
            date(Fields::Expatries::DateAuPtAtt), date(Fields::Expatries::DateDebutContrat),
            date(Fields::Expatries::DateFinContrat), integer(Fields::Expatries::NumAptEtabli),
            date(Fields::Expatries::DateAptEtabli), integer(Fields::Expatries::NumPtEtabli),
            date(Fields::Expatries::DatePtEtabli), text(Fields::Expatries::AgeJour, 10),
            text(Fields::Expatries::EtatTraitement, 5), text(Fields::Expatries::Pays, 50),
            text(Fields::Expatries::NatureActivite, 100), text(Fields::Expatries::Tel, 15),
            text(Fields::Expatries::Fax, 15), text(Fields::Expatries::Email, 100),
            integer(Fields::Expatries::ArchiveBDD), text(Fields::Expatries::MotifRestitution, 250),
            date(Fields::Expatries::DateRestitution) },
        Fields::Expatries::NumOrdre,
        // The employer's workers by project and post (the head counts read the index alone), and the
        // dates that fall due.
        { { Fields::Expatries::NomOrga, Fields::Expatries::Projet, Fields::Expatries::PosteOccupe },
            { Fields::Expatries::PasseportDateFin }, { Fields::Expatries::DateFinContrat } } };
    return schema;
}

QList<const TableSchema *> all()
{
    return { &employeur(), &contact(), &accord(), &expatries() };
}

FieldType typeOfColumn(const QString &column)
{
    static const QHash<QString, FieldType> types = [] {
        QHash<QString, FieldType> t;
        for (const TableSchema *schema : all()) {
            for (const FieldDef &f : schema->fields)
                t.insert(f.name.toLower(), f.type);
        }
        return t;
    }();
    auto it = types.constFind(column.toLower());
    if (it != types.constEnd())
        return *it;
    static const QRegularExpression suffix(QStringLiteral("_\\d+$"));
    QString base = column;
    base.remove(suffix);
    return types.value(base.toLower(), FieldType::Text);
}

} // namespace Schemas
