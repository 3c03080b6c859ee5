// Start-up checks, the scale pair and the working files of a fresh meet folder.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Fehlerinjektion.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Anwendung.h"
#include "shell/Arbeitsdateien.h"
#include "shell/Startpruefung.h"

using namespace basis;
using namespace club;
using namespace entries;
using namespace shell;

namespace {
// The unnamed stream closes at the end of the statement, so the file is complete on return. An
// existing file is replaced; binary mode keeps "\r\n" as written.
void Lege(const Testordner& ordner, const std::string& name, const std::string& inhalt = "x") {
  std::ofstream(ordner.Datei(name), std::ios::binary) << inhalt;
}

const char* const Verteilung[] = {"Transfer", "Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp",
                                  "m_Verein.dat", "MeldGeld.dat", "Veranst.Tit", "WkTitel.dat"};
}  // namespace

TEST(Startpruefung, FehlendeDateienInPruefreihenfolge) {
  Testordner ordner;
  // Names come in the fixed order of the check, each followed by two blanks, the last one too. The
  // entry m-Verein.dat stands for the file M_Verein.dat, whose creation below removes it.
  EXPECT_EQ(FehlendeDateien(ordner.Pfad(), "Transfer"),
            "Transfer  Trans-D.hlp  Trans-E.hlp  Trans-F.hlp  m-Verein.dat  MeldGeld.dat  Veranst.Tit  WkTitel.dat  ");
  Lege(ordner, "Transfer");
  Lege(ordner, "TRANS-E.HLP");   // found whatever the case
  Lege(ordner, "M_Verein.dat");
  Lege(ordner, "wktitel.DAT");
  EXPECT_EQ(FehlendeDateien(ordner.Pfad(), "Transfer"), "Trans-D.hlp  Trans-F.hlp  MeldGeld.dat  Veranst.Tit  ");
}

TEST(Startpruefung, VollstaendigeVerteilung) {
  Testordner ordner;
  for (const char* datei : Verteilung) Lege(ordner, datei);
  EXPECT_EQ(FehlendeDateien(ordner.Pfad(), "Transfer"), "");
  // the program file is the running one's own name
  EXPECT_EQ(FehlendeDateien(ordner.Pfad(), "Transfer.exe"), "Transfer.exe  ");
}

TEST(Startpruefung, Meldungstexte) {
  // The list brings its own two blanks at the end and the text adds one, hence three before the
  // bracket.
  EXPECT_EQ(FehlendeDateienText("/tmp/m", "Trans-D.hlp  WkTitel.dat  "),
            "Directory of TRANSFER.EXE\nwas not found correctly !\n\n( /tmp/m )\n(  Trans-D.hlp  WkTitel.dat   )");
  EXPECT_EQ(PfadZuLangText("/a"), "Path of TRANSFER.EXE\nis too long !\n\n( /a )\nPlease choose a shorter Pathname.");
  EXPECT_EQ(ArialFehltText(), "The Windows-Font ARIAL was not found.\n\nPlease install this font.");
}

// No limit of the program's own (it once had 68 characters): only the system's.
TEST(Startpruefung, PfadlaengeWieDasSystemSieNimmt) {
  EXPECT_FALSE(PfadZuLang("/"));
  EXPECT_FALSE(PfadZuLang("/home/verein/Downloads/" + std::string(69, 'a')));
  std::string umlaute;
  // Each ö takes two bytes, so 120 stay below the 255 a name may have. Three such folders make a
  // path of 745 bytes, which must pass as well.
  for (int i = 0; i < 120; ++i) umlaute += "ö";  // 240 bytes of UTF-8
  EXPECT_FALSE(PfadZuLang("/home/verein/Downloads/" + umlaute + "/" + umlaute + "/" + umlaute));
  const Testordner ordner;
  EXPECT_TRUE(PfadZuLang(ordner.Datei(std::string(300, 'a'))));  // a name beyond the system's 255 bytes
  // Every added name has 200 characters, so it is the whole length that is refused. Adding 201 at
  // a time stops at no less than Pfadgrenze - 100 and below Pfadgrenze + 101.
  std::string tief = "/home";
  while (tief.size() + 100 < Pfadgrenze) tief += "/" + std::string(200, 'b');
  EXPECT_TRUE(PfadZuLang(tief));  // no room for the files in it
}

