/*
 * Builds the whole entry file as one string in memory and returns it. Meldedatei fixes the order
 * of the blocks: header, sections, events, club, officials, swimmers, teams, closing line. The
 * helpers append to the same Meldetext, where Teil leaves the line open and Zeile ends it, so a
 * helper must finish with Zeile before the next one starts. One Starts object, bound to the same
 * Meldestand, adds the starts line after each swimmer and each team.
 */
#include "meldedatei/Meldedatei.h"

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "club/Verbaende.h"

using namespace basis;
using namespace meldestand;

namespace meldedatei {

namespace {

constexpr std::size_t Stuecklaenge = 255;

// The file as it grows; written in one go at the end. Only the writer's own CR LF ends a
// line: a control character inside a text becomes a blank.
class Meldetext {
 public:
  void Teil(const std::string& text) { inhalt_ += OhneSteuerzeichen(text); }
  void Zeile(const std::string& text = "") { inhalt_ += OhneSteuerzeichen(text) + "\r\n"; }
  // Moves the text out instead of copying it, so it can be called only on an object being given
  // up, as in std::move(t).Inhalt().
  std::string Inhalt() && { return std::move(inhalt_); }

 private:
  std::string inhalt_;
};

std::string Zahl(long wert) { return std::to_string(wert); }

// Writes a line whenever the section number differs from that of the event before, with the date
// of the event where the change occurs. Sections 1, 1, 2 give two lines; a section is listed once
// only if its events stand together. Counting starts from 0, so leading events with section 0 give
// no line.
void Abschnitte(Meldetext& t, const meet::Wettkampfliste& wk) {
  int bisher = 0;
  for (std::size_t n = 1; n < wk.Anzahl(); ++n) {
    const auto& w = wk.Saetze()[n];
    if (w.Abschnitt == bisher) continue;
    bisher = w.Abschnitt;
    t.Zeile("ABSCHNITT: " + LinksAuffuellen(Zahl(w.Abschnitt), 2) + "; " + w.Datum + "; 00:00;");
  }
}

// The sex word that closes the comment; an unknown kind just closes it.
std::string Geschlechtswort(char art) {
  switch (GrossBuchstabe1252(art)) {
    case 'M': return Win1252("männlich *)");
    case 'W': return "weiblich *)";
    case 'X': return "mixed *)";
    default: return "*)";
  }
}

void Wettkaempfe(Meldetext& t, const meet::Wettkampfliste& wk) {
  for (std::size_t n = 1; n < wk.Anzahl(); ++n) {
    const auto& w = wk.Saetze()[n];
    // Blocked events are left out here, though Abschnitte still takes them into account.
    if (w.Gesperrt) continue;
    t.Teil("WETTKAMPF: " + LinksAuffuellen(Trimme(w.WkNr), 4) + "; ");
    t.Teil(Zahl(w.Abschnitt) + "; ");
    // For "100 m Brust" the text is "100 B " with its closing blank, filled on the left to 10
    // characters, and the kind follows directly. Relay kinds m, w, x are written as capitals, like
    // the individual ones.
    t.Teil(LinksAuffuellen(meet::StreckeAusTitel(w.BezeichnungD) + " " + meet::LageAusTitel(w.BezeichnungD) + " ", 10) + GrossBuchstabe1252(w.WkArt) +
           "; (* " + Trimme(w.BezeichnungD) + ", ");
    t.Zeile(Geschlechtswort(w.WkArt));
  }
}

std::string Landesverband(const std::string& verband) {
  const club::Zugehoerigkeit z = club::ZugehoerigkeitAus(verband).value();  // checked on loading
  return z.Landesverband ? "LSV: " + Zahl(z.Nummer) + "; NATION: GER;" : "LSV: 00; NATION: " + verband + ";";
}

void VereinsZeilen(Meldetext& t, const club::VereinsDatensatz& v) {
  t.Teil("VEREIN: " + Trimme(v.Vereinsname) + "; " + "VNKENNZAHL: " + Trimme(v.ID) + "; ");
  t.Zeile(Landesverband(v.Verband));
  const std::string kontakt = "ANSPRECHPARTNER: " + Trimme(v.Partner) + "; " + Trimme(v.Strasse) + "; " + Trimme(v.PLZ) +
                              "; " + Trimme(v.Ort) + "; " + Trimme(v.Land) + "; " + Trimme(v.Telefon) + ";" +
                              Trimme(v.Fax) + "; " + Trimme(v.eMail) + ";";
  // The limit covers the whole line including its label; the CR LF comes on top, since Zeile adds
  // it after the cut.
  t.Zeile(Gekuerzt(kontakt, Stuecklaenge));
}

void KampfrichterZeilen(Meldetext& t, const std::vector<officials::KampfrichterDatensatz>& kampfrichter) {
  for (const officials::KampfrichterDatensatz& k : kampfrichter) {
    // Filling and then cutting to the same 30 makes the name field exactly that wide, for short
    // and long names alike.
    t.Teil("KARIMELDUNG: " + Gekuerzt(RechtsAuffuellen(Trimme(k.Name), 30), 30) + "; " + Zahl(k.Gruppe) +
           "; ABSCHNITTE:");
    // The index is the section number itself, so place 0 is not used. An int counter is needed: an
    // 8-bit one could not pass 255 and the loop would not end.
    for (int i = 1; i <= 255; ++i)
      if (k.Einsaetze[i] != 0) t.Teil(" " + Zahl(i) + ";");
    t.Zeile();
  }
}

// The club IDs "9999" and "0000" override whatever the swimmer has, and an empty number becomes
// "000000". Padding comes last, because it would hide an empty number from the test; "000000" ends
// up with nine blanks before it.
std::string Passnummer(const std::string& wkPass, const std::string& vereinsId) {
  std::string pass = Gekuerzt(Trimme(wkPass), 25);
  if (vereinsId == "9999") pass = "999999";
  if (vereinsId == "0000") pass = "000000";
  pass = Trimme(pass);
  if (pass.empty()) pass = "000000";
  return LinksAuffuellen(pass, 15);
}

// Keeps only a reference, so the Meldestand must outlive this object.
class Starts {
 public:
  explicit Starts(const Meldestand& stand) : stand_(stand) {}

