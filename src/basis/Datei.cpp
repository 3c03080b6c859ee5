#include "basis/Datei.h"

#include <algorithm>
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

// A Dateiproblem can be passed as code too, as it converts to std::error_code.
[[noreturn]] void Wirf(Dateischritt schritt, const fs::path& datei, std::error_code code) {
  throw Dateifehler(schritt, datei, code);
}

void Pruefe(std::error_code code, Dateischritt schritt, const fs::path& datei) {
  if (code) Wirf(schritt, datei, code);
}

fs::path OrdnerVon(const fs::path& pfad) {
  const fs::path ordner = pfad.parent_path();
  // A bare name such as "Kari.Dat" has an empty parent, which canonical could not resolve; "."
  // names the same folder.
  return ordner.empty() ? "." : ordner;
}

// The path with the text added to its last part: "Kari.Dat" -> "Kari.Dat.neu-".
fs::path Verlaengert(const fs::path& pfad, std::string_view anhang) {
  fs::path lang = pfad;
  // += joins the text to the last part, where /= would start a new one.
  lang += PfadAusUtf8(anhang);
  return lang;
}

// A name that cannot be looked at is not_found or none, and opening it reports why.
fs::file_type ArtOhneVerweis(const fs::path& pfad) { return System().Art(pfad); }

// Where a link leads, when that lies in the folder the link stands in; else the step fails
// for the link: a link out of the folder, or one to nothing (as missing when reading).
fs::path Verweisziel(const fs::path& pfad, Dateischritt schritt) {
  fs::path echt, ordner;
  if (const std::error_code code = System().Echtpfad(pfad, echt))
    Wirf(schritt, pfad, schritt == Dateischritt::Oeffnen ? code : make_error_code(Dateiproblem::Verweis));
  if (System().Echtpfad(OrdnerVon(pfad), ordner) || echt.parent_path() != ordner)
    Wirf(schritt, pfad, Dateiproblem::AusserhalbDesOrdners);
  return echt;
}

// The path to open: a link followed, for Lage::ImOrdner only to a file in the folder the
// path names, so a link can never lead a read out of the meet folder. Anything else opens
// under its own name, and opening refuses what is no regular file.
fs::path ZuOeffnen(const fs::path& pfad, Lage lage) {
  if (ArtOhneVerweis(pfad) != fs::file_type::symlink) return pfad;
  if (lage == Lage::ImOrdner) return Verweisziel(pfad, Dateischritt::Oeffnen);
  fs::path echt;
  Pruefe(System().Echtpfad(pfad, echt), Dateischritt::Oeffnen, pfad);
  return echt;
}

// What a save under the name replaces: nothing yet, a regular file, or the regular file a
// link under the name names in the same folder.
fs::path Speicherziel(const fs::path& pfad, Dateischritt schritt) {
  switch (ArtOhneVerweis(pfad)) {
    case fs::file_type::not_found:
    case fs::file_type::regular: return pfad;
    case fs::file_type::symlink: {
      const fs::path ziel = Verweisziel(pfad, schritt);
      if (ArtOhneVerweis(ziel) != fs::file_type::regular) Wirf(schritt, pfad, Dateiproblem::KeineNormaleDatei);
      return ziel;
    }
    default: Wirf(schritt, pfad, Dateiproblem::KeineNormaleDatei);
  }
}

std::string Zufallsteil() {
  // One generator per thread, so that threads do not share its state without a lock.
  static thread_local std::mt19937_64 zufall{std::random_device{}()};
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string teil(6, ' ');
  // sizeof counts the closing NUL, hence the - 1, which leaves 36 characters to choose from.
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
    // Only a taken name is worth another try; after 100 of them the file_exists error itself is
    // reported.
    if (code != std::errc::file_exists || versuch == 100) Wirf(schritt, fuer, code);
  }
}

fs::path LegeEigeneDateiAn(const fs::path& vorne, Dateischritt schritt, const fs::path& fuer, Dateigriff& griff,
                           const fs::path& rechteVon = {}) {
  return EigenerName(vorne, schritt, fuer,
                     [&](const fs::path& name) { return System().LegeNeuAn(name, griff, rechteVon); });
}

// A new or changed name is stored in the folder, so flushing the file alone would not make it last
// through a power failure.
void SichereOrdnerVon(const fs::path& pfad) {
  Pruefe(System().SichereOrdner(OrdnerVon(pfad)), Dateischritt::Sichern, pfad);
}

// Writes the content into the new file, flushes it and closes it in any case: the first
// failure with its step.
std::pair<Dateischritt, std::error_code> FuelleNeueDatei(Dateigriff griff, std::string_view inhalt) {
  Dateischritt schritt = Dateischritt::Schreiben;
  std::error_code code = System().Schreibe(griff, inhalt.data(), inhalt.size());
  if (!code) {
    schritt = Dateischritt::Sichern;
    code = System().Sichere(griff);
  }
  const std::error_code zu = System().Schliesse(griff);
  return code ? std::pair{schritt, code} : std::pair{Dateischritt::Schreiben, zu};
}

