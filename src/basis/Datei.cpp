#include "basis/Datei.h"

#include <filesystem>
#include <optional>
#include <random>
#include <utility>

#include "basis/Pfade.h"
#include "basis/Texte.h"

namespace basis {

namespace fs = std::filesystem;

namespace {

Dateisystem& System() { return AktivesDateisystem(); }

[[noreturn]] void Wirf(Dateischritt schritt, const fs::path& datei, std::error_code code) {
  throw Dateifehler(schritt, datei, code);
}

void Pruefe(std::error_code code, Dateischritt schritt, const fs::path& datei) {
  if (code) Wirf(schritt, datei, code);
}

fs::path OrdnerVon(const fs::path& pfad) {
  const fs::path ordner = pfad.parent_path();
  return ordner.empty() ? "." : ordner;
}

// The path with the text added to its last part: "Kari.Dat" -> "Kari.Dat.neu-".
fs::path Verlaengert(const fs::path& pfad, std::string_view anhang) {
  fs::path lang = pfad;
  lang += PfadAusUtf8(anhang);
  return lang;
}

// A name that cannot be looked at is not_found or none, and opening it reports why.
fs::file_type ArtOhneVerweis(const fs::path& pfad) { return System().Art(pfad); }

// The path to open: links followed, and for Lage::ImOrdner still inside the folder the
// path names, so a link can never lead a read out of the meet folder.
fs::path ZuOeffnen(const fs::path& pfad, Lage lage) {
  std::error_code code;
  const fs::path echt = fs::canonical(pfad, code);
  Pruefe(code, Dateischritt::Oeffnen, pfad);
  if (lage == Lage::ImOrdner && echt.parent_path() != fs::canonical(OrdnerVon(pfad), code))
    Wirf(Dateischritt::Oeffnen, pfad, Dateiproblem::AusserhalbDesOrdners);
  return echt;
}

// Under a name the program writes there may be nothing yet or a regular file.
void PruefeZiel(Dateischritt schritt, const fs::path& pfad) {
  switch (ArtOhneVerweis(pfad)) {
    case fs::file_type::not_found:
    case fs::file_type::regular: return;
    case fs::file_type::symlink: Wirf(schritt, pfad, Dateiproblem::Verweis);
    default: Wirf(schritt, pfad, Dateiproblem::KeineNormaleDatei);
  }
}

std::string Zufallsteil() {
  static thread_local std::mt19937_64 zufall{std::random_device{}()};
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string teil(6, ' ');
  for (char& c : teil) c = zeichen[zufall() % (sizeof zeichen - 1)];
  return teil;
}

// A name beginning with vorne that nobody has used: lege creates it and answers
// file_exists where the name is taken; any other failure is reported for the file the
// caller is about.
template <class Anlegen>
fs::path EigenerName(const fs::path& vorne, Dateischritt schritt, const fs::path& fuer, Anlegen lege) {
  for (int versuch = 1;; ++versuch) {
    const fs::path name = Verlaengert(vorne, Zufallsteil());
    const std::error_code code = lege(name);
    if (!code) return name;
    if (code != std::errc::file_exists || versuch == 100) Wirf(schritt, fuer, code);
  }
}

fs::path LegeEigeneDateiAn(const fs::path& vorne, Dateischritt schritt, const fs::path& fuer, Dateigriff& griff) {
  return EigenerName(vorne, schritt, fuer, [&](const fs::path& name) { return System().LegeNeuAn(name, griff); });
}

void SichereOrdnerVon(const fs::path& pfad) {
  Pruefe(System().SichereOrdner(OrdnerVon(pfad)), Dateischritt::Sichern, pfad);
}

// Writes the content into the new file, flushes it when asked and closes it in any case:
// the first failure with its step.
std::pair<Dateischritt, std::error_code> FuelleNeueDatei(Dateigriff griff, std::string_view inhalt,
                                                         Sicherung sicherung) {
  Dateischritt schritt = Dateischritt::Schreiben;
  std::error_code code = System().Schreibe(griff, inhalt.data(), inhalt.size());
  if (!code && sicherung == Sicherung::AufDiePlatte) {
    schritt = Dateischritt::Sichern;
    code = System().Sichere(griff);
  }
  const std::error_code zu = System().Schliesse(griff);
  return code ? std::pair{schritt, code} : std::pair{Dateischritt::Schreiben, zu};
}

}  // namespace

Datei::Datei(fs::path pfad, Lage lage) : pfad_(std::move(pfad)) {
  Pruefe(lage == Lage::Nutzerdatei ? System().OeffneNutzerdatei(pfad_, griff_)
                                   : System().OeffneZumLesen(ZuOeffnen(pfad_, lage), griff_),
         Dateischritt::Oeffnen, pfad_);
  offen_ = true;
}

Datei::~Datei() {
  if (offen_) System().Schliesse(griff_);
}

std::uint64_t Datei::Groesse() {
  std::uint64_t groesse = 0;
  Pruefe(System().Groesse(griff_, groesse), Dateischritt::Lesen, pfad_);
  return groesse;
}

void Datei::Lies(std::uint8_t* ziel, std::size_t anzahl) {
  if (LiesBis(ziel, anzahl) < anzahl) Wirf(Dateischritt::Lesen, pfad_, Dateiproblem::ZuKurz);
}

std::size_t Datei::LiesBis(std::uint8_t* ziel, std::size_t anzahl) {
  std::size_t gelesen = 0;
  while (gelesen < anzahl) {
    std::size_t stueck = 0;
    Pruefe(System().Lies(griff_, position_ + gelesen, ziel + gelesen, anzahl - gelesen, stueck), Dateischritt::Lesen,
           pfad_);
    if (stueck == 0) break;
    gelesen += stueck;
  }
  position_ += gelesen;
  return gelesen;
}

void Datei::Schliesse() {
  if (!offen_) return;
  offen_ = false;
  Pruefe(System().Schliesse(griff_), Dateischritt::Lesen, pfad_);
}

bool DateiExistiert(const fs::path& pfad) {
  std::error_code code;
  return fs::is_regular_file(pfad, code);
}

bool OrdnerExistiert(const fs::path& pfad) {
  std::error_code code;
  return fs::is_directory(pfad, code);
}

bool Belegt(const fs::path& pfad) { return fs::exists(fs::file_status(ArtOhneVerweis(pfad))); }

std::string LiesGanzeDatei(const fs::path& pfad, Lage lage) {
  Datei datei(pfad, lage);
  std::string inhalt(datei.Groesse(), '\0');
  datei.Lies(reinterpret_cast<std::uint8_t*>(inhalt.data()), inhalt.size());
  datei.Schliesse();
  return inhalt;
}

std::optional<std::string> LiesHoechstens(const fs::path& pfad, std::uint64_t hoechstens, Lage lage) {
  Datei datei(pfad, lage);
  const std::uint64_t groesse = datei.Groesse();  // 0 for a pipe
  if (groesse > hoechstens) return std::nullopt;
  // One byte more than measured shows a file that grew meanwhile, and a pipe's end.
  std::string inhalt(static_cast<std::size_t>(groesse) + 1, '\0');
  std::size_t gelesen = 0;
  for (;;) {
    gelesen += datei.LiesBis(reinterpret_cast<std::uint8_t*>(inhalt.data()) + gelesen, inhalt.size() - gelesen);
    if (gelesen > hoechstens) return std::nullopt;
    if (gelesen < inhalt.size()) break;
    inhalt.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * inhalt.size() + (1 << 16), hoechstens + 1)));
  }
  datei.Schliesse();
  inhalt.resize(gelesen);
  return inhalt;
}