// The organizer's files must be regular files inside the folder (a link to one inside
// will do), and the folder must take new files.
TEST(Startpruefung, MeldeordnerMitRegulaerenDateien) {
  namespace fs = std::filesystem;
  // Holds an ordinary file outside the meet folder, so the link to it below fails for its place
  // and not for its kind.
  const Testordner draussen;
  ErsetzeDatei(draussen.Datei("Veranst.Tit"), "x");
  const struct {
    const char* fall;
    std::function<void(const Testordner&)> vorbereiten;
    std::string datei;  // the file the error names; empty: the folder passes
    std::error_code code;
  } faelle[] = {
      {"vollständig", [](const Testordner&) {}, "", {}},
      {"Ordner", [](const Testordner& o) {
         // The file has to go first, as a directory cannot be created under a name in use.
         Loesche(o.Datei("M_Verein.dat"));
         fs::create_directory(o.Datei("M_Verein.dat"));
       },
       "M_Verein.dat", Dateiproblem::KeineNormaleDatei},
#ifndef _WIN32  // links and FIFOs of POSIX systems; the Windows tests have their own
      {"Verweis im Ordner",
       [](const Testordner& o) {
         fs::rename(o.Datei("Veranst.Tit"), o.Datei("echt.tit"));
         fs::create_symlink("echt.tit", o.Datei("Veranst.Tit"));
       },
       "", {}},
      {"Verweis hinaus",
       [&](const Testordner& o) {
         Loesche(o.Datei("Veranst.Tit"));
         fs::create_symlink(draussen.Datei("Veranst.Tit"), o.Datei("Veranst.Tit"));
       },
       "Veranst.Tit", Dateiproblem::AusserhalbDesOrdners},
      {"FIFO",
       [](const Testordner& o) {
         Loesche(o.Datei("MeldGeld.Dat"));
         // A plain open of a FIFO for reading blocks until someone opens it for writing, so the
         // check has to settle the file's kind first, or this case would hang.
         mkfifo(o.Datei("MeldGeld.Dat").c_str(), 0644);
       },
       "MeldGeld.Dat", Dateiproblem::KeineNormaleDatei},
      {"Gerät", [](const Testordner& o) {
         Loesche(o.Datei("WkTitel.Dat"));
         // The device is both outside the folder and no regular file; the expected code shows that
         // the place is judged before the kind.
         fs::create_symlink("/dev/zero", o.Datei("WkTitel.Dat"));
       },
       "WkTitel.Dat", Dateiproblem::AusserhalbDesOrdners},
#endif
  };
  for (const auto& f : faelle) {
    Testordner ordner(KleineVeranstaltung());
    f.vorbereiten(ordner);
    EXPECT_EQ(FehlendeMeetdateien(ordner.Pfad()), "") << f.fall;  // a name that is there counts here
    try {
      PruefeMeldeordner(ordner.Pfad());
      // Reached only if nothing was thrown, so a case that names a file fails here.
      EXPECT_EQ(f.datei, "") << f.fall;
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Datei(), ordner.Datei(f.datei)) << f.fall;
      EXPECT_EQ(e.code(), f.code) << f.fall;
    }
  }
  Testordner ordner(KleineVeranstaltung());
  // Imitates a read-only folder: the first Anlegen call fails with EROFS. Aus() below ends this,
  // so that later tests can create files again.
  Fehlerinjektion::ScharfBei(Fehlerinjektion::Aufruf::Anlegen, 1, EROFS);
  try {
    PruefeMeldeordner(ordner.Pfad());
    ADD_FAILURE() << "a read-only folder passed";
  } catch (const Dateifehler& e) {
    EXPECT_EQ(e.Schritt(), Dateischritt::OrdnerPruefen);
    EXPECT_EQ(e.Datei(), ordner.Pfad());
  }
  Fehlerinjektion::Aus();
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), {}), 4);  // the probe is gone
}

