#include "transfer/Transfer.h"

#include <algorithm>
#include <optional>

#include "basis/Datei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dsv7/Vereinsmeldeliste.h"
#include "meet/Anwendung.h"
#include "rtf/Meldebogen.h"
#include "rtf/Meldeliste.h"
#include "transfer/Archiv.h"
#include "transfer/Exportnamen.h"
#include "transfer/Meldedatei.h"

using namespace basis;

namespace transfer {

bool BekannteSprache(char sprache) { return sprache == 'D' || sprache == 'E' || sprache == 'F'; }

std::string Betragstext(const Real48& betrag, char sprache) {
  std::string text = Gekuerzt(MitZweiDezimalen(betrag, 10), 16);
  if (sprache == 'D' || sprache == 'F') std::replace(text.begin(), text.end(), '.', ',');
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

std::array<std::string, 6> Angaben(const Meldezahlen& z, char sprache) {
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

const std::array<std::string, 5>& Versicherungstexte(char sprache) {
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

std::vector<std::string> Begrenzt(std::vector<std::string> zeilen) {
  if (zeilen.size() > BemerkungszeilenHoechstens) zeilen.resize(BemerkungszeilenHoechstens);
  for (std::string& zeile : zeilen) zeile = Gekuerzt(zeile, BemerkungslaengeHoechstens);
  return zeilen;
}

std::vector<std::string> LiesBemerkungen(const std::filesystem::path& ordner) {
  const std::string inhalt = LiesGanzeDatei(FindeDatei(ordner, meet::Dateiname::Bemerkungen));
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    std::string zeile = inhalt.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    zeilen.push_back(std::move(zeile));
    anfang = ende + 1;
  }
  return zeilen;
}

void SchreibeBemerkungen(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen) {
  std::string inhalt;
  for (const std::string& zeile : zeilen) inhalt += zeile + "\r\n";
  const std::filesystem::path pfad = FindeDatei(ordner, meet::Dateiname::Bemerkungen);
  if (DateiExistiert(pfad) && LiesGanzeDatei(pfad) == inhalt) return;  // every transfer saves them, most unchanged
  ErsetzeDatei(pfad, inhalt);
}

std::string UnfertigText(char sprache) {
  return Win1252(NachSprache<std::string>(
      sprache,
      "Der letzte Transfer wurde nicht beendet: die Dateien im Ordner Export gehören womöglich nicht zusammen.\n\n"
      "Bitte führen Sie den Transfer noch einmal aus.",
      "The last transfer did not finish: the files in the folder Export may not belong together.\n\nPlease run the "
      "transfer again.",
      "Le dernier transfert n'a pas abouti : les fichiers du dossier Export ne vont peut-être pas ensemble.\n\n"
      "Veuillez relancer le transfert."));
}

namespace {

std::vector<Archivdatei> Listenseiten(const std::vector<std::string>& seiten, const std::string& vereinsteil) {
  std::vector<Archivdatei> dateien;
  dateien.reserve(seiten.size());
  for (std::size_t i = 0; i < seiten.size(); ++i)
    dateien.push_back({ListenName(vereinsteil, static_cast<int>(i + 1)), seiten[i]});
  return dateien;
}

// The note that Export is changing, in the three languages (UTF-8, CR LF).
std::string Vermerktext() {
  std::string text;
  for (char sprache : {'D', 'E', 'F'}) text += Utf8(UnfertigText(sprache)) + "\n\n";
  std::string zeilen;
  for (char c : text) zeilen += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return zeilen;
}

}  // namespace

Transferergebnis FuehreTransferDurch(const Meldestand& stand, int kopien, int format, const Druckfunktion& drucke,
                                     const Fortschrittsfunktion& fortschritt) {
  const int gesamt = 5 + kopien;
  int erledigt = 0;
  const auto Erledigt = [&] {
    if (fortschritt) fortschritt(++erledigt, gesamt);
  };
  const std::filesystem::path& ordner = stand.Ordner;
  // A file named Export or a link out of the folder is refused.
  Aenderungsvermerk unfertig(FindeDatei(LegeOrdnerAn(Exportordner(ordner)), UnfertigVermerk), Vermerktext());
  // Saved before any output, so that its failure is never reported after a complete archive.
  SchreibeBemerkungen(ordner, stand.Bemerkungen);
  Erledigt();
  const std::string basisname = Basisname(stand);
  const std::string vereinsteil = Vereinsteil(basisname);
  const std::string meldedatei = Meldedatei(stand);
  Transferergebnis ergebnis;
  std::optional<dsv7::Meldeliste> liste;
  const int listenformat = dsv7::Meldelistenformat(stand, format);
  if (listenformat) liste = dsv7::SchreibeVereinsmeldeliste(stand, listenformat);
  Erledigt();
  const std::string meldebogen = rtf::Meldebogen(stand);
  Erledigt();
  const Seitenplan plan = PlaneMeldeliste(stand);
  const std::vector<std::string> seiten = rtf::Meldeliste(stand, plan);
  Erledigt();
  // Every file that changes in Export, ready beside its name.
  std::vector<Neufassung> neu;
  const auto Ablegen = [&](const std::string& name, std::string_view inhalt) {
    neu.emplace_back(Exportpfad(ordner, name), inhalt);
  };
  for (int k = 1; k <= kopien; ++k) {
    drucke(k, kopien, plan, Ablegen);
    Erledigt();
  }
  std::vector<Archivdatei> archivdateien{{MeldedateiName(basisname), meldedatei},
                                         {MeldebogenName(vereinsteil), meldebogen}};
  for (Archivdatei& seite : Listenseiten(seiten, vereinsteil)) archivdateien.push_back(std::move(seite));
  // Many organizers take the entry list itself, so it also stays beside the archive.
  if (liste) {
    archivdateien.push_back({liste->Dateiname, liste->Inhalt});
    Ablegen(liste->Dateiname, liste->Inhalt);
    ergebnis.Meldeliste = Exportpfad(ordner, liste->Dateiname);
    ergebnis.Meldelistenformat = listenformat;
  }
  ergebnis.Archiv = Exportpfad(ordner, ArchivName(basisname));
  neu.emplace_back(ergebnis.Archiv, Archivinhalt(archivdateien));

  unfertig.Beginne();
  LoescheFruehereLoseDateien(ordner);
  for (Neufassung& datei : neu) datei.Setze();
  unfertig.Beende();
  Erledigt();
  return ergebnis;
}

}  // namespace transfer
