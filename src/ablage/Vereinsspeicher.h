#pragma once
// The club's store as the program uses it: opened on first use, a help and never a
// condition. A store that cannot be had (missing folder, held by another program, damaged,
// read-only, a full disk) is reported once, through the function handed in, and the
// program goes on without it for the rest of the run; the meet folder is never touched by it.

#include <filesystem>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ablage/Ablage.h"
#include "basis/Sprache.h"
#include "club/Vereinsgedaechtnis.h"
#include "entries/Schwimmergedaechtnis.h"
#include "meet/Meldeordner.h"
#include "officials/Kampfrichtergedaechtnis.h"

namespace ablage {

// The store's file: in the folder given (the tools' --daten), else in $ORVALT_DATEN, else in
// the user's data folder (Benutzerdatenordner) under "orvalt-transfer". Empty where the
// environment names no folder at all.
std::filesystem::path Ablagepfad(const std::filesystem::path& daten = {});

// A fault of the store: not available at the path.
class Ablagestoerung : public std::runtime_error {
 public:
  Ablagestoerung(std::filesystem::path pfad, std::exception_ptr ursache, const std::string& text);
  const std::filesystem::path& Pfad() const { return pfad_; }
  // What failed: Ablagefehler, a Dateifehler of its folder, or another.
  std::exception_ptr Ursache() const { return ursache_; }

 private:
  std::filesystem::path pfad_;
  std::exception_ptr ursache_;
};

class Vereinsspeicher {
 public:
  using Meldung = std::function<void(const Ablagestoerung&)>;
  Vereinsspeicher(std::filesystem::path pfad, Meldung melde);
  ~Vereinsspeicher();

  // Runs the step on the store; after a fault (reported, if it is the first) or with the
  // store off, nothing: nullopt.
  template <class Schritt>
  auto Mit(Schritt schritt) -> std::optional<decltype(schritt(std::declval<Ablage&>()))> {
    Ablage* ablage = Offen();
    if (!ablage) return std::nullopt;
    try {
      return schritt(*ablage);
    } catch (const std::exception& fehler) {
      Stoerung(fehler);
      return std::nullopt;
    }
  }
  bool Aus() const { return aus_; }

  // Opens a store that is there and reads the swimmers of the meet folder's club, so that
  // the entry dialog's first opening finds them read. Says nothing and changes nothing: a
  // fault is said when the store is first used.
  void Vorwaermen(const meet::Meldeordner& ordner);

  // For the club dialog, the entry dialog (swimmers) and the officials dialog of the meet
  // folder; each reads what it needs as it is made.
  std::unique_ptr<club::Vereinsgedaechtnis> FuerVereine();
  std::unique_ptr<entries::Schwimmergedaechtnis> FuerSchwimmer(const meet::Meldeordner& ordner, basis::Sprache sprache);
  std::unique_ptr<officials::Kampfrichtergedaechtnis> FuerKampfrichter(const meet::Meldeordner& ordner);

 private:
  Ablage* Offen();
  void Stoerung(const std::exception& fehler);

  const std::filesystem::path pfad_;
  const Meldung melde_;
  std::unique_ptr<Ablage> ablage_;
  bool aus_ = false;
};

// The store's number of the meet folder's club (record 1 of its club file), stored first
// where the store does not know it yet; nullopt before the club is entered.
std::optional<std::int64_t> VereinDesOrdners(Vereinsspeicher& speicher, const meet::Meldeordner& ordner);

}  // namespace ablage
