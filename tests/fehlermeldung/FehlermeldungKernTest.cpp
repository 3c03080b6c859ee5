// What the user reads when a step fails: the file under its real name, the cause in plain
// words and what to do, in the chosen language, the system's text last.

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "ablage/Vereinsspeicher.h"
#include "archiv/Archiv.h"
#include "basis/Dateifehler.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "dsv7/Fehlertexte.h"
#include "fehlermeldung/Fehlermeldung.h"
#include "transfer/Druckfehler.h"

using namespace basis;
using namespace fehlermeldung;
using namespace transfer;

namespace {

// The umlaut is deliberate: the path has to survive the change between UTF-8 and Windows-1252.
const std::string Ordner = "/home/verein/Meldung_Frühjahr";

// Messages come in Windows-1252, while the expected texts here are UTF-8, so the result is
// converted before comparing. Passing Ordner lets files inside it be named relative to the folder,
// as in "Export/Meldebogen_1.pdf".
std::string Meldung(const std::exception& fehler, Sprache sprache) { return Utf8(Fehlermeldung(fehler, sprache, Ordner)); }

// Pins whole messages, because the order of their parts matters: what failed, why, what to do,
// whether saved data is kept, and the system's text.
TEST(Fehlermeldung, DieHauptfehlerInDenDreiSprachen) {
  // The step picks the first sentence: opening and reading give "cannot be read", writing and
  // securing give "cannot be saved". Only the failed writes and the folder not created add that
  // saved data is kept. A cause from errno ends with the system's text in parentheses; a
  // Dateiproblem has no such text, so its message ends with the advice.
  const struct {
    Dateifehler fehler;
    const char *deutsch, *englisch, *franzoesisch;
  } faelle[] = {
      {{Dateischritt::Oeffnen, Ordner + "/WkTitel.Dat", {ENOENT, std::generic_category()}},
       "Die Datei „WkTitel.Dat“ kann nicht gelesen werden.\nSie fehlt im Meldeordner.\nBitte legen Sie sie wieder "
       "hinein: die Dateien des Veranstalters erhalten Sie von ihm, Ihre eigenen aus Ihrer Sicherung.\n\n(No such file "
       "or directory)",
       "The file \"WkTitel.Dat\" cannot be read.\nIt is missing from the meet folder.\nPlease put it back: the "
       "organizer's files come from the organizer, your own from your backup.\n\n(No such file or directory)",
       "Le fichier « WkTitel.Dat » ne peut pas être lu.\nIl manque dans le dossier de la compétition.\nVeuillez le "
       "remettre : les fichiers de l'organisateur viennent de lui, les vôtres de votre sauvegarde.\n\n(No such file or "
       "directory)"},
      {{Dateischritt::Lesen, Ordner + "/Veranst.Tit", Dateiproblem::ZuKurz},
       "Die Datei „Veranst.Tit“ kann nicht gelesen werden.\nSie ist beschädigt oder zu kurz.\nBitte ersetzen Sie sie "
       "durch eine heile Kopie: die Dateien des Veranstalters erhalten Sie von ihm, Ihre eigenen aus Ihrer Sicherung.",
       "The file \"Veranst.Tit\" cannot be read.\nIt is damaged or too short.\nPlease replace it with a sound copy: the "
       "organizer's files come from the organizer, your own from your backup.",
       "Le fichier « Veranst.Tit » ne peut pas être lu.\nIl est endommagé ou trop court.\nVeuillez le remplacer par une "
       "copie intacte : les fichiers de l'organisateur viennent de lui, les vôtres de votre sauvegarde."},
      {{Dateischritt::Oeffnen, Ordner + "/Kari.Dat", Dateiproblem::KeineNormaleDatei},
       "Die Datei „Kari.Dat“ kann nicht gelesen werden.\nUnter dem Namen steht keine gewöhnliche Datei, sondern ein "
       "Ordner oder eine Gerätedatei.\nBitte ersetzen Sie es durch die Datei selbst.",
       "The file \"Kari.Dat\" cannot be read.\nUnder this name there is no ordinary file but a folder or a "
       "device.\nPlease replace it with the file itself.",
       "Le fichier « Kari.Dat » ne peut pas être lu.\nCe nom ne désigne pas un fichier ordinaire, mais un dossier ou un "
       "périphérique.\nVeuillez le remplacer par le fichier lui-même."},
      {{Dateischritt::Schreiben, Ordner + "/EMeldung.Dat", {EROFS, std::generic_category()}},
       "Die Datei „EMeldung.Dat“ kann nicht gespeichert werden.\nIn den Ordner darf nicht geschrieben werden.\nBitte "
       "kopieren Sie den Meldeordner an einen beschreibbaren Ort und starten Sie das Programm dort.\nGespeichertes "
       "bleibt erhalten.\n\n(Read-only file system)",
       "The file \"EMeldung.Dat\" cannot be saved.\nThe folder may not be written to.\nPlease copy the meet folder to "
       "a writable place and start the program there.\nWhat was saved is kept.\n\n(Read-only file system)",
       "Le fichier « EMeldung.Dat » ne peut pas être enregistré.\nLe dossier n'accepte pas d'écriture.\nVeuillez "
       "copier le dossier de la compétition là où l'on peut écrire et y démarrer le programme.\nCe qui est enregistré "
       "est conservé.\n\n(Read-only file system)"},
      {{Dateischritt::Sichern, Ordner + "/Export/Meldebogen_1.pdf", {ENOSPC, std::generic_category()}},
       "Die Datei „Export/Meldebogen_1.pdf“ kann nicht gespeichert werden.\nDer Datenträger ist voll.\nBitte schaffen "
       "Sie dort Platz und versuchen Sie es noch einmal.\nGespeichertes bleibt erhalten.\n\n(No space left on "
       "device)",
       "The file \"Export/Meldebogen_1.pdf\" cannot be saved.\nThe disk is full.\nPlease make room on it and try "
       "again.\nWhat was saved is kept.\n\n(No space left on device)",
       "Le fichier « Export/Meldebogen_1.pdf » ne peut pas être enregistré.\nLe disque est plein.\nVeuillez y faire de "
       "la place et réessayer.\nCe qui est enregistré est conservé.\n\n(No space left on device)"},
      {{Dateischritt::OrdnerAnlegen, Ordner + "/Export", Dateiproblem::Verweis},
       "Der Ordner „Export“ kann nicht angelegt werden.\nUnter dem Namen steht ein Verweis (Link), der auf nichts "
       "zeigt.\nBitte ersetzen Sie ihn durch die Datei oder den Ordner selbst.\nGespeichertes bleibt erhalten.",
       "The folder \"Export\" cannot be created.\nUnder this name there is a link that leads nowhere.\nPlease replace "
       "the link with the file or folder itself.\nWhat was saved is kept.",
       "Le dossier « Export » ne peut pas être créé.\nCe nom désigne un lien qui ne mène nulle part.\nVeuillez "
       "remplacer le lien par le fichier ou le dossier lui-même.\nCe qui est enregistré est conservé."},
  };
  // Runs each fault through all languages, so a sentence changed in one of them alone shows up
  // here.
  for (const auto& f : faelle) {
    EXPECT_EQ(Meldung(f.fehler, Sprache::Deutsch), f.deutsch);
    EXPECT_EQ(Meldung(f.fehler, Sprache::Englisch), f.englisch);
    EXPECT_EQ(Meldung(f.fehler, Sprache::Franzoesisch), f.franzoesisch);
    EXPECT_EQ(Meldung(f.fehler, Sprache::Keine), f.englisch);  // before a language is chosen
  }
}

// Each cause in a word or two, for every step that meets it.
TEST(Fehlermeldung, UrsacheNachFehler) {
  // The cause depends on the step as well as on the code. EACCES while opening means the file may
  // not be read, but while renaming it means the folder may not be written to. ENOENT while
  // writing is reported as a fault of the disk, not as a missing file. EDQUOT is not defined on
  // every platform, hence the condition around its row.
  const struct {
    Dateischritt schritt;
    std::error_code code;
    const char* ursache;
  } faelle[] = {
      {Dateischritt::Oeffnen, {EACCES, std::generic_category()}, "Sie darf nicht gelesen werden."},
      {Dateischritt::Umbenennen, {EACCES, std::generic_category()}, "In den Ordner darf nicht geschrieben werden."},
      {Dateischritt::OrdnerPruefen, {EPERM, std::generic_category()}, "In den Ordner darf nicht geschrieben werden."},
#ifdef EDQUOT
      {Dateischritt::Schreiben, {EDQUOT, std::generic_category()}, "Der Datenträger ist voll."},
#endif
      {Dateischritt::Lesen, {EIO, std::generic_category()}, "Der Datenträger meldet einen Fehler."},
      {Dateischritt::Umbenennen, {EBUSY, std::generic_category()}, "Ein anderes Programm hat sie geöffnet."},
      {Dateischritt::Umbenennen, Dateiproblem::NurLesbar, "Sie ist schreibgeschützt."},
      {Dateischritt::Schreiben, {ENOENT, std::generic_category()}, "Der Datenträger meldet einen Fehler."},
      {Dateischritt::Oeffnen, Dateiproblem::AusserhalbDesOrdners, "Unter dem Namen steht ein Verweis (Link) aus dem Meldeordner hinaus"},
      {Dateischritt::OrdnerAnlegen, Dateiproblem::KeinOrdner, "Unter dem Namen steht eine Datei, kein Ordner."},
      {Dateischritt::Lesen, Dateiproblem::Abgeschnitten, "Ihr letzter Datensatz ist abgeschnitten."},
      {Dateischritt::Lesen, Dateiproblem::ZuVieleSaetze,
       "Sie hat mehr als 32767 Datensätze, mehr zählt das Programm nicht."},
      {Dateischritt::Oeffnen, {ENAMETOOLONG, std::generic_category()}, "Der Pfad ist länger, als das System ihn annimmt."},
      {Dateischritt::OrdnerAnlegen, {ENAMETOOLONG, std::generic_category()}, "Der Pfad ist länger, als das System"},
  };
  for (const auto& f : faelle) {
    const std::string meldung = Meldung(Dateifehler(f.schritt, Ordner + "/M_Verein.dat", f.code), Sprache::Deutsch);
    // The line break in front makes sure that the cause begins a line of its own. Only its start
    // is compared, so a row may stop in the middle of a sentence, as the last one does.
    EXPECT_NE(meldung.find(std::string("\n") + f.ursache), std::string::npos) << meldung;
    // A long cause must not push the message over its limit so far that the file name is
    // shortened; this is tried in each language because the sentences differ in length.
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})  // the name whole, in each
      EXPECT_NE(Meldung(Dateifehler(f.schritt, Ordner + "/EMeldung.Dat", f.code), sprache).find("EMeldung.Dat"),
                std::string::npos)
          << Buchstabe(sprache) << ": " << f.ursache;
  }
}

