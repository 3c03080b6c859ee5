/*
 * Turns an exception into the Windows-1252 message shown to the user, in German, English or
 * French. Fehlermeldung chooses a builder by the exception's dynamic type. A file error is reduced
 * to an Ursache, whose reason and advice follow a headline for the failed step; printer and store
 * errors pick their texts by enum value, and the rest goes through Fehlertext. Texts are templates
 * with "%" for names: they are converted first, then filled with names shortened to the room left
 * by LaengsteMeldung. The system's own words come after that, where they still fit.
 */
#include "fehlermeldung/Fehlermeldung.h"

#include <cerrno>
#include <vector>

#include "ablage/Vereinsspeicher.h"
#include "archiv/Archiv.h"
#include "basis/Dateifehler.h"
#include "basis/Pfade.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dsv7/Fehlertexte.h"

using namespace basis;
using transfer::Druckfehler;

namespace fehlermeldung {

namespace {

// The reason and the advice that follow a headline. Neither may contain a "%": Dateimeldung joins
// them to the headline and fills the whole with a single name, so a further "%" would stay visible
// to the user.
struct Erklaerung {
  Dreisprachig was, rat;
};

// Names are filled in by position, so the three languages of a text need the same number of "%" in
// the same order. A text that reorders the names in one language would show them swapped.
const struct {
  // a file: what befell it ("%" its name), by the step that failed
  Dreisprachig Lesen{"Die Datei „%“ kann nicht gelesen werden.", "The file \"%\" cannot be read.",
                     "Le fichier « % » ne peut pas être lu."};
  Dreisprachig Loeschen{"Die Datei „%“ kann nicht gelöscht werden.", "The file \"%\" cannot be deleted.",
                        "Le fichier « % » ne peut pas être supprimé."};
  Dreisprachig OrdnerAnlegen{"Der Ordner „%“ kann nicht angelegt werden.", "The folder \"%\" cannot be created.",
                             "Le dossier « % » ne peut pas être créé."};
  Dreisprachig OrdnerPruefen{"Im Ordner „%“ kann nichts gespeichert werden.",
                             "Nothing can be saved in the folder \"%\".",
                             "Rien ne peut être enregistré dans le dossier « % »."};
  Dreisprachig Speichern{"Die Datei „%“ kann nicht gespeichert werden.", "The file \"%\" cannot be saved.",
                         "Le fichier « % » ne peut pas être enregistré."};
  // why, and what to do
  Dreisprachig Ersatz{
      "Bitte ersetzen Sie sie durch eine heile Kopie: die Dateien des Veranstalters erhalten Sie von ihm, "
      "Ihre eigenen aus Ihrer Sicherung.",
      "Please replace it with a sound copy: the organizer's files come from the organizer, your own from "
      "your backup.",
      "Veuillez le remplacer par une copie intacte : les fichiers de l'organisateur viennent de lui, les "
      "vôtres de votre sauvegarde."};
  // Verweis and Ausserhalb copy this text while the object is being built. Members are initialized
  // in the order of their declaration, so it has to stay above both.
  Dreisprachig DurchDieSache{"Bitte ersetzen Sie ihn durch die Datei oder den Ordner selbst.",
                             "Please replace the link with the file or folder itself.",
                             "Veuillez remplacer le lien par le fichier ou le dossier lui-même."};
  Erklaerung Fehlt{
      {"Sie fehlt im Meldeordner.", "It is missing from the meet folder.",
       "Il manque dans le dossier de la compétition."},
      {"Bitte legen Sie sie wieder hinein: die Dateien des Veranstalters erhalten Sie von ihm, Ihre eigenen "
       "aus Ihrer Sicherung.",
       "Please put it back: the organizer's files come from the organizer, your own from your backup.",
       "Veuillez le remettre : les fichiers de l'organisateur viennent de lui, les vôtres de votre "
       "sauvegarde."}};
  // UrsacheVon does not return this cause. Dateimeldung puts it in place of Fehlt when no meet
  // folder was given, because the text of Fehlt speaks of that folder.
  Erklaerung GibtEsNicht{{"Es gibt sie nicht.", "It does not exist.", "Il n'existe pas."},
                         {"Bitte prüfen Sie Namen und Ort.", "Please check its name and place.",
                          "Veuillez vérifier son nom et son emplacement."}};
  // Takes its advice from Ersatz, as Abgeschnitten and ZuVieleSaetze do; Ersatz must therefore
  // stay declared before all three.
  Erklaerung ZuKurz{
      {"Sie ist beschädigt oder zu kurz.", "It is damaged or too short.", "Il est endommagé ou trop court."}, Ersatz};
  Erklaerung Abgeschnitten{{"Ihr letzter Datensatz ist abgeschnitten.", "Its last record is cut short.",
                            "Son dernier enregistrement est tronqué."},
                           Ersatz};
  Erklaerung ZuVieleSaetze{{"Sie hat mehr als 32767 Datensätze, mehr zählt das Programm nicht.",
                            "It holds more than 32767 records, more than the program counts.",
                            "Il a plus de 32767 enregistrements, plus que n'en compte le programme."},
                           Ersatz};
  Erklaerung KeineNormaleDatei{
      {"Unter dem Namen steht keine gewöhnliche Datei, sondern ein Ordner oder eine Gerätedatei.",
       "Under this name there is no ordinary file but a folder or a device.",
       "Ce nom ne désigne pas un fichier ordinaire, mais un dossier ou un périphérique."},
      {"Bitte ersetzen Sie es durch die Datei selbst.", "Please replace it with the file itself.",
       "Veuillez le remplacer par le fichier lui-même."}};
  Erklaerung KeinOrdner{
      {"Unter dem Namen steht eine Datei, kein Ordner.", "Under this name there is a file, not a folder.",
       "Ce nom désigne un fichier, pas un dossier."},
      {"Bitte benennen Sie die Datei um; das Programm legt den Ordner dann selbst an.",
       "Please rename the file; the program then creates the folder itself.",
       "Veuillez renommer le fichier ; le programme crée alors le dossier lui-même."}};
  Erklaerung Verweis{{"Unter dem Namen steht ein Verweis (Link), der auf nichts zeigt.",
                      "Under this name there is a link that leads nowhere.",
                      "Ce nom désigne un lien qui ne mène nulle part."},
                     DurchDieSache};
  Erklaerung Ausserhalb{
      {"Unter dem Namen steht ein Verweis (Link) aus dem Meldeordner hinaus, dem das Programm nicht folgt.",
       "Under this name there is a link leading out of the meet folder, which the program does not follow.",
       "Ce nom désigne un lien qui mène hors du dossier de la compétition, que le programme ne suit pas."},
      DurchDieSache};
  Erklaerung KeinLeserecht{
      {"Sie darf nicht gelesen werden.", "You may not read it.", "Vous n'avez pas le droit de le lire."},
      {"Bitte lassen Sie sich das Leserecht geben.", "Please get the right to read it.",
       "Veuillez obtenir le droit de le lire."}};
  // Blames the folder, since this is the answer when the system refuses a writing step. A file
  // that is itself marked read-only has its own text in NurLesbar, chosen by the program's own
  // error code.
  Erklaerung Schreibgeschuetzt{
      {"In den Ordner darf nicht geschrieben werden.", "The folder may not be written to.",
       "Le dossier n'accepte pas d'écriture."},
      {"Bitte kopieren Sie den Meldeordner an einen beschreibbaren Ort und starten Sie das Programm dort.",
       "Please copy the meet folder to a writable place and start the program there.",
       "Veuillez copier le dossier de la compétition là où l'on peut écrire et y démarrer le programme."}};
  Erklaerung NurLesbar{{"Sie ist schreibgeschützt.", "It is marked read-only.", "Il est en lecture seule."},
                       {"Bitte nehmen Sie in ihren Eigenschaften den Haken bei „Schreibgeschützt“ weg und versuchen Sie "
                        "es noch einmal.",
                        "Please clear \"Read-only\" in its properties and try again.",
                        "Veuillez décocher « Lecture seule » dans ses propriétés et réessayer."}};
  Erklaerung InBenutzung{{"Ein anderes Programm hat sie geöffnet.", "Another program has it open.",
                          "Un autre programme l'a ouvert."},
                         {"Bitte schließen Sie sie dort und versuchen Sie es noch einmal.",
                          "Please close it there and try again.", "Veuillez le fermer dans ce programme et réessayer."}};
  Erklaerung Voll{{"Der Datenträger ist voll.", "The disk is full.", "Le disque est plein."},
                  {"Bitte schaffen Sie dort Platz und versuchen Sie es noch einmal.",
                   "Please make room on it and try again.", "Veuillez y faire de la place et réessayer."}};
  Erklaerung PfadZuLang{
      {"Der Pfad ist länger, als das System ihn annimmt.", "The path is longer than the system accepts.",
       "Le chemin est plus long que ce que le système accepte."},
      {"Bitte wählen Sie einen Ordner mit kürzerem Pfad.", "Please choose a folder with a shorter path.",
       "Veuillez choisir un dossier au chemin plus court."}};
  Erklaerung Datentraeger{
      {"Der Datenträger meldet einen Fehler.", "The disk reports an error.", "Le disque signale une erreur."},
      {"Bitte prüfen Sie ihn (steckt der USB-Stick noch?) und versuchen Sie es noch einmal.",
       "Please check it (is the USB stick still plugged in?) and try again.",
       "Veuillez le vérifier (la clé USB est-elle branchée ?) et réessayer."}};
  // two names in one ("%" each), an entry naming a record its file lacks
  Dreisprachig Doppelt{
      "Im Ordner stehen zwei Dateien, deren Namen sich nur in Groß- und Kleinschreibung unterscheiden: „%“ "
      "und „%“.\nBitte entfernen Sie die, die nicht gilt: das Programm weiß nicht, welche gemeint ist.",
      "The folder holds two files whose names differ only in upper and lower case: \"%\" and \"%\".\n"
      "Please remove the one that does not count: the program cannot tell which is meant.",
      "Le dossier contient deux fichiers dont les noms ne diffèrent que par la casse : « % » et « % ».\n"
      "Veuillez supprimer celui qui ne compte pas : le programme ne sait pas lequel est le bon."};
  // This text and the next continue a sentence that opens with the entry's name in quotation
  // marks, and Meldungssatz ends it. They therefore start in lower case and have no full stop.
  Dreisprachig FehlenderWettkampf{"ist für einen Wettkampf gemeldet, den „%“ nicht enthält",
                                  "is entered for an event that \"%\" does not hold",
                                  "est inscrit à une épreuve que « % » ne contient pas"};
  Dreisprachig FehlendesMeldegeld{"ist für einen Wettkampf gemeldet, dessen Meldegeld „%“ nicht enthält",
                                  "is entered for an event whose fee \"%\" does not hold",
                                  "est inscrit à une épreuve dont « % » ne contient pas les droits"};
  // The first "%" is the record the entry asks for, the second the last one the file has. Both are
  // filled before the text is joined to the rest, so that the file name's "%" is the one left
  // over.
  Dreisprachig Meldungssatz{"(Satz %; ihr letzter ist Satz %).", "(record %; its last is record %).",
                            "(enregistrement % ; son dernier est le %)."};
  Dreisprachig MeldungRat{
      "Bitte holen Sie die richtige Datei beim Veranstalter oder speichern Sie die Meldung ohne diesen Start.",
      "Please get the right file from the organizer or save the entry without this start.",
      "Veuillez demander le bon fichier à l'organisateur ou enregistrer l'inscription sans ce départ."};
  Dreisprachig MeldungVorn{"„", "\"", "« "};
  // The blank at the end separates the quoted name from the text that follows; Meldungsmeldung
  // adds none of its own.
  Dreisprachig MeldungHinten{"“ ", "\" ", " » "};
  Dreisprachig Erhalten{"Gespeichertes bleibt erhalten.", "What was saved is kept.",
                        "Ce qui est enregistré est conservé."};
  // a printer ("%" its name), by Druckfehler::Wie
  Dreisprachig Drucker[6]{
      {"Der Drucker „%“ lässt sich nicht öffnen.", "The printer \"%\" cannot be opened.",
       "L'imprimante « % » ne peut pas être ouverte."},
      {"Der Drucker „%“ hat eine Seite nicht angenommen.", "The printer \"%\" did not accept a page.",
       "L'imprimante « % » n'a pas accepté une page."},
      {"Der Drucker „%“ konnte den Druck nicht abschließen.", "The printer \"%\" could not finish printing.",
       "L'imprimante « % » n'a pas pu terminer l'impression."},
      {"Den Drucker „%“ gibt es nicht mehr.", "The printer \"%\" no longer exists.",
       "L'imprimante « % » n'existe plus."},
      {"Der Drucker „%“ nimmt keine Aufträge an.", "The printer \"%\" does not accept jobs.",
       "L'imprimante « % » n'accepte pas de travaux."},
      {"Der Drucker „%“ hat einen Auftrag nicht angenommen.", "The printer \"%\" did not take a job.",
       "L'imprimante « % » n'a pas pris un travail."}};
  Dreisprachig DruckerRat{
      "Bitte prüfen Sie den Drucker (eingeschaltet, Papier, verbunden) und starten Sie den "
      "Transfer noch einmal.",
      "Please check the printer (switched on, paper, connected) and start the transfer again.",
      "Veuillez vérifier l'imprimante (allumée, papier, connectée) et relancer le "
      "transfert."};
  Dreisprachig Ersatzdruck{
      "Die nicht gedruckten Kopien liegen als PDF-Dateien im Ordner Export. Prüfen Sie den Drucker in "
      "den Einstellungen des Systems und drucken Sie sie von dort.",
      "The copies not printed are PDF files in the folder Export. Check the printer in the system's "
      "settings and print them from there.",
      "Les copies non imprimées sont des fichiers PDF dans le dossier Export. Vérifiez l'imprimante "
      "dans les réglages du système et imprimez-les de là."};
  // the packing of the archive: where, then libzip's words
  Dreisprachig Archiv{"Zip-Archiv ", "Zip archive ", "Archive Zip "};
  // French typography puts a space before the colon, so the separator is translated too.
  Dreisprachig ArchivTrenner{": ", ": ", " : "};
  // Indexed by the archive error's step minus one, so the order must follow the enum. The step
  // Eintrag has no word here because the entry's own name is shown instead.
  Dreisprachig Archivschritte[3]{
      {"lesen", "reading", "lecture"}, {"anlegen", "creating", "création"}, {"schreiben", "writing", "écriture"}};
  // any other error, before its own text
  Dreisprachig Schritt{"Der Schritt konnte nicht ausgeführt werden:", "The step could not be carried out:",
                       "L'étape n'a pas pu être exécutée :"};
} Texte;

// The text in the language; in English before one is chosen.
std::string In(Sprache sprache, const Dreisprachig& t) {
  return t.In(BekannteSprache(sprache) ? sprache : Sprache::Englisch);
}

// Each "%" in a text stands for the next of the names.
std::string Mit(std::string text, const std::vector<std::string>& namen) {
  std::size_t stelle = 0;
  for (const std::string& name : namen) {
    stelle = text.find('%', stelle);
    // With more names than "%", the surplus names are dropped; with fewer, the remaining "%" stay
    // in the text.
    if (stelle == std::string::npos) break;
    text.replace(stelle, 1, name);
    // The search goes on behind the inserted name, so a "%" inside a name is not taken for a
    // placeholder. With the names "a%" and "b", the text "% and %" becomes "a% and b"; searching
    // again from the start would put "b" into the first name.
    stelle += name.size();
  }
  return text;
}

// The causes the user is told, coarser than the error codes: a full disk and an exceeded quota are
// both Voll. A new cause needs a text in Texte and a case in ErklaerungFuer.
enum class Ursache {
  Fehlt, GibtEsNicht, ZuKurz, Abgeschnitten, ZuVieleSaetze, KeineNormaleDatei, KeinOrdner, Verweis, Ausserhalb,
  KeinLeserecht, Schreibgeschuetzt, NurLesbar, InBenutzung, Voll, PfadZuLang, Datentraeger
};

// There is no default case: a cause without a case of its own leaves the switch and gets the text
// for a disk error, the same as Datentraeger. The reference stays valid because Texte lives as
// long as the program.
const Erklaerung& ErklaerungFuer(Ursache ursache) {
  switch (ursache) {
    case Ursache::Fehlt: return Texte.Fehlt;
    case Ursache::GibtEsNicht: return Texte.GibtEsNicht;
    case Ursache::ZuKurz: return Texte.ZuKurz;
    case Ursache::Abgeschnitten: return Texte.Abgeschnitten;
    case Ursache::ZuVieleSaetze: return Texte.ZuVieleSaetze;
    case Ursache::KeineNormaleDatei: return Texte.KeineNormaleDatei;
    case Ursache::KeinOrdner: return Texte.KeinOrdner;
    case Ursache::Verweis: return Texte.Verweis;
    case Ursache::Ausserhalb: return Texte.Ausserhalb;
    case Ursache::KeinLeserecht: return Texte.KeinLeserecht;
    case Ursache::Schreibgeschuetzt: return Texte.Schreibgeschuetzt;
    case Ursache::NurLesbar: return Texte.NurLesbar;
    case Ursache::InBenutzung: return Texte.InBenutzung;
    case Ursache::Voll: return Texte.Voll;
    case Ursache::PfadZuLang: return Texte.PfadZuLang;
    case Ursache::Datentraeger: break;
  }
  return Texte.Datentraeger;
}

// Everything but opening and reading counts as writing, including deleting a file and creating or
// checking a folder. A newly added step would count as writing too, unless it is excluded here.
// The answer decides how a refusal is explained and whether Dateimeldung may add the line that
// saved data are kept.
bool Schreibend(Dateischritt schritt) { return schritt != Dateischritt::Oeffnen && schritt != Dateischritt::Lesen; }

// Reduces an error to one cause in two stages: first the program's own problems, which are already
// exact, then the system's codes, whose meaning can depend on the step that failed.
Ursache UrsacheVon(const Dateifehler& fehler) {
  const std::error_code code = fehler.code();
  // The number is a Dateiproblem in this category alone; in another category the same number means
  // something else, so the category has to be checked before the cast.
  if (code.category() == Dateiproblemkategorie()) {
    switch (static_cast<Dateiproblem>(code.value())) {
      case Dateiproblem::ZuKurz:
      // Shares a cause with ZuKurz because the text names both possibilities, "damaged or too
      // short".
      case Dateiproblem::Beschaedigt:
      case Dateiproblem::Doppelt:
      case Dateiproblem::FehlenderWettkampf:
      case Dateiproblem::FehlendesMeldegeld: return Ursache::ZuKurz;  // the last three have messages of their own
      case Dateiproblem::Abgeschnitten: return Ursache::Abgeschnitten;
      case Dateiproblem::ZuVieleSaetze: return Ursache::ZuVieleSaetze;
      case Dateiproblem::KeineNormaleDatei: return Ursache::KeineNormaleDatei;
      case Dateiproblem::KeinOrdner: return Ursache::KeinOrdner;
      case Dateiproblem::Verweis: return Ursache::Verweis;
      case Dateiproblem::AusserhalbDesOrdners: return Ursache::Ausserhalb;
      case Dateiproblem::NurLesbar: return Ursache::NurLesbar;
    }
  }
  const bool schreibend = Schreibend(fehler.Schritt());
  // Comparing with std::errc goes by meaning, through the mapping of the code's category, and so
  // works for system codes as well as for errno values.
  if (code == std::errc::no_space_on_device) return Ursache::Voll;
  if (code == std::errc::device_or_resource_busy) return Ursache::InBenutzung;
  if (code == std::errc::filename_too_long) return Ursache::PfadZuLang;
#ifdef EDQUOT
  // std::errc has no name for an exceeded quota, so the code is built from EDQUOT on platforms
  // that define it. For the user it amounts to a full disk: room has to be made.
  if (code == std::error_code(EDQUOT, std::generic_category())) return Ursache::Voll;
#endif
  // The same refusal needs different advice. When permission is denied while renaming, the user is
  // told to copy the meet folder to a writable place; when it is denied while reading, to get the
  // right to read the file.
  if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
      code == std::errc::operation_not_permitted)
    return schreibend ? Ursache::Schreibgeschuetzt : Ursache::KeinLeserecht;
  // Limited to opening and reading, where the code means that the wanted file is missing. In a
  // writing step it would be misleading to ask for the file to be put back, so there the code goes
  // on to the general disk error.
  if (!schreibend && code == std::errc::no_such_file_or_directory) return Ursache::Fehlt;
  // The catch-all for codes not recognized above. Dateimeldung appends the system's text to such
  // errors, so the real reason can still be read if it fits.
  return Ursache::Datentraeger;
}

// Schreiben, Sichern and Umbenennen share one headline, as for the user they are all the file not
// being saved. A step without a case gets that headline as well.
const Dreisprachig& Kopf(Dateischritt schritt) {
  switch (schritt) {
    case Dateischritt::Oeffnen:
    case Dateischritt::Lesen: return Texte.Lesen;
    case Dateischritt::Loeschen: return Texte.Loeschen;
    case Dateischritt::OrdnerAnlegen: return Texte.OrdnerAnlegen;
    case Dateischritt::OrdnerPruefen: return Texte.OrdnerPruefen;
    case Dateischritt::Schreiben:
    case Dateischritt::Sichern:
    case Dateischritt::Umbenennen: break;
  }
  return Texte.Speichern;
}

// The name the user knows: inside the meet folder relative to it ("Export/Meldebogen_-_SVMuster.rtf").
std::string Anzeigename(const std::string& pfad, const std::filesystem::path& meldeordner) {
  namespace fs = std::filesystem;
  // Without a meet folder there is nothing to be relative to, so the path is shown as it is.
  if (meldeordner.empty()) return pfad;
  // Works on the text of the paths alone and does not ask the disk, so it also serves for a file
  // that is missing or unreadable. Normalizing both sides first makes "meet/./Export" and
  // "meet/Export" count as the same place.
  const fs::path relativ = PfadAusUtf8(pfad).lexically_normal().lexically_relative(meldeordner.lexically_normal());
  // Falls back to the full path if there is no relative one (empty), if the path is the folder
  // itself ("."), or if it lies outside. With the folder /meet, /meet/Export/a.rtf gives
  // "Export/a.rtf", but /other/a.rtf would give "../other/a.rtf" and is therefore shown in full.
  if (relativ.empty() || relativ == "." || *relativ.begin() == "..") return pfad;
  // The generic form has forward slashes on Windows too, so the name reads the same on every
  // system.
  return PfadAlsUtf8(relativ.generic_u8string());
}

// The system's own words (UTF-8) close the message where they still fit.
void HaengeSystemtextAn(std::string& meldung, const std::string& system) {
  // Converted before it is measured, because the limit is checked against the bytes of the
  // finished text. The message passed in must already be in Windows-1252.
  const std::string zusatz = "\n\n(" + Win1252(system) + ")";
  // All or nothing: a system text that does not fit is left out whole and not cut. An empty one is
  // skipped, as it would leave a bare pair of brackets.
  if (!system.empty() && meldung.size() + zusatz.size() <= LaengsteMeldung) meldung += zusatz;
}

// A name too long for the message keeps its beginning and its end.
std::string InDerMitteGekuerzt(const std::string& name, std::size_t laenge) {
  // Expects a text with one byte per character, as the cut is made by bytes and could split a
  // UTF-8 character.
  if (name.size() <= laenge) return name;
  const std::string mitte = "...";
  // The three dots count towards the length. For a length below three nothing of the name is left
  // and the dots alone come back, so the result can then be slightly longer than asked; the check
  // also keeps the unsigned subtraction from wrapping.
  const std::size_t rest = laenge > mitte.size() ? laenge - mitte.size() : 0;
  // An odd remainder gives the extra character to the end, where a file name has its extension.
  // For a length of 10, rest is 7, so three characters are kept in front and four behind:
  // "abcdefghijklmno" becomes "abc...lmno".
  return name.substr(0, rest / 2) + mitte + name.substr(name.size() - (rest - rest / 2));
}

// The text (Windows-1252, a "%" for each name) with the names (Windows-1252) in it, each
// shortened to its share of the room LaengsteMeldung leaves beside the text.
std::string MitNamen(const std::string& vorlage, const std::vector<std::string>& namen) {
  // Each name takes the place of one "%", so the placeholders do not count as used room. This
  // holds if the template has exactly one "%" per name.
  const std::size_t belegt = vorlage.size() - namen.size();
  // The sizes are unsigned: without the check, a template longer than the limit would wrap round
  // to a huge amount of room instead of none.
  const std::size_t frei = LaengsteMeldung > belegt ? LaengsteMeldung - belegt : 0;
  std::vector<std::string> gekuerzt;
  // The room is split evenly, and what a short name leaves over is not passed on: with 100 bytes
  // free and two names, each may have 50, even if the other needs 10. For an empty list the loop
  // does not run, so there is no division by zero.
  for (const std::string& name : namen) gekuerzt.push_back(InDerMitteGekuerzt(name, frei / namen.size()));
  return Mit(vorlage, gekuerzt);
}

// The message (UTF-8, "%" for the name) in Windows-1252, the name shortened to leave it
// within LaengsteMeldung.
std::string MitName(const std::string& vorlage, const std::string& name) {
  return MitNamen(Win1252(vorlage), {Win1252(name)});
}

// The text (Windows-1252) with the files named in it as the user knows them.
std::string MitDateien(const std::string& vorlage, const std::vector<std::string>& dateien,
                       const std::filesystem::path& meldeordner) {
  std::vector<std::string> namen;
  // The order of the files is the order of the "%" in the template. Each path is made relative
  // while still in UTF-8 and converted afterwards, so that MitNamen measures and cuts the final
  // bytes.
  for (const std::string& datei : dateien) namen.push_back(Win1252(Anzeigename(datei, meldeordner)));
  return MitNamen(vorlage, namen);
}

// The text already holds what happened and what to do, so neither a headline nor an Ursache is
// needed. The two names share the available room equally.
std::string Doppelmeldung(const Namensdoppel& fehler, Sprache sprache, const std::filesystem::path& meldeordner) {
  return MitDateien(Win1252(In(sprache, Texte.Doppelt)), {fehler.Datei(), fehler.Andere()}, meldeordner);
}

// Built from the back: everything after the entry's name is finished first, so that its length is
// known and the name can be given what remains.
std::string Meldungsmeldung(const Meldungsfehler& fehler, Sprache sprache, const std::filesystem::path& meldeordner) {
  // Any code other than FehlenderWettkampf gets the text about the fee, so a further kind of
  // Meldungsfehler would need its own branch.
  const Dreisprachig& was =
      fehler.code() == Dateiproblem::FehlenderWettkampf ? Texte.FehlenderWettkampf : Texte.FehlendesMeldegeld;
  // Records are numbered from 0, so the last one is one less than their count: an entry for record
  // 12 in a file of 10 reads "(record 12; its last is record 9)."
  const std::string satz = std::to_string(fehler.Satz()), letzter = std::to_string(fehler.Saetze() - 1);
  // The meet's file lies in the meet folder and keeps its short name whole; the name the
  // user typed goes in last, so that nothing in it is taken for a "%", and gives up its
  // middle where the message would be too long.
  const std::string rest =
      MitDateien(Win1252(In(sprache, was)) + " " + Win1252(Mit(In(sprache, Texte.Meldungssatz), {satz, letzter})) +
                     "\n" + Win1252(In(sprache, Texte.MeldungRat)),
                 {fehler.Datei()}, meldeordner);
  const std::string vorn = Win1252(In(sprache, Texte.MeldungVorn));
  const std::string hinten = Win1252(In(sprache, Texte.MeldungHinten));
  const std::size_t belegt = rest.size() + vorn.size() + hinten.size();
  // The entry's name is joined to Windows-1252 text without conversion, so Meldung() has to
  // deliver it in that encoding.
  return vorn + InDerMitteGekuerzt(Trimme(fehler.Meldung()), LaengsteMeldung > belegt ? LaengsteMeldung - belegt : 0) +
         hinten + rest;
}

// The two special kinds are tested first, because UrsacheVon would report them as a damaged file
// with the wrong advice. Otherwise the message grows line by line: permission denied while
// renaming gives "The file ... cannot be saved.", "The folder may not be written to.", the advice
// to copy the folder, "What was saved is kept." and the system's text.
std::string Dateimeldung(const Dateifehler& fehler, Sprache sprache, const std::filesystem::path& meldeordner) {
  if (const auto* doppel = dynamic_cast<const Namensdoppel*>(&fehler))
    return Doppelmeldung(*doppel, sprache, meldeordner);
  if (const auto* meldung = dynamic_cast<const Meldungsfehler*>(&fehler))
    return Meldungsmeldung(*meldung, sprache, meldeordner);
  const Ursache ursache = UrsacheVon(fehler);
  // A file named without a meet folder (the list a folder is made from) is missing from no folder.
  const Erklaerung& erklaerung =
      ErklaerungFuer(ursache == Ursache::Fehlt && meldeordner.empty() ? Ursache::GibtEsNicht : ursache);
  std::string vorlage = In(sprache, Kopf(fehler.Schritt())) + "\n" + In(sprache, erklaerung.was) + "\n" +
                        In(sprache, erklaerung.rat);
  // A failed save loses nothing; the check of the folder at start saves nothing.
  if (Schreibend(fehler.Schritt()) && fehler.Schritt() != Dateischritt::OrdnerPruefen)
    vorlage += "\n" + In(sprache, Texte.Erhalten);
  // The template must be complete by now, since the name is shortened to the room the whole text
  // leaves. The system's text comes afterwards, so the name is not cut to make room for it.
  std::string text = MitName(vorlage, Anzeigename(fehler.Datei(), meldeordner));
  // The program's own refusals are said in full above; the system's text is for the rest.
  if (fehler.code().category() != Dateiproblemkategorie()) HaengeSystemtextAn(text, fehler.code().message());
  return text;
}

// What befell the printer; "%" stands for its name.
std::string Druckkopf(const Druckfehler& fehler, Sprache sprache) {
  // The enum value is the index, so the six texts must keep the order of Druckfehler::Wie, and a
  // new value needs a text here or the access goes past the end.
  return In(sprache, Texte.Drucker[static_cast<int>(fehler.Wie())]);
}

// Advises starting the transfer again and leaves out the system's text; Ersatzdruckmeldung uses
// the same headline but sends the user to the PDF files.
std::string Druckmeldung(const Druckfehler& fehler, Sprache sprache) {
  return MitName(Druckkopf(fehler, sprache) + "\n" + In(sprache, Texte.DruckerRat), fehler.Drucker());
}

// Kopf and a Grund are joined into one sentence, hence the colon and blank at the end of the first
// and the lower case at the start of the second. The "%" belongs in Kopf; the order of Grund must
// match Ablagefehler::Art, whose value is the index.
const struct {
  Dreisprachig Kopf{"Die Vereinsablage „%“ ist nicht verfügbar: ", "The club store \"%\" is not available: ",
                    "Le registre du club « % » n'est pas disponible : "};
  // by Ablagefehler::Art
  Dreisprachig Grund[7]{
      {"ein anderes Programm (wohl ein zweites Orvalt-Transfer) hält sie fest.",
       "another program (probably a second Orvalt-Transfer) is holding it.",
       "un autre programme (sans doute un second Orvalt-Transfer) la tient."},
      {"sie ist beschädigt oder keine Vereinsablage.", "it is damaged or no club store.",
       "il est endommagé ou n'est pas un registre du club."},
      {"der Datenträger ist voll.", "the disk is full.", "le disque est plein."},
      {"sie oder ihr Ordner lässt sich nicht beschreiben.", "it or its folder cannot be written to.",
       "lui ou son dossier n'accepte pas d'écriture."},
      {"sie oder ihr Ordner lässt sich nicht anlegen oder öffnen.", "it or its folder cannot be created or opened.",
       "lui ou son dossier ne peut être créé ou ouvert."},
      {"eine neuere Fassung des Programms hat sie angelegt.", "a newer version of the program made it.",
       "une version plus récente du programme l'a créé."},
      {"ein Schritt ist misslungen.", "a step failed.", "une étape a échoué."},
  };
  Dreisprachig Weiter{"Das Programm arbeitet ohne sie weiter; der Meldeordner bleibt davon unberührt.",
                      "The program goes on without it; the meet folder is not affected.",
                      "Le programme continue sans lui ; le dossier n'en est pas touché."};
} Ablagetexte;

// The store's fault; where the program goes on without it, it says so.
std::string Ablagemeldung(const ablage::Ablagefehler& fehler, Sprache sprache, bool weiter) {
  // A full disk gives: The club store "..." is not available: the disk is full. The store is named
  // by its full path, not relative to the meet folder.
  std::string text = MitName(In(sprache, Ablagetexte.Kopf) + In(sprache, Ablagetexte.Grund[static_cast<int>(fehler.Fehlerart())]) +
                                 (weiter ? "\n" + In(sprache, Ablagetexte.Weiter) : ""),
                             PfadAlsUtf8(fehler.Pfad()));
  HaengeSystemtextAn(text, fehler.what());
  return text;
}

// An Ablagestoerung carries the exception that caused it. Throwing that again lets the catch
// clauses choose by type, and each of them returns a message, so the rethrown exception does not
// leave this function. All three say that the program goes on without the store.
std::string Ablagemeldung(const ablage::Ablagestoerung& stoerung, Sprache sprache, const std::filesystem::path& meldeordner) {
  try {
    // Ursache() must hold an exception here; rethrowing an empty exception pointer is undefined.
    std::rethrow_exception(stoerung.Ursache());
  } catch (const ablage::Ablagefehler& fehler) {
    return Ablagemeldung(fehler, sprache, true);
  } catch (const Dateifehler& fehler) {
    // Dateimeldung has already returned Windows-1252, so just the added sentence is converted;
    // converting the whole would treat the bytes as UTF-8 a second time.
    return Dateimeldung(fehler, sprache, meldeordner) + "\n" + Win1252(In(sprache, Ablagetexte.Weiter));
  } catch (...) {
    // An unknown cause is put into an Ablagefehler of the kind Anderes, made from the text and
    // path of the Ablagestoerung, so that it takes the same form: "a step failed."
    return Ablagemeldung(ablage::Ablagefehler(ablage::Ablagefehler::Art::Anderes, stoerung.what(), stoerung.Pfad()), sprache,
                         true);
  }
}

}  // namespace

