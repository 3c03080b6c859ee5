/*
 * Puts the club's store behind the memory interfaces that the club, swimmer and official entries
 * work with, and keeps a broken store from stopping them. Vereinsspeicher opens the Ablage at
 * first use; the three list classes reach it through Mit and treat a missing answer as nothing
 * remembered. The first failure goes through Stoerung, which switches the store off and reports it
 * once. Records of the meet folder are Windows-1252 and the store is UTF-8, so each crossing
 * converts. VereinDesOrdners ties a meet folder to its club's number, on which the swimmer and
 * official lists depend.
 */
#include "ablage/Vereinsspeicher.h"

#include <algorithm>
#include <map>

#include "ablage/Bestzeit.h"
#include "basis/Datei.h"
#include "basis/Dateisystem.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "club/MeldenderVerein.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Werte.h"
#include "entries/Namenliste.h"
#include "regeln/Regeln.h"

using basis::Utf8;
using basis::Win1252;

namespace ablage {

namespace {

constexpr const char* Unterordner = "orvalt-transfer";
constexpr const char* Umgebung = "ORVALT_DATEN";

// ---- records of the meet folder and what the store keeps, Windows-1252 and UTF-8

Verein VereinAus(const club::VereinsDatensatz& s) {
  // Filled by position, so the order must follow the members of Verein. The 0 stands for a number
  // not yet given by the store.
  return {0, Utf8(s.Verband), Utf8(s.ID), Utf8(s.Vereinsname), Utf8(s.Partner), Utf8(s.Strasse), Utf8(s.PLZ),
          Utf8(s.Ort), Utf8(s.Land), Utf8(s.Telefon), Utf8(s.Fax), Utf8(s.eMail)};
}

club::VereinsDatensatz DatensatzAus(const Verein& v) {
  club::VereinsDatensatz s;
  s.Vereinsname = Win1252(v.Name);
  s.Verband = Win1252(v.Verband);
  s.Partner = Win1252(v.Partner);
  s.Strasse = Win1252(v.Strasse);
  s.PLZ = Win1252(v.PLZ);
  s.Ort = Win1252(v.Ort);
  s.Land = Win1252(v.Land);
  s.Telefon = Win1252(v.Telefon);
  s.Fax = Win1252(v.Fax);
  s.eMail = Win1252(v.eMail);
  s.ID = Win1252(v.Kennzahl);
  return s;
}

// The record keeps first name and name affix together in Vorname; the store keeps them apart, so
// both are drawn from the one field.
Schwimmer SchwimmerAus(const entries::EinzelDatensatz& s) {
  long jahr = 0;
  basis::AlsGanzzahl(s.Jahrgang, jahr);
  return {0, Utf8(s.Familienname), Utf8(entries::VornameAus(s.Vorname)), Utf8(entries::NamenzusatzAus(s.Vorname)),
          static_cast<int>(jahr), s.Geschlecht, Utf8(s.WkPass)};
}

entries::GemerkterSchwimmer GemerktAus(const Schwimmer& s) {
  return {s.Nummer, Win1252(s.Familienname), Win1252(s.Vorname), Win1252(s.Namenzusatz), std::to_string(s.Jahrgang),
          Win1252(s.DsvId), s.Geschlecht};
}

class Vereinsliste final : public club::Vereinsgedaechtnis {
 public:
  explicit Vereinsliste(Vereinsspeicher& speicher) : speicher_(speicher) {}
  std::vector<club::VereinsDatensatz> Vereine() override {
    std::vector<club::VereinsDatensatz> saetze;
    for (const Verein& v : speicher_.Mit([](Ablage& a) { return a.Vereine(); }).value_or(std::vector<Verein>{}))
      saetze.push_back(DatensatzAus(v));
    return saetze;
  }
  void Merke(const club::VereinsDatensatz& satz) override {
    speicher_.Mit([&](Ablage& a) { return a.MerkeVerein(VereinAus(satz)); });
  }