  void Schreibe(Meldetext& t, const entries::Meldungsliste& meldungen) const {
    t.Teil("STARTS:");
    for (const entries::Meldung& m : meldungen)
      if (HaeltStart(m)) t.Teil(Wettkampfnummer(m) + "; " + Zeit(m.Meldezeit) + ";");
    // The line is ended even when no start was held, so every swimmer and team has its STARTS
    // line.
    t.Zeile();
  }

 private:
  std::string Wettkampfnummer(const entries::Meldung& m) const { return LinksAuffuellen(Gekuerzt(stand_.Wettkampf(m).WkNr, 10), 4); }
  std::string Zeit(const std::string& gespeichert) const {
    const bool mitStunden = stand_.Veranstaltung.ZeitMitStunden;
    std::string text = ZeitEntpacken(gespeichert, mitStunden);
    // In the hour form the third character gives way to 'h'; the length test protects texts too
    // short to have one.
    if (mitStunden && text.size() >= 3) text[2] = 'h';
    return text;
  }
  const Meldestand& stand_;
};

void Einzelmeldungen(Meldetext& t, const Starts& starts, const Meldestand& stand) {
  for (const entries::EinzelDatensatz& e : stand.Einzel) {
    t.Zeile("PNMELDUNG: " + RechtsAuffuellen(Trimme(e.Familienname) + ", " + Trimme(e.Vorname), 40) + ";" +
            Passnummer(e.WkPass, stand.Verein.ID) + "; " + e.Geschlecht + "; " + e.Jahrgang + "; ;");
    starts.Schreibe(t, e.Meldungen);
  }
}

char Mannschaftsziffer(std::uint8_t staffelNummer) {
  // Only the first digit counts: 3 gives '3', 12 gives '1', and 0 falls back to '1'.
  const char erste = Zahl(staffelNummer)[0];
  return erste >= '1' && erste <= '9' ? erste : '1';
}

void Staffelmeldungen(Meldetext& t, const Starts& starts, const Meldestand& stand) {
  for (const entries::StaffelDatensatz& s : stand.Staffeln) {
    t.Zeile(std::string("STMELDUNG: ") + Mannschaftsziffer(s.StaffelNummer) + "; " + Trimme(s.Altersklasse) + ";");
    starts.Schreibe(t, s.Meldungen);
  }
}

}  // namespace

std::string Meldedatei(const Meldestand& stand) {
  Meldetext t;
  t.Zeile("VEREINSMELDELISTE:");
  t.Zeile("FORMAT: 5;");
  t.Zeile("VERANSTALTUNG: " + stand.Veranstaltung.Bezeichnung + "; " + stand.Veranstaltung.Veranstaltungsort + ";");
  Abschnitte(t, stand.Wettkaempfe);
  Wettkaempfe(t, stand.Wettkaempfe);
  VereinsZeilen(t, stand.Verein);
  KampfrichterZeilen(t, stand.Kampfrichter);
  const Starts starts(stand);
  Einzelmeldungen(t, starts, stand);
  Staffelmeldungen(t, starts, stand);
  t.Zeile("DATEIENDE");
  return std::move(t).Inhalt();
}

}  // namespace meldedatei
