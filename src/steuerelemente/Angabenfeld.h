#pragma once
// The description of an entry row: lines of text on the dialog's background, read-only,
// with the tab stops of its column, laid out as a borderless text box lays out its
// lines. It keeps no text document, so that filling the 20 rows costs next to nothing.

#include <QList>
#include <QString>
#include <QTextOption>
#include <QWidget>

namespace steuerelemente {

class Angabenfeld : public QWidget {
 public:
  explicit Angabenfeld(QWidget* parent = nullptr);

  const QString& Text() const { return text_; }
  void SetzeText(const QString& text);
  // Tab stops in pixels from the start of the line, in the widget's font.
  void SetzeTabulatoren(const QList<qreal>& stopps);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QString text_;
  QTextOption option_;
};

}  // namespace steuerelemente