// A file the user names outside any meet folder (the definition list) is not said to be
// missing from one.
TEST(Fehlermeldung, OhneMeldeordnerFehltDieDateiNurEinfach) {
  // The empty last argument says that there is no meet folder. The path is then named in full, and
  // the advice is to check name and place instead of restoring the file from a backup.
  EXPECT_EQ(Utf8(Fehlermeldung(Dateifehler(Dateischritt::Oeffnen, "/tmp/2027-03-14-Adorf-Wk.DSV8", {ENOENT, std::generic_category()}), Sprache::Deutsch, "")),
            "Die Datei „/tmp/2027-03-14-Adorf-Wk.DSV8“ kann nicht gelesen werden.\nEs gibt sie nicht.\nBitte prüfen Sie "
            "Namen und Ort.\n\n(No such file or directory)");
}

TEST(Fehlermeldung, NennenDenOrdnerDruckerUndAndereFehler) {
  // Here the failing path is the meet folder itself. It must appear with its full path, since
  // nothing would be left of it relative to itself.
  EXPECT_TRUE(Meldung(Dateifehler(Dateischritt::OrdnerPruefen, PfadAusUtf8(Ordner), {EROFS, std::generic_category()}), Sprache::Englisch)
                  .starts_with("Nothing can be saved in the folder \"/home/verein/Meldung_Frühjahr\".\nThe folder may"));
  // A printer fault has its own sentences and advice, and with no text from the print system
  // nothing follows them in parentheses.
  EXPECT_EQ(Meldung(Druckfehler(Druckfehler::Art::Abschluss, "Büro-Drucker"), Sprache::Deutsch),
            "Der Drucker „Büro-Drucker“ konnte den Druck nicht abschließen.\nBitte prüfen Sie den Drucker (eingeschaltet, "
            "Papier, verbunden) und starten Sie den Transfer noch einmal.");
  // An exception of no known kind gets a general first line, followed by its own text. That text
  // is not translated: the German wording stands inside the French message.
  EXPECT_EQ(Meldung(std::range_error("Betrag außerhalb des Zahlenbereichs"), Sprache::Franzoesisch),
            "L'étape n'a pas pu être exécutée :\nBetrag außerhalb des Zahlenbereichs");
}