// Returns Windows-1252 whatever the branch. The types with messages of their own are tried in
// turn, and what matches none gets a general first line with Fehlertext below it.
std::string Fehlermeldung(const std::exception& fehler, Sprache sprache, const std::filesystem::path& meldeordner) {
  if (const auto* datei = dynamic_cast<const Dateifehler*>(&fehler)) return Dateimeldung(*datei, sprache, meldeordner);
  if (const auto* ablage = dynamic_cast<const ablage::Ablagestoerung*>(&fehler))
    return Ablagemeldung(*ablage, sprache, meldeordner);
  // A store error thrown directly gets no line about going on; that promise is made for an
  // Ablagestoerung alone.
  if (const auto* ablage = dynamic_cast<const ablage::Ablagefehler*>(&fehler)) return Ablagemeldung(*ablage, sprache, false);
  if (const auto* druck = dynamic_cast<const Druckfehler*>(&fehler)) return Druckmeldung(*druck, sprache);
  // Fehlertext does not convert its result, so the conversion is done here, over both parts at
  // once.
  return Win1252(In(sprache, Texte.Schritt) + "\n" + Fehlertext(fehler, sprache));
}

// The bare text of an error, without headline or advice, for the kinds that can be put into the
// chosen language; anything else keeps its what().
std::string Fehlertext(const std::exception& fehler, Sprache sprache) {
  // Without a known language the error's own text is returned at once. This differs from In(),
  // which falls back to English.
  if (!BekannteSprache(sprache)) return fehler.what();
  // A format error is tied to a line of the file, so the line number is worked into the text; the
  // list error below has none to give.
  if (const auto* format = dynamic_cast<const dsv7::Formatfehler*>(&fehler))
    return dsv7::MitZeile(format->Zeile(), sprache, dsv7::Text(format->Art(), sprache, format->Werte()));
  if (const auto* liste = dynamic_cast<const dsv7::Listenfehler*>(&fehler))
    return dsv7::Text(liste->Art(), sprache, liste->Werte());
  if (const auto* zip = dynamic_cast<const archiv::Archivfehler*>(&fehler)) {
    // For the step Eintrag the name of the archive's entry says where it failed. For the others
    // the number less one picks the word: step 2 takes Archivschritte[1], so the text begins "Zip
    // archive creating: " before the library's own words.
    const std::string wo = zip->Wo() == archiv::Archivfehler::Schritt::Eintrag
                               ? zip->Eintrag()
                               : In(sprache, Texte.Archivschritte[static_cast<int>(zip->Wo()) - 1]);
    return In(sprache, Texte.Archiv) + wo + In(sprache, Texte.ArchivTrenner) + zip->System();
  }
  return fehler.what();
}

std::string Ersatzdruckmeldung(const Druckfehler& fehler, Sprache sprache) {
  std::string text = MitName(Druckkopf(fehler, sprache) + "\n" + In(sprache, Texte.Ersatzdruck), fehler.Drucker());
  // Added after the name has been filled in, so a long system text is dropped before the printer's
  // name is shortened for it.
  HaengeSystemtextAn(text, fehler.System());
  return text;
}

}  // namespace fehlermeldung