TEST(Startpruefung, Skalierungspaar) {
  struct Fall {
    int w, h, cw, ch, zaehler, nenner;
  };
  // In these rows the pair is the smaller of cw / 640 and ch / 414. For 1280 x 690 that is 690 /
  // 414 = 1.67 against 2.0; for 800 x 570 it is 800 / 640 = 1.25 against 1.38. When both are equal
  // the width pair is taken.
  const Fall faelle[] = {
      {800, 600, 800, 570, 800, 640},     // width limits
      {1024, 768, 1024, 740, 1024, 640},
      {1280, 720, 1280, 690, 690, 414},   // wide screen: height limits
      {1920, 1080, 1920, 1050, 1050, 414},
      {640, 414, 640, 414, 640, 640},     // equal shape: M = D
      {828, 414, 828, 414, 414, 414},
  };
  for (const Fall& f : faelle) {
    const Skalierungspaar p = BerechneSkalierung(f.w, f.h, f.cw, f.ch);
    EXPECT_EQ(p.Zaehler, f.zaehler) << f.w << "x" << f.h;
    EXPECT_EQ(p.Nenner, f.nenner) << f.w << "x" << f.h;
  }
}

// Programmversion and this text have to change together.
TEST(Startpruefung, Versionstext) { EXPECT_EQ(Versionstext(Programmversion), "3.1.01"); }

namespace {
// 20 empty slots: event 0, the zero time
std::string Vorlagenslots(const std::string& zeit) {
  // The length 3 is passed because the literal begins with NUL bytes and would otherwise end up
  // empty. With the eight characters of zeit a slot has 11 bytes, 20 slots 220.
  std::string slots;
  for (int k = 0; k < 20; ++k) slots += std::string("\0\0\x08", 3) + zeit;
  return slots;
}
}  // namespace

TEST(Arbeitsdateien, FrischerOrdnerBekommtAlleVier) {
  for (bool stunden : {false, true}) {
    Testordner ordner(KleineVeranstaltung(stunden));
    LegeArbeitsdateienAn({""});
    const std::string zeit = stunden ? "@0000,00" : " 0:00,00";

    const std::string e = Inhalt(ordner.Datei("EMeldung.Dat"));
    // 86 bytes before the slots and 220 for them, whichever time form is used. The size is
    // asserted because substr would throw on a much shorter text.
    ASSERT_EQ(e.size(), 306u);
    // The byte before each run of question marks equals its length, 3 or 4, just as 0x1e stands
    // before 30 blanks in Kari.Dat.
    EXPECT_EQ(e.substr(0, 6), std::string("\0\0\x03???", 6));
    EXPECT_EQ(e.substr(28, 4), "\x03???");
    EXPECT_EQ(e[54], 0);
    EXPECT_EQ(e.substr(80, 5), "\x04????");
    EXPECT_EQ(e[85], 'M');
    EXPECT_EQ(e.substr(86), Vorlagenslots(zeit));

    const std::string s = Inhalt(ordner.Datei("SMeldung.Dat"));
    // 25 bytes before the slots and the same 220.
    ASSERT_EQ(s.size(), 245u);
    EXPECT_EQ(s.substr(0, 8), std::string("\0\0\x01\x04????", 8));
    EXPECT_EQ(s[24], 'M');
    EXPECT_EQ(s.substr(25), Vorlagenslots(zeit));

    EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "\r\n");
    EXPECT_EQ(Inhalt(ordner.Datei("Kari.Dat")), "\x1e" + std::string(30, ' ') + std::string(257, '\0'));
  }
}

TEST(Arbeitsdateien, VorhandeneBleibenUnberuehrt) {
  Testordner ordner(KleineVeranstaltung());
  // Being there is what counts: even an empty file is not filled with the new text.
  Lege(ordner, "Bemerk.Dat", "");
  // Written in lower case, it still counts as Kari.Dat.
  Lege(ordner, "kari.dat", "alt");
  LegeArbeitsdateienAn({"neu"});
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "");
  EXPECT_EQ(Inhalt(ordner.Datei("kari.dat")), "alt");
#ifndef _WIN32  // where case counts, no second file beside it
  EXPECT_FALSE(DateiExistiert(ordner.Datei("Kari.Dat")));
#endif
}