// The faults of a list and of the archive carry what they are, and are said in the user's
// language whatever language they were raised in.
TEST(Fehlermeldung, ListenUndArchivfehlerInDerSpracheDesNutzers) {
  // Raised in German on purpose, so that the other languages can only come from the kind and the
  // values it carries, not from its finished text.
  const dsv7::Formatfehler liste(5, dsv7::Textart::ElementFehlt, {"VERANSTALTUNG"}, Sprache::Deutsch);
  // The expected text is what the same fault says when it is raised in that language, so the
  // wording is not repeated here and may change freely.
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})
    EXPECT_EQ(Fehlertext(liste, sprache),
              dsv7::Formatfehler(5, dsv7::Textart::ElementFehlt, {"VERANSTALTUNG"}, sprache).what());
  // With no language chosen the text stays as it was raised, here German. This differs from
  // Fehlermeldung, which falls back to English.
  EXPECT_EQ(Fehlertext(liste, Sprache::Keine), liste.what());
  // The empty name stands for a fault that concerns no single entry; the system's words are
  // carried along as they are.
  const archiv::Archivfehler zip(archiv::Archivfehler::Schritt::Schreiben, "", "No space left on device");
  EXPECT_EQ(Fehlertext(zip, Sprache::Deutsch), zip.what());
  // Inside a full message the fault's text is translated too, so the general line and the detail
  // are in the same language.
  EXPECT_EQ(Meldung(zip, Sprache::Englisch),
            "The step could not be carried out:\nZip archive writing: No space left on device");
  // With an entry name given, the text names the entry in place of the step.
  EXPECT_EQ(Fehlertext(archiv::Archivfehler(archiv::Archivfehler::Schritt::Eintrag, "a.rtf", "x"), Sprache::Franzoesisch),
            "Archive Zip a.rtf : x");
}

