/*
 * Builds the exceptions for failed file steps and the error category behind the program's own
 * refusals. A Dateiproblem becomes a std::error_code by pairing its number with the one category
 * object, while a system error comes in with a category of its own. The base constructor joins
 * step and path into the text that std::system_error combines with the code's message, and the
 * derived constructors go through it and add their details.
 */
#include "basis/Dateifehler.h"

#include "basis/Pfade.h"

namespace basis {

namespace {

class Kategorie : public std::error_category {
 public:
  const char* name() const noexcept override { return "Datei"; }
  std::string message(int wert) const override {
    switch (static_cast<Dateiproblem>(wert)) {
      case Dateiproblem::ZuKurz: return "file too short";
      case Dateiproblem::Beschaedigt: return "file damaged";
      case Dateiproblem::KeineNormaleDatei: return "not a regular file";
      case Dateiproblem::KeinOrdner: return "not a folder";
      case Dateiproblem::Verweis: return "symbolic link";
      case Dateiproblem::AusserhalbDesOrdners: return "link leading out of its folder";
      case Dateiproblem::NurLesbar: return "file marked read-only";
      case Dateiproblem::Abgeschnitten: return "ends inside a record";
      case Dateiproblem::ZuVieleSaetze: return "more records than can be numbered";
      case Dateiproblem::Doppelt: return "two names differing only in case";
      case Dateiproblem::FehlenderWettkampf: return "an entry names an event the file lacks";
      case Dateiproblem::FehlendesMeldegeld: return "an entry names a fee the file lacks";
    }
    // An error_code can carry a number outside the enum, and the cast lets it through, so such a
    // value still gets a text.
    return "file problem";
  }
};

const char* Schritttext(Dateischritt schritt) {
  switch (schritt) {
    case Dateischritt::Oeffnen: return "Öffnen von";
    case Dateischritt::Lesen: return "Lesen von";
    case Dateischritt::Schreiben: return "Schreiben von";
    case Dateischritt::Sichern: return "Sichern von";
    case Dateischritt::Umbenennen: return "Umbenennen in";
    case Dateischritt::Loeschen: return "Löschen von";
    case Dateischritt::OrdnerAnlegen: return "Anlegen des Ordners";
    case Dateischritt::OrdnerPruefen: return "Prüfen des Ordners";
  }
  return "Zugriff auf";
}

}  // namespace

const std::error_category& Dateiproblemkategorie() {
  // Categories compare by address, so two codes are equal only if both refer to this same object.
  static const Kategorie kategorie;
  return kategorie;
}

std::error_code make_error_code(Dateiproblem problem) { return {static_cast<int>(problem), Dateiproblemkategorie()}; }

// Step Lesen, path a.dat and ZuKurz give "Lesen von a.dat" together with "file too short".
Dateifehler::Dateifehler(Dateischritt schritt, const std::filesystem::path& datei, std::error_code code)
    : std::system_error(code, std::string(Schritttext(schritt)) + " " + PfadAlsUtf8(datei)), schritt_(schritt), datei_(PfadAlsUtf8(datei)) {}

Namensdoppel::Namensdoppel(const std::filesystem::path& eine, const std::filesystem::path& andere)
    : Dateifehler(Dateischritt::Oeffnen, eine, Dateiproblem::Doppelt), andere_(PfadAlsUtf8(andere)) {}

Meldungsfehler::Meldungsfehler(const std::filesystem::path& datei, Dateiproblem problem, std::string meldung, long satz,
                               std::size_t saetze)
    : Dateifehler(Dateischritt::Lesen, datei, problem), meldung_(std::move(meldung)), satz_(satz), saetze_(saetze) {}

}  // namespace basis