bool PfadMoeglich(const fs::path& pfad) { return System().PfadMoeglich(pfad); }

void ErsetzeDatei(const fs::path& pfad, std::string_view inhalt, Sicherung sicherung) {
  PruefeZiel(Dateischritt::Schreiben, pfad);
  Dateigriff griff = 0;
  const fs::path neu = LegeEigeneDateiAn(Verlaengert(pfad, ".neu-"), Dateischritt::Schreiben, pfad, griff);
  // The target stays untouched until the rename; a failure before leaves only the new file to remove.
  auto [schritt, code] = FuelleNeueDatei(griff, inhalt, sicherung);
  if (!code) {
    schritt = Dateischritt::Umbenennen;
    code = System().BenenneUm(neu, pfad);
  }
  if (code) {
    System().Loesche(neu);  // the failure that counts is the one above
    Wirf(schritt, pfad, code);
  }
  if (sicherung == Sicherung::AufDiePlatte) SichereOrdnerVon(pfad);
}

void BenenneUm(const fs::path& von, const fs::path& nach, Sicherung sicherung) {
  PruefeZiel(Dateischritt::Umbenennen, nach);
  Pruefe(System().BenenneUm(von, nach), Dateischritt::Umbenennen, nach);
  if (sicherung == Sicherung::AufDiePlatte) SichereOrdnerVon(nach);
}

