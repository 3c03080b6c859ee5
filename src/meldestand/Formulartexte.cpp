/*
 * Puts the counts and fees of a loaded meet into words for the entry form, the summary and the
 * payment details. The sums arrive ready in a Meldezahlen; the functions here format them and
 * choose the rows and lines that apply. One table holds the texts in three languages as UTF-8.
 * Angaben and Versicherungstexte convert them to Windows-1252, while Zahlungszeilen stays in UTF-8
 * and converts the club name instead.
 */
#include "meldestand/Formulartexte.h"

#include <algorithm>

#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace meldestand {

namespace {

const struct {
  Dreisprachig Meldedatei{"Die Meldedatei wird erstellt für", "The Entering-File will be created for",
                          "le fichier des inscriptions est aménaget pour"};
  // The leading blank belongs to the text: Angaben sets the caption directly behind the number.
  Dreisprachig Einzelmeldungen{" Einzelmeldungen", " individual entries", " inscriptions particulaires"};
  Dreisprachig Staffelmeldungen{" Staffelmeldungen", " relay-entries", " inscriptions des relais"};
  Dreisprachig Mannschaftmeldegeld{"zzgl. Mannschaftmeldegeld", "plus team entry fee", "plus droits d'équipe"};
  Dreisprachig Meldegeld{"Meldegeld:   ", "Entering-Fee:   ", "Droits d'annonces:   "};
  // Zahlungszeilen has MitWerten put the trimmed amount in place of %1.
  Dreisprachig Zahlbetrag{"Meldegeld: %1 Euro", "Entry fee: %1 Euro", "Droits d'inscription : %1 Euro"};
  Dreisprachig Ueberweisung{" – bitte überweisen an", " – please transfer to", " – virement à"};
  Dreisprachig Verwendungszweck{"Verwendungszweck: ", "Reference: ", "Motif : "};
  Dreisprachig Lastschrift{"Der Veranstalter zieht es per Lastschrift ein.", "The organizer collects it by direct debit.",
                           "L'organisateur le prélève."};
  Dreisprachig Zugestimmt{"Der Verein hat der Lastschrift zugestimmt (J).", "The club has allowed the direct debit (J).",
                          "Le club a autorisé le prélèvement (J)."};
  Dreisprachig NichtZugestimmt{"Der Verein hat der Lastschrift nicht zugestimmt (N).",
                               "The club has not allowed the direct debit (N).",
                               "Le club n'a pas autorisé le prélèvement (N)."};
  std::array<Dreisprachig, 5> Versicherungen{{
      {"Versicherung gemäß deutscher Wettkampf-Bestimmungen :", "Declaration according to german competition-rules :",
       "Déclaration conforme aux règles des competitions allemandes :"},
      {"Alle gemeldeten Aktiven und Mannschaften", "All entered competitors and teams",
       "Les participants et équipes inscrits"},
      {" können ihre Sportgesundheit durch ein gültiges ( < 1 Jahr ) ärztliches Attest nachweisen.",
       " are able to prove their sports health status with a valid ( < 1 year ) doctors certificate.",
       " doivent prouver leur état de santé sportive par un certificat médical valable ( < 1 an )."},
      {" besitzen Startrecht für den meldenden Verein bzw. die meldende Startgemeinschaft.",
       " are allowed to represent their entering club or club-associaton.",
       " ont le droit de départ pour l'association / la collectivité de départ qui fait l'inscription."},
      {" haben die Lizenzbestimmungen ihres Verbandes erfüllt.",
       " do have the license requirements of their association",
       " ont rempli les règlements de licence de leur fédération."},
  }};
} Texte;

// The IBAN in groups of four, as it is printed.
std::string InGruppen(const std::string& iban) {
  std::string gruppen;
  for (char c : iban) {
    if (c == ' ') continue;
    // Each full group and its blank take five characters, so a group is full at lengths 4, 9, 14
    // and so on: "DE0012345" becomes "DE00 1234 5". Blanks in the input are dropped first, so an
    // IBAN already in groups comes out unchanged.
    if (!gruppen.empty() && gruppen.size() % 5 == 4) gruppen += ' ';
    gruppen += c;
  }
  return gruppen;
}

}  // namespace