// A name the program gives its own files: vorn, then six of Zufallsteil's characters.
bool MitZufallsteil(std::string_view name, std::string_view vorn) {
  const std::size_t stelle = name.rfind(vorn);
  const auto Zufallszeichen = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  return stelle != std::string_view::npos && name.size() == stelle + vorn.size() + 6 &&
         std::all_of(name.end() - 6, name.end(), Zufallszeichen);
}

constexpr std::string_view Neuteil = ".neu-", Probenteil = ".schreibprobe-";
constexpr std::string_view Sperrdatei = ".Transfer-Sperre";

}  // namespace

Datei::Datei(fs::path pfad, Lage lage) : pfad_(std::move(pfad)) {
  Pruefe(lage == Lage::Nutzerdatei ? System().OeffneNutzerdatei(pfad_, griff_)
                                   : System().OeffneZumLesen(ZuOeffnen(pfad_, lage), griff_),
         Dateischritt::Oeffnen, pfad_);
  offen_ = true;
}

Datei::~Datei() {
  // The result is dropped because a destructor must not throw; callers who need it call Schliesse
  // first.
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
  // Cleared before closing, so that the destructor does not close the handle again when this
  // throws.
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

// Looks at the name itself, so a link whose target is missing still counts as taken.
bool Belegt(const fs::path& pfad) { return fs::exists(fs::file_status(ArtOhneVerweis(pfad))); }

std::string LiesGanzeDatei(const fs::path& pfad, Lage lage) {
  Datei datei(pfad, lage);
  // The size is taken once: a file that shrinks meanwhile ends as ZuKurz, and bytes added later
  // are not read.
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

Neufassung::Neufassung(const fs::path& pfad, std::string_view inhalt)
    : pfad_(pfad), ziel_(Speicherziel(pfad, Dateischritt::Schreiben)) {
  Dateigriff griff = 0;
  neu_ = LegeEigeneDateiAn(Verlaengert(ziel_, Neuteil), Dateischritt::Schreiben, pfad_, griff, ziel_);
  const auto [schritt, code] = FuelleNeueDatei(griff, inhalt);
  if (code) {
    System().Loesche(neu_);  // the failure that counts is the one above
    Wirf(schritt, pfad_, code);
  }
}

Neufassung::Neufassung(Neufassung&& andere) noexcept
    : pfad_(std::move(andere.pfad_)), ziel_(std::move(andere.ziel_)), neu_(std::exchange(andere.neu_, {})) {}

Neufassung::~Neufassung() {
  if (!neu_.empty()) System().Loesche(neu_);  // never set: the file stays as it was
}

void Neufassung::Setze() {
  if (const std::error_code code = System().BenenneUm(neu_, ziel_)) {
    System().Loesche(neu_);
    neu_.clear();
    Wirf(Dateischritt::Umbenennen, pfad_, code);
  }
  neu_.clear();
  Pruefe(System().SichereOrdner(OrdnerVon(ziel_)), Dateischritt::Sichern, pfad_);
}

void ErsetzeDatei(const fs::path& pfad, std::string_view inhalt) { Neufassung(pfad, inhalt).Setze(); }

Aenderungsvermerk::Aenderungsvermerk(const fs::path& pfad, std::string_view text)
    : pfad_(Speicherziel(pfad, Dateischritt::Schreiben)) {
  Dateigriff griff = 0;
  const std::error_code code = System().LegeNeuAn(pfad_, griff, {});
  if (code == std::errc::file_exists) return;
  Pruefe(code, Dateischritt::Schreiben, pfad);
  eigen_ = true;
  const std::error_code geschrieben = System().Schreibe(griff, text.data(), text.size());
  const std::error_code zu = System().Schliesse(griff);
  if (geschrieben || zu) {
    System().Loesche(pfad_);  // the failure that counts is the one above
    Wirf(Dateischritt::Schreiben, pfad, geschrieben ? geschrieben : zu);
  }
}

Aenderungsvermerk::~Aenderungsvermerk() {
  if (offen_ && eigen_ && !begonnen_) System().Loesche(pfad_);  // nothing changed: there is nothing to warn of
}

void Aenderungsvermerk::Beginne() {
  Pruefe(System().SichereOrdner(OrdnerVon(pfad_)), Dateischritt::Sichern, pfad_);
  begonnen_ = true;
}

void Aenderungsvermerk::Beende() {
  Loesche(pfad_);
  offen_ = false;
}

void BenenneUmOhneErsetzen(const fs::path& von, const fs::path& nach) {
  // No check comes before the rename, so a taken name is a matter for this one call. The folder is
  // flushed in every case.
  Pruefe(System().BenenneUmOhneErsetzen(von, nach), Dateischritt::Umbenennen, nach);
  SichereOrdnerVon(nach);
}

void Loesche(const fs::path& pfad) { Pruefe(System().Loesche(pfad), Dateischritt::Loeschen, pfad); }

fs::path LegeOrdnerAn(const fs::path& pfad) {
  switch (ArtOhneVerweis(pfad)) {
    case fs::file_type::directory: return pfad;
    case fs::file_type::not_found: break;
    case fs::file_type::symlink: {
      const fs::path ziel = Verweisziel(pfad, Dateischritt::OrdnerAnlegen);
      if (ArtOhneVerweis(ziel) != fs::file_type::directory)
        Wirf(Dateischritt::OrdnerAnlegen, pfad, Dateiproblem::KeinOrdner);
      return ziel;
    }
    default: Wirf(Dateischritt::OrdnerAnlegen, pfad, Dateiproblem::KeinOrdner);
  }
  Pruefe(System().LegeOrdnerAn(pfad), Dateischritt::OrdnerAnlegen, pfad);
  Pruefe(System().SichereOrdner(OrdnerVon(pfad)), Dateischritt::OrdnerAnlegen, pfad);
  return pfad;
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
  return EigenerName(Verlaengert(pfad, Neuteil), Dateischritt::OrdnerAnlegen, pfad,
                     [](const fs::path& name) { return System().LegeOrdnerAn(name); });
}

void EntferneBauordner(const fs::path& bauordner) noexcept {
  std::error_code code;
  for (fs::directory_iterator it(bauordner, code), ende; !code && it != ende; it.increment(code))
    System().Loesche(it->path());
  System().Loesche(bauordner);
}

void LegeVerweisAn(const fs::path& ziel, const fs::path& pfad) {
  Pruefe(System().LegeVerweisAn(ziel, pfad), Dateischritt::Schreiben, pfad);
  SichereOrdnerVon(pfad);
}

void PruefeSchreibbar(const fs::path& ordner) {
  Dateigriff griff = 0;
  const fs::path probe = LegeEigeneDateiAn(ordner / Probenteil, Dateischritt::OrdnerPruefen, ordner, griff);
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
  std::vector<fs::path> aehnlich;
  std::error_code code;
  for (fs::directory_iterator it(ordner, code), ende; !code && it != ende; it.increment(code)) {
    const std::string eintrag = PfadAlsUtf8(it->path().filename());
    if (eintrag == name) return it->path();
    if (GleichOhneGrossKlein(eintrag, name)) aehnlich.push_back(it->path());
  }
  std::sort(aehnlich.begin(), aehnlich.end());  // the same two named whatever the folder's order
  if (aehnlich.size() > 1) throw Namensdoppel(aehnlich[0], aehnlich[1]);
  return aehnlich.empty() ? ordner / PfadAusUtf8(name) : aehnlich[0];
}

Ordnersperre::Ordnersperre(const fs::path& ordner, const std::function<void()>& alleinDarin) {
  const fs::path pfad = Speicherziel(ordner / Sperrdatei, Dateischritt::OrdnerPruefen);
  Pruefe(System().OeffneSperrdatei(pfad, griff_), Dateischritt::OrdnerPruefen, ordner);
  try {
    bool allein = false, geteilt = false;
    Pruefe(System().Sperre(griff_, Dateisystem::Sperrart::Allein, allein), Dateischritt::OrdnerPruefen, ordner);
    if (allein && alleinDarin) alleinDarin();
    Pruefe(System().Sperre(griff_, Dateisystem::Sperrart::Geteilt, geteilt), Dateischritt::OrdnerPruefen, ordner);
  } catch (...) {
    System().Schliesse(griff_);
    throw;
  }
}

Ordnersperre::~Ordnersperre() { System().Schliesse(griff_); }

void RaeumeReste(const fs::path& ordner) {
  for (const std::string& name : NormaleDateien(ordner))
    if (MitZufallsteil(name, Neuteil) || (name.starts_with(Probenteil) && MitZufallsteil(name, Probenteil)))
      System().Loesche(ordner / PfadAusUtf8(name));  // one that stays disturbs nothing
}

void RaeumeBauordnerReste(const fs::path& ziel) {
  const std::string vorn = PfadAlsUtf8(ziel.filename());
  std::error_code code;
  for (fs::directory_iterator it(OrdnerVon(ziel), code), ende; !code && it != ende; it.increment(code)) {
    const std::string name = PfadAlsUtf8(it->path().filename());
    if (!name.starts_with(vorn) || name.size() != vorn.size() + Neuteil.size() + 6 || !MitZufallsteil(name, Neuteil) ||
        ArtOhneVerweis(it->path()) != fs::file_type::directory)
      continue;
    bool verlassen = false;
    try {
      Ordnersperre(it->path(), [&] { verlassen = true; });
    } catch (const Dateifehler&) {
      continue;  // a folder that cannot be locked is left as it is; the new one is built beside it
    }
    if (verlassen) EntferneBauordner(it->path());
  }
}

}  // namespace basis
