#pragma once

#include "engine/fielddef.h"

// The names of the fields, one constant per field of each table, spelled as the table stores them:
// code that names a field does it through these.
namespace Fields {
namespace Employeur {
inline constexpr char NomOrga[] = "Nom_orga";
inline constexpr char NumOrdre[] = "Num_ordre";
inline constexpr char NumProrogationE[] = "Num_prorogation_e";
inline constexpr char Projet[] = "Projet";
inline constexpr char Profil[] = "Profil";
inline constexpr char Monsieur[] = "Monsieur";
inline constexpr char AdrsOrga[] = "Adrs_orga";
inline constexpr char NationOrga[] = "Nation_orga";
inline constexpr char LieuEmploiOrga[] = "Lieu_emploi_orga";
inline constexpr char NomRaisonScOrga[] = "Nom_raison_sc_orga";
inline constexpr char StatutJuridique[] = "Statut_juridique";
inline constexpr char MarcheContratNum[] = "Marche_contrat_num";
inline constexpr char DateMarche[] = "Date_marche";
inline constexpr char Agissant[] = "Agissant";
inline constexpr char Accord[] = "Accord";
inline constexpr char NbEt[] = "Nb_et";
inline constexpr char NbAl[] = "Nb_al";
inline constexpr char MotifAccord[] = "Motif_accord";
inline constexpr char NumAccord[] = "Num_accord";
inline constexpr char DateMarcheFin[] = "Date_marche_fin";
inline constexpr char AdrsEtranger[] = "Adrs_etranger";
inline constexpr char NbT[] = "Nb_t";
} // namespace Employeur
namespace Contact {
inline constexpr char NomOrga[] = "nom_orga";
inline constexpr char Projet[] = "Projet";
inline constexpr char Tel[] = "Tel";
inline constexpr char Fax[] = "Fax";
inline constexpr char Email[] = "email";
inline constexpr char NomC[] = "Nom_c";
inline constexpr char PrenomC[] = "Prenom_c";
inline constexpr char DateNaisC[] = "date_nais_c";
inline constexpr char LieuNaisC[] = "Lieu_nais_c";
inline constexpr char Poste[] = "Poste";
inline constexpr char SecteurJuridique[] = "secteur_juridique";
inline constexpr char DroitApplicable[] = "droit_applicable";
inline constexpr char DateInstallation[] = "date_installation";
inline constexpr char ActivitePrincipal[] = "activite_principal";
inline constexpr char NumRegistre[] = "Num_registre";
inline constexpr char DateRegistre[] = "date_registre";
inline constexpr char NumSS[] = "Num_SS";
inline constexpr char NumFiscal[] = "Num_fiscal";
inline constexpr char MaitreOuvrage[] = "Maitre_ouvrage";
inline constexpr char AdresseMaitre[] = "adresse_maitre";
inline constexpr char Degre[] = "degre";
inline constexpr char DureeTravaux[] = "duree_travaux";
} // namespace Contact
namespace Accord {
inline constexpr char Num[] = "Num";
inline constexpr char NomOrga[] = "nom_orga";
inline constexpr char Projet[] = "Projet";
inline constexpr char Poste[] = "poste";
inline constexpr char Diplome[] = "Diplome";
inline constexpr char Experience[] = "experience";
inline constexpr char AutreCondition[] = "autre_condition";
inline constexpr char Algeriens[] = "Algériens";
inline constexpr char Etrangers[] = "étrangers";
} // namespace Accord
namespace Expatries {
inline constexpr char NumOrdre[] = "Num_Ordre";
inline constexpr char NumProrogationB[] = "Num_prorogation_B";
inline constexpr char NumConjoint[] = "Num_Conjoint";
inline constexpr char NomOrga[] = "Nom_orga";
inline constexpr char Projet[] = "Projet";
inline constexpr char Nom[] = "Nom";
inline constexpr char Prenom[] = "Prenom";
inline constexpr char CarteResidNum[] = "Carte_resid_num";
inline constexpr char CarteResidDu[] = "Carte_resid_du";
inline constexpr char CarteResidAu[] = "Carte_resid_au";
inline constexpr char CarteResidDelivre[] = "Carte_resid_delivre";
inline constexpr char DateNais[] = "Date_nais";
inline constexpr char DateEntrerAlg[] = "Date_entrer_alg";
inline constexpr char Sex[] = "Sex";
inline constexpr char NomJeuneFille[] = "Nom_jeune_fille";
inline constexpr char Nation[] = "Nation";
inline constexpr char SituationFamiliale[] = "Situation_familiale";
inline constexpr char AdrsAlg[] = "Adrs_alg";
inline constexpr char Diplome[] = "Diplome";
inline constexpr char PosteOccupe[] = "Poste_occupe";
inline constexpr char LieuEmploi[] = "Lieu_emploi";
inline constexpr char Brut[] = "Brut";
inline constexpr char Net[] = "Net";
inline constexpr char IAvantage[] = "I_avantage";
inline constexpr char Demeurant[] = "Demeurant";
inline constexpr char RefugiePolitique[] = "Refugie_politique";
inline constexpr char Apatride[] = "Apatride";
inline constexpr char PasseportNum[] = "Passeport_num";
inline constexpr char PasseportDelivre[] = "Passeport_delivre";
inline constexpr char PasseportPar[] = "Passeport_par";
inline constexpr char PasseportDateDebut[] = "Passeport_date_debut";
inline constexpr char PasseportDateFin[] = "Passeport_date_fin";
inline constexpr char LieuNais[] = "Lieu_nais";
inline constexpr char Sejour[] = "Sejour";
inline constexpr char EmploiPrecedent[] = "Emploi_precedent";
inline constexpr char Qualification[] = "Qualification";
inline constexpr char AvisWilaya[] = "Avis_wilaya";
inline constexpr char DecisionWilaya[] = "Decision_wilaya";
inline constexpr char EtatI[] = "Etat_i";
inline constexpr char EtatV[] = "Etat_V";
inline constexpr char EtatR[] = "Etat_R";
inline constexpr char EmploiObjet[] = "Emploi_objet";
inline constexpr char Duree[] = "Duree";
inline constexpr char DateEnregistrement[] = "Date_enregistrement";
inline constexpr char PmDelivre[] = "Pm_delivre";
inline constexpr char RejetAvis[] = "Rejet_avis";
inline constexpr char RejetDecision[] = "Rejet_decision";
inline constexpr char AdresseEtranger[] = "Adresse_etranger";
inline constexpr char SsAlg[] = "Ss_alg";
inline constexpr char SsEtranger[] = "Ss_etranger";
inline constexpr char NomPere[] = "Nom_pere";
inline constexpr char NomMere[] = "Nom_mere";
inline constexpr char Exper[] = "Exper";
inline constexpr char Traiteur[] = "Traiteur";
inline constexpr char DateTraitement[] = "Date_traitement";
inline constexpr char HeureTraitement[] = "Heure_traitement";
inline constexpr char TypeDemande[] = "Type_demande";
inline constexpr char NumPtAtt[] = "Num_pt_att";
inline constexpr char DatePtAtt[] = "Date_pt_att";
inline constexpr char DateDuPtAtt[] = "Date_du_pt_att";
inline constexpr char DateAuPtAtt[] = "Date_au_pt_att";
inline constexpr char DateDebutContrat[] = "Date_debut_contrat";
inline constexpr char DateFinContrat[] = "Date_fin_contrat";
inline constexpr char NumAptEtabli[] = "Num_apt_etabli";
inline constexpr char DateAptEtabli[] = "Date_apt_etabli";
inline constexpr char NumPtEtabli[] = "Num_pt_etabli";
inline constexpr char DatePtEtabli[] = "Date_pt_etabli";
inline constexpr char AgeJour[] = "Age_jour";
inline constexpr char EtatTraitement[] = "Etat_traitement";
inline constexpr char Pays[] = "Pays";
inline constexpr char NatureActivite[] = "Nature_activite";
inline constexpr char Tel[] = "Tel";
inline constexpr char Fax[] = "Fax";
inline constexpr char Email[] = "Email";
inline constexpr char ArchiveBDD[] = "ArchiveBDD";
inline constexpr char MotifRestitution[] = "Motif_restitution";
inline constexpr char DateRestitution[] = "Date_restitution";
} // namespace Expatries
} // namespace Fields

// The layouts of the four tables of the database directory.
namespace Schemas {
const TableSchema &employeur();
const TableSchema &contact();
const TableSchema &accord();
const TableSchema &expatries();
// The four layouts, in the order employer, contact, agreement, workers.
QList<const TableSchema *> all();
// The kind of a column known to any table (compared without regard to case, ignoring a "_N" suffix);
// text when unknown.
FieldType typeOfColumn(const QString &column);
}
