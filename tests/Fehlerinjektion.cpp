/*
 * Stands between the file module and the system's file calls, counting and logging them until the
 * chosen one is to fail or to end the process. Arming resets the counters and installs the one
 * shared Stoerdateisystem; its overrides then ask Scheitert first and pass the call on when it
 * says no. Handles are mapped back to paths, so that calls which know just a handle can be logged
 * with a path. Counts and log stay readable after Aus, until the next arming.
 */
#include "Fehlerinjektion.h"

#include <map>
#include <system_error>

#include "Kindprozess.h"
#include "basis/Dateisystem.h"
#include "basis/Pfade.h"

using namespace basis;

namespace Fehlerinjektion {
namespace {

class Stoerdateisystem : public Dateisystem {
 public:
  // Resets counters and log but keeps pfade_, since a file opened before arming may still be read,
  // written or closed afterwards and needs its path in the log.
  void Stelle(long ziel, bool nurArt, Aufruf art, int fehler, bool toeten) {
    ziel_ = ziel;
    nurArt_ = nurArt;
    art_ = art;
    fehler_ = fehler;
    toeten_ = toeten;
    zaehler_ = artZaehler_ = 0;
    protokoll_.clear();
  }
  long Zaehler() const { return zaehler_; }
  const std::vector<Eintrag>& Verlauf() const { return protokoll_; }

