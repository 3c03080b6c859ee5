// The reader of an organizer's definition list of format 7 or 8 on hostile bytes (plain
// or packed, up to a few hundred KB, which also catches any look-up that grows faster than
// the list), then what is made from a list that reads: the meet files and the club's entry
// list for a club with a swimmer and a team entered in the first events, and the meet's
// rules with what the transfer checks and the dialogs say of them. Input: a byte
// choosing the language (bits 0-1), then the file's bytes. A faulty list may only end as
// Formatfehler (or, for the file itself, std::runtime_error), every message and note free
// of control characters; the records must have their sizes and the entry list every line
// ended by CR LF.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Fuzzpruefung.h"
#include "Mustersaetze.h"
#include "basis/Felder.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "meldestand/Formulartexte.h"
#include "meldestand/Regelpruefung.h"
#include "ordnerbau/Veranstaltungsdateien.h"
#include "regeln/Ausschreibung.h"
#include "vereinsmeldeliste/Vereinsmeldeliste.h"

using namespace basis;
using namespace meet;
using namespace entries;
using namespace officials;

namespace {

// A club entered for the first events of the meet, whatever they are.
meldestand::Meldestand GemeldeterVerein(const dsv7::Definitionsliste& liste, const ordnerbau::Veranstaltungsdateien& dateien,
                                      Sprache sprache) {
  meldestand::Meldestand d;
  d.Sprache = sprache;
  d.Definition = liste;
  d.Regeln = regeln::RegelnAus(liste);
  d.Veranstaltung = dateien.Veranstaltung;
  d.Wettkaempfe = Wettkampfliste(dateien.Wettkaempfe);
  std::vector<basis::Real48> gebuehren;
  for (const MeldegeldDatensatz& m : dateien.Meldegelder) gebuehren.push_back(m.Meldegeld);
  d.Meldegelder = Meldegeldliste(gebuehren);
  d.Verein = VereinsSatz({.Vereinsname = "SV Fuzz", .Verband = "#16"});
  KampfrichterDatensatz kampfrichter = KampfrichterSatz("Muster, Hans", 2, {});
  kampfrichter.Einsaetze.fill(1);
  d.Kampfrichter = {kampfrichter};
  Startliste starts;
  for (int k = 0; k < AnzahlMeldungen && k + 1 < static_cast<int>(dateien.Wettkaempfe.size()); ++k)
    starts.push_back({k + 1, dateien.Veranstaltung.ZeitMitStunden ? "A0105,30" : " 1:05,30"});
  d.Einzel = {SchwimmerSatz({.Meldungen = starts})};
  StaffelDatensatz staffel = StaffelSatz({.Meldungen = starts});
  if (dateien.Wettkaempfe.size() > 1) staffel.Altersklasse = dateien.Wettkaempfe[1].Altersklassen[0];  // Windows-1252
  d.Staffeln = {staffel};
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  const Sprache sprache = basis::SpracheAus("DEFD"[daten[0] & 3]);
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  const std::optional<dsv7::Definitionsliste> gelesen = GelesenOderAbgelehnt(
      [&] { return dsv7::LiesDefinitionsliste(dsv7::Listentext(text, "fuzz.DSV8", sprache), sprache); });
  if (!gelesen) return 0;
  const dsv7::Definitionsliste& liste = *gelesen;
  Pruefe(liste.Version == 7 || liste.Version == 8);
  const ordnerbau::Veranstaltungsdateien dateien = ordnerbau::BaueVeranstaltungsdateien(liste);
  for (const std::string& hinweis : dateien.Hinweise) Pruefe(Lesbar(hinweis));
  Pruefe(dateien.Wettkaempfe.size() == liste.Wettkaempfe.size() + 1);
  Pruefe(dateien.Meldegelder.size() == dateien.Wettkaempfe.size());
  for (const meet::WettkampfDatensatz& w : dateien.Wettkaempfe) Pruefe(Verpacke(w).size() == meet::WettkampfDatensatz::Groesse);
  Pruefe(Verpacke(dateien.Veranstaltung).size() == meet::VeranstaltungsDatensatz::Groesse);
  Pruefe(Verpacke(dateien.Empfaenger).size() == club::VereinsDatensatz::Groesse);
  const meldestand::Meldestand stand = GemeldeterVerein(liste, dateien, sprache);
  Pruefe(stand.Regeln->Wettkaempfe.size() == dateien.Wettkaempfe.size());
  for (const std::string& zeile : meldestand::Regelwarnungen(stand, regeln::Zeitpunkt{})) Pruefe(!zeile.empty());
  for (const std::string& zeile : meldestand::Zahlungszeilen(stand)) Pruefe(!zeile.empty());
  for (const regeln::Angabe& a : regeln::Ausschreibungsangaben(*stand.Regeln, sprache))
    Pruefe(!a.Text.empty() && (a.Link.empty() || a.Link.starts_with("http")));
  const vereinsmeldeliste::Meldeliste meldeliste = vereinsmeldeliste::SchreibeVereinsmeldeliste(stand, liste.Version);
  const std::string& inhalt = meldeliste.Inhalt;
  Pruefe(inhalt.size() >= 11 && inhalt.compare(inhalt.size() - 11, 11, "DATEIENDE\r\n") == 0);
  for (std::size_t i = 0; i < inhalt.size(); ++i)
    Pruefe((inhalt[i] != '\n' || (i > 0 && inhalt[i - 1] == '\r')) && (inhalt[i] != '\r' || inhalt[i + 1] == '\n'));
  Pruefe(meldeliste.Dateiname.find('/') == std::string::npos && meldeliste.Dateiname.ends_with("-Me.DSV" + std::to_string(liste.Version)));
  return 0;
}
