// What these tests cover, and what not:
// - Every writing path of the core, with each of its file calls failing in turn (flushes
//   to the disk included): the failure must reach the caller as Dateifehler with the
//   system's text, every file must afterwards hold its old or its new records, whole (a
//   short piece after the last record is no record), no new file of the step's own may be
//   left behind, and the same step must succeed once the disk is well again.
// - Every flush failing in turn must be reported and lose nothing, and every file a step
//   puts in place must have been flushed before its rename, its folder flushed after it.
//   That the system really writes a flushed file to the disk is the system's promise; no
//   test here can pull the plug.
// - The same paths killed (SIGKILL, on Windows TerminateProcess) before each of their file
//   calls: the next start finds every file with its old or its new records. A killed
//   process is not a power loss: the system's cache survives it, so this shows that the
//   steps come in a safe order. The next start then removes every new file the killed step
//   left, and a transfer killed anywhere leaves Export with the files of one transfer or
//   with its note that it did not finish (which the next start tells); a failing one too.
// - Each file under another spelling of its name, and under two: the step uses the one,
//   refuses the two, and never makes a third.
// - The leftovers the next start removes: only the program's own, only when no other
//   instance works in the folder.
// - On POSIX systems, each file the paths read or write replaced by a link out of the meet
//   folder or by a FIFO, and Export by a link to a folder outside: no step may hang, write
//   outside the meet folder or through the link, and where it needs the file it must say
//   so; a link to a file in the folder is followed for reading and saving alike. Each file
//   with access rights of its own keeps them through every save. Last, a real full disk
//   and a real read-only folder (a small file system of the test's own, where the system
//   allows it). Windows' own counterparts are in tests/basis/WindowsKernTest.cpp.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "Fehlerinjektion.h"
#include "Kindprozess.h"
#include "Mustersaetze.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "club/MeldenderVerein.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "entries/Sortierung.h"
#include "entries/Speichern.h"
#include "meet/Meldegeld.h"
#include "meet/Meldeordner.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Exportnamen.h"
#include "officials/Kampfrichter.h"
#include "transfer/Arbeitsdateien.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;
using namespace transfer;
using namespace meldestand;

namespace {

constexpr std::string_view Fehlt = "<fehlt>";

// A file the step may change, with its record size (0: a text file, compared whole).
struct Geschuetzt {
  std::string_view name;
  std::size_t satzgroesse;
};

const std::vector<Geschuetzt> AlleDateien = {
    {Dateiname::Verein, VereinsDatensatz::Groesse},         {Dateiname::Einzelmeldungen, EinzelDatensatz::Groesse},
    {Dateiname::Staffelmeldungen, StaffelDatensatz::Groesse}, {Dateiname::Kampfrichter, KampfrichterDatensatz::Groesse},
    {Dateiname::Bemerkungen, 0},
    {Dateiname::Veranstaltung, VeranstaltungsDatensatz::Groesse},
    {Dateiname::Wettkaempfe, WettkampfDatensatz::Groesse},
    {Dateiname::Meldegeld, MeldegeldDatensatz::Groesse}};

namespace fs = std::filesystem;

// Export of the meet folder, under the name the steps give it.
fs::path Export(const Meldeordner& o) { return o.Ordner() / Dateiname::Export; }

// The records of a file (a short last piece dropped), or the whole text; the file under
// its name or another one.
std::vector<std::string> Saetze(const Meldeordner& o, const Geschuetzt& g, const std::string& name = "") {
  const std::string pfad = (o.Ordner() / (name.empty() ? std::string(g.name) : name)).string();
  if (!DateiExistiert(pfad)) return {std::string(Fehlt)};
  const std::string inhalt = Inhalt(pfad);
  if (g.satzgroesse == 0) return {inhalt};
  std::vector<std::string> saetze;
  for (std::size_t i = 0; i + g.satzgroesse <= inhalt.size(); i += g.satzgroesse)
    saetze.push_back(inhalt.substr(i, g.satzgroesse));
  return saetze;
}

// A name the program gives its new files: ".neu-" and six small letters or digits at the
// end, or its probe of the folder.
bool NeueDatei(const std::string& name) {
  const std::size_t stelle = name.rfind(".neu-");
  const bool zufall = name.size() >= 6 && std::all_of(name.end() - 6, name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
  return zufall && ((stelle != std::string::npos && stelle + 11 == name.size()) ||
                    (name.starts_with(".schreibprobe-") && name.size() == 20));
}

// The entries of an archive (its path in UTF-8), each with its bytes; the time stamps aside.
std::string Archiveintraege(const std::string& pfad) {
  int fehler = 0;
  zip_t* archiv = zip_open(pfad.c_str(), ZIP_RDONLY, &fehler);
  if (!archiv) return "unlesbar";
  std::string eintraege;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archiv, 0); ++i) {
    zip_stat_t angaben;
    zip_stat_index(archiv, static_cast<zip_uint64_t>(i), 0, &angaben);
    std::string inhalt(angaben.size, '\0');
    zip_file_t* f = zip_fopen_index(archiv, static_cast<zip_uint64_t>(i), 0);
    if (f && zip_fread(f, inhalt.data(), inhalt.size()) != static_cast<zip_int64_t>(inhalt.size())) inhalt = "unlesbar";
    if (f) zip_fclose(f);
    eintraege += std::string(angaben.name) + "=" + inhalt + ";";
  }
  zip_discard(archiv);
  return eintraege;
}

// What Export holds as the organizer gets it: every regular file with its bytes, an archive
// with its entries; the new files of a step and the note of an unfinished transfer aside.
std::vector<std::string> Exportstand(const Meldeordner& o) {
  std::vector<std::string> stand;
  if (!fs::is_directory(Export(o))) return stand;
  for (const auto& e : fs::directory_iterator(Export(o))) {
    const std::string name = PfadAlsUtf8(e.path().filename()), pfad = PfadAlsUtf8(e.path());
    if (!e.is_regular_file() || NeueDatei(name) || name == UnfertigVermerk) continue;
    stand.push_back(name + ":" + (name.ends_with(".Zip") ? Archiveintraege(pfad) : Inhalt(pfad)));
  }
  std::sort(stand.begin(), stand.end());
  return stand;
}

