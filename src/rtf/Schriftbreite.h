#pragma once
// The widths of Arial's characters (those of every font metric-compatible with it, such as
// Liberation Sans), so that a text of the RTF list can be fitted into its column: a reader
// that wraps a line would push the page's last lines onto a page of their own.

#include <string>
#include <string_view>

namespace rtf {

// The advance width of a Windows-1252 text in thousandths of an em; a control character
// counts as the blank it is written as.
long ArialBreite(std::string_view text);

// The longest beginning of the text that is at most so many twips wide at the size in
// points.
std::string Eingepasst(std::string_view text, long twips, int punkte);

}  // namespace rtf