// Two spellings of one name are both named; an entry naming a record the organizer's file
// lacks names the swimmer or team, the file, the record and where the file ends.
TEST(Fehlermeldung, DoppelteNamenUndFehlendeSaetze) {
  // Carries both paths, because the user has to pick one of the two files; the folder is removed
  // from each of them.
  const Namensdoppel doppel(Ordner + "/M_VEREIN.DAT", Ordner + "/m_verein.dat");
  EXPECT_EQ(Meldung(doppel, Sprache::Deutsch),
            "Im Ordner stehen zwei Dateien, deren Namen sich nur in Groß- und Kleinschreibung unterscheiden: "
            "„M_VEREIN.DAT“ und „m_verein.dat“.\nBitte entfernen Sie die, die nicht gilt: das Programm weiß nicht, "
            "welche gemeint ist.");
  EXPECT_EQ(Meldung(doppel, Sprache::Englisch),
            "The folder holds two files whose names differ only in upper and lower case: \"M_VEREIN.DAT\" and "
            "\"m_verein.dat\".\nPlease remove the one that does not count: the program cannot tell which is meant.");
  // The last two numbers are the record asked for and the count of records. Counting starts at 0,
  // so 41 records end with record 40. The outer blanks of the name must go, and the percent sign
  // must come out unchanged.
  const Meldungsfehler wettkampf(Ordner + "/WkTitel.Dat", Dateiproblem::FehlenderWettkampf, " Zander, Anna % ", 57, 41);
  EXPECT_EQ(Meldung(wettkampf, Sprache::Deutsch),
            "„Zander, Anna %“ ist für einen Wettkampf gemeldet, den „WkTitel.Dat“ nicht enthält (Satz 57; ihr letzter ist "
            "Satz 40).\nBitte holen Sie die richtige Datei beim Veranstalter oder speichern Sie die Meldung ohne diesen "
            "Start.");
  // French puts a space before the semicolon and inside its quotation marks, so the punctuation
  // belongs to each language's sentence and cannot be shared.
  EXPECT_EQ(Meldung(wettkampf, Sprache::Franzoesisch),
            "« Zander, Anna % » est inscrit à une épreuve que « WkTitel.Dat » ne contient pas (enregistrement 57 ; son "
            "dernier est le 40).\nVeuillez demander le bon fichier à l'organisateur ou enregistrer l'inscription sans ce "
            "départ.");
  // The same numbering with a missing fee: 5 records end with record 4. A team stands in the place
  // of the swimmer.
  EXPECT_EQ(Meldung(Meldungsfehler(Ordner + "/MeldGeld.Dat", Dateiproblem::FehlendesMeldegeld, "Staffel 2", 9, 5), Sprache::Englisch),
            "\"Staffel 2\" is entered for an event whose fee \"MeldGeld.Dat\" does not hold (record 9; its last is record "
            "4).\nPlease get the right file from the organizer or save the entry without this start.");
  // the longest name a swimmer can have, and the file still named whole
  const std::string lang = std::string(25, 'N') + ", " + std::string(25, 'V');
  for (const Dateiproblem problem : {Dateiproblem::FehlenderWettkampf, Dateiproblem::FehlendesMeldegeld})
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch}) {
      // Left in Windows-1252, where each character is one byte, so size() counts what the dialog
      // counts. In UTF-8 the umlauts would count twice. The numbers have five digits to make the
      // sentence as long as possible.
      const std::string meldung =
          Fehlermeldung(Meldungsfehler(Ordner + "/MeldGeld.Dat", problem, lang, 32767, 32767), sprache, Ordner);
      EXPECT_LE(meldung.size(), LaengsteMeldung);
      // Shortening may not touch the file name, since the advice to get the right file is useless
      // without it.
      EXPECT_NE(meldung.find("MeldGeld.Dat"), std::string::npos) << meldung;
      EXPECT_LE(Fehlermeldung(doppel, sprache, Ordner).size(), LaengsteMeldung);
    }
}