// The records of every file, and last what Export holds.
using Zustand = std::vector<std::vector<std::string>>;
Zustand Stand(const Meldeordner& o) {
  Zustand z;
  for (const Geschuetzt& g : AlleDateien) z.push_back(Saetze(o, g));
  z.push_back(Exportstand(o));
  return z;
}
std::string Bezeichnung(std::size_t i) { return i < AlleDateien.size() ? std::string(AlleDateien[i].name) : "Export"; }

// What is wrong after a failed or killed step: the place in the state of a file that holds
// neither its old nor its new records, or of Export when it mixes the files of two transfers
// without the note that says so; npos when nothing is.
std::size_t Schaden(const Meldeordner& o, const Zustand& alt, const Zustand& neu, const Zustand& danach) {
  for (std::size_t i = 0; i < danach.size(); ++i) {
    if (danach[i] == alt[i] || danach[i] == neu[i]) continue;
    if (i == AlleDateien.size() && TransferUnfertig(o.Ordner())) continue;  // clearly unfinished
    return i;
  }
  return std::string::npos;
}

Hinweisergebnis Antworte(const Hinweis& hinweis) {
  return hinweis.Schalter.size() > 1 ? ErgebnisJa : ErgebnisOK;
}

// Every slot filled, so that a change can lie in the second half of the record too.
Startliste ZwanzigStarts(int wk) {
  Startliste starts;
  for (int k = 0; k < AnzahlMeldungen; ++k) starts.push_back({k < 10 ? 1 : wk, " 1:05,30"});
  return starts;
}

EinzelDatensatz Schwimmer(int nr, const char* name, const char* jahrgang, int wk) {
  return SchwimmerSatz(
      {.SatzNr = nr, .Familienname = name, .Vorname = "Anna", .Jahrgang = jahrgang, .Meldungen = ZwanzigStarts(wk)});
}

StaffelDatensatz Staffel(int nr, int nummer, const char* klasse) {
  return StaffelSatz({.SatzNr = nr, .StaffelNummer = nummer, .Altersklasse = klasse, .Meldungen = {{3, " 2:10,00"}}});
}

// A folder as a club leaves it after some work: club, swimmers (one deleted, out of
// order), relay teams, officials, remarks.
void Arbeitsstand(const Meldeordner& o) {
  SchreibeSatz(o.Datei(Dateiname::Verein), SatzMeldenderVerein,
               VereinsSatz({.Vereinsname = "SV Muster", .eMail = "a@example.org"}));
  LegeSatzdateiAn<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen),
                                   {EinzelVorlage(false), Schwimmer(1, "Zander", "1992", 1), Schwimmer(-1, "???", "????", 0),
                                    Schwimmer(3, "Äbel", "1993", 2), Schwimmer(4, "Berg", "1991", 1)});
  LegeSatzdateiAn<StaffelDatensatz>(o.Datei(Dateiname::Staffelmeldungen),
                                    {StaffelVorlage(false), Staffel(1, 2, "offen"), Staffel(2, 1, "Jugend")});
  LegeSatzdateiAn<KampfrichterDatensatz>(o.Datei(Dateiname::Kampfrichter),
                                         {KampfrichterFueller(), KampfrichterSatz("Eva Klein", 2, {1}), KampfrichterSatz("Hans Gross", 2, {1})});
  SchreibeBemerkungen(o.Ordner(), {"Wir kommen mit dem Bus."});
}

// The new files a failed or killed save left beside their targets, anywhere in the meet folder.
long Reste(const Meldeordner& o) {
  long reste = 0;
  for (const auto& e : fs::recursive_directory_iterator(o.Ordner())) reste += NeueDatei(PfadAlsUtf8(e.path().filename()));
  return reste;
}

const Speicherfragen Fragen{"Speichern?", "Gleicher Name - speichern?", "Voll"};

// The archive under its real name, when there is one, must be whole: every entry reads
// back with its checksum. Returns what is wrong with it.
std::string ArchivFehler(const Meldeordner& o) {
  const std::string pfad = PfadAlsUtf8(Exportpfad(o.Ordner(), ArchivName(Basisname("13.05.2001", "Musterstadt", "SV Muster"))));
  if (!DateiExistiert(pfad)) return "";
  int fehler = 0;
  zip_t* archiv = zip_open(pfad.c_str(), ZIP_CHECKCONS | ZIP_RDONLY, &fehler);
  if (!archiv) return "Archiv unlesbar (" + std::to_string(fehler) + ")";
  std::string falsch;
  for (zip_int64_t i = 0; falsch.empty() && i < zip_get_num_entries(archiv, 0); ++i) {
    zip_file_t* f = zip_fopen_index(archiv, static_cast<zip_uint64_t>(i), 0);
    char puffer[4096];
    zip_int64_t gelesen = 0;
    while (f && (gelesen = zip_fread(f, puffer, sizeof puffer)) > 0) {
    }
    if (!f || gelesen != 0) falsch = std::string("Eintrag unlesbar: ") + zip_get_name(archiv, i, 0);
    if (f) zip_fclose(f);
  }
  zip_discard(archiv);
  return falsch;
}

struct Schreibpfad {
  const char* name;
  bool anOrt;  // writes one record in place: a half write tears that record
  std::function<void(const Meldeordner&)> vorbereiten;  // on the folder of the run
  std::function<void(const Meldeordner&)> schritt;
};

struct Bilanz {
  long gescheitert = 0;     // runs with one failing operation
  long nichtGemeldet = 0;   // the step went on as if nothing had failed
  long ohneSystemtext = 0;  // the error did not carry the system's error number and text
  long zerrissen = 0;       // only the record written in place was half old, half new
  long beschaedigt = 0;     // a file held neither its old nor its new records afterwards
  long reste = 0;           // a new file of the step's own was left behind
  long nichtWeiter = 0;     // the step failed again with the disk well

