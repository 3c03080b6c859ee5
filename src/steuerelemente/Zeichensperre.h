#pragma once
// Text fields take only what the files can hold: the characters of Windows-1252 and,
// where the text goes into the entry file, no ";" (it separates the fields there).
// What is typed or pasted is judged, not what the field already holds, so a stored
// text keeps its characters. Refused characters are left out, and the user is told
// why, in the dialog's language of the moment, once the keystroke has been handled.

#include <functional>

#include "basis/Hinweis.h"

class QLineEdit;

namespace steuerelemente {

enum class Feldinhalt {
  Datei,       // goes into a record file
  Meldedatei,  // goes into the entry file as well
};

void SperreUngeeigneteZeichen(QLineEdit* feld, Feldinhalt inhalt, basis::Hinweisfunktion hinweis,
                              std::function<basis::Sprache()> sprache);

}  // namespace steuerelemente
