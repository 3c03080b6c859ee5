/*
 * Holds the wording of the messages in three languages and builds from it the texts of errors and
 * notes. A kind (Textart) picks the sentence, the language its version, and the values fill the
 * places %1, %2 and so on; where a line is known, its number goes in front. From there two ways
 * part: a fault becomes an exception whose what() is the finished text, while a note goes into
 * Hinweisliste, which merges equal texts and puts them in order of their lines when asked. Auszug
 * shortens and cleans what a message quotes from a file.
 */
#include "dsv7/Fehlertexte.h"

#include <algorithm>
#include <map>

#include "basis/Texte.h"

using basis::Dreisprachig;

namespace dsv7 {

namespace {

// A new Textart needs an entry in Arten, because Text looks it up with at(), which throws
// std::out_of_range for a missing one. The three versions of an entry must use the numbers in the
// same sense, though not in rising order: ZahlAusserhalb puts %3 and %4 before %2. As a rule,
// English and French sentences that follow a line number begin in lower case, and those shown
// without one, such as ListeZuGross, with a capital. The object is built during static
// initialization, so no initializer of a global in another source file may ask for a text.
const struct {
  // how a text names its lines
  Dreisprachig Zeile{"Zeile ", "Line ", "Ligne "};
  // Used where a note occurred more than once; a single one takes Zeile.
  Dreisprachig Zeilen{"Zeilen ", "Lines ", "Lignes "};
  // Und, the number and Weitere are joined as they stand, so the blanks belong to the texts: " and
  // " + "3" + " more".
  Dreisprachig Und{" und ", " and ", " et "};
  Dreisprachig Weitere{" weitere", " more", " autres"};
  // French sets a blank before the colon too, so the mark is a text of its own and not a fixed ":
  // " in the code.
  Dreisprachig Doppelpunkt{": ", ": ", " : "};
  // "%1", "%2", ... stand for the values
  std::map<Textart, Dreisprachig> Arten{
      {Textart::KeinUtf8,
       {"Der Text ist kein gültiges UTF-8; Listen der Formate 7 und 8 sind in UTF-8 geschrieben.",
        "the text is not valid UTF-8; lists of formats 7 and 8 are written in UTF-8.",
        "le texte n'est pas de l'UTF-8 valide ; les listes aux formats 7 et 8 sont écrites en UTF-8."}},
      {Textart::KommentarOffen,
       {"Ein Kommentar (* wird in der Zeile nicht mit *) geschlossen.", "a comment (* is not closed by *) on its line.",
        "un commentaire (* n'est pas fermé par *) sur sa ligne."}},
      {Textart::KeinElement,
       {"Die Zeile beginnt nicht mit einem Elementnamen und Doppelpunkt (etwa WETTKAMPF:).",
        "the line does not begin with an element name and a colon (such as WETTKAMPF:).",
        "la ligne ne commence pas par un nom d'élément suivi de deux-points (par exemple WETTKAMPF:)."}},
      {Textart::ZuVieleAttribute,
       {"Das Element %1 hat mehr als %2 Attribute.", "the element %1 has more than %2 attributes.",
        "l'élément %1 a plus de %2 attributs."}},
      {Textart::DateiLeer,
       {"Die Datei enthält kein Element.", "the file holds no element.", "le fichier ne contient aucun élément."}},
      {Textart::FormatNichtZuerst,
       {"Das erste Element muss FORMAT sein, nicht %1.", "the first element must be FORMAT, not %1.",
        "le premier élément doit être FORMAT, pas %1."}},
      {Textart::DateiendeFehlt,
       {"Die Datei endet ohne DATEIENDE; sie ist wohl unvollständig.",
        "the file ends without DATEIENDE; it is probably incomplete.",
        "le fichier se termine sans DATEIENDE ; il est probablement incomplet."}},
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
      {Textart::InhaltDesFormats8Ueberlesen,
       {"%1 gibt es erst im Format 8; in dieser Liste des Formats 7 wird es überlesen.",
        "%1 exists only in format 8; in this list of format 7 it is passed over.",
        "%1 n'existe qu'au format 8 ; dans cette liste au format 7, il est ignoré."}},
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
      {Textart::KeineZahl, {"%1 ist keine Zahl: '%2'.", "%1 is not a number: '%2'.", "%1 n'est pas un nombre : '%2'."}},
      {Textart::ZahlAusserhalb,
       {"%1 liegt nicht zwischen %3 und %4: '%2'.", "%1 is not between %3 and %4: '%2'.",
        "%1 n'est pas entre %3 et %4 : '%2'."}},
      {Textart::KeinDatum,
       {"%1 ist kein Datum der Form TT.MM.JJJJ: '%2'.", "%1 is not a date of the form DD.MM.YYYY: '%2'.",
        "%1 n'est pas une date de la forme JJ.MM.AAAA : '%2'."}},
      {Textart::KeineUhrzeit,
       {"%1 ist keine Uhrzeit der Form HH:MM: '%2'.", "%1 is not a time of day of the form HH:MM: '%2'.",
        "%1 n'est pas une heure de la forme HH:MM : '%2'."}},
      {Textart::KeineZeit,
       {"%1 ist keine Zeit der Form HH:MM:SS,hh: '%2'.", "%1 is not a time of the form HH:MM:SS,hh: '%2'.",
        "%1 n'est pas un temps de la forme HH:MM:SS,hh : '%2'."}},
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
      {Textart::WettkampfMehrdeutig,
       {"%1 nennt den Wettkampf %2, den die Liste nicht festlegt; die Nummer %3 tragen mehrere Wettkämpfe (%4).",
        "%1 names the event %2, which the list does not define; several events carry the number %3 (%4).",
        "%1 indique l'épreuve %2, que la liste ne définit pas ; plusieurs épreuves portent le numéro %3 (%4)."}},
      {Textart::Bom,
       {"Die Datei beginnt mit einer Byte-Order-Mark, die das Format nicht vorsieht; sie wird überlesen.",
        "the file begins with a byte order mark, which the format does not provide for; it is passed over.",
        "le fichier commence par une marque d'ordre des octets, que le format ne prévoit pas ; elle est ignorée."}},
      {Textart::SemikolonFehlt,
       {"Nach dem letzten Attribut fehlt das Semikolon; es wird gelesen, als stünde es da.",
        "the semicolon after the last attribute is missing; it is read as if it were there.",
        "le point-virgule manque après le dernier attribut ; il est lu comme s'il était là."}},
      {Textart::NachDateiende,
       {"Nach DATEIENDE steht noch etwas; es wird überlesen.", "something follows DATEIENDE; it is passed over.",
        "quelque chose suit DATEIENDE ; c'est ignoré."}},
      {Textart::UnbekanntesElement,
       {"Ein Element %1 kennt die Wettkampfdefinitionsliste nicht; es wird überlesen.",
        "a definition list (Wettkampfdefinitionsliste) knows no element %1; it is passed over.",
        "une liste de définition (Wettkampfdefinitionsliste) ne connaît pas d'élément %1 ; il est ignoré."}},
      {Textart::AttributeFehlenAmEnde,
       {"Das Element %1 endet nach %2 seiner %3 Attribute; die fehlenden gelten als leer.",
        "the element %1 ends after %2 of its %3 attributes; the missing ones count as empty.",
        "l'élément %1 s'arrête après %2 de ses %3 attributs ; ceux qui manquent comptent comme vides."}},
      {Textart::LeereAttributeAmEnde,
       {"Das Element %1 hat nach seinen %2 Attributen noch leere; sie werden überlesen.",
        "the element %1 has empty attributes after its %2; they are passed over.",
        "l'élément %1 a des attributs vides après ses %2 ; ils sont ignorés."}},
      {Textart::AttributeUeberlesen,
       {"Das Element %1 hat mehr als %2 Attribute; das Programm überliest die übrigen.",
        "the element %1 has more than %2 attributes; the program passes over the rest.",
        "l'élément %1 a plus de %2 attributs ; le programme ignore les autres."}},
      {Textart::KontoinhaberFehlt,
       {"Im Element BANKVERBINDUNG fehlt der Kontoinhaber, den das Format 8 verlangt; die Bankverbindung wird ohne "
        "ihn genannt.",
        "the element BANKVERBINDUNG lacks the account holder, which format 8 requires; the account is named without "
        "one.",
        "il manque à l'élément BANKVERBINDUNG le titulaire du compte, que le format 8 exige ; le compte est indiqué "
        "sans lui."}},
      {Textart::Unbeachtet,
       {"%1 Das Programm lässt %2 außer Acht.", "%1 The program disregards %2.", "%1 Le programme ne tient pas "
        "compte de %2."}},
      {Textart::ArtBerichtigt,
       {"%1 nennt den Wettkampf %2, den die Liste nicht festlegt; gelesen wird %3, der einzige Wettkampf mit dieser "
        "Nummer.",
        "%1 names the event %2, which the list does not define; it is read as %3, the only event with this number.",
        "%1 indique l'épreuve %2, que la liste ne définit pas ; elle est lue comme %3, la seule épreuve de ce "
        "numéro."}},
      {Textart::OhneQualifikation,
       {"Der Wettkampf %1 ist ein Finale oder Zwischenlauf ohne Qualifikationswettkampf; er nimmt keine Meldungen an.",
        "the event %1 is a final or semi-final without a qualifying event; it takes no entries.",
        "l'épreuve %1 est une finale ou une demi-finale sans épreuve qualificative ; elle ne prend pas "
        "d'inscriptions."}},
      {Textart::QualifikationUnbekannt,
       {"Der Wettkampf %1 nennt den Qualifikationswettkampf %2, den die Liste nicht festlegt; er nimmt keine "
        "Meldungen an.",
        "the event %1 names the qualifying event %2, which the list does not define; it takes no entries.",
        "l'épreuve %1 indique l'épreuve qualificative %2, que la liste ne définit pas ; elle ne prend pas "
        "d'inscriptions."}},
      {Textart::WettkampfDoppelt,
       {"Der Wettkampf %1 ist schon in Zeile %2 festgelegt.", "the event %1 is already defined on line %2.",
        "l'épreuve %1 est déjà définie à la ligne %2."}},
      {Textart::ZeichenErsetzt,
       {"Zeichen, die die Dateien des Programms nicht fassen, sind durch ? ersetzt: %1",
        "characters the program's files cannot hold are replaced by ?: %1",
        "les caractères que les fichiers du programme ne peuvent contenir sont remplacés par ? : %1"}},
      {Textart::Gekuerzt, {"auf %1 Zeichen gekürzt: %2", "cut to %1 characters: %2", "raccourci à %1 caractères : %2"}},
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
      {Textart::ListeZuGross,
       {"Die Datei %1 ist größer als %2 MB und damit keine Wettkampfdefinitionsliste (diese haben selten mehr als "
        "100 KB); sie wird nicht gelesen.",
        "The file %1 is larger than %2 MB and so no definition list (these rarely exceed 100 KB); it is not read.",
        "Le fichier %1 dépasse %2 Mo et n'est donc pas une liste de définition (celles-ci dépassent rarement 100 Ko) ; "
        "il n'est pas lu."}},
      {Textart::ArchivBeschaedigt,
       {"Die Datei %1 beginnt wie ein Zip-Archiv (PK), lässt sich aber nicht entpacken; sie ist wohl beschädigt.",
        "The file %1 begins like a Zip archive (PK) but cannot be unpacked; it is probably damaged.",
        "Le fichier %1 commence comme une archive Zip (PK), mais ne peut être décompressé ; il est sans doute "
        "endommagé."}},
      {Textart::ArchivNichtEineListe,
       {"Das Zip-Archiv %1 enthält %2 Dateien; eine gepackte Wettkampfdefinitionsliste enthält genau eine.",
        "The Zip archive %1 holds %2 files; a packed definition list holds exactly one.",
        "L'archive Zip %1 contient %2 fichiers ; une liste de définition compressée en contient exactement un."}},
      {Textart::ZuWenigSpeicher,
       {"Für die Liste %1 reicht der Arbeitsspeicher nicht; bitte schließen Sie andere Programme und versuchen Sie es "
        "noch einmal.",
        "The memory does not suffice for the list %1; please close other programs and try again.",
        "La mémoire ne suffit pas pour la liste %1 ; veuillez fermer d'autres programmes et réessayer."}},
      {Textart::KeineListeAngegeben,
       {"Es ist keine Wettkampfdefinitionsliste angegeben.", "No definition list is given.",
        "Aucune liste de définition n'est indiquée."}},
      {Textart::KeinOrdnerAngegeben,
       {"Es ist kein Ordner angegeben, in dem der Meldeordner entstehen soll.",
        "No folder is given in which the meet folder is to be made.",
        "Aucun dossier n'est indiqué pour y créer le dossier de la compétition."}},
      {Textart::OberordnerFehlt,
       {"Den Ordner %1, in dem der Meldeordner entstehen soll, gibt es nicht.",
        "The folder %1, in which the meet folder is to be made, does not exist.",
        "Le dossier %1, dans lequel le dossier de la compétition doit être créé, n'existe pas."}},
      {Textart::OrdnerNichtAusDerListe,
       {"Den Ordner %1 gibt es schon, nicht aus dieser Liste angelegt; bitte einen anderen angeben.",
        "The folder %1 exists already and was not made from this list; please give another one.",
        "Le dossier %1 existe déjà et n'a pas été créé à partir de cette liste ; veuillez en indiquer un autre."}},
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
      // result lists
      {Textart::KeineErgebnisliste,
       {"Dies ist keine Ergebnisliste, sondern eine Liste der Art %1.",
        "this is not a result list but a list of the kind %1.",
        "ce n'est pas une liste de résultats, mais une liste du type %1."}},
      {Textart::Windows1252Gelesen,
       {"Die Liste ist nicht in UTF-8, sondern in Windows-1252 geschrieben und wird so gelesen.",
        "the list is written not in UTF-8 but in Windows-1252 and is read so.",
        "la liste n'est pas écrite en UTF-8 mais en Windows-1252 et elle est lue ainsi."}},
      {Textart::ErgebnisUebergangen,
       {"%1 ohne %2: übergangen.", "%1 without %2: passed over.", "%1 sans %2 : ignoré."}},
  };
} Texte;

}  // namespace

// The values go in by position, the first for %1, whatever the order in the sentence:
// WettkampfNichtDarstellbar names %3 first in each language and still takes its format as the
// third value.
std::string Text(Textart art, basis::Sprache sprache, const std::vector<std::string>& werte) {
  return basis::MitWerten(Texte.Arten.at(art).In(sprache), werte);
}

std::string MitZeile(int zeile, basis::Sprache sprache, const std::string& text) {
  const std::string nummer = std::to_string(zeile);
  return Texte.Zeile.In(sprache) + nummer + Texte.Doppelpunkt.In(sprache) + text;
}

// werte is needed twice, for the text and for the next constructor, so it is copied: the order in
// which arguments are evaluated is not fixed, and a std::move here could empty it before Text
// reads it.
Listenfehler::Listenfehler(Textart art, std::vector<std::string> werte, basis::Sprache sprache)
    : Listenfehler(art, werte, Text(art, sprache, werte)) {}

// Takes the text ready made, which lets Formatfehler put a line number in front of it. Kind and
// values are kept beside it, so they need not be picked out of what() again. werte is this
// constructor's own copy and used here for the last time, so it may be moved.
Listenfehler::Listenfehler(Textart art, std::vector<std::string> werte, const std::string& text)
    : std::runtime_error(text), art_(art), werte_(std::move(werte)) {}

// The base gets the text with its line already in it, so what() names the line even where the
// error is caught as Listenfehler or std::runtime_error; zeile_ keeps the bare number. werte is
// copied for the same reason as in the first constructor.
Formatfehler::Formatfehler(int zeile, Textart art, std::vector<std::string> werte, basis::Sprache sprache)
    : Listenfehler(art, werte, MitZeile(zeile, sprache, Text(art, sprache, werte))), zeile_(zeile) {}

// Never returns, and callers count on that: LiesFormat takes the version digit right after the
// check that would throw. Line and language come first in the arguments here, whereas the
// constructor takes the language last.
void WirfFormatfehler(int zeile, basis::Sprache sprache, Textart art, const std::vector<std::string>& werte) {
  throw Formatfehler(zeile, art, werte, sprache);
}

// Makes a piece of the file fit to be quoted in a message: at most 40 characters, control
// characters turned into '?', and "..." where something was cut off. It goes through the bytes
// once and stops at the cut, so a long text is not read to its end. An empty text stays empty.
std::string Auszug(std::string_view utf8) {
  constexpr std::size_t Laenge = 40;
  std::string auszug;
  // Counts characters, not bytes; the bytes of one character add up to one.
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // char may be signed; the byte C3 would then be negative and pass for a control character in
    // the test against 0x20.
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The later bytes of a UTF-8 character have the form 10xxxxxx. In ü, C3 BC, the byte C3 masked
    // with C0 gives C0 and begins a character, while BC gives 80 and belongs to the one before.
    const bool folgebyte = (b & 0xC0) == 0x80;
    // The cut falls only where a character begins, so none is split. The 41st raises zeichen above
    // Laenge and ends the loop; a text of exactly 40 never gets there and stays without dots. The
    // && keeps later bytes from being counted.
    if (!folgebyte && ++zeichen > Laenge) return auszug + "...";
    // C1 control characters (U+0080 to U+009F) are two bytes, C2 80 to C2 9F.
    const bool c1 = b == 0xC2 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80;
    // A line break from the file would tear the message apart, so each control character becomes
    // one '?'. The mask E0 in c1 leaves 80 only for 80 to 9F: C2 85 is replaced, while C2 A0, the
    // no-break space, gives A0 and stays.
    if (b < 0x20 || b == 0x7F || c1) {
      auszug += '?';
      // Skips the second byte as well; copied alone it would leave invalid UTF-8.
      if (c1) ++i;
    } else {
      auszug += utf8[i];
    }
  }
  return auszug;
}