  void Addiere(const Bilanz& b) {
    gescheitert += b.gescheitert;
    nichtGemeldet += b.nichtGemeldet;
    ohneSystemtext += b.ohneSystemtext;
    zerrissen += b.zerrissen;
    beschaedigt += b.beschaedigt;
    reste += b.reste;
    nichtWeiter += b.nichtWeiter;
  }
  void Drucke(const char* name) const {
    std::printf("%-30s %8ld %8ld %8ld %8ld %8ld %8ld %8ld\n", name, gescheitert, nichtGemeldet, ohneSystemtext, zerrissen,
                beschaedigt, reste, nichtWeiter);
  }
};

// A failing write always reports a full disk, as a half-written one would.
const int Fehlernummern[] = {ENOSPC, EIO, EACCES};

// Only the one record the step writes in place is neither old nor new.
bool NurEinSatzZerrissen(const std::vector<std::string>& alt, const std::vector<std::string>& neu,
                         const std::vector<std::string>& danach) {
  if (danach.size() != alt.size() && danach.size() != neu.size()) return false;
  std::size_t anders = 0;
  for (std::size_t k = 0; k < danach.size(); ++k)
    if (k >= alt.size() || danach[k] != alt[k]) {
      if (k >= neu.size() || danach[k] == neu[k]) return false;
      ++anders;
    }
  return anders == 1;
}

// One failing operation: what the caller heard and what the files hold afterwards.
void FehlerLauf(const Schreibpfad& p, long n, const Zustand& alt, const Zustand& neu, Bilanz& b) {
  Testordner ordner(KleineVeranstaltung());
  p.vorbereiten(ordner.Meldeordner());
  const int fehler = Fehlernummern[n % 3];
  Fehlerinjektion::Scharf(n, fehler);
  bool gemeldet = false;
  try {
    p.schritt(ordner.Meldeordner());
  } catch (const Dateifehler& e) {
    gemeldet = true;
    const int nummer = e.code().value();
    const std::string systemtext = std::generic_category().message(nummer);
    if ((nummer != fehler && nummer != ENOSPC) || std::string(e.what()).find(systemtext) == std::string::npos) {
      ++b.ohneSystemtext;
      ADD_FAILURE() << p.name << ", Operation " << n << ": " << e.what();
    }
  }
  Fehlerinjektion::Aus();
  ++b.gescheitert;
  if (!gemeldet) {
    ++b.nichtGemeldet;
    ADD_FAILURE() << p.name << ", Operation " << n << ": kein Fehler gemeldet";
  }
  const Zustand danach = Stand(ordner.Meldeordner());
  if (const std::size_t i = Schaden(ordner.Meldeordner(), alt, neu, danach); i != std::string::npos) {
    if (p.anOrt && NurEinSatzZerrissen(alt[i], neu[i], danach[i])) {
      ++b.zerrissen;
    } else {
      ++b.beschaedigt;
      ADD_FAILURE() << p.name << ", Operation " << n << ": " << Bezeichnung(i) << " beschädigt";
    }
  }
  if (const std::string archiv = ArchivFehler(ordner.Meldeordner()); !archiv.empty()) {
    ++b.beschaedigt;
    ADD_FAILURE() << p.name << ", Operation " << n << ": " << archiv;
  }
  if (const long reste = Reste(ordner.Meldeordner())) {
    b.reste += reste;
    ADD_FAILURE() << p.name << ", Operation " << n << ": " << reste << " neue Datei(en) liegengeblieben";
  }
  try {
    p.schritt(ordner.Meldeordner());
  } catch (const std::exception& e) {
    ++b.nichtWeiter;
    ADD_FAILURE() << p.name << ", Operation " << n << ", danach: " << e.what();
  }
  EXPECT_FALSE(TransferUnfertig(ordner.Pfad())) << p.name << ", Operation " << n << ", danach";
}

// A path run once undisturbed: the files before and after it, and its file operations.
struct Vermessung {
  Zustand alt, neu;
  long operationen = 0;
};

Vermessung Vermesse(const Schreibpfad& p) {
  Vermessung v;
  Testordner ordner(KleineVeranstaltung());
  p.vorbereiten(ordner.Meldeordner());
  v.alt = Stand(ordner.Meldeordner());
  Fehlerinjektion::Zaehle();
  p.schritt(ordner.Meldeordner());
  v.operationen = Fehlerinjektion::Operationen();
  Fehlerinjektion::Aus();
  v.neu = Stand(ordner.Meldeordner());
  return v;
}

Bilanz FehlerReihe(const Schreibpfad& p) {
  const Vermessung v = Vermesse(p);
  const Zustand &alt = v.alt, &neu = v.neu;
  const long operationen = v.operationen;
  Bilanz b;
  for (long n = 1; n <= operationen; ++n) FehlerLauf(p, n, alt, neu, b);
  return b;
}

// The transfer on a printer that writes PDF files, each document's bytes telling the
// transfer and the copy apart; an entry list (format 7 or 8) stays loose in Export.
void Transfer(const Meldeordner& o, int format, int kopien = 1) {
  const Meldestand stand = LadeMeldestand(o, Sprache::Deutsch);
  transfer::FuehreTransferDurch(
      stand, kopien, format, [&](int k, int n, const Seitenplan&, const Druckablage& ablage) {
        const std::string kennung = std::to_string(stand.Einzel.size()) + " Schwimmer, " + std::to_string(k) + "/" +
                                    std::to_string(n);
        ablage(DruckdateiName(MeldebogenDruck, k), "Meldebogen " + kennung);
        ablage(DruckdateiName(MeldelisteDruck, k), "Meldeliste " + kennung);
      });
}

// A club that sent its entries once, with three copies and the list of format 7, and has
// entered a swimmer more since: a new transfer has old files in Export to replace.
void NachFrueheremTransfer(const Meldeordner& o) {
  Arbeitsstand(o);
  Transfer(o, 7, 3);
  auto saetze = LiesAlleSaetze<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen));
  saetze.push_back(Schwimmer(static_cast<int>(saetze.size()), "Nachzuegler", "1995", 2));
  LegeSatzdateiAn(o.Datei(Dateiname::Einzelmeldungen), saetze);
}

