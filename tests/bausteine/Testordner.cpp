#include "Testordner.h"

#include <filesystem>
#include <random>

#include "basis/Datei.h"

using namespace basis;

namespace fs = std::filesystem;

Testordner::Testordner() {
  std::random_device zufall;
  pfad_ = (fs::temp_directory_path() / ("meet-" + std::to_string(zufall()) + std::to_string(zufall()))).string();
  fs::create_directories(pfad_);
  SetzeVeranstaltung({});
}

Testordner::Testordner(const Musterveranstaltung& v) : Testordner() {
  SchreibeVeranstaltungsdateien(pfad_, v);
  SetzeVeranstaltung(AlsDatensatz(v));
}

Testordner::~Testordner() {
  std::error_code egal;
  fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, egal);
  fs::remove_all(pfad_, egal);
}

void Testordner::SetzeVeranstaltung(const meet::VeranstaltungsDatensatz& veranstaltung) {
  meldeordner_ = meet::Meldeordner(pfad_, veranstaltung);
}

std::string Inhalt(const std::string& pfad) { return LiesGanzeDatei(pfad); }