 private:
  Vereinsspeicher& speicher_;
};

// The discipline of each event record the kept definition list describes (by record
// number; none for relays and records the list does not describe).
std::vector<std::optional<Disziplin>> DisziplinenDer(const dsv7::Definitionsliste& liste) {
  const std::vector<std::size_t> folge = dsv7::Satzfolge(liste);
  // One place more than there are records, so that a record number is its own index: three records
  // give places 0 to 3, and 0 stays empty. A relay keeps its place, also empty, so that later
  // numbers do not shift.
  std::vector<std::optional<Disziplin>> disziplinen(folge.size() + 1);
  for (std::size_t n = 1; n <= folge.size(); ++n) {
    const dsv7::Wettkampf& w = liste.Wettkaempfe[folge[n - 1]];
    if (!w.Staffel()) disziplinen[n] = Disziplin{w.Strecke, w.Technik, w.Ausuebung};
  }
  return disziplinen;
}

class Schwimmerliste final : public entries::Schwimmergedaechtnis {
 public:
  // The club is settled once, here, and VereinDesOrdners stores it if it is new. Without a club
  // the object still works: Alle is empty and Merke does nothing.
  Schwimmerliste(Vereinsspeicher& speicher, const meet::Meldeordner& ordner, basis::Sprache sprache)
      : speicher_(speicher), verein_(VereinDesOrdners(speicher, ordner)), ordner_(ordner), sprache_(sprache) {}

  std::vector<entries::GemerkterSchwimmer> Weitere(const std::vector<entries::EinzelDatensatz>& gemeldet) override {
    std::vector<Schwimmer> eingetragen;
    // Record 0 is not looked at; the swimmers start at 1.
    for (std::size_t n = 1; n < gemeldet.size(); ++n)
      if (entries::IstGemeldet(gemeldet[n])) eingetragen.push_back(SchwimmerAus(gemeldet[n]));
    const Schwimmerverzeichnis verzeichnis(std::move(eingetragen), false);
    std::vector<entries::GemerkterSchwimmer> weitere;
    // Only a swimmer who matches none of those entered is offered; one whose match is ambiguous is
    // left out too.
    for (const Schwimmer& s : Alle())
      if (verzeichnis.OrdneZu(s).Art == Zuordnung::Keiner) weitere.push_back(GemerktAus(s));
    return weitere;
  }

  // Written only where the store does not hold him so already.
  void Merke(const entries::EinzelDatensatz& satz) override {
    if (!verein_) return;
    const Schwimmer s = SchwimmerAus(satz);
    // Nummer is not compared, since a swimmer taken from a record carries 0. The ids are compared
    // in normal form, so a mere difference in their spelling causes no write.
    const auto gleich = [&s](const Schwimmer& g) {
      return g.Familienname == s.Familienname && g.Vorname == s.Vorname && g.Namenzusatz == s.Namenzusatz &&
             g.Jahrgang == s.Jahrgang && g.Geschlecht == s.Geschlecht && NormaleId(g.DsvId) == NormaleId(s.DsvId);
    };
    // The reference is used up before the Mit call below, which may change the list it points to.
    const std::vector<Schwimmer>& alle = Alle();
    if (std::any_of(alle.begin(), alle.end(), gleich)) return;
    speicher_.Mit([&](Ablage& a) { return a.MerkeSchwimmer(*verein_, s); });
  }

  void Verberge(std::int64_t nummer) override {
    speicher_.Mit([&](Ablage& a) {
      a.Verberge(nummer);
      return true;
    });
  }

  std::optional<entries::Bestzeitangabe> Bestzeit(std::int64_t nummer, const entries::EinzelDatensatz& person,
                                                  int wkNum) override {
    LiesDefinitionEinmal();
    // The range is checked before the number serves as an index: with three records the places are
    // 0 to 3, so 4 gives no best time, and neither does a relay.
    if (!regeln_ || wkNum <= 0 || static_cast<std::size_t>(wkNum) >= disziplinen_.size() || !disziplinen_[wkNum])
      return std::nullopt;
    // 0 means that the caller knows the swimmer only by his record; Wer then looks him up and
    // answers 0 again unless exactly one stored swimmer fits.
    if (nummer == 0) nummer = Wer(person);
    if (nummer == 0) return std::nullopt;
    const Bestzeitwahl wahl = WaehleBestzeit(ErgebnisseDes(nummer), *disziplinen_[wkNum],
                                             [this](const Ergebnis& e) { return ZaehltFuer(*regeln_, e); });
    // A time that counts goes before a faster one that does not; the last field of the answer
    // tells which kind it is.
    const std::optional<Ergebnis>& beste = wahl.Zaehlt ? wahl.Zaehlt : wahl.Andere;
    if (!beste) return std::nullopt;
    return entries::Bestzeitangabe{beste->Hundertstel, Win1252(beste->Datum), Win1252(beste->Ort), beste->Bahn,
                                   wahl.Zaehlt.has_value()};
  }