// Merges notes that read the same, so a habit repeated on thousands of lines yields one entry. The
// finished text is the key: the same kind with other values, such as UnbekanntesElement for two
// different names, makes two entries.
void Hinweisliste::Neu(int zeile, Textart art, const std::vector<std::string>& werte) {
  const std::string text = Text(art, sprache_, werte);
  // size() is the place the entry will get if the text is new, so this must come before push_back.
  // If the text is known, emplace changes nothing and platz leads to the place stored earlier.
  // Entries must not be removed or reordered, or the stored places would go wrong.
  const auto [platz, neu] = platz_.emplace(text, eintraege_.size());
  if (neu) eintraege_.push_back(Eintrag{text, {}, 0});
  // Fetched only after the push_back, when the entry is sure to exist.
  Eintrag& e = eintraege_[platz->second];
  // An entry keeps the first five lines and so stays small; Anzahl goes on counting, so Texte can
  // tell how many are left out.
  if (e.Zeilen.size() < 5) e.Zeilen.push_back(zeile);
  ++e.Anzahl;
}

std::vector<std::string> Hinweisliste::Texte() const {
  // Pointers spare copies and let a const method sort; they hold because nothing changes
  // eintraege_ until the method ends.
  std::vector<const Eintrag*> folge;
  for (const Eintrag& e : eintraege_) folge.push_back(&e);
  // Zeilen[0] exists in each entry, since Neu adds a line right after making one. stable_sort
  // keeps notes with the same first line in the order in which they came.
  std::stable_sort(folge.begin(), folge.end(), [](const Eintrag* a, const Eintrag* b) { return a->Zeilen[0] < b->Zeilen[0]; });
  std::vector<std::string> texte;
  for (const Eintrag* eintrag : folge) {
    const Eintrag& e = *eintrag;
    if (e.Anzahl == 1) {
      texte.push_back(MitZeile(e.Zeilen[0], sprache_, e.Text));
      continue;
    }
    // dsv7:: is needed because inside this method plain Texte means the method itself, not the
    // object with the wordings.
    std::string zeilen = dsv7::Texte.Zeilen.In(sprache_);
    for (std::size_t i = 0; i < e.Zeilen.size(); ++i) zeilen += (i ? ", " : "") + std::to_string(e.Zeilen[i]);
    if (e.Anzahl > e.Zeilen.size()) {
      const std::string weitere = std::to_string(e.Anzahl - e.Zeilen.size());
      zeilen += dsv7::Texte.Und.In(sprache_) + weitere + dsv7::Texte.Weitere.In(sprache_);
    }
    texte.push_back(zeilen + dsv7::Texte.Doppelpunkt.In(sprache_) + e.Text);
  }
  return texte;
}

}  // namespace dsv7
