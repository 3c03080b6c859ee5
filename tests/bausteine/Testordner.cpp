#include "Testordner.h"

#include <filesystem>
#include <random>

#include "basis/Datei.h"
#include "basis/Pfade.h"

using namespace basis;

namespace fs = std::filesystem;

Testordner::Testordner() {
  std::random_device zufall;
  pfad_ = PfadAlsUtf8(fs::temp_directory_path() / ("meet-" + std::to_string(zufall()) + std::to_string(zufall())));
  fs::create_directories(PfadAusUtf8(pfad_));
  SetzeVeranstaltung({});
}

Testordner::Testordner(const Musterveranstaltung& v) : Testordner() {
  SchreibeVeranstaltungsdateien(pfad_, v);
  SetzeVeranstaltung(AlsDatensatz(v));
}

Testordner::~Testordner() {
  std::error_code egal;
  fs::permissions(PfadAusUtf8(pfad_), fs::perms::owner_all, fs::perm_options::add, egal);
  fs::remove_all(PfadAusUtf8(pfad_), egal);
}

std::string Testordner::Datei(const std::string& name) const {
  return PfadAlsUtf8((PfadAusUtf8(pfad_) / PfadAusUtf8(name)).make_preferred());
}

void Testordner::SetzeVeranstaltung(const meet::VeranstaltungsDatensatz& veranstaltung) {
  meldeordner_ = meet::Meldeordner(PfadAusUtf8(pfad_), veranstaltung);
}

std::string Inhalt(const std::string& pfad) { return LiesGanzeDatei(pfad); }
