/*
 * Turns a description into list text in several passes: head, sections and events come first, then
 * the ratings and clubs found in the results, then the swims with their split times. Maps remember
 * what has been written, so a line that several results share appears at its first use alone. The
 * two list kinds share these passes and differ in the format name, the club lines and the swim
 * lines. GrosseErgebnisliste merely fills a description, which Ergebnislistentext can then render.
 */
#include "Ergebnislisten.h"

#include <cstdio>
#include <map>

namespace {

// Every attribute is closed by a semicolon, the last and the empty ones too, so an empty attribute
// still holds its place in the line.
std::string Zeile(const std::string& element, const std::vector<std::string>& attribute) {
  std::string z = element + ":";
  for (const std::string& a : attribute) z += a + ";";
  return z + "\r\n";
}

std::string Z(int zahl) { return std::to_string(zahl); }
// Without this overload a char would widen to int, and 'W' would come out as 87.
std::string Z(char zeichen) { return std::string(1, zeichen); }

}  // namespace

std::string Ergebnislistentext(const Musterergebnisliste& l) {
  std::string text = "(* built from the standard's description *)\r\n";
  text += Zeile("FORMAT", {l.Vereinsliste ? "Vereinsergebnisliste" : "Wettkampfergebnisliste", Z(l.Version)});
  text += Zeile("ERZEUGER", {"Testbau", "1.0", "test@example.org"});
  text += Zeile("VERANSTALTUNG", {l.Bezeichnung, l.Ort, l.Bahn, "AUTOMATISCH"});
  text += Zeile("VERANSTALTER", {"Schwimmverband"});
  text += Zeile("AUSRICHTER", {"SC Ausrichter", "Biene, Petra", "", "", "", "GER", "", "", "petra@example.org"});
  for (std::size_t i = 0; i < l.Abschnittsdaten.size(); ++i)
    text += Zeile("ABSCHNITT", {Z(static_cast<int>(i + 1)), l.Abschnittsdaten[i], "10:00", ""});
  for (const Musterdisziplin& w : l.Wettkaempfe)
    text += Zeile("WETTKAMPF", {Z(w.Nummer), Z(w.Art), Z(w.Abschnitt), w.Starter > 1 ? Z(w.Starter) : "", Z(w.Strecke),
                                Z(w.Technik), w.Ausuebung, Z(w.Geschlecht), "SW", "", ""});
  // Keyed by the rating's number alone: a number used in several events gets one line, with the
  // event of its first result.
  std::map<int, bool> wertungen;
  for (const Musterergebnis& e : l.Ergebnisse)
    for (int id : e.Wertungen)
      if (!wertungen[id]) {
        wertungen[id] = true;
        text += Zeile("WERTUNG", {Z(e.Wettkampf), Z(e.Art), Z(id), "JG", "0", "9999", "", "OFFENE WERTUNG " + Z(id)});
      }
  std::map<std::string, int> vereine;
  // emplace has already added the club when size() is tested, so a size of 1 means the first club,
  // the only one a club list names.
  for (const Musterergebnis& e : l.Ergebnisse)
    if (vereine.emplace(e.Verein + Z(e.Vereinsnummer), e.Vereinsnummer).second && !(l.Vereinsliste && vereine.size() > 1))
      text += Zeile("VEREIN", {e.Verein, Z(e.Vereinsnummer), "17", "GER"});
  std::map<std::string, int> kennung;  // a swimmer's ID within the meet
  for (const Musterergebnis& e : l.Ergebnisse) {
    // The size is taken before the insertion, so new swimmers get 4711, 4712 and so on; a name and
    // year already known keep their number.
    const auto [platz, neu] = kennung.emplace(e.Name + Z(e.Jahrgang), 4711 + static_cast<int>(kennung.size()));
    if (l.Vereinsliste && neu)
      text += Zeile("PERSON", {e.Name, e.DsvId, Z(platz->second), Z(e.Geschlecht), Z(e.Jahrgang), "", "GER", "", ""});
    for (int id : e.Wertungen) {
      const std::string platzziffer = e.Grund.empty() ? "1" : "0";
      if (l.Vereinsliste)
        text += Zeile("PERSONENERGEBNIS", {Z(platz->second), Z(e.Wettkampf), Z(e.Art), Z(id), platzziffer, e.Zeit, e.Grund, "", ""});
      else
        text += Zeile("PNERGEBNIS", {Z(e.Wettkampf), Z(e.Art), Z(id), platzziffer, e.Grund, e.Name, e.DsvId, Z(platz->second),
                                     Z(e.Geschlecht), Z(e.Jahrgang), "", e.Verein, Z(e.Vereinsnummer), e.Zeit, "", "", "GER", "", ""});
    }
    // Outside the rating loop: a swim listed under three ratings still has one split time line.
    text += Zeile("PNZWISCHENZEIT", {Z(platz->second), Z(e.Wettkampf), Z(e.Art), "50", "00:00:31,00"});
  }
  return text + "DATEIENDE\r\n";
}

Musterergebnisliste GrosseErgebnisliste(int n) {
  Musterergebnisliste l;
  // A new description holds one sample event and one sample result, which must go before the
  // generated ones are added.
  l.Wettkaempfe.clear();
  for (int w = 1; w <= 10; ++w) l.Wettkaempfe.push_back({.Nummer = w, .Strecke = 50 * w, .Technik = "FRBSL"[w % 5]});
  l.Ergebnisse.clear();
  // Result 123 is swimmer 12 in event 4 with the time 00:04:12,23.
  for (int i = 0; i < n; ++i) {
    const int schwimmer = i / 10;
    char zeit[16];
    std::snprintf(zeit, sizeof zeit, "00:%02d:%02d,%02d", 1 + i % 10, schwimmer % 60, i % 100);
    Musterergebnis e;
    e.Name = "Name" + Z(schwimmer) + ", Vorname" + Z(schwimmer);
    e.DsvId = Z(100000 + schwimmer);
    e.Jahrgang = 2000 + schwimmer % 15;
    e.Wettkampf = 1 + i % 10;
    e.Zeit = zeit;
    l.Ergebnisse.push_back(e);
  }
  return l;
}