// A printer that took no job while the transfer went on: what happened, where the copies
// are and what to do, then the print system's words while they fit.
TEST(Fehlermeldung, DruckerOhneAuftragNenntDiePdfKopien) {
  // This message takes no meet folder, as it names the printer and the folder Export but no path.
  const auto meldung = [](const Druckfehler& f, Sprache sprache) { return Utf8(Ersatzdruckmeldung(f, sprache)); };
  // No text came from the print system, so the message ends with the advice and has no empty
  // parentheses.
  EXPECT_EQ(meldung(Druckfehler(Druckfehler::Art::NimmtNichtAn, "Büro"), Sprache::Deutsch),
            "Der Drucker „Büro“ nimmt keine Aufträge an.\nDie nicht gedruckten Kopien liegen als PDF-Dateien im Ordner "
            "Export. Prüfen Sie den Drucker in den Einstellungen des Systems und drucken Sie sie von dort.");
  // A printer that is gone gets a different first line but the same advice, as the copies lie in
  // the same place.
  EXPECT_EQ(meldung(Druckfehler(Druckfehler::Art::Fehlt, "Büro"), Sprache::Englisch),
            "The printer \"Büro\" no longer exists.\nThe copies not printed are PDF files in the folder Export. Check "
            "the printer in the system's settings and print them from there.");
  // Contains quotation marks of its own, which must pass through unchanged.
  const std::string system = "Destination \"Büro\" is not accepting jobs.";
  EXPECT_TRUE(meldung(Druckfehler(Druckfehler::Art::Abgelehnt, "Büro", system), Sprache::Franzoesisch)
                  .starts_with("L'imprimante « Büro » n'a pas pris un travail.\nLes copies non imprimées"));
  // With a short name there is room for everything, so the system's text stands complete at the
  // very end.
  EXPECT_TRUE(meldung(Druckfehler(Druckfehler::Art::Abgelehnt, "Büro", system), Sprache::Deutsch).ends_with("\n\n(" + system + ")"));
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch}) {
    // Now name and system text together are too long, which forces the message to choose what to
    // give up.
    const std::string lang =
        Ersatzdruckmeldung(Druckfehler(Druckfehler::Art::Abgelehnt, std::string(127, 'B'), system), sprache);
    // Exactly the limit, not just below it: the name loses no more characters than it has to.
    EXPECT_EQ(lang.size(), LaengsteMeldung) << Utf8(lang);  // the longest name the system allows gives up its middle
    EXPECT_NE(lang.find("BBB...BBB"), std::string::npos) << Utf8(lang);
    // Ending with the advice proves that the system's text was dropped completely and that the
    // advice was not cut.
    EXPECT_TRUE(lang.ends_with(Win1252("de là.")) || lang.ends_with("from there.") || lang.ends_with("von dort."))
        << Utf8(lang);
  }
}