 private:
  // The meet's rules and disciplines, from its kept definition list: read at the first best
  // time asked for, not at every opening of the entry dialog.
  void LiesDefinitionEinmal() {
    if (definitionGelesen_) return;
    // Set before the reading, so that a definition that is absent or throws is not tried again for
    // every event.
    definitionGelesen_ = true;
    if (const std::optional<dsv7::Definitionsliste> liste = dsv7::BewahrteDefinition(ordner_.Ordner(), sprache_)) {
      regeln_ = regeln::RegelnAus(*liste);
      disziplinen_ = DisziplinenDer(*liste);
    }
  }

  // The club's stored swimmers not hidden, as the store holds them now; valid until the next call.
  const std::vector<Schwimmer>& Alle() {
    // The function returns a reference, so the empty list has to outlive the call. Mit hands back
    // a pointer for the same reason: the list itself is not copied.
    static const std::vector<Schwimmer> keine;
    if (!verein_) return keine;
    return *speicher_.Mit([&](Ablage& a) { return &a.SchwimmerDes(*verein_); }).value_or(&keine);
  }

  std::int64_t Wer(const entries::EinzelDatensatz& person) {
    const Schwimmerverzeichnis verzeichnis(Alle(), false);
    const Zuordnung z = verzeichnis.OrdneZu(SchwimmerAus(person));
    return z.Art == Zuordnung::Einer ? verzeichnis[z.Platz].Nummer : 0;
  }

  const std::vector<Ergebnis>& ErgebnisseDes(std::int64_t nummer) {
    auto platz = ergebnisse_.find(nummer);
    // Read once per swimmer and kept as long as this object lives, so results stored later do not
    // show here. A failed read is kept as an empty list. References into a std::map stay valid
    // when others are added.
    if (platz == ergebnisse_.end())
      platz = ergebnisse_
                  .emplace(nummer, speicher_.Mit([&](Ablage& a) { return a.ErgebnisseDes(nummer); })
                                       .value_or(std::vector<Ergebnis>{}))
                  .first;
    return platz->second;
  }

  Vereinsspeicher& speicher_;
  const std::optional<std::int64_t> verein_;
  const meet::Meldeordner& ordner_;
  const basis::Sprache sprache_;
  bool definitionGelesen_ = false;
  std::optional<regeln::Regeln> regeln_;
  std::vector<std::optional<Disziplin>> disziplinen_;
  std::map<std::int64_t, std::vector<Ergebnis>> ergebnisse_;
};

class Kampfrichterliste final : public officials::Kampfrichtergedaechtnis {
 public:
  Kampfrichterliste(Vereinsspeicher& speicher, const meet::Meldeordner& ordner)
      : speicher_(speicher), verein_(VereinDesOrdners(speicher, ordner)) {}

  std::vector<officials::GemerkterKampfrichter> Weitere(const std::vector<officials::KampfrichterDatensatz>& gemeldet) override {
    if (!verein_) return {};
    std::vector<officials::GemerkterKampfrichter> weitere;
    for (const Kampfrichter& k :
         speicher_.Mit([&](Ablage& a) { return a.KampfrichterDes(*verein_); }).value_or(std::vector<Kampfrichter>{})) {
      const std::string name = Win1252(k.Name);
      // Skips record 0 as well; the min keeps the start within an empty list. Names are compared
      // exactly, in Windows-1252.
      const bool eingetragen = std::any_of(gemeldet.begin() + std::min<std::size_t>(1, gemeldet.size()), gemeldet.end(),
                                           [&](const officials::KampfrichterDatensatz& s) { return s.Name == name; });
      if (!eingetragen) weitere.push_back({name, k.Gruppe});
    }
    return weitere;
  }

  void Merke(const officials::KampfrichterDatensatz& satz) override {
    if (!verein_) return;
    speicher_.Mit([&](Ablage& a) {
      a.MerkeKampfrichter(*verein_, {0, Utf8(satz.Name), satz.Gruppe});
      return true;
    });
  }

