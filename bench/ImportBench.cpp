// The import of a large definition list as dsv7-import runs it: a list of 1 MB and one of
// 10 MB (format 8, 20 sections, thousands of events with many ratings), each round in a
// process of its own, so that its peak memory is its own. Prints one line per size:
//   step=import bytes=<n> median_ms=<x> max_ms=<y> peak_rss_mb=<m> base_rss_mb=<b>
// peak_rss_mb is the largest resident memory of a round's process, base_rss_mb that of a
// process that imports nothing.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "Definitionslisten.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "dsv7/Meldeordner.h"

namespace fs = std::filesystem;

namespace {

constexpr int Runden = 7;

struct Runde {
  double ms = 0;
  long rssKb = 0;
};

// Runs the step in a child process: its time (measured there) and its peak memory.
template <class Schritt>
Runde ImKind(Schritt schritt) {
  int rohr[2];
  if (::pipe(rohr) != 0) throw std::runtime_error("pipe");
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    const auto anfang = std::chrono::steady_clock::now();
    schritt();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    const bool geschrieben = ::write(rohr[1], &ms, sizeof ms) == sizeof ms;
    _exit(geschrieben ? 0 : 1);
  }
  ::close(rohr[1]);
  Runde r;
  const bool gelesen = ::read(rohr[0], &r.ms, sizeof r.ms) == sizeof r.ms;
  ::close(rohr[0]);
  int status = 0;
  struct rusage verbrauch {};
  ::wait4(kind, &status, 0, &verbrauch);
  if (!gelesen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("Runde gescheitert");
  r.rssKb = verbrauch.ru_maxrss;
  return r;
}

void Miss(std::size_t bytes) {
  Testordner ordner;
  const std::string liste = ordner.Datei("gross.DSV8");
  basis::ErsetzeDatei(liste, GrosseDefinitionsliste(bytes));
  const long basis = ImKind([] {}).rssKb;
  std::vector<double> ms;
  long spitze = 0;
  for (int runde = 0; runde < Runden; ++runde) {
    const std::string ziel = ordner.Datei("Meet" + std::to_string(runde));
    const Runde r = ImKind([&] {
      try {
        dsv7::LegeMeldeordnerAn(liste, ziel, 'D', {});
      } catch (const std::exception& e) {
        std::fprintf(stderr, "import-bench: %s\n", e.what());
        _exit(1);
      }
    });
    ms.push_back(r.ms);
    spitze = std::max(spitze, r.rssKb);
    fs::remove_all(ziel);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("step=import bytes=%zu median_ms=%.0f max_ms=%.0f peak_rss_mb=%.1f base_rss_mb=%.1f\n",
              static_cast<std::size_t>(fs::file_size(liste)), ms[ms.size() / 2], ms.back(), spitze / 1024.0,
              basis / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (const int ende = OhneArgumente(argc, argv, "Aufruf: import-bench (ohne Argumente)\n"); ende >= 0) return ende;
  try {
    for (std::size_t bytes : {std::size_t{1} << 20, std::size_t{10} << 20}) Miss(bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "import-bench: %s\n", e.what());
    return 1;
  }
}
