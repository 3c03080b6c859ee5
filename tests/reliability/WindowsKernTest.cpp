// What Windows does differently from a POSIX system where files are saved and named: a
// file another program holds open, a file marked read-only, a junction where Export
// should be, a folder deeper than MAX_PATH, names beyond Windows-1252 in the path, and
// names Windows refuses or changes. Each case runs a save of the club and a whole
// transfer (with the entry list of format 8) on a meet folder; a refused step names its
// file and what stands in the way, leaves every file as it was and no new file behind,
// and succeeds once the obstacle is gone. The program's own calls and the listings here
// are Windows' own (UTF-16); this file is built only for Windows.

#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Dateisystem.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "club/MeldenderVerein.h"
#include "meet/Dateinamen.h"
#include "meet/Meldeordner.h"
#include "meldestand/Exportnamen.h"
#include "meldestand/Meldestand.h"
#include "transfer/Transfer.h"
#include "vereinsmeldeliste/Vereinsmeldeliste.h"

using namespace basis;

namespace fs = std::filesystem;

namespace {

// The names in a folder as Windows lists them, in UTF-8.
std::set<std::string> Namen(const fs::path& ordner) {
  std::set<std::string> namen;
  WIN32_FIND_DATAW eintrag{};
  const HANDLE suche = FindFirstFileW(Systempfad(ordner / "*").c_str(), &eintrag);
  if (suche == INVALID_HANDLE_VALUE) return namen;
  do {
    const std::wstring name = eintrag.cFileName;
    if (name != L"." && name != L"..") namen.insert(PfadAlsUtf8(fs::path(name)));
  } while (FindNextFileW(suche, &eintrag));
  FindClose(suche);
  return namen;
}

// The new files a refused save left (their names carry ".neu-").
long Reste(const fs::path& ordner) {
  long reste = 0;
  for (const std::string& name : Namen(ordner)) reste += name.find(".neu-") != std::string::npos;
  return reste;
}

// Wine's Unix path of a path, where the test runs under Wine; empty on Windows itself.
std::wstring Unixpfad(const fs::path& pfad) {
  using Unixname = char*(CDECL*)(LPCWSTR);
  const auto unixname = reinterpret_cast<Unixname>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  return unixname ? PfadAusUtf8(unixname(Systempfad(pfad).c_str())).native() : L"";
}

// Runs a Unix program the way Wine offers, which does not wait for it: until the name
// is there (da) or gone.
void UnterUnix(const wchar_t* programm, std::wstring befehl, const fs::path& name, bool da) {
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION prozess{};
  ASSERT_TRUE(CreateProcessW(programm, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &prozess));
  CloseHandle(prozess.hThread);
  CloseHandle(prozess.hProcess);
  for (int versuch = 0; versuch < 100 && (GetFileAttributesW(Systempfad(name).c_str()) != INVALID_FILE_ATTRIBUTES) != da; ++versuch)
    Sleep(50);
}

// A junction at pfad to the folder ziel. Wine 8 makes no junctions; there a Unix link to
// the folder, which Wine shows as one, stands in for it.
void LegeAbzweigungAn(const fs::path& ziel, const fs::path& pfad) {
  ASSERT_TRUE(CreateDirectoryW(Systempfad(pfad).c_str(), nullptr));
  const HANDLE ordner = CreateFileW(Systempfad(pfad).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  ASSERT_NE(ordner, INVALID_HANDLE_VALUE);
  const std::wstring nt = L"\\??\\" + Systempfad(ziel).substr(4);
  struct {
    DWORD Kennung;
    WORD Laenge, Frei, NameAb, NameLaenge, AnzeigeAb, AnzeigeLaenge;
    WCHAR Namen[MAX_PATH * 4];
  } verweis{IO_REPARSE_TAG_MOUNT_POINT, 0, 0, 0, static_cast<WORD>(nt.size() * 2),
            static_cast<WORD>(nt.size() * 2 + 2), 0, {}};
  nt.copy(verweis.Namen, nt.size());
  verweis.Laenge = static_cast<WORD>(8 + nt.size() * 2 + 4);
  DWORD egal = 0;
  const BOOL gesetzt = DeviceIoControl(ordner, FSCTL_SET_REPARSE_POINT, &verweis, verweis.Laenge + 8, nullptr, 0, &egal, nullptr);
  const DWORD fehler = GetLastError();
  CloseHandle(ordner);
  if (gesetzt) return;
  ASSERT_EQ(fehler, static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  ASSERT_NE(Unixpfad(pfad), L"") << "no junction, and no Wine";
  ASSERT_TRUE(RemoveDirectoryW(Systempfad(pfad).c_str()));
  UnterUnix(L"Z:\\bin\\ln", L"ln -s \"" + Unixpfad(ziel) + L"\" \"" + Unixpfad(pfad) + L"\"", pfad, true);
  ASSERT_EQ(GetFileAttributesW(Systempfad(pfad).c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

// Removes the junction (Wine would remove the folder its stand-in leads to).
void LoescheAbzweigung(const fs::path& pfad) {
  if (Unixpfad(pfad).empty()) ASSERT_TRUE(RemoveDirectoryW(Systempfad(pfad).c_str()));
  else UnterUnix(L"Z:\\bin\\rm", L"rm \"" + Unixpfad(pfad) + L"\"", pfad, false);
}

// A meet folder under the test's own, with the entries of the small example; venue, club
// name and the date of every event as the case gives them.
struct Fallordner {
  const Testordner draussen;
  const Testordner basis;
  const fs::path pfad;
  meet::Meldeordner meldeordner;

  Fallordner(const std::string& unterordner, const char* ort, const char* verein, const char* datum)
      : pfad(PfadAusUtf8(basis.Pfad()) / PfadAusUtf8(unterordner)) {
    fs::path weg = PfadAusUtf8(basis.Pfad());
    for (const fs::path& teil : PfadAusUtf8(unterordner)) LegeOrdnerAn(weg /= teil);
    Meldeszenario s;
    s.veranstaltung.Ort = ort;
    for (Musterwettkampf& wk : s.veranstaltung.Wettkaempfe) wk.Datum = datum;
    s.verein.Vereinsname = Win1252(verein);
    SchreibeVeranstaltungsdateien(PfadAlsUtf8(pfad), s.veranstaltung);
    SchreibeMeldungen(PfadAlsUtf8(pfad), s);
    meldeordner = meet::Meldeordner(pfad, AlsDatensatz(s.veranstaltung));
  }
  fs::path Datei(const char* name) const { return pfad / name; }
  fs::path Draussen() const { return PfadAusUtf8(draussen.Pfad()); }
  fs::path Export() const { return meldestand::Exportordner(pfad); }
};

// The save of the club and the transfer: what the case's obstacle may stand in the way of.
void SpeichereUndUebertrage(const meet::Meldeordner& ordner) {
  club::SpeichereMeldendenVerein(ordner.Datei(meet::Dateiname::Verein),
                                 LiesSatz<club::VereinsDatensatz>(ordner.Datei(meet::Dateiname::Verein), 1));
  transfer::FuehreTransferDurch(meldestand::LadeMeldestand(ordner, Sprache::Deutsch), 0, 8, OhneDruck);
}

// What a case puts in the way, and takes away again.
struct Hindernis {
  std::function<void(const Fallordner&)> stelle = [](const Fallordner&) {};
  std::function<void(const Fallordner&)> nimm = [](const Fallordner&) {};
};

HANDLE offen = INVALID_HANDLE_VALUE;

TEST(Windows, SpeichernUndTransferUeberallWoWindowsAndersIst) {
  const std::string tief = [] {
    std::string pfad = "Verein";
    while (pfad.size() <= MAX_PATH) pfad += "/Saison_2027_Meldungen";
    return pfad;
  }();
  const struct {
    const char* fall;
    std::string unterordner;
    const char *ort, *verein, *datum;
    Hindernis hindernis;
    std::error_code fehler;  // of the first step it stops; none: both go through
    const char* datei;       // the file the refusal names
  } faelle[] = {
      {"M_Verein.dat von einem anderen Programm geöffnet", "", "Wuppertal", "SV Neptun", "14.03.2027",
       {[](const Fallordner& m) {
          offen = CreateFileW(Systempfad(m.Datei("M_Verein.dat")).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
        },
        [](const Fallordner&) { CloseHandle(offen); }},
       std::make_error_code(std::errc::device_or_resource_busy), "M_Verein.dat"},
      {"M_Verein.dat schreibgeschützt", "", "Wuppertal", "SV Neptun", "14.03.2027",
       {[](const Fallordner& m) { SetFileAttributesW(Systempfad(m.Datei("M_Verein.dat")).c_str(), FILE_ATTRIBUTE_READONLY); },
        [](const Fallordner& m) { SetFileAttributesW(Systempfad(m.Datei("M_Verein.dat")).c_str(), FILE_ATTRIBUTE_NORMAL); }},
       Dateiproblem::NurLesbar, "M_Verein.dat"},
      {"Export als Abzweigung nach draußen", "", "Wuppertal", "SV Neptun", "14.03.2027",
       {[](const Fallordner& m) { LegeAbzweigungAn(m.Draussen(), m.Export()); },
        [](const Fallordner& m) { LoescheAbzweigung(m.Export()); }},
       Dateiproblem::AusserhalbDesOrdners, "Export"},
      {"Ordnerpfad länger als MAX_PATH", tief, "Wuppertal", "SV Neptun", "14.03.2027", {}, {}, ""},
      {"Umlaute und Zeichen jenseits von Windows-1252", "Meldung_Frühjahr_Łódź_Ωμέγα_\xF0\x9F\x8F\x8A", "Wuppertal",
       "SV Neptun", "14.03.2027", {}, {}, ""},
      {"Namen, die Windows verweigert oder ändert", "", "Aux.", "Con <>:\"|?*", "14.03.2027", {}, {}, ""},
      {"Gerätenamen", "", "NUL", "COM1", "14.03.2027", {}, {}, ""},
  };
  for (const auto& f : faelle) {
    const Fallordner m(f.unterordner, f.ort, f.verein, f.datum);
    ASSERT_GT(Systempfad(m.Datei("M_Verein.dat")).size(), f.unterordner == tief ? MAX_PATH : 0) << f.fall;
    const std::string vorher = LiesGanzeDatei(m.Datei("M_Verein.dat"));
    f.hindernis.stelle(m);
    try {
      SpeichereUndUebertrage(m.meldeordner);
      EXPECT_FALSE(f.fehler) << f.fall << ": nicht gemeldet";
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.code(), f.fehler) << f.fall << ": " << e.what();
      EXPECT_EQ(e.Datei(), PfadAlsUtf8(m.Datei(f.datei))) << f.fall;
      EXPECT_EQ(LiesGanzeDatei(m.Datei("M_Verein.dat")), vorher) << f.fall;
      EXPECT_EQ(Reste(m.pfad), 0) << f.fall;
      f.hindernis.nimm(m);
      SpeichereUndUebertrage(m.meldeordner);
    }
    EXPECT_EQ(Namen(m.Draussen()), std::set<std::string>{}) << f.fall;
    // Export holds the archive and the entry list of format 8 under the very names the
    // program gave them.
    const meldestand::Meldestand stand = meldestand::LadeMeldestand(m.meldeordner, Sprache::Deutsch);
    const std::string basisname = meldestand::Basisname(stand);
    EXPECT_EQ(Namen(m.Export()),
              (std::set<std::string>{meldestand::ArchivName(basisname),
                                     vereinsmeldeliste::Meldelistenname(f.datum, Win1252(f.ort), Win1252(f.verein), 8)}))
        << f.fall;
    EXPECT_EQ(Reste(m.pfad), 0) << f.fall;
  }
}

// The form every Windows call gets, whatever form the path comes in.
TEST(Windows, LangePfadform) {
  wchar_t hier[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, hier);
  const std::wstring arbeitsordner = hier;
  const struct {
    std::wstring pfad, systempfad;
  } faelle[] = {
      {L"C:/Meldung/Kari.Dat", L"\\\\?\\C:\\Meldung\\Kari.Dat"},
      {L"C:\\Meldung\\Export\\..\\.\\Kari.Dat", L"\\\\?\\C:\\Meldung\\Kari.Dat"},
      {L"\\\\server\\verein\\Meldung\\Kari.Dat", L"\\\\?\\UNC\\server\\verein\\Meldung\\Kari.Dat"},
      {L"\\\\?\\C:\\Meldung\\Kari.Dat", L"\\\\?\\C:\\Meldung\\Kari.Dat"},
      {L"Kari.Dat", L"\\\\?\\" + arbeitsordner + (arbeitsordner.ends_with(L"\\") ? L"" : L"\\") + L"Kari.Dat"},
      {L"C:\\" + std::wstring(300, L'x') + L"\\Kari.Dat", L"\\\\?\\C:\\" + std::wstring(300, L'x') + L"\\Kari.Dat"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Systempfad(f.pfad), f.systempfad) << PfadAlsUtf8(f.pfad);
}

}  // namespace
