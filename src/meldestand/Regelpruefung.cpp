/*
 * Compares the loaded entries and the given moment with the meet's rules and words the outcome.
 * VerfehltePflichtzeiten and VerpassterMeldeschluss establish the facts; Transferfragen makes
 * questions of them and Regelwarnungen single lines, so both report the same findings. Nothing
 * here changes the Meldestand or stops a transfer: the caller has to act on what is returned. The
 * table's texts are UTF-8 and are converted before they are joined with names, which are already
 * Windows-1252.
 */
#include "meldestand/Regelpruefung.h"

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "entries/Namenliste.h"
#include "entries/Pflichtzeiten.h"
#include "regeln/Meldefrist.h"
#include "regeln/Pflichtzeit.h"

using namespace basis;

namespace meldestand {

namespace {

const struct {
  Dreisprachig Wettkampf{"Wk ", "event ", "épreuve "};
  Dreisprachig OhneMeldezeit{"ohne Meldezeit", "no entry time", "sans temps d'inscription"};
  Dreisprachig Verspaetet{"Der Veranstalter kann verspätete Meldungen ablehnen oder ein höheres Meldegeld verlangen.",
                          "The organizer may refuse late entries or charge a higher fee for them.",
                          "L'organisateur peut refuser les inscriptions tardives ou demander des droits plus élevés."};
  Dreisprachig Verfehlt{"Diese Meldungen erreichen ihre Pflichtzeit nicht:",
                        "These entries do not reach their qualifying time:",
                        "Ces inscriptions n'atteignent pas leur temps de qualification :"};
  Dreisprachig Weitere{"... und %1 weitere", "... and %1 more", "... et %1 autres"};
  Dreisprachig Trotzdem{"Trotzdem übertragen ?", "Transfer anyway ?", "Transférer quand même ?"};
  Dreisprachig Warnung{"Pflichtzeit nicht erreicht: ", "qualifying time not met: ", "temps de qualification non atteint : "};
} Texte;

// The message lists this many entries and counts the rest.
constexpr std::size_t GezeigteStarts = 50;

std::string W(const Dreisprachig& text, Sprache sprache) { return Win1252(text.In(sprache)); }

// These overloads, with the two of PflichtzeitVon, carry all that differs between swimmers and
// relays, so that Sammle can be written once for both.
std::string NameVon(const entries::EinzelDatensatz& s, Sprache) { return Trimme(entries::NamensteileVon(s).text); }
std::string NameVon(const entries::StaffelDatensatz& s, Sprache sprache) {
  return Trimme(entries::NamensteileVon(s, sprache).text);
}
// A swimmer's time is looked up by year of birth and sex, a relay's by age class and sex.
std::optional<long> PflichtzeitVon(const entries::Pflichtzeiten& p, int wkNum, const entries::EinzelDatensatz& s) {
  return p.Einzel(wkNum, s.Jahrgang, s.Geschlecht);
}
std::optional<long> PflichtzeitVon(const entries::Pflichtzeiten& p, int wkNum, const entries::StaffelDatensatz& s) {
  return p.Staffel(wkNum, s.Altersklasse, s.Geschlecht);
}

template <class Satz>
void Sammle(const std::vector<Satz>& saetze, const Meldestand& stand, const entries::Pflichtzeiten& pflichtzeiten,
            std::vector<VerfehltePflichtzeit>& verfehlt) {
  for (const Satz& satz : saetze)
    for (const entries::Meldung& slot : satz.Meldungen) {
      if (!HaeltStart(slot)) continue;
      const std::optional<long> pflicht = PflichtzeitVon(pflichtzeiten, slot.WkNum, satz);
      // The meet's setting decides how the stored time is read, so both sides of the comparison
      // are in hundredths.
      const long zeit = Hundertstel(slot.Meldezeit, stand.Veranstaltung.ZeitMitStunden);
      // An event without a qualifying time for this swimmer or relay gives no value and cannot be
      // missed.
      if (pflicht && regeln::Verfehlt(zeit, *pflicht))
        verfehlt.push_back({NameVon(satz, stand.Sprache), Trimme(stand.Wettkampf(slot).WkNr), zeit, *pflicht});
    }
}

// A list of entries runs longer than the 255 characters of a message: it is shown whole,
// so that the question after it is not cut off.
basis::Hinweis Frage(const std::string& text, Sprache sprache, bool liste) {
  // The text passed in must already be Windows-1252; only the closing question is converted here.
  return {.Text = text + "\n\n" + W(Texte.Trotzdem, sprache),
          .Schalter = {SchalterartJa, SchalterartNein},
          .Vorgabe = 1,
          .Symbol = Hinweissymbol::Frage,
          .Sprache = sprache,
          .Ungekuerzt = liste};
}

}  // namespace

std::vector<VerfehltePflichtzeit> VerfehltePflichtzeiten(const Meldestand& stand) {
  // Both are dereferenced in the next step. Without either of them there is nothing to compare,
  // and the list stays empty.
  if (!stand.Definition || !stand.Regeln) return {};
  const entries::Pflichtzeiten pflichtzeiten(*stand.Definition, *stand.Regeln);
  std::vector<VerfehltePflichtzeit> verfehlt;
  Sammle(stand.Einzel, stand, pflichtzeiten, verfehlt);
  Sammle(stand.Staffeln, stand, pflichtzeiten, verfehlt);
  return verfehlt;
}

std::string Pflichtzeitzeile(const VerfehltePflichtzeit& v, Sprache sprache) {
  // Zero stands for no entry time and is put into words instead of being shown as a time.
  // Otherwise 7000 hundredths read 1:10,00 and 6500 read 1:05,00.
  const std::string zeit = v.Meldezeit > 0 ? Zeittext(v.Meldezeit) : W(Texte.OhneMeldezeit, sprache);
  return v.Name + ", " + W(Texte.Wettkampf, sprache) + v.WkNr + ": " + zeit + " (" +
         Win1252(regeln::Pflichtzeittext(v.Pflichtzeit, false, sprache)) + ")";
}

std::optional<regeln::Zeitpunkt> VerpassterMeldeschluss(const Meldestand& stand, regeln::Zeitpunkt jetzt) {
  if (!stand.Regeln || !stand.Regeln->Meldeschluss) return std::nullopt;
  const regeln::Zeitpunkt schluss = *stand.Regeln->Meldeschluss;
  // A deadline still ahead gives no value, just like a meet without one, so callers need a single
  // test.
  if (regeln::LageDerFrist(schluss, jetzt) != regeln::Fristlage::Vorbei) return std::nullopt;
  return schluss;
}

std::vector<basis::Hinweis> Transferfragen(const Meldestand& stand, regeln::Zeitpunkt jetzt) {
  const Sprache s = stand.Sprache;
  std::vector<basis::Hinweis> fragen;
  if (const auto schluss = VerpassterMeldeschluss(stand, jetzt))
    fragen.push_back(Frage(Win1252(regeln::Fristvermerk(*schluss, s)) + "\n" + W(Texte.Verspaetet, s), s, false));
  const std::vector<VerfehltePflichtzeit> verfehlt = VerfehltePflichtzeiten(stand);
  // Returns what has been gathered so far, so a question about the deadline survives when no
  // qualifying time is missed.
  if (verfehlt.empty()) return fragen;
  std::string liste = W(Texte.Verfehlt, s) + "\n";
  for (std::size_t i = 0; i < verfehlt.size() && i < GezeigteStarts; ++i) liste += "\n" + Pflichtzeitzeile(verfehlt[i], s);
  // With 53 missed times the loop lists 50 and this line counts the other 3; with exactly 50 it is
  // left out.
  if (verfehlt.size() > GezeigteStarts) liste += "\n" + MitWerten(W(Texte.Weitere, s), {std::to_string(verfehlt.size() - GezeigteStarts)});
  fragen.push_back(Frage(liste, s, true));
  return fragen;
}

std::vector<std::string> Regelwarnungen(const Meldestand& stand, regeln::Zeitpunkt jetzt) {
  std::vector<std::string> warnungen;
  if (const auto schluss = VerpassterMeldeschluss(stand, jetzt)) warnungen.push_back(Win1252(regeln::Fristvermerk(*schluss, stand.Sprache)));
  // Unlike the question, the warnings have no upper limit: each missed time gets a line of its
  // own, after the one about the deadline.
  for (const VerfehltePflichtzeit& v : VerfehltePflichtzeiten(stand))
    warnungen.push_back(W(Texte.Warnung, stand.Sprache) + Pflichtzeitzeile(v, stand.Sprache));
  return warnungen;
}

}  // namespace meldestand
