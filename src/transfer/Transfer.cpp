#include "transfer/Transfer.h"

#include <algorithm>

#include "dsv7/Vereinsmeldeliste.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldegeld.h"
#include "rtf/Meldebogen.h"
#include "rtf/Meldeliste.h"
#include "shell/Anwendung.h"
#include "shell/Datei.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"
#include "transfer/Archiv.h"
#include "transfer/Exportnamen.h"
#include "transfer/Meldedatei.h"

namespace {

template <class Satz>
void Zaehle(std::string_view datei, const Meldegeldliste& gebuehren, std::int32_t& anzahl, Real48& summe) {
  const auto saetze = LiesAlleSaetze<Satz>(Pfad(datei));
  for (std::size_t n = 1; n < saetze.size(); ++n)
    for (const Meldung& m : saetze[n].Meldungen)
      if (m.WkNum > 0) {
        ++anzahl;
        summe = summe + gebuehren.Gebuehr(m.WkNum);
      }
}

}  // namespace

bool BekannteSprache(char sprache) { return sprache == 'D' || sprache == 'E' || sprache == 'F'; }

void ZaehleMeldungen(Transferzustand& z) {
  z.AnzahlEinzelstarts = z.AnzahlStaffelstarts = z.AnzahlKampfrichter = z.AnzahlMeldesaetze = 0;
  z.MeldegeldEinzel = z.MeldegeldStaffel = Real48{};
  const auto gebuehren = Meldegeldliste::Lies(Pfad(Dateiname::Meldegeld));
  z.MeldegeldGesamt = gebuehren.Pauschale();
  Zaehle<EinzelDatensatz>(Dateiname::Einzelmeldungen, gebuehren, z.AnzahlEinzelstarts, z.MeldegeldEinzel);
  Zaehle<StaffelDatensatz>(Dateiname::Staffelmeldungen, gebuehren, z.AnzahlStaffelstarts, z.MeldegeldStaffel);
  z.MeldegeldGesamt = (z.MeldegeldGesamt + z.MeldegeldEinzel) + z.MeldegeldStaffel;
}

std::string Betragstext(const Real48& betrag, char sprache) {
  std::string text = Gekuerzt(MitZweiDezimalen(betrag, 10), 16);
  if (sprache == 'D' || sprache == 'F') std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::array<std::string, 6> Angaben(const Transferzustand& z, char sprache) {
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
          "",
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

std::vector<std::string> LiesBemerkungen() {
  const std::string inhalt = LiesGanzeDatei(Pfad(Dateiname::Bemerkungen));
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

void SchreibeBemerkungen(const std::vector<std::string>& zeilen) {
  std::string inhalt;
  for (const std::string& zeile : zeilen) inhalt += zeile + "\r\n";
  ErsetzeDatei(Pfad(Dateiname::Bemerkungen), inhalt);
}

std::string FuehreTransferDurch(Transferzustand& zustand, int kopien, const Druckfunktion& drucke,
                                const Fortschrittsfunktion& fortschritt) {
  const int gesamt = 7 + kopien;
  int erledigt = 0;
  const auto Erledigt = [&] {
    if (fortschritt) fortschritt(++erledigt, gesamt);
  };
  BereiteExportVor(zustand);
  Erledigt();
  SchreibeMeldebogenRtf(zustand.Vereinsteil, zustand);
  Erledigt();
  SchreibeMeldelisteRtf(zustand);
  Erledigt();
  SchreibeMeldedatei(zustand.Basisname, zustand);
  zustand.Format7Datei =
      dsv7::SchreibeMeldelisteInExport(Anwendung().Programmordner, Anwendung().Sprache, zustand.MeldelisteFormat7);
  Erledigt();
  BenenneDokumenteUm(zustand);
  Erledigt();
  LoescheAlteDruckdateien();
  for (int k = 1; k <= kopien; ++k) {
    drucke(k, kopien);
    Erledigt();
  }
  const std::vector<std::string> dateien = Exportdateien(zustand);
  const std::string archiv = Exportpfad(ArchivName(zustand.Basisname));
  std::vector<std::string> archivdateien = dateien;
  // Many organizers take the format-7 list itself, so it also stays beside the archive.
  if (!zustand.Format7Datei.empty()) archivdateien.push_back(zustand.Format7Datei);
  SchreibeArchiv(archiv, archivdateien);
  for (const std::string& datei : dateien) Loesche(datei);
  Erledigt();
  SchreibeBemerkungen(zustand.Bemerkungen);
  Erledigt();
  return archiv;
}
