#pragma once
// Every conversion between the program's strings and Qt's: the one pair for the
// Windows-1252 texts of records, meet files and messages, one for the program's own UTF-8
// texts, and the pair for paths (their bytes are the system's, not Windows-1252). Every
// text becomes a QString only at a widget.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace qttext {

QString AlsQString(const std::string& win1252);
// Characters Windows-1252 cannot hold become '?'; fields refuse such input before it
// gets here (see PasstIn1252).
std::string AlsWin1252(const QString& text);
// Whether every character of the text fits into Windows-1252.
bool PasstIn1252(const QString& text);
// A text of the program's own, written in its source as a UTF-8 literal (or a help file).
QString AusUtf8(std::string_view utf8);

// A path as the system names it, and back.
QString PfadAlsQString(const std::filesystem::path& pfad);
std::filesystem::path QStringAlsPfad(const QString& pfad);

}  // namespace qttext