const Schreibpfad Pfade[] = {
    {"Verein speichern (neu)", false, [](const Meldeordner&) {},
     [](const Meldeordner& o) {
       SpeichereMeldendenVerein(o.Datei(Dateiname::Verein),
                                VereinsSatz({.Vereinsname = "SV Muster", .eMail = "a@example.org"}));
     }},
    {"Verein speichern (geändert)", true, Arbeitsstand,
     [](const Meldeordner& o) {
       SpeichereMeldendenVerein(o.Datei(Dateiname::Verein),
                                VereinsSatz({.Vereinsname = "SV Neu", .eMail = "b@example.org"}));
     }},
    {"Arbeitsdateien anlegen", false, [](const Meldeordner&) {}, [](const Meldeordner& o) { LegeArbeitsdateienAn(o, {"Bemerkung"}); }},
    {"Einzelmeldung neu", true, Arbeitsstand,
     [](const Meldeordner& o) {
       EinzelDatensatz s = Schwimmer(0, "Neu", "1994", 1);
       auto bestand = LiesAlleSaetze<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen));
       DatensatzSpeichernEinzel(o.Datei(Dateiname::Einzelmeldungen), s, bestand, Fragen, Antworte);
     }},
    {"Einzelmeldung geändert", true, Arbeitsstand,
     [](const Meldeordner& o) {
       auto bestand = LiesAlleSaetze<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen));
       EinzelDatensatz s = bestand.at(3);
       s.Meldungen[1].Meldezeit = " 1:01,00";
       s.Meldungen[15].Meldezeit = " 0:59,00";
       DatensatzSpeichernEinzel(o.Datei(Dateiname::Einzelmeldungen), s, bestand, Fragen, Antworte);
     }},
    {"Einzelmeldung löschen", true, Arbeitsstand,
     [](const Meldeordner& o) {
       auto bestand = LiesAlleSaetze<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen));
       LoescheEinzelmeldung(o.Datei(Dateiname::Einzelmeldungen), 4, bestand);
     }},
    {"Einzelmeldungen sortieren", false, Arbeitsstand, [](const Meldeordner& o) { SortiereEinzelmeldungen(o.Datei(Dateiname::Einzelmeldungen)); }},
    {"Einzelmeldung beim Schließen", false, Arbeitsstand,
     [](const Meldeordner& o) {
       auto bestand = LiesAlleSaetze<EinzelDatensatz>(o.Datei(Dateiname::Einzelmeldungen));
       EinzelDatensatz s = bestand.at(2);
       s.Familienname = "Zeller";
       DatensatzSpeichernEinzel(o.Datei(Dateiname::Einzelmeldungen), s, bestand, Fragen, Antworte, Ablage::Sortiert);
     }},
    {"Staffelmeldung neu", true, Arbeitsstand,
     [](const Meldeordner& o) {
       StaffelDatensatz s = Staffel(0, 3, "offen");
       auto bestand = LiesAlleSaetze<StaffelDatensatz>(o.Datei(Dateiname::Staffelmeldungen));
       DatensatzSpeichernStaffel(o.Datei(Dateiname::Staffelmeldungen), s, bestand, Fragen, Antworte);
     }},
    {"Staffelmeldung geändert", true, Arbeitsstand,
     [](const Meldeordner& o) {
       auto bestand = LiesAlleSaetze<StaffelDatensatz>(o.Datei(Dateiname::Staffelmeldungen));
       StaffelDatensatz s = bestand.at(2);
       s.Meldungen[0].Meldezeit = " 2:01,00";
       DatensatzSpeichernStaffel(o.Datei(Dateiname::Staffelmeldungen), s, bestand, Fragen, Antworte);
     }},
    {"Staffelmeldung löschen", true, Arbeitsstand,
     [](const Meldeordner& o) {
       auto bestand = LiesAlleSaetze<StaffelDatensatz>(o.Datei(Dateiname::Staffelmeldungen));
       LoescheStaffelmeldung(o.Datei(Dateiname::Staffelmeldungen), 1, bestand);
     }},
    {"Staffelmeldungen sortieren", false, Arbeitsstand, [](const Meldeordner& o) { SortiereStaffelmeldungen(o.Datei(Dateiname::Staffelmeldungen)); }},
    {"Staffelmeldung beim Schließen", false, Arbeitsstand,
     [](const Meldeordner& o) {
       StaffelDatensatz s = Staffel(0, 5, "offen");
       auto bestand = LiesAlleSaetze<StaffelDatensatz>(o.Datei(Dateiname::Staffelmeldungen));
       DatensatzSpeichernStaffel(o.Datei(Dateiname::Staffelmeldungen), s, bestand, Fragen, Antworte, Ablage::Sortiert);
     }},
    {"Kampfrichter neu", false, Arbeitsstand,
     [](const Meldeordner& o) {
       std::size_t position = 0;
       AngabenSpeichern(o.Datei(Dateiname::Kampfrichter), position, {"Ute Lang", 3, {true, true}}, Sprache::Deutsch, Antworte);
     }},
    {"Kampfrichter geändert", true, Arbeitsstand,
     [](const Meldeordner& o) {
       std::size_t position = 2;
       AngabenSpeichern(o.Datei(Dateiname::Kampfrichter), position, {"Hans Gross", 4, {false, true}}, Sprache::Deutsch, Antworte);
     }},
    {"Kampfrichter löschen", false, Arbeitsstand, [](const Meldeordner& o) { LoescheKampfrichter(o.Datei(Dateiname::Kampfrichter), 1, Sprache::Deutsch, Antworte); }},
    {"Bemerkungen", false, Arbeitsstand,
     [](const Meldeordner& o) {
       SchreibeBemerkungen(o.Ordner(), {"Neue Zeile", "Zweite"});
     }},
    {"Transfer", false, Arbeitsstand, [](const Meldeordner& o) { Transfer(o, 0); }},
    {"Transfer mit Format 7", false, Arbeitsstand, [](const Meldeordner& o) { Transfer(o, 7); }},
    {"Transfer nach einem früheren", false, NachFrueheremTransfer, [](const Meldeordner& o) { Transfer(o, 0, 2); }},
    {"Transfer mit Format 7 nach einem", false, NachFrueheremTransfer, [](const Meldeordner& o) { Transfer(o, 7, 1); }},
};