TEST(Arbeitsdateien, SchalterFolgenDenSaetzen) {
  Testordner ordner(KleineVeranstaltung());
  LegeArbeitsdateienAn({""});
  Schaltersicht sicht = SichtbareSchalter();
  EXPECT_FALSE(sicht.Meldungen);
  EXPECT_FALSE(sicht.Transfer);

  VereinsDatensatz verein;
  verein.Vereinsname = "SV Musterstadt";
  // A club beyond record 0 brings the entries button; the transfer button also needs an entry.
  SchreibeSatz(ordner.Datei("M_Verein.dat"), 1, verein);
  sicht = SichtbareSchalter();
  EXPECT_TRUE(sicht.Meldungen);
  EXPECT_FALSE(sicht.Transfer);

  StaffelDatensatz team = StaffelVorlage();
  team.SatzNr = 1;
  SchreibeSatz(ordner.Datei("SMeldung.Dat"), 1, team);
  EXPECT_TRUE(SichtbareSchalter().Transfer);

  // the sorted rewrite left record 0 only: the transfer button goes again
  LegeSatzdateiAn(ordner.Datei("SMeldung.Dat"), std::vector<StaffelDatensatz>{StaffelVorlage()});
  EXPECT_FALSE(SichtbareSchalter().Transfer);

  // entries whose club is gone (the club file written anew): nothing but the club dialog
  SchreibeSatz(ordner.Datei("SMeldung.Dat"), 1, team);
  // The relay record written just before is still in its file, yet both buttons go: without a club
  // the entries do not count.
  LegeSatzdateiAn(ordner.Datei("M_Verein.dat"), std::vector<VereinsDatensatz>{Musterempfaenger()});
  sicht = SichtbareSchalter();
  EXPECT_FALSE(sicht.Meldungen);
  EXPECT_FALSE(sicht.Transfer);
}

// What counts as entered: a record beyond record 0 of each file, remarks beyond blanks.
TEST(Arbeitsdateien, EingabenJeDatei) {
  // An empty club record at position 1 is enough to count as entered, so it is the record's
  // presence and not its content that decides; the remarks are judged by their content instead.
  const struct {
    const char* was;
    std::function<void(const Testordner&)> lege;
    Eingaben erwartet;
  } faelle[] = {
      {"frisch", [](const Testordner&) {}, {}},
      {"Verein", [](const Testordner& o) { SchreibeSatz(o.Datei("M_Verein.dat"), 1, VereinsDatensatz{}); },
       {.Verein = true}},
      {"Schwimmer", [](const Testordner& o) { SchreibeSatz(o.Datei("EMeldung.Dat"), 1, SchwimmerSatz()); },
       {.Meldungen = true}},
      {"Staffel", [](const Testordner& o) { SchreibeSatz(o.Datei("SMeldung.Dat"), 1, StaffelVorlage()); },
       {.Meldungen = true}},
      {"Kampfrichter", [](const Testordner& o) { SchreibeSatz(o.Datei("Kari.Dat"), 1, KampfrichterSatz("Hans", 1, {1})); },
       {.Kampfrichter = true}},
      {"Bemerkungen", [](const Testordner& o) { Lege(o, "Bemerk.Dat", "\r\nBitte Rechnung\r\n"); }, {.Bemerkungen = true}},
      {"leere Bemerkungen", [](const Testordner& o) { Lege(o, "Bemerk.Dat", "  \r\n\r\n"); }, {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Testordner ordner(KleineVeranstaltung());
    EXPECT_FALSE(EingabenIn(ordner.Pfad()).Irgendwelche());  // without the working files as well
    // The working files have to exist before lege runs: it adds record 1 behind their record 0, or
    // replaces Bemerk.Dat whole.
    LegeArbeitsdateienAn({""});
    fall.lege(ordner);
    const Eingaben e = EingabenIn(ordner.Pfad());
    EXPECT_EQ(e.Verein, fall.erwartet.Verein);
    EXPECT_EQ(e.Meldungen, fall.erwartet.Meldungen);
    EXPECT_EQ(e.Kampfrichter, fall.erwartet.Kampfrichter);
    EXPECT_EQ(e.Bemerkungen, fall.erwartet.Bemerkungen);
  }
}