 private:
  Vereinsspeicher& speicher_;
  const std::optional<std::int64_t> verein_;
};

}  // namespace

// The folder given goes first, then the one named by the environment variable, then a subfolder of
// the user's data folder. The path is empty where none of them exists, which Offen reports as
// NichtOeffenbar.
std::filesystem::path Ablagepfad(const std::filesystem::path& daten) {
  if (!daten.empty()) return daten / Ablagedatei;
  if (const std::filesystem::path ort = basis::Umgebungsordner(Umgebung); !ort.empty()) return ort / Ablagedatei;
  const std::filesystem::path benutzer = basis::Benutzerdatenordner();
  return benutzer.empty() ? benutzer : benutzer / Unterordner / Ablagedatei;
}

Ablagestoerung::Ablagestoerung(std::filesystem::path pfad, std::exception_ptr ursache, const std::string& text)
    : std::runtime_error(text), pfad_(std::move(pfad)), ursache_(std::move(ursache)) {}

Vereinsspeicher::Vereinsspeicher(std::filesystem::path pfad, Meldung melde) : pfad_(std::move(pfad)), melde_(std::move(melde)) {}

Vereinsspeicher::~Vereinsspeicher() = default;

// Null once the store is off. An empty path is thrown inside the try so that it takes the same way
// through Stoerung as a failed opening.
Ablage* Vereinsspeicher::Offen() {
  if (aus_ || ablage_) return ablage_.get();
  try {
    if (pfad_.empty()) throw Ablagefehler(Ablagefehler::Art::NichtOeffenbar, "no data folder", pfad_);
    ablage_ = std::make_unique<Ablage>(pfad_);
  } catch (const std::exception& fehler) {
    Stoerung(fehler);
  }
  return ablage_.get();
}

void Vereinsspeicher::Vorwaermen(const meet::Meldeordner& ordner) {
  // The file must exist already: opening would create it, and warming up is not to make a store.
  if (aus_ || ablage_ || pfad_.empty() || !basis::DateiExistiert(pfad_)) return;
  try {
    const std::optional<club::VereinsDatensatz> satz = club::LiesMeldendenVerein(ordner.Datei(meet::Dateiname::Verein));
    if (!satz) return;
    // Held locally until everything has worked. On a failure ablage_ stays null and aus_ unset, so
    // Offen tries again and reports. Unlike VereinDesOrdners, this does not store an unknown club.
    auto ablage = std::make_unique<Ablage>(pfad_);
    if (const std::optional<Verein> verein = ablage->SucheVerein(Vereinsschluessel(VereinAus(*satz))))
      ablage->SchwimmerDes(verein->Nummer);
    ablage_ = std::move(ablage);
  } catch (const std::exception&) {
    // said at the first use
  }
}

// Call it only from within a catch block, since current_exception is empty elsewhere. aus_ is set
// before melde_ runs, so a callback that turns to the store again finds it off and causes no
// second report.
void Vereinsspeicher::Stoerung(const std::exception& fehler) {
  const bool zuerst = !aus_;
  aus_ = true;
  ablage_.reset();
  if (zuerst && melde_) melde_(Ablagestoerung(pfad_, std::current_exception(), fehler.what()));
}

std::unique_ptr<club::Vereinsgedaechtnis> Vereinsspeicher::FuerVereine() { return std::make_unique<Vereinsliste>(*this); }

// The object keeps references to this store and to the folder; both must outlive it.
std::unique_ptr<entries::Schwimmergedaechtnis> Vereinsspeicher::FuerSchwimmer(const meet::Meldeordner& ordner,
                                                                              basis::Sprache sprache) {
  return std::make_unique<Schwimmerliste>(*this, ordner, sprache);
}

std::unique_ptr<officials::Kampfrichtergedaechtnis> Vereinsspeicher::FuerKampfrichter(const meet::Meldeordner& ordner) {
  return std::make_unique<Kampfrichterliste>(*this, ordner);
}

// Finds the folder's club in the store or adds it, and gives its number. Empty where the folder
// names no club or the store gives no answer, which callers take as having no club to remember
// for.
std::optional<std::int64_t> VereinDesOrdners(Vereinsspeicher& speicher, const meet::Meldeordner& ordner) {
  const std::optional<club::VereinsDatensatz> satz = club::LiesMeldendenVerein(ordner.Datei(meet::Dateiname::Verein));
  if (!satz) return std::nullopt;
  const Verein verein = VereinAus(*satz);
  return speicher.Mit([&](Ablage& a) {
    const std::optional<Verein> bekannt = a.SucheVerein(Vereinsschluessel(verein));
    return bekannt ? bekannt->Nummer : a.MerkeVerein(verein);
  });
}

}  // namespace ablage
