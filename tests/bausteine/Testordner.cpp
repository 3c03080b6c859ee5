/*
 * Gives each test its own folder on disk and points the program's shared state at it, so one such
 * folder should live at a time.
 */
#include "Testordner.h"

#include <filesystem>
#include <random>

#include "basis/Datei.h"
#include "basis/Pfade.h"
#include "meet/Anwendung.h"

using namespace basis;
using namespace meet;

namespace fs = std::filesystem;

Testordner::Testordner() {
  std::random_device zufall;
  pfad_ = PfadAlsUtf8(fs::temp_directory_path() / ("meet-" + std::to_string(zufall()) + std::to_string(zufall())));
  fs::create_directories(PfadAusUtf8(pfad_));
  Anwendung().Programmordner = PfadAusUtf8(pfad_);
  Anwendung().Veranstaltung = {};
}

// Once the delegated constructor is done, the destructor runs even if writing the files throws, so
// the folder still goes.
Testordner::Testordner(const Musterveranstaltung& v) : Testordner() {
  SchreibeVeranstaltungsdateien(pfad_, v);
  Anwendung().Veranstaltung = AlsDatensatz(v);
}

Testordner::~Testordner() {
  std::error_code egal;
  // Restores the owner's rights on the folder itself, not below it, since removal needs them; the
  // error code keeps the destructor from throwing.
  fs::permissions(PfadAusUtf8(pfad_), fs::perms::owner_all, fs::perm_options::add, egal);
  fs::remove_all(PfadAusUtf8(pfad_), egal);
}

std::string Testordner::Datei(const std::string& name) const {
  // On Windows "Meet/Wk.DSV8" gets backslashes throughout; an absolute name would replace the
  // folder.
  return PfadAlsUtf8((PfadAusUtf8(pfad_) / PfadAusUtf8(name)).make_preferred());
}

std::string Inhalt(const std::string& pfad) { return LiesGanzeDatei(pfad); }