TEST(Fehlerinjektion, JedeOperationJedesSchreibpfadsScheitertOhneSchaden) {
  Bilanz gesamt;
  std::printf("%-30s %8s %8s %8s %8s %8s %8s %8s\n", "Pfad", "Fehler", "still", "Text", "Riss", "Schaden", "Reste",
              "weiter");
  for (const Schreibpfad& p : Pfade) {
    const Bilanz b = FehlerReihe(p);
    b.Drucke(p.name);
    EXPECT_GT(b.gescheitert, 0) << p.name;
    gesamt.Addiere(b);
  }
  gesamt.Drucke("gesamt");
}

// In a process of its own: the path of the argument's first number in the meet folder of
// its second line, killed before file call n (the second number).
const bool AbsturzAngemeldet = MeldeKindschrittAn("Absturz", [](const std::string& argument) {
  std::istringstream zeilen(argument);
  std::size_t pfad = 0;
  long n = 0;
  std::string ordner;
  zeilen >> pfad >> n;
  zeilen.ignore();
  std::getline(zeilen, ordner);
  const Meldeordner meldeordner(PfadAusUtf8(ordner), AlsDatensatz(KleineVeranstaltung()));
  Fehlerinjektion::Toete(n);
  try {
    Pfade[pfad].schritt(meldeordner);
  } catch (...) {
  }
  return 0;
});

// Runs the step in a process that kills itself before operation n; true when it died so.
bool StirbtBei(const Schreibpfad& p, const Meldeordner& ordner, long n) {
  const std::string argument = std::to_string(&p - Pfade) + " " + std::to_string(n) + "\n" + PfadAlsUtf8(ordner.Ordner());
  return LaufeImKind("Absturz", argument).getoetet;
}

// Killed before each of its file calls, a step leaves every file whole and Export with one
// transfer's files or the note; the next start removes what the step left and tells of an
// unfinished transfer, and the step then goes through.
TEST(Absturz, NachJedemAbbruchSindAlleSaetzeGanz) {
  long kills = 0, verluste = 0, reste = 0, unfertig = 0;
  for (const Schreibpfad& p : Pfade) {
    const Vermessung v = Vermesse(p);
    for (long n = 1; n <= v.operationen; ++n) {
      Testordner ordner(KleineVeranstaltung());
      p.vorbereiten(ordner.Meldeordner());
      ASSERT_TRUE(StirbtBei(p, ordner.Meldeordner(), n)) << p.name << ", Operation " << n;
      ++kills;
      const std::size_t schaden = Schaden(ordner.Meldeordner(), v.alt, v.neu, Stand(ordner.Meldeordner()));
      if (schaden != std::string::npos || !ArchivFehler(ordner.Meldeordner()).empty()) {
        ++verluste;
        ADD_FAILURE() << p.name << ": nach dem Abbruch vor Operation " << n << " ist " << Bezeichnung(schaden)
                      << " beschädigt";
      }
      reste += Reste(ordner.Meldeordner()) > 0;
      unfertig += TransferUnfertig(ordner.Pfad());
      BelegeMeldeordner(ordner.Pfad());  // the next start
      EXPECT_EQ(Reste(ordner.Meldeordner()), 0) << p.name << ", Operation " << n;
      EXPECT_NO_THROW(p.schritt(ordner.Meldeordner())) << p.name << ", Operation " << n;
      EXPECT_FALSE(TransferUnfertig(ordner.Pfad())) << p.name << ", Operation " << n;
    }
  }
  std::printf("Abbrüche (kein Stromausfall): %ld, Verluste: %ld, mit Resten: %ld (beim nächsten Start entfernt), "
              "Transfer als unfertig vermerkt: %ld\n",
              kills, verluste, reste, unfertig);
}

// Each flush to the disk fails in turn, the file's and the folder's: the caller hears of
// it as a failed flush, every file holds its old or its new records, nothing is left over.
TEST(Sichern, JederGescheiterteFlushWirdGemeldetUndVerliertNichts) {
  long flushes = 0, gemeldet = 0, schaden = 0;
  for (const Schreibpfad& p : Pfade) {
    const Vermessung v = Vermesse(p);
    for (const auto art : {Fehlerinjektion::Aufruf::Sichern, Fehlerinjektion::Aufruf::OrdnerSichern})
      for (long n = 1;; ++n) {
        Testordner ordner(KleineVeranstaltung());
        p.vorbereiten(ordner.Meldeordner());
        Fehlerinjektion::ScharfBei(art, n, EIO);
        bool scheiterte = false;
        try {
          p.schritt(ordner.Meldeordner());
        } catch (const Dateifehler& e) {
          scheiterte = true;
          // a new folder's flush fails its creation
          EXPECT_TRUE(e.Schritt() == Dateischritt::Sichern || e.Schritt() == Dateischritt::OrdnerAnlegen)
              << p.name << ": " << e.what();
          EXPECT_EQ(e.code(), std::errc::io_error) << p.name;
        }
        const auto& protokoll = Fehlerinjektion::Protokoll();
        const long erreicht = std::count_if(protokoll.begin(), protokoll.end(), [art](const auto& e) { return e.aufruf == art; });
        Fehlerinjektion::Aus();
        if (erreicht < n) break;  // the step has no n-th flush of this kind
        ++flushes;
        gemeldet += scheiterte;
        EXPECT_TRUE(scheiterte) << p.name << ": Flush " << n << " nicht gemeldet";
        if (const std::size_t i = Schaden(ordner.Meldeordner(), v.alt, v.neu, Stand(ordner.Meldeordner()));
            i != std::string::npos) {
          ++schaden;
          ADD_FAILURE() << p.name << ", Flush " << n << ": " << Bezeichnung(i) << " beschädigt";
        }
        EXPECT_EQ(Reste(ordner.Meldeordner()), 0) << p.name << ", Flush " << n;
      }
  }
  std::printf("Flushes gescheitert: %ld, gemeldet: %ld, Schaden: %ld\n", flushes, gemeldet, schaden);
  EXPECT_GT(flushes, 0);
}

