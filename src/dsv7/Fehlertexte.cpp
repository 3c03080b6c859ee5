#include "dsv7/Fehlertexte.h"

#include <map>

namespace dsv7 {

namespace {

struct Dreisprachig {
  const char *Deutsch, *Englisch, *Franzoesisch;
};

const std::map<Textart, Dreisprachig>& Tabelle() {
  static const std::map<Textart, Dreisprachig> tabelle{
      {Textart::KeinUtf8,
       {"Der Text ist kein gültiges UTF-8; Listen im Format 7 sind in UTF-8 geschrieben.",
        "the text is not valid UTF-8; format 7 lists are written in UTF-8.",
        "le texte n'est pas de l'UTF-8 valide ; les listes au format 7 sont écrites en UTF-8."}},
      {Textart::KommentarOffen,
       {"Ein Kommentar (* wird in der Zeile nicht mit *) geschlossen.",
        "a comment (* is not closed by *) on its line.",
        "un commentaire (* n'est pas fermé par *) sur sa ligne."}},
      {Textart::KeinElement,
       {"Die Zeile beginnt nicht mit einem Elementnamen und Doppelpunkt (etwa WETTKAMPF:).",
        "the line does not begin with an element name and a colon (such as WETTKAMPF:).",
        "la ligne ne commence pas par un nom d'élément suivi de deux-points (par exemple WETTKAMPF:)."}},
      {Textart::UnbekanntesElement,
       {"Ein Element %1 gibt es in einer Wettkampfdefinitionsliste nicht.",
        "a definition list (Wettkampfdefinitionsliste) has no element %1.",
        "une liste de définition (Wettkampfdefinitionsliste) n'a pas d'élément %1."}},
      {Textart::ZuVieleAttribute,
       {"Das Element %1 hat mehr als %2 Attribute.", "the element %1 has more than %2 attributes.",
        "l'élément %1 a plus de %2 attributs."}},
      {Textart::TextNachAttributen,
       {"Nach dem letzten Semikolon steht noch Text; jedes Attribut endet mit einem Semikolon.",
        "there is text after the last semicolon; every attribute ends with a semicolon.",
        "du texte suit le dernier point-virgule ; chaque attribut se termine par un point-virgule."}},
      {Textart::DateiLeer,
       {"Die Datei enthält kein Element.", "the file holds no element.", "le fichier ne contient aucun élément."}},
      {Textart::FormatNichtZuerst,
       {"Das erste Element muss FORMAT sein, nicht %1.", "the first element must be FORMAT, not %1.",
        "le premier élément doit être FORMAT, pas %1."}},
      {Textart::DateiendeFehlt,
       {"Die Datei endet ohne DATEIENDE; sie ist wohl unvollständig.",
        "the file ends without DATEIENDE; it is probably incomplete.",
        "le fichier se termine sans DATEIENDE ; il est probablement incomplet."}},
      {Textart::NachDateiende,
       {"Nach DATEIENDE folgt noch das Element %1.", "the element %1 follows DATEIENDE.",
        "l'élément %1 suit DATEIENDE."}},
      {Textart::FalscheListe,
       {"Dies ist keine Wettkampfdefinitionsliste, sondern eine Liste der Art %1.",
        "this is not a definition list (Wettkampfdefinitionsliste) but a list of the kind %1.",
        "ce n'est pas une liste de définition (Wettkampfdefinitionsliste), mais une liste du type %1."}},
      {Textart::FalscheVersion,
       {"Die Liste ist im Format %1 geschrieben; gelesen werden die Formate 7 und 8.",
        "the list is written in format %1; formats 7 and 8 are read.",
        "la liste est écrite au format %1 ; les formats 7 et 8 sont lus."}},
      {Textart::InhaltDesFormats8,
       {"%1 gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 geschrieben.",
        "%1 exists only in format 8, but by FORMAT the list is written in format 7.",
        "%1 n'existe qu'au format 8, mais d'après FORMAT la liste est écrite au format 7."}},
      {Textart::KicksNurSchmetterling,
       {"WETTKAMPF/Ausübung %1 (Kicks) gibt es nur mit der Technik S, nicht mit '%2'.",
        "WETTKAMPF/Ausübung %1 (kicks) goes only with the stroke S, not with '%2'.",
        "WETTKAMPF/Ausübung %1 (ondulations) ne va qu'avec la nage S, pas avec '%2'."}},
      {Textart::ElementFehlt,
       {"Bis DATEIENDE kommt kein Element %1 vor.", "no element %1 comes before DATEIENDE.",
        "aucun élément %1 ne précède DATEIENDE."}},
      {Textart::ElementDoppelt,
       {"Das Element %1 darf nur einmal vorkommen (schon in Zeile %2).",
        "the element %1 may occur only once (already on line %2).",
        "l'élément %1 ne peut figurer qu'une fois (déjà à la ligne %2)."}},
      {Textart::AttributFehlt,
       {"Im Element %1 fehlt das Pflichtattribut %2 (%3. Attribut).",
        "the element %1 lacks its mandatory attribute %2 (attribute %3).",
        "il manque à l'élément %1 l'attribut obligatoire %2 (attribut %3)."}},
      {Textart::KeineZahl,
       {"%1 ist keine Zahl: '%2'.", "%1 is not a number: '%2'.", "%1 n'est pas un nombre : '%2'."}},
      {Textart::ZahlAusserhalb,
       {"%1 liegt nicht zwischen %3 und %4: '%2'.", "%1 is not between %3 and %4: '%2'.",
        "%1 n'est pas entre %3 et %4 : '%2'."}},
      {Textart::KeinDatum,
       {"%1 ist kein Datum der Form TT.MM.JJJJ: '%2'.", "%1 is not a date of the form DD.MM.YYYY: '%2'.",
        "%1 n'est pas une date de la forme JJ.MM.AAAA : '%2'."}},
      {Textart::KeineUhrzeit,
       {"%1 ist keine Uhrzeit der Form HH:MM: '%2'.", "%1 is not a time of day of the form HH:MM: '%2'.",
        "%1 n'est pas une heure de la forme HH:MM : '%2'."}},
      {Textart::KeinBetrag,
       {"%1 ist kein Betrag wie 5,50: '%2'.", "%1 is not an amount such as 5,50: '%2'.",
        "%1 n'est pas un montant comme 5,50 : '%2'."}},
      {Textart::UnbekannterWert,
       {"%1 hat den unbekannten Wert '%2' (möglich: %3).", "%1 has the unknown value '%2' (possible: %3).",
        "%1 a la valeur inconnue '%2' (possible : %3)."}},
      {Textart::AbschnittUnbekannt,
       {"Der Wettkampf nennt den Abschnitt %1, den die Liste nicht festlegt.",
        "the event names section %1, which the list does not define.",
        "l'épreuve indique la partie %1, que la liste ne définit pas."}},
      {Textart::AbschnittDoppelt,
       {"Der Abschnitt %1 ist schon in Zeile %2 festgelegt.", "section %1 is already defined on line %2.",
        "la partie %1 est déjà définie à la ligne %2."}},
      {Textart::WettkampfUnbekannt,
       {"%1 nennt den Wettkampf %2, den die Liste nicht festlegt.",
        "%1 names the event %2, which the list does not define.",
        "%1 indique l'épreuve %2, que la liste ne définit pas."}},
      {Textart::WettkampfDoppelt,
       {"Der Wettkampf %1 ist schon in Zeile %2 festgelegt.", "the event %1 is already defined on line %2.",
        "l'épreuve %1 est déjà définie à la ligne %2."}},
      {Textart::ZeichenErsetzt,
       {"Zeichen, die die Dateien des Programms nicht fassen, sind durch ? ersetzt: %1",
        "characters the program's files cannot hold are replaced by ?: %1",
        "les caractères que les fichiers du programme ne peuvent contenir sont remplacés par ? : %1"}},
      {Textart::Gekuerzt,
       {"auf %1 Zeichen gekürzt: %2", "cut to %1 characters: %2", "raccourci à %1 caractères : %2"}},
      {Textart::ZuVieleWertungen,
       {"Der Staffel-Wettkampf %1 hat mehr als %2 Wertungen; wählbar sind die ersten %2.",
        "the relay event %1 has more than %2 rankings; the first %2 can be chosen.",
        "le relais %1 a plus de %2 classements ; les %2 premiers sont proposés."}},
      {Textart::AltersklasseKurz,
       {"Der Name der Wertung ist länger als die 20 Zeichen der Altersklasse einer Staffel; ihre Staffeln "
        "werden unter %2 gemeldet.",
        "the rating's name is longer than the 20 characters of a team's age class; its teams are entered "
        "under %2.",
        "le nom du classement dépasse les 20 caractères de la catégorie d'une équipe ; ses équipes sont "
        "inscrites sous %2."}},
      {Textart::StaffelOhneWertung,
       {"Der Staffel-Wettkampf %1 hat keine Wertung; für ihn lässt sich keine Staffel melden.",
        "the relay event %1 has no ranking; no team can be entered for it.",
        "le relais %1 n'a pas de classement ; aucune équipe ne peut y être inscrite."}},
      {Textart::MeldegeldDoppelt,
       {"Ein weiteres Meldegeld %1 gilt nicht; es gilt das erste.",
        "a further entry fee %1 does not count; the first one does.",
        "un autre droit d'inscription %1 ne compte pas ; le premier compte."}},
      {Textart::MeldegeldUnbekannt,
       {"Das Meldegeld %1 berechnet das Programm nicht.", "the program does not charge the entry fee %1.",
        "le programme ne calcule pas le droit d'inscription %1."}},
      {Textart::OrdnerBesteht,
       {"Den Ordner %1 gibt es schon; er wird nicht überschrieben.",
        "The folder %1 exists already; it is not overwritten.", "Le dossier %1 existe déjà ; il n'est pas écrasé."}},
      {Textart::WettkampfNichtDarstellbar,
       {"Die Meldeliste im Format %3 lässt sich nicht schreiben: der Wettkampf %1 (%2) gibt Strecke, Lage, "
        "Art oder Abschnitt nicht so an, wie das Format sie braucht.",
        "The entry list in format %3 cannot be written: the event %1 (%2) does not give distance, stroke, kind or "
        "section as the format needs them.",
        "La liste d'inscription au format %3 ne peut être écrite : l'épreuve %1 (%2) n'indique pas la distance, la "
        "nage, le genre ou la partie comme le format les demande."}},
  };
  return tabelle;
}

}  // namespace

std::string Text(Textart art, char sprache, const std::vector<std::string>& werte) {
  const Dreisprachig& t = Tabelle().at(art);
  const std::string vorlage = sprache == 'E' ? t.Englisch : sprache == 'F' ? t.Franzoesisch : t.Deutsch;
  std::string text;
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    const char c = vorlage[i];
    if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(vorlage[++i] - '1');
      if (k < werte.size()) text += werte[k];
    } else {
      text += c;
    }
  }
  return text;
}

std::string MitZeile(int zeile, char sprache, const std::string& text) {
  const std::string nummer = std::to_string(zeile);
  return (sprache == 'E' ? "Line " + nummer + ": " : sprache == 'F' ? "Ligne " + nummer + " : " : "Zeile " + nummer + ": ") +
         text;
}

void WirfFormatfehler(int zeile, char sprache, Textart art, const std::vector<std::string>& werte) {
  throw Formatfehler(zeile, MitZeile(zeile, sprache, Text(art, sprache, werte)));
}

}  // namespace dsv7