std::string Betragstext(const Real48& betrag, Sprache sprache) {
  std::string text = Gekuerzt(MitZweiDezimalen(betrag, 10), 16);
  // Only the point of the finished text is exchanged, so the padding of the field stays; a caller
  // that sets the amount into a sentence trims it, as Zahlungszeilen does.
  if (sprache == Sprache::Deutsch || sprache == Sprache::Franzoesisch) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string Formularbetrag(const Real48& betrag) { return MitZweiDezimalen(betrag, 10) + " Euro"; }

std::vector<Gebuehrenzeile> Gebuehrenzeilen(const Meldezahlen& z) {
  // The captions are literals because Gebuehrenzeile keeps bare pointers: a pointer into a
  // converted temporary string would dangle. They are plain ASCII, so they read the same in
  // Windows-1252 without conversion.
  std::vector<Gebuehrenzeile> posten{
      {std::to_string(z.AnzahlEinzelstarts), "Einzelmeldungen", "individual entries / inscriptions individuelles",
       z.MeldegeldEinzel},
      {std::to_string(z.AnzahlStaffelstarts), "Staffelmeldungen", "relay-entries / inscriptions de relais",
       z.MeldegeldStaffel},
      {"1", "Pauschale", "flat-rate / somme forfaitaire", z.Pauschale()}};
  // The row depends on whether the meet charges the fee, not on the count: with no swimmer entered
  // it still appears, with 0 and an amount of zero.
  if (z.Teilnehmer)
    posten.push_back({std::to_string(z.Teilnehmer->Anzahl), "Teilnehmermeldegeld",
                      "fee per swimmer / droit par participant", z.Teilnehmer->Meldegeld});
  if (z.Abschnitte)
    posten.push_back({std::to_string(z.Abschnitte->Anzahl), "Abschnittspauschale",
                      "fee per section / forfait par partie", z.Abschnitte->Meldegeld});
  return posten;
}

std::vector<std::string> Mannschaftshinweis(const Meldezahlen& z) {
  if (!z.Mannschaftmeldegeld) return {};
  // Trimmed because Formularbetrag pads the number to its field, which would leave a gap in the
  // sentence.
  return {"Mannschaftmeldegeld: " + Trimme(Formularbetrag(*z.Mannschaftmeldegeld)) + " je Mannschaft",
          Win1252("team entry fee per team / droits d'inscription par équipe"),
          "nicht enthalten / not included / non compris"};
}

std::array<std::string, 6> Angaben(const Meldezahlen& z, Sprache sprache) {
  // Checked before any text is looked up; the empty braces still give an array of six empty
  // strings.
  if (!BekannteSprache(sprache)) return {};
  const auto text = [sprache](const Dreisprachig& t) { return Win1252(t.In(sprache)); };
  // The positions are fixed: the second line is a spacer, and the fifth stays empty without a team
  // fee, so the total is the sixth line either way.
  return {text(Texte.Meldedatei),
          "",
          std::to_string(z.AnzahlEinzelstarts) + text(Texte.Einzelmeldungen),
          std::to_string(z.AnzahlStaffelstarts) + text(Texte.Staffelmeldungen),
          z.Mannschaftmeldegeld ? text(Texte.Mannschaftmeldegeld) : "",
          text(Texte.Meldegeld) + Betragstext(z.MeldegeldGesamt, sprache) + " Euro"};
}

std::array<std::string, 5> Versicherungstexte(Sprache sprache) {
  std::array<std::string, 5> texte;
  // Entry i belongs to the label numbered i + 1, so the order in the table decides which label
  // shows which declaration.
  for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = Win1252(Texte.Versicherungen[i].In(sprache));
  return texte;
}

std::vector<std::string> Zahlungszeilen(const Meldestand& stand) {
  if (!stand.Regeln) return {};
  const regeln::Regeln& r = *stand.Regeln;
  const auto t = [&](const Dreisprachig& text) { return std::string(text.In(stand.Sprache)); };
  const Meldezahlen zahlen = ZaehleMeldungen(stand);
  const std::string gesamt = MitWerten(t(Texte.Zahlbetrag), {Trimme(Betragstext(zahlen.MeldegeldGesamt, stand.Sprache))});
  std::vector<std::string> zeilen;
  // Direct debit goes before the account: a meet that has both shows only the debit lines and the
  // club's consent or refusal.
  if (r.Lastschrift) {
    zeilen = {gesamt, t(Texte.Lastschrift), t(stand.Lastschrift ? Texte.Zugestimmt : Texte.NichtZugestimmt)};
  } else if (r.Konto) {
    const dsv7::Bankverbindung& k = *r.Konto;
    zeilen = {gesamt + t(Texte.Ueberweisung), k.Kontoinhaber, "IBAN " + InGruppen(k.IBAN),
              k.Bank + (k.Bank.empty() || k.BIC.empty() ? "" : ", ") + (k.BIC.empty() ? "" : "BIC " + k.BIC),
              t(Texte.Verwendungszweck) + Utf8(Trimme(stand.Verein.Vereinsname)) + ", " + r.Bezeichnung};
  } else {
    zeilen = {gesamt};
  }
  // Each branch above has put the total first, so position 1 exists and the team fee note stands
  // directly below the total that leaves it out.
  if (zahlen.Mannschaftmeldegeld) zeilen.insert(zeilen.begin() + 1, t(Texte.Mannschaftmeldegeld));
  std::erase(zeilen, "");
  return zeilen;
}

}  // namespace meldestand
