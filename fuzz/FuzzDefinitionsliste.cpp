// The reader of an organizer's definition list of format 7 or 8 on hostile bytes (plain
// or packed, up to a few hundred KB, which also catches any look-up that grows faster than
// the list), then what is made from a list that reads: the meet files and the club's entry
// list for a club with a swimmer and a team entered in the first events. Input: a byte
// choosing the language (bits 0-1), then the file's bytes. A faulty list may only end as
// Formatfehler (or, for the file itself, std::runtime_error), every message and note free
// of control characters; the records must have their sizes and the entry list every line
// ended by CR LF.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Mustersaetze.h"
#include "basis/Felder.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "dsv7/Vereinsmeldeliste.h"

using namespace basis;
using namespace meet;
using namespace entries;
using namespace officials;

namespace {

void Pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

bool Lesbar(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
}

// A club entered for the first events of the meet, whatever they are.
transfer::Meldestand GemeldeterVerein(const dsv7::Definitionsliste& liste, const dsv7::Veranstaltungsdateien& dateien,
                                      char sprache) {
  transfer::Meldestand d;
  d.Sprache = sprache;
  d.Definition = liste;
  d.Veranstaltung = dateien.Veranstaltung;
  d.Wettkaempfe = Wettkampfliste(dateien.Wettkaempfe);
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
  const char sprache = "DEFD"[daten[0] & 3];
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  dsv7::Definitionsliste liste;
  try {
    liste = dsv7::LiesDefinitionsliste(dsv7::Listentext(text, "fuzz.DSV8", sprache), sprache);
  } catch (const dsv7::Formatfehler& f) {
    Pruefe(f.Zeile() >= 1 && Lesbar(f.what()));
    return 0;
  } catch (const std::runtime_error& f) {  // a packed file that holds no list
    Pruefe(Lesbar(f.what()));
    return 0;
  }
  Pruefe(liste.Version == 7 || liste.Version == 8);
  const dsv7::Veranstaltungsdateien dateien = dsv7::BaueVeranstaltungsdateien(liste);
  for (const std::string& hinweis : dateien.Hinweise) Pruefe(Lesbar(hinweis));
  Pruefe(dateien.Wettkaempfe.size() == liste.Wettkaempfe.size() + 1);
  Pruefe(dateien.Meldegelder.size() == dateien.Wettkaempfe.size());
  for (const meet::WettkampfDatensatz& w : dateien.Wettkaempfe) Pruefe(Verpacke(w).size() == meet::WettkampfDatensatz::Groesse);
  Pruefe(Verpacke(dateien.Veranstaltung).size() == meet::VeranstaltungsDatensatz::Groesse);
  Pruefe(Verpacke(dateien.Empfaenger).size() == club::VereinsDatensatz::Groesse);
  const dsv7::Meldeliste meldeliste =
      dsv7::SchreibeVereinsmeldeliste(GemeldeterVerein(liste, dateien, sprache), liste.Version);
  const std::string& inhalt = meldeliste.Inhalt;
  Pruefe(inhalt.size() >= 11 && inhalt.compare(inhalt.size() - 11, 11, "DATEIENDE\r\n") == 0);
  for (std::size_t i = 0; i < inhalt.size(); ++i)
    Pruefe((inhalt[i] != '\n' || (i > 0 && inhalt[i - 1] == '\r')) && (inhalt[i] != '\r' || inhalt[i + 1] == '\n'));
  Pruefe(meldeliste.Dateiname.find('/') == std::string::npos && meldeliste.Dateiname.ends_with("-Me.DSV" + std::to_string(liste.Version)));
  return 0;
}