// Every file a step puts in place under its name and leaves there was flushed to the disk
// before the rename, and the folder it lies in is flushed right after. (The transfer's
// loose files, packed into the flushed archive and deleted, need not be.)
TEST(Sichern, JedeDateiIstVorDemUmbenennenAufDerPlatte) {
  using Fehlerinjektion::Aufruf;
  long umbenannt = 0;
  for (const Schreibpfad& p : Pfade) {
    Testordner ordner(KleineVeranstaltung());
    p.vorbereiten(ordner.Meldeordner());
    Fehlerinjektion::Zaehle();
    p.schritt(ordner.Meldeordner());
    const std::vector<Fehlerinjektion::Eintrag> protokoll = Fehlerinjektion::Protokoll();
    Fehlerinjektion::Aus();
    std::set<std::string> amEnde;  // the names the step created or renamed to and left there
    for (const Fehlerinjektion::Eintrag& e : protokoll) {
      if (e.aufruf == Aufruf::Anlegen) amEnde.insert(e.pfad);
      if (e.aufruf == Aufruf::Umbenennen) amEnde.erase(e.pfad), amEnde.insert(e.ziel);
      if (e.aufruf == Aufruf::Loeschen) amEnde.erase(e.pfad);
    }
    std::set<std::string> gesichert;  // files whose content is on the disk under this name
    for (std::size_t i = 0; i < protokoll.size(); ++i) {
      const Fehlerinjektion::Eintrag& e = protokoll[i];
      if (e.aufruf == Aufruf::Sichern) gesichert.insert(e.pfad);
      if (e.aufruf != Aufruf::Umbenennen || !amEnde.count(e.ziel)) continue;
      ++umbenannt;
      EXPECT_TRUE(gesichert.count(e.pfad)) << p.name << ": " << e.pfad << " ungesichert umbenannt";
      gesichert.insert(e.ziel);
      ASSERT_LT(i + 1, protokoll.size()) << p.name;
      EXPECT_EQ(protokoll[i + 1].aufruf, Aufruf::OrdnerSichern) << p.name << ": " << e.ziel;
      EXPECT_EQ(protokoll[i + 1].pfad, fs::path(e.ziel).parent_path().string()) << p.name;
    }
  }
  EXPECT_GT(umbenannt, 16);
}

// The next start removes the new files killed saves left, in the meet folder and in Export,
// and nothing else: no other name, no link, no folder; while another instance works in the
// folder, nothing at all, until a start finds itself alone there.
TEST(Reste, DerNaechsteStartEntferntNurEigeneUndUnbenutzte) {
  const struct {
    const char* name;
    bool eigener;
  } faelle[] = {
      {"EMeldung.Dat.neu-a1b2c3", true}, {"Export/Meldebogen_1.pdf.neu-zz0099", true}, {".schreibprobe-q1w2e3", true},
      {"Export/x.Zip.neu-abcdef", true}, {"Brief.neu-abc", false},                     {"Brief.neu-abcdefg", false},
      {"Brief.neu-ABCDEF", false},       {"Brief.neu-abc12_", false},                  {".schreibprobe-abc", false},
      {"Notizen.txt", false},
  };
  for (const bool andereInstanz : {false, true}) {
    Testordner ordner(KleineVeranstaltung());
    Arbeitsstand(ordner.Meldeordner());
    fs::create_directory(Export(ordner.Meldeordner()));
    auto andere = andereInstanz ? BelegeMeldeordner(ordner.Pfad()) : nullptr;
    for (const auto& f : faelle) std::ofstream(ordner.Datei(f.name)) << "x";
    fs::create_directory(ordner.Datei("Ordner.neu-abc123"));
#ifndef _WIN32
    fs::create_symlink("Notizen.txt", ordner.Datei("Verweis.neu-abc123"));
#endif
    BelegeMeldeordner(ordner.Pfad());
    for (const auto& f : faelle)
      EXPECT_EQ(fs::exists(ordner.Datei(f.name)), !f.eigener || andereInstanz) << f.name << ", " << andereInstanz;
    EXPECT_TRUE(fs::is_directory(ordner.Datei("Ordner.neu-abc123")));
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(ordner.Datei("Verweis.neu-abc123")));
#endif
    andere.reset();
    BelegeMeldeordner(ordner.Pfad());
    for (const auto& f : faelle) EXPECT_EQ(fs::exists(ordner.Datei(f.name)), !f.eigener) << f.name << ", danach";
  }
}

#ifndef _WIN32
// What stands under a name the steps use, in place of the file.
enum class Ersatz { VerweisNachDraussen, VerweisImOrdner, Fifo };

// Runs the step in a child that may take at most 20 s; how it ended.
enum class Ausgang { Gelungen, Gemeldet, AndererFehler, Haengt, Abgestuerzt };
Ausgang LaufeBegrenzt(const std::function<void()>& schritt) {
  const pid_t kind = fork();
  if (kind == 0) {
    alarm(20);
    int ergebnis = 0;
    try {
      schritt();
    } catch (const Dateifehler&) {
      ergebnis = 1;
    } catch (...) {
      ergebnis = 2;
    }
    _exit(ergebnis);
  }
  int status = 0;
  if (kind < 0 || waitpid(kind, &status, 0) != kind) return Ausgang::Abgestuerzt;
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? Ausgang::Haengt : Ausgang::Abgestuerzt;
  return WEXITSTATUS(status) == 0 ? Ausgang::Gelungen : WEXITSTATUS(status) == 1 ? Ausgang::Gemeldet : Ausgang::AndererFehler;
}

// What a name of the meet folder is: its kind and, for a link, where it points.
std::string Art(const std::string& pfad) {
  std::error_code egal;
  const fs::file_status s = fs::symlink_status(pfad, egal);
  return std::to_string(static_cast<int>(s.type())) + (fs::is_symlink(s) ? fs::read_symlink(pfad, egal).string() : "");
}

