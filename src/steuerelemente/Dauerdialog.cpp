#include "steuerelemente/Dauerdialog.h"

#include <QBackingStore>

namespace steuerelemente {

void Dauerdialog::Vorwaermen() {
  create();
  QBackingStore* puffer = backingStore();
  if (!puffer) return;
  const QRect flaeche = rect();
  puffer->resize(flaeche.size());
  puffer->beginPaint(flaeche);
  render(puffer->paintDevice(), {}, flaeche);
  // a hidden control is painted as though it were shown, at its place
  for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (kind->isHidden() && !kind->isWindow()) kind->render(puffer->paintDevice(), kind->pos(), kind->rect());
  puffer->endPaint();
}

}  // namespace steuerelemente
