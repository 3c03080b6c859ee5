/*
 * Converts Windows-1252 texts character by character through the lookups in basis, and passes
 * UTF-8 texts and paths on by way of UTF-8.
 */
#include "qttext/QtText.h"

#include "basis/Pfade.h"
#include "basis/Win1252.h"

using namespace basis;

namespace qttext {

QString AlsQString(const std::string& win1252) {
  // The buffer starts uninitialized, so the loop has to fill every place; it does, as each byte
  // gives exactly one QChar.
  QString text(static_cast<qsizetype>(win1252.size()), Qt::Uninitialized);
  QChar* ziel = text.data();
  for (char c : win1252) *ziel++ = QChar(static_cast<char16_t>(ZeichenAus1252(static_cast<unsigned char>(c))));
  return text;
}

std::string AlsWin1252(const QString& text) {
  std::string aus;
  aus.reserve(static_cast<std::size_t>(text.size()));
  // A character outside the basic plane comes as two surrogates and so turns into two question
  // marks.
  for (QChar z : text) {
    const auto byte = ByteIn1252(z.unicode());
    aus += byte ? static_cast<char>(*byte) : '?';
  }
  return aus;
}

bool PasstIn1252(const QString& text) {
  for (QChar z : text)
    if (!ByteIn1252(z.unicode())) return false;
  return true;
}

QString AusUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString PfadAlsQString(const std::filesystem::path& pfad) { return AusUtf8(PfadAlsUtf8(pfad)); }

std::filesystem::path QStringAlsPfad(const QString& pfad) { return PfadAusUtf8(pfad.toStdString()); }

}  // namespace qttext
