#include "meldestand/Formulartexte.h"

#include <algorithm>

#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace meldestand {

std::string Betragstext(const Real48& betrag, Sprache sprache) {
  std::string text = Gekuerzt(MitZweiDezimalen(betrag, 10), 16);
  if (sprache == Sprache::Deutsch || sprache == Sprache::Franzoesisch) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string Formularbetrag(const Real48& betrag) { return MitZweiDezimalen(betrag, 10) + " Euro"; }

std::vector<Gebuehrenzeile> Gebuehrenzeilen(const Meldezahlen& z) {
  std::vector<Gebuehrenzeile> posten{
      {std::to_string(z.AnzahlEinzelstarts), "Einzelmeldungen", "individual entries / inscriptions individuelles",
       z.MeldegeldEinzel},
      {std::to_string(z.AnzahlStaffelstarts), "Staffelmeldungen", "relay-entries / inscriptions de relais",
       z.MeldegeldStaffel},
      {"1", "Pauschale", "flat-rate / somme forfaitaire", z.Pauschale()}};
  if (z.Teilnehmer)
    posten.push_back({std::to_string(z.Teilnehmer->Anzahl), "Teilnehmermeldegeld",
                      "fee per swimmer / droit par participant", z.Teilnehmer->Meldegeld});
  if (z.Abschnitte)
    posten.push_back({std::to_string(z.Abschnitte->Anzahl), "Abschnittspauschale",
                      "fee per section / forfait par partie", z.Abschnitte->Meldegeld});
  return posten;
}

std::vector<std::string> Mannschaftshinweis(const Meldezahlen& z) {
  if (!z.Mannschaftmeldegeld) return {};
  return {"Mannschaftmeldegeld: " + Trimme(Formularbetrag(*z.Mannschaftmeldegeld)) + " je Mannschaft",
          Win1252("team entry fee per team / droits d'inscription par équipe"),
          "nicht enthalten / not included / non compris"};
}

std::array<std::string, 6> Angaben(const Meldezahlen& z, Sprache sprache) {
  if (!BekannteSprache(sprache)) return {};
  const auto text = [sprache](const char* d, const char* e, const char* f) {
    return Win1252(NachSprache<std::string>(sprache, d, e, f));
  };
  return {text("Die Meldedatei wird erstellt für", "The Entering-File will be created for",
               "le fichier des inscriptions est aménaget pour"),
          "",
          std::to_string(z.AnzahlEinzelstarts) +
              text(" Einzelmeldungen", " individual entries", " inscriptions particulaires"),
          std::to_string(z.AnzahlStaffelstarts) + text(" Staffelmeldungen", " relay-entries", " inscriptions des relais"),
          z.Mannschaftmeldegeld ? text("zzgl. Mannschaftmeldegeld", "plus team entry fee", "plus droits d'équipe") : "",
          text("Meldegeld:   ", "Entering-Fee:   ", "Droits d'annonces:   ") + Betragstext(z.MeldegeldGesamt, sprache) +
              " Euro"};
}

const std::array<std::string, 5>& Versicherungstexte(Sprache sprache) {
  static const std::array<std::string, 5> deutsch{
      Win1252("Versicherung gemäß deutscher Wettkampf-Bestimmungen :"),
      "Alle gemeldeten Aktiven und Mannschaften",
      Win1252(" können ihre Sportgesundheit durch ein gültiges ( < 1 Jahr ) ärztliches Attest nachweisen."),
      Win1252(" besitzen Startrecht für den meldenden Verein bzw. die meldende Startgemeinschaft."),
      Win1252(" haben die Lizenzbestimmungen ihres Verbandes erfüllt.")};
  static const std::array<std::string, 5> englisch{
      "Declaration according to german competition-rules :",
      "All entered competitors and teams",
      " are able to prove their sports health status with a valid ( < 1 year ) doctors certificate.",
      " are allowed to represent their entering club or club-associaton.",
      " do have the license requirements of their association"};
  static const std::array<std::string, 5> franzoesisch{
      Win1252("Déclaration conforme aux règles des competitions allemandes :"),
      Win1252("Les participants et équipes inscrits"),
      Win1252(" doivent prouver leur état de santé sportive par un certificat médical valable ( < 1 an )."),
      Win1252(" ont le droit de départ pour l'association / la collectivité de départ qui fait l'inscription."),
      Win1252(" ont rempli les règlements de licence de leur fédération.")};
  return NachSprache(sprache, deutsch, englisch, franzoesisch);
}

}  // namespace meldestand