  std::error_code OeffneZumLesen(const std::filesystem::path& pfad, Dateigriff& griff) override {
    if (Scheitert(Aufruf::Oeffnen, pfad)) return Fehler();
    const std::error_code code = echt_.OeffneZumLesen(pfad, griff);
    if (!code) pfade_[griff] = pfad;
    return code;
  }
  std::error_code OeffneNutzerdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    if (Scheitert(Aufruf::Oeffnen, pfad)) return Fehler();
    const std::error_code code = echt_.OeffneNutzerdatei(pfad, griff);
    if (!code) pfade_[griff] = pfad;
    return code;
  }
  std::error_code LegeNeuAn(const std::filesystem::path& pfad, Dateigriff& griff,
                            const std::filesystem::path& rechteVon) override {
    if (Scheitert(Aufruf::Anlegen, pfad)) return Fehler();
    const std::error_code code = echt_.LegeNeuAn(pfad, griff, rechteVon);
    if (!code) pfade_[griff] = pfad;
    return code;
  }
  std::error_code Groesse(Dateigriff griff, std::uint64_t& groesse) override {
    return Scheitert(Aufruf::Groesse, pfade_[griff]) ? Fehler() : echt_.Groesse(griff, groesse);
  }
  std::error_code Lies(Dateigriff griff, std::uint64_t position, void* ziel, std::size_t anzahl,
                       std::size_t& gelesen) override {
    return Scheitert(Aufruf::Lesen, pfade_[griff]) ? Fehler() : echt_.Lies(griff, position, ziel, anzahl, gelesen);
  }
  std::error_code Schreibe(Dateigriff griff, const void* daten, std::size_t anzahl) override {
    // Half is rounded down: of 5 bytes 2 are written, of 1 none. The error is ENOSPC whatever
    // number was set, and the result of the half write itself is ignored. With toeten_ set, the
    // process ends inside Scheitert, before any byte is written.
    if (!Scheitert(Aufruf::Schreiben, pfade_[griff])) return echt_.Schreibe(griff, daten, anzahl);
    echt_.Schreibe(griff, daten, anzahl / 2);  // as a disk filling up half-way
    return {ENOSPC, std::generic_category()};
  }
  std::error_code Sichere(Dateigriff griff) override {
    return Scheitert(Aufruf::Sichern, pfade_[griff]) ? Fehler() : echt_.Sichere(griff);
  }
  std::error_code Schliesse(Dateigriff griff) override {
    const bool scheitert = Scheitert(Aufruf::Schliessen, pfade_[griff]);
    // Forgotten after Scheitert has used the path and before the handle is given back, because the
    // system may hand out the same handle again.
    pfade_.erase(griff);
    const std::error_code code = echt_.Schliesse(griff);  // closed all the same: a failed close frees the handle too
    return scheitert ? Fehler() : code;
  }
  std::error_code BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Scheitert(Aufruf::Umbenennen, von, nach) ? Fehler() : echt_.BenenneUm(von, nach);
  }
  std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Scheitert(Aufruf::Umbenennen, von, nach) ? Fehler() : echt_.BenenneUmOhneErsetzen(von, nach);
  }
  std::error_code Loesche(const std::filesystem::path& pfad) override {
    return Scheitert(Aufruf::Loeschen, pfad) ? Fehler() : echt_.Loesche(pfad);
  }
  std::error_code LegeOrdnerAn(const std::filesystem::path& pfad) override {
    return Scheitert(Aufruf::OrdnerAnlegen, pfad) ? Fehler() : echt_.LegeOrdnerAn(pfad);
  }
  std::error_code LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad) override {
    // Logged with the link first and its target second, the reverse of the parameter order.
    return Scheitert(Aufruf::VerweisAnlegen, pfad, ziel) ? Fehler() : echt_.LegeVerweisAn(ziel, pfad);
  }
  std::error_code SichereOrdner(const std::filesystem::path& pfad) override {
    return Scheitert(Aufruf::OrdnerSichern, pfad) ? Fehler() : echt_.SichereOrdner(pfad);
  }
  // Looking, which changes nothing, is neither counted nor made to fail.
  std::filesystem::file_type Art(const std::filesystem::path& pfad) override { return echt_.Art(pfad); }
  bool PfadMoeglich(const std::filesystem::path& pfad) override { return echt_.PfadMoeglich(pfad); }
  std::error_code Echtpfad(const std::filesystem::path& pfad, std::filesystem::path& echt) override {
    return echt_.Echtpfad(pfad, echt);
  }
  std::error_code OeffneSperrdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    if (Scheitert(Aufruf::SperrdateiOeffnen, pfad)) return Fehler();
    const std::error_code code = echt_.OeffneSperrdatei(pfad, griff);
    if (!code) pfade_[griff] = pfad;
    return code;
  }
  std::error_code Sperre(Dateigriff griff, Sperrart art, bool& bekommen) override {
    return Scheitert(Aufruf::Sperren, pfade_[griff]) ? Fehler() : echt_.Sperre(griff, art, bekommen);
  }

 private:
  // Counts the call; true when it is the one to fail. Before the one to kill, the process ends.
  bool Scheitert(Aufruf aufruf, const std::filesystem::path& pfad, const std::filesystem::path& ziel = {}) {
    protokoll_.push_back({aufruf, PfadAlsUtf8(pfad), PfadAlsUtf8(ziel)});
    ++zaehler_;
    if (aufruf == art_) ++artZaehler_;
    // With nurArt_, calls of other kinds get number 0, which no target from 1 up matches. After
    // ScharfBei(Aufruf::Schreiben, 2, ...) the calls open, write, read, write bring zaehler_ to 4
    // and artZaehler_ to 2, so the last one fails. Counting goes on past the target, and later
    // calls are passed on again.
    const long nummer = nurArt_ ? (aufruf == art_ ? artZaehler_ : 0) : zaehler_;
    if (ziel_ == 0 || nummer != ziel_) return false;
    if (toeten_) BeendeSofort();
    return true;
  }
  std::error_code Fehler() const { return {fehler_, std::generic_category()}; }

  // Bound to the system's own object, not to the installed one: after arming that is this object,
  // and it would call itself without end.
  Dateisystem& echt_ = Systemdateisystem();
  std::map<Dateigriff, std::filesystem::path> pfade_;
  std::vector<Eintrag> protokoll_;
  long zaehler_ = 0, artZaehler_ = 0, ziel_ = 0;
  bool nurArt_ = false, toeten_ = false;
  Aufruf art_ = Aufruf::Oeffnen;
  int fehler_ = 0;
};

// Made on first use and kept until the program ends, so the pointer given to SetzeDateisystem
// stays valid.
Stoerdateisystem& Stoerung() {
  static Stoerdateisystem stoerung;
  return stoerung;
}

void Stelle(long ziel, bool nurArt, Aufruf art, int fehler, bool toeten) {
  Stoerung().Stelle(ziel, nurArt, art, fehler, toeten);
  SetzeDateisystem(&Stoerung());
}

}  // namespace

void Scharf(long n, int fehlernummer) { Stelle(n, false, Aufruf::Oeffnen, fehlernummer, false); }
void ScharfBei(Aufruf aufruf, long n, int fehlernummer) { Stelle(n, true, aufruf, fehlernummer, false); }
// The error number 0 is never returned, as the process ends before Fehler() is reached.
void Toete(long n) { Stelle(n, false, Aufruf::Oeffnen, 0, true); }
void Zaehle() { Stelle(0, false, Aufruf::Oeffnen, 0, false); }
void Aus() { SetzeDateisystem(nullptr); }
long Operationen() { return Stoerung().Zaehler(); }
const std::vector<Eintrag>& Protokoll() { return Stoerung().Verlauf(); }

}  // namespace Fehlerinjektion