void BenenneUmOhneErsetzen(const fs::path& von, const fs::path& nach) {
  Pruefe(System().BenenneUmOhneErsetzen(von, nach), Dateischritt::Umbenennen, nach);
  SichereOrdnerVon(nach);
}

void Loesche(const fs::path& pfad) { Pruefe(System().Loesche(pfad), Dateischritt::Loeschen, pfad); }

void LegeOrdnerAn(const fs::path& pfad) {
  switch (ArtOhneVerweis(pfad)) {
    case fs::file_type::directory: return;
    case fs::file_type::not_found: break;
    case fs::file_type::symlink: Wirf(Dateischritt::OrdnerAnlegen, pfad, Dateiproblem::Verweis);
    default: Wirf(Dateischritt::OrdnerAnlegen, pfad, Dateiproblem::KeinOrdner);
  }
  Pruefe(System().LegeOrdnerAn(pfad), Dateischritt::OrdnerAnlegen, pfad);
  Pruefe(System().SichereOrdner(OrdnerVon(pfad)), Dateischritt::OrdnerAnlegen, pfad);
}

void LegeOrdnerpfadAn(const fs::path& pfad) {
  fs::path weg;
  for (const fs::path& teil : pfad) {
    weg /= teil;
    const fs::file_type art = ArtOhneVerweis(weg);
    if (art == fs::file_type::directory || art == fs::file_type::symlink || weg == weg.root_path() ||
        weg == weg.root_name())
      continue;
    if (art != fs::file_type::not_found) Wirf(Dateischritt::OrdnerAnlegen, weg, Dateiproblem::KeinOrdner);
    Pruefe(System().LegeOrdnerAn(weg), Dateischritt::OrdnerAnlegen, weg);
    Pruefe(System().SichereOrdner(OrdnerVon(weg)), Dateischritt::OrdnerAnlegen, weg);
  }
}

fs::path LegeBauordnerAn(const fs::path& pfad) {
  return EigenerName(Verlaengert(pfad, ".neu-"), Dateischritt::OrdnerAnlegen, pfad,
                     [](const fs::path& name) { return System().LegeOrdnerAn(name); });
}

void LegeVerweisAn(const fs::path& ziel, const fs::path& pfad) {
  Pruefe(System().LegeVerweisAn(ziel, pfad), Dateischritt::Schreiben, pfad);
  SichereOrdnerVon(pfad);
}

void PruefeSchreibbar(const fs::path& ordner) {
  Dateigriff griff = 0;
  const fs::path probe = LegeEigeneDateiAn(ordner / ".schreibprobe-", Dateischritt::OrdnerPruefen, ordner, griff);
  const std::error_code zu = System().Schliesse(griff);
  const std::error_code weg = System().Loesche(probe);
  Pruefe(zu ? zu : weg, Dateischritt::OrdnerPruefen, ordner);
}

std::vector<std::string> NormaleDateien(const fs::path& ordner) {
  std::vector<std::string> namen;
  std::error_code code;
  for (fs::directory_iterator it(ordner, code), ende; !code && it != ende; it.increment(code))
    if (ArtOhneVerweis(it->path()) == fs::file_type::regular) namen.push_back(PfadAlsUtf8(it->path().filename()));
  Pruefe(code, Dateischritt::Lesen, ordner);
  return namen;
}

// The folder's own listing, also where the exact name is there: a file system that ignores
// case (Windows) finds any spelling, and the file goes by the one it has.
fs::path FindeDatei(const fs::path& ordner, std::string_view name) {
  std::optional<fs::path> aehnlich;
  std::error_code code;
  for (fs::directory_iterator it(ordner, code), ende; !code && it != ende; it.increment(code)) {
    const std::string eintrag = PfadAlsUtf8(it->path().filename());
    if (eintrag == name) return it->path();
    if (!aehnlich && GleichOhneGrossKlein(eintrag, name)) aehnlich = it->path();
  }
  return aehnlich.value_or(ordner / PfadAusUtf8(name));
}

}  // namespace basis
