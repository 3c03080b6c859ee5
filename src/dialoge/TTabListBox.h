#pragma once
// A list box whose items may hold TAB characters, expanded to tab stops given in dialog
// units (a quarter of the font's average character width).

#include <QListWidget>
#include <QString>
#include <vector>

namespace dialoge {

class TTabListBox : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(QString Tabvalues READ Tabvalues WRITE SetzeTabvalues)

 public:
  explicit TTabListBox(QWidget* parent = nullptr);

  QString Tabvalues() const { return tabvalues_; }
  // Stores the text and takes its tab stops ("1,34,40,60"); a bad text is reported in a
  // message box and leaves the list without tab stops.
  void SetzeTabvalues(const QString& text);
  const std::vector<int>& Tabstopps() const { return tabstopps_; }

  // Pixels of a distance in dialog units for the list's font.
  qreal InPixeln(int dialogeinheiten) const;

 private:
  QString tabvalues_;
  std::vector<int> tabstopps_;
};

}  // namespace dialoge
