#include "dialoge/TTabListBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

#include "officials/Kampfrichter.h"
#include "qttext/QtText.h"


using namespace officials;

namespace dialoge {

namespace {

// Without tab stops, and after the last one, the stops repeat at this distance.
constexpr int StandardAbstand = 32;

// Draws an item's text with the list's tab stops; the style draws the rest.
class Tabzeichner : public QStyledItemDelegate {
 public:
  explicit Tabzeichner(TTabListBox* liste) : QStyledItemDelegate(liste), liste_(liste) {}

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* stil = opt.widget ? opt.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, maler, opt.widget);

    // A small margin as list boxes have; the tab stops count from the text's start.
    const QRect feld = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, 0, 0);
    const bool gewaehlt = opt.state & QStyle::State_Selected;
    const auto gruppe = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    maler->save();
    maler->setFont(opt.font);
    maler->setPen(opt.palette.color(gruppe, gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    maler->drawText(feld, text, Textform());
    maler->restore();
  }

 private:
  QTextOption Textform() const {
    QTextOption form(Qt::AlignLeft | Qt::AlignVCenter);
    form.setWrapMode(QTextOption::NoWrap);
    std::vector<int> stopps;
    for (int s : liste_->Tabstopps())
      if (s > 0) stopps.push_back(s);  // a stop left of the text start means nothing
    // One stop sets the distance of all stops; several are positions.
    form.setTabStopDistance(liste_->InPixeln(stopps.size() == 1 ? stopps.front() : StandardAbstand));
    if (stopps.size() > 1) {
      QList<qreal> positionen;
      for (int s : stopps) positionen.append(liste_->InPixeln(s));
      form.setTabArray(positionen);
    }
    return form;
  }

  TTabListBox* liste_;
};

}  // namespace

TTabListBox::TTabListBox(QWidget* parent) : QListWidget(parent) { setItemDelegate(new Tabzeichner(this)); }

void TTabListBox::SetzeTabvalues(const QString& text) {
  tabvalues_ = text;
  const auto werte = LiesTabwerte(qttext::AlsWin1252(text));
  if (werte) {
    tabstopps_ = *werte;
  } else {
    tabstopps_.clear();
    QMessageBox box(QMessageBox::NoIcon, "Achtung", "Fehler in TabValues\r\nEingabebeispiel: 1,34,40,60",
                    QMessageBox::Ok, this);
    box.exec();
  }
  viewport()->update();
}

qreal TTabListBox::InPixeln(int dialogeinheiten) const {
  return dialogeinheiten * QFontMetricsF(font()).averageCharWidth() / 4;
}

}  // namespace dialoge