// The new state of every file after the step on a sound disk.
Zustand NeuerStand(const Schreibpfad& p) {
  Testordner ordner(KleineVeranstaltung());
  p.vorbereiten(ordner.Meldeordner());
  p.schritt(ordner.Meldeordner());
  return Stand(ordner.Meldeordner());
}

bool IstTransfer(const Schreibpfad& p) { return std::string_view(p.name).starts_with("Transfer"); }

// Each file the writing paths read or write, one at a time, replaced by a link to a file
// outside the meet folder, by a FIFO, or by a link to the file moved to another name in the
// folder; for the transfer also Export as a link to a folder outside or inside. No step may
// hang or crash, change anything outside, or replace the link or FIFO; a step that needs
// the file behind a link out or a FIFO reports Dateifehler; through a link inside the
// folder every step reads and saves as through the name itself.
TEST(Sonderdateien, VerweiseUndFifosWerdenAbgewiesenOhneZuHaengen) {
  long laeufe = 0, gemeldet = 0, unberuehrt = 0, gefolgt = 0;
  const Testordner draussen;
  const std::string fremd(1000, 'x');
  for (const Schreibpfad& p : Pfade) {
    const Zustand neu = NeuerStand(p);
    for (std::size_t d = 0; d <= AlleDateien.size(); ++d)
      for (const Ersatz ersatz : {Ersatz::VerweisNachDraussen, Ersatz::VerweisImOrdner, Ersatz::Fifo}) {
        const bool export_ = d == AlleDateien.size();
        if (export_ && (ersatz == Ersatz::Fifo || std::string_view(p.name) != "Transfer")) continue;
        fs::remove_all(draussen.Pfad());
        fs::create_directories(draussen.Pfad());
        ErsetzeDatei(draussen.Datei("fremd"), fremd);
        Testordner ordner(KleineVeranstaltung());
        p.vorbereiten(ordner.Meldeordner());
        const std::string name = Bezeichnung(d), echt = "echt-" + name;
        const std::string pfad = ordner.Datei(name);
        const bool da = fs::exists(pfad);
        if (ersatz == Ersatz::VerweisImOrdner && da) fs::rename(pfad, ordner.Datei(echt));
        if (ersatz == Ersatz::VerweisImOrdner && export_) fs::create_directory(ordner.Datei(echt));
        fs::remove(pfad);
        if (ersatz == Ersatz::VerweisImOrdner) fs::create_symlink(echt, pfad);
        else if (export_) fs::create_directory_symlink(draussen.Pfad(), pfad);
        else if (ersatz == Ersatz::Fifo) ASSERT_EQ(mkfifo(pfad.c_str(), 0644), 0);
        else fs::create_symlink(draussen.Datei("fremd"), pfad);
        const std::string vorher = Art(pfad);
        const Ausgang ausgang = LaufeBegrenzt([&] { p.schritt(ordner.Meldeordner()); });
        ++laeufe;
        const std::string fall = std::string(p.name) + ", " + name +
                                 (ersatz == Ersatz::Fifo              ? " als FIFO"
                                  : ersatz == Ersatz::VerweisImOrdner ? " als Verweis im Ordner"
                                                                      : " als Verweis");
        EXPECT_TRUE(ausgang == Ausgang::Gemeldet || ausgang == Ausgang::Gelungen) << fall << ": " << static_cast<int>(ausgang);
        gemeldet += ausgang == Ausgang::Gemeldet;
        unberuehrt += ausgang == Ausgang::Gelungen;
        EXPECT_EQ(Art(pfad), vorher) << fall;
        EXPECT_EQ(Inhalt(draussen.Datei("fremd")), fremd) << fall;
        EXPECT_EQ(std::distance(fs::directory_iterator(draussen.Pfad()), {}), 1) << fall;
        EXPECT_EQ(Reste(ordner.Meldeordner()), 0) << fall;
        if (ersatz != Ersatz::VerweisImOrdner || !(da || export_)) continue;
        ++gefolgt;
        EXPECT_EQ(ausgang, Ausgang::Gelungen) << fall;
        EXPECT_EQ(export_ ? Exportstand(ordner.Meldeordner()) : Saetze(ordner.Meldeordner(), AlleDateien[d], echt), neu[d])
            << fall;
      }
  }
  std::printf("Sonderdateien: %ld Läufe, %ld gemeldet, %ld ohne Bedarf der Datei gelungen, davon %ld durch einen "
              "Verweis im Ordner\n",
              laeufe, gemeldet, unberuehrt, gefolgt);
}

// Each file under another spelling of its name: the step reads and saves it there and makes
// no file of the name itself; under two other spellings, a step that needs it refuses and
// names both, and neither changes. Export spelled so is used the same way by the transfer.
TEST(Schreibweisen, EineWirdBenutztZweiWerdenAbgewiesen) {
  long benutzt = 0, abgewiesen = 0;
  for (const Schreibpfad& p : Pfade) {
    const Zustand neu = NeuerStand(p);
    for (std::size_t d = 0; d <= AlleDateien.size(); ++d)
      for (const bool zwei : {false, true}) {
        const bool export_ = d == AlleDateien.size();
        if (export_ && !IstTransfer(p)) continue;
        Testordner ordner(KleineVeranstaltung());
        p.vorbereiten(ordner.Meldeordner());
        const std::string name = Bezeichnung(d);
        std::string klein = name, gross = name;
        for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!fs::exists(ordner.Datei(name)) && !export_) continue;
        if (!fs::exists(ordner.Datei(name))) fs::create_directory(ordner.Datei(name));
        fs::rename(ordner.Datei(name), ordner.Datei(klein));
        if (zwei && export_) fs::create_directory(ordner.Datei(gross));
        else if (zwei) fs::copy_file(ordner.Datei(klein), ordner.Datei(gross));
        const auto Inhalte = [&] {
          return export_ ? Zustand{} : Zustand{Saetze(ordner.Meldeordner(), AlleDateien[d], klein),
                                   Saetze(ordner.Meldeordner(), AlleDateien[d], gross)};
        };
        const auto vorher = Inhalte();
        const std::string fall = std::string(p.name) + ", " + klein + (zwei ? " und " + gross : "");
        try {
          p.schritt(ordner.Meldeordner());
          EXPECT_TRUE(!zwei || Inhalte() == vorher) << fall << ": zwei Schreibweisen und nicht abgewiesen";
          benutzt += !zwei;
        } catch (const Namensdoppel& e) {
          EXPECT_TRUE(zwei) << fall << ": " << e.what();
          EXPECT_EQ(std::set<std::string>({fs::path(e.Datei()).filename(), fs::path(e.Andere()).filename()}),
                    std::set<std::string>({klein, gross}))
              << fall;
          EXPECT_EQ(Inhalte(), vorher) << fall;
          ++abgewiesen;
        }
        EXPECT_FALSE(fs::exists(ordner.Datei(name))) << fall << ": eine dritte Schreibweise";
        if (zwei) continue;
        if (export_) {
          fs::rename(ordner.Datei(klein), ordner.Datei(name));
          EXPECT_EQ(Exportstand(ordner.Meldeordner()), neu[d]) << fall;
        } else {
          EXPECT_EQ(Saetze(ordner.Meldeordner(), AlleDateien[d], klein), neu[d]) << fall;
        }
      }
  }
  std::printf("Schreibweisen: %ld Läufe mit einer anderen benutzt, %ld mit zwei abgewiesen\n", benutzt, abgewiesen);
  EXPECT_GT(abgewiesen, 0);
}

