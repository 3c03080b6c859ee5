#pragma once
// The one pair of conversions between the program's Windows-1252 texts and Qt's strings,
// and the one for the program's own UTF-8 literals. Every text becomes a QString only at
// a widget.

#include <QString>
#include <string>

QString AlsQString(const std::string& win1252);
// Characters Windows-1252 cannot hold become '?'; fields refuse such input before it
// gets here (see PasstIn1252).
std::string AlsWin1252(const QString& text);
// Whether every character of the text fits into Windows-1252.
bool PasstIn1252(const QString& text);
// A text of the program's own, written in its source as a UTF-8 literal.
QString AusUtf8(const char* utf8);