// The message dialog shows 255 characters: a long name gives up its middle, the system's
// text goes first when even that does not make room.
TEST(Fehlermeldung, PasstInDenMeldedialog) {
  // The name has 22 + 120 + 9 = 151 characters, and "Export/" in front makes 158, too many to fit
  // beside the sentences in any of the three languages.
  const std::string lang = "Liste_der_Meldungen_-_" + std::string(120, 'X') + "(001).rtf";
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch}) {
    const std::string meldung =
        Fehlermeldung(Dateifehler(Dateischritt::Schreiben, Ordner + "/Export/" + lang, {ENOSPC, std::generic_category()}),
                      sprache, Ordner);
    // Compared without conversion, because the limit counts single bytes of Windows-1252. Equality
    // shows that the room is used up fully.
    EXPECT_EQ(meldung.size(), LaengsteMeldung) << meldung;
    // The start tells what kind of file it is and the end holds its number and extension, so the
    // cut has to fall between them, among the X.
    EXPECT_NE(meldung.find("Export/Liste_der_Meldungen_-_XXX"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("XXX(001).rtf"), std::string::npos) << meldung;
    // The system's text is the least useful part to the user and must be gone before the name is
    // cut.
    EXPECT_EQ(meldung.find("(No space"), std::string::npos) << meldung;
  }
  // the folder at start-up, at the longest path the program accepts
  const std::string ordner = "/" + std::string(67, 'o');
  // Looks for the whole path, so a shortened one fails: find() then returns npos, which is larger
  // than any limit. The path has 68 characters, so with 255 allowed it must begin at 187 or
  // earlier to end within the message.
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})
    EXPECT_LE(Fehlermeldung(Dateifehler(Dateischritt::OrdnerPruefen, ordner, {EROFS, std::generic_category()}), sprache,
                            ordner)
                  .find(ordner),
              LaengsteMeldung - ordner.size());
}

// The club's store that cannot be had: its file, why, and that the program goes on without
// it (the tools, which stop, leave that out); a fault of its folder as a file's.
TEST(Fehlermeldung, VereinsablageNichtVerfuegbar) {
  // Lies outside the meet folder, so the messages name it by its full path.
  const std::filesystem::path datei = PfadAusUtf8("/home/verein/.local/share/orvalt-transfer/verein.sqlite3");
  const ablage::Ablagefehler gesperrt(ablage::Ablagefehler::Art::Gesperrt, "database is locked", datei);
  // Only the beginning of the message is given, up to the sentence that the program goes on; what
  // may follow is not fixed here.
  const struct {
    Sprache sprache;
    const char* text;
  } faelle[] = {
      {Sprache::Deutsch,
       "Die Vereinsablage „/home/verein/.local/share/orvalt-transfer/verein.sqlite3“ ist nicht verfügbar: ein anderes "
       "Programm (wohl ein zweites Orvalt-Transfer) hält sie fest.\nDas Programm arbeitet ohne sie weiter; der Meldeordner "
       "bleibt davon unberührt."},
      {Sprache::Englisch,
       "The club store \"/home/verein/.local/share/orvalt-transfer/verein.sqlite3\" is not available: another program "
       "(probably a second Orvalt-Transfer) is holding it.\nThe program goes on without it; the meet folder is not "
       "affected."},
  };
  for (const auto& f : faelle) {
    // The fault is wrapped as an exception_ptr, which keeps its type. The message can therefore
    // tell a locked store from a failed folder, which the text of what() alone would not allow.
    const std::string meldung = Meldung(ablage::Ablagestoerung(datei, std::make_exception_ptr(gesperrt), gesperrt.what()), f.sprache);
    EXPECT_TRUE(meldung.starts_with(f.text)) << meldung;
  }
  // The same fault without the wrapper must not promise that the program goes on: that sentence
  // belongs to Ablagestoerung alone.
  EXPECT_EQ(Meldung(gesperrt, Sprache::Deutsch).find("ohne sie weiter"), std::string::npos);  // the tools stop
  // The store can also fail before its file is reached, when a folder above it cannot be created.
  const Dateifehler ordner(Dateischritt::OrdnerAnlegen, "/home/verein/.local", {EACCES, std::generic_category()});
  const std::string meldung = Meldung(ablage::Ablagestoerung(datei, std::make_exception_ptr(ordner), ordner.what()), Sprache::Deutsch);
  // The folder that failed is named, not the store's file, because that is where the user has to
  // act.
  EXPECT_NE(meldung.find("Der Ordner „/home/verein/.local“ kann nicht angelegt werden."), std::string::npos) << meldung;
  // The wrapper still adds its sentence, whatever kind of fault it holds.
  EXPECT_NE(meldung.find("arbeitet ohne sie weiter"), std::string::npos) << meldung;
}

}  // namespace