// A save keeps the access rights of the file it replaces, for every file of every path.
TEST(Rechte, JedeDateiBehaeltIhreRechte) {
  using P = fs::perms;
  const P rechte[] = {P::owner_read | P::owner_write, P::owner_read | P::owner_write | P::group_read,
                      P::owner_read | P::owner_write | P::others_read};
  long geprueft = 0;
  for (const Schreibpfad& p : Pfade) {
    Testordner ordner(KleineVeranstaltung());
    p.vorbereiten(ordner.Meldeordner());
    std::map<fs::path, P> vorher;
    for (const auto& e : fs::recursive_directory_iterator(ordner.Pfad()))
      if (e.is_regular_file()) {
        const P r = rechte[vorher.size() % 3];
        fs::permissions(e.path(), r);
        vorher[e.path()] = r;
      }
    p.schritt(ordner.Meldeordner());
    for (const auto& [pfad, r] : vorher) {
      if (!fs::exists(pfad)) continue;  // an old PDF copy the transfer removes
      EXPECT_EQ(fs::status(pfad).permissions(), r) << p.name << ": " << pfad;
      ++geprueft;
    }
  }
  std::printf("Rechte: %ld Dateien geprüft\n", geprueft);
}

// A meet folder on a small file system of its own, mounted in a mount namespace of this
// process only; false where the system does not allow it (no privileges).
class EigenesDateisystem {
 public:
  EigenesDateisystem() {
    bereit_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              mount("tmpfs", ordner_.Pfad().c_str(), "tmpfs", 0, "size=1m") == 0;
    if (!bereit_) return;
    const Musterveranstaltung v = KleineVeranstaltung();
    SchreibeVeranstaltungsdateien(ordner_.Pfad(), v);
    ordner_.SetzeVeranstaltung(AlsDatensatz(v));
  }
  ~EigenesDateisystem() {
    if (bereit_) umount2(ordner_.Pfad().c_str(), MNT_DETACH);
  }
  bool Bereit() const { return bereit_; }
  const Meldeordner& Ordner() const { return ordner_.Meldeordner(); }
  void Fuelle() {
    std::FILE* f = std::fopen(ordner_.Datei("Fueller").c_str(), "wb");
    const std::string block(4096, 'x');
    while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    if (f) std::fclose(f);
  }
  void Leere() { std::remove(ordner_.Datei("Fueller").c_str()); }
  bool NurLesen() {
    return mount(nullptr, ordner_.Pfad().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  Testordner ordner_;
  bool bereit_ = false;
};

TEST(VollePlatte, JederSchreibpfadMeldetUndBehaeltDieDaten) {
  int gemeldet = 0, gelungen = 0;
  for (const Schreibpfad& p : Pfade) {
    const Zustand neu = NeuerStand(p);
    EigenesDateisystem fs;
    if (!fs.Bereit()) GTEST_SKIP() << "kein eigenes Dateisystem erlaubt";
    p.vorbereiten(fs.Ordner());
    const Zustand alt = Stand(fs.Ordner());
    fs.Fuelle();
    try {
      p.schritt(fs.Ordner());
      EXPECT_EQ(Stand(fs.Ordner()), neu) << p.name;  // writes in place need no new room
      ++gelungen;
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), ENOSPC) << p.name << ": " << e.what();
      ++gemeldet;
      const std::size_t schaden = Schaden(fs.Ordner(), alt, neu, Stand(fs.Ordner()));
      EXPECT_EQ(schaden, std::string::npos) << p.name << ": " << Bezeichnung(schaden);
      EXPECT_EQ(ArchivFehler(fs.Ordner()), "") << p.name;
    }
    fs.Leere();
    EXPECT_NO_THROW(p.schritt(fs.Ordner())) << p.name;
  }
  std::printf("Volle Platte: %d Pfade gemeldet, %d ohne neuen Platz gelungen\n", gemeldet, gelungen);
}

TEST(SchreibgeschuetzterOrdner, JederSchreibpfadMeldetUndAendertNichts) {
  for (const Schreibpfad& p : Pfade) {
    EigenesDateisystem fs;
    if (!fs.Bereit()) GTEST_SKIP() << "kein eigenes Dateisystem erlaubt";
    p.vorbereiten(fs.Ordner());
    const Zustand alt = Stand(fs.Ordner());
    ASSERT_TRUE(fs.NurLesen());
    try {
      p.schritt(fs.Ordner());
      ADD_FAILURE() << p.name << ": kein Fehler gemeldet";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code().value(), EROFS) << p.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(std::generic_category().message(EROFS)), std::string::npos) << e.what();
    }
    EXPECT_EQ(Stand(fs.Ordner()), alt) << p.name;
  }
}

#endif

}  // namespace
