#pragma once
// Result lists of formats 7 and 8 as the standard describes them, built from a few lines
// of description: the whole meet's (Wettkampfergebnisliste: PNERGEBNIS) or one club's
// (Vereinsergebnisliste: PERSON and PERSONENERGEBNIS). Each swim is listed under every
// rating named in it.

#include <string>
#include <vector>

struct Musterdisziplin {
  int Nummer = 1;
  char Art = 'E';
  int Abschnitt = 1;
  int Starter = 1;
  int Strecke = 100;
  char Technik = 'F';
  std::string Ausuebung = "GL";
  char Geschlecht = 'W';
};

struct Musterergebnis {
  std::string Name = "Müller, Anna";
  std::string DsvId = "123456";  // "0": none
  char Geschlecht = 'W';
  int Jahrgang = 2010;
  int Wettkampf = 1;
  char Art = 'E';
  std::string Zeit = "00:01:05,30";
  std::string Grund;              // DS, NA, AB, AU, ZU
  std::vector<int> Wertungen{1};  // each lists the swim once
  std::string Verein = "SV Hansa Adorf";
  int Vereinsnummer = 1234;
};

struct Musterergebnisliste {
  bool Vereinsliste = false;  // Vereinsergebnisliste: the results of the first club alone
  int Version = 8;
  std::string Bezeichnung = "Frühjahrsschwimmfest", Ort = "Leipzig", Bahn = "50";
  std::vector<std::string> Abschnittsdaten{"12.03.2026"};  // section 1, 2 ...
  std::vector<Musterdisziplin> Wettkaempfe{{}};
  std::vector<Musterergebnis> Ergebnisse{{}};
};

std::string Ergebnislistentext(const Musterergebnisliste& liste);

// A list of the whole meet with n results of the club 1234, of n / 10 swimmers in ten
// events (for the import's figures).
Musterergebnisliste GrosseErgebnisliste(int n);
