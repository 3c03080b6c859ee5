/*
 * Draws each copy's form and list into PDF bytes in memory and hands these to the print system or
 * to the caller's ablage. Layout and resolution are taken once, in the constructor, so later
 * copies keep the same geometry even after the printer has been given up. An empty drucker_ is the
 * switch to files; nothing fills it again, so one failure decides for the rest of the object's
 * life.
 */
#include "druck/Kopiendruck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "druck/Druckdokumente.h"
#include "druck/Drucksystem.h"
#include "druck/prn_glob.h"
#include "meldestand/Exportnamen.h"

using namespace basis;
using transfer::Druckfehler;

namespace druck {

namespace {

using Dokumentdruck = std::function<void(QPagedPaintDevice&)>;

// Drawn in memory: the printer gets the very document that a PDF file would hold.
QByteArray AlsPdf(const QPageLayout& seite, int aufloesung, const Dokumentdruck& drucke) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // The writer has a scope of its own, so it is gone before the buffer's bytes are taken.
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(seite);
    pdf.setResolution(aufloesung);
    drucke(pdf);
  }
  return puffer.data();
}

}  // namespace

void RichteDruckerEin(QPrinter& drucker, const std::string& name) {
  if (name.empty())
    drucker.setOutputFormat(QPrinter::PdfFormat);
  else
    drucker.setPrinterName(QString::fromStdString(name));
  drucker.setPageSize(QPageSize(QPageSize::A4));
  drucker.setPageOrientation(QPageLayout::Portrait);
  drucker.setCopyCount(1);
}

Kopiendruck::Kopiendruck(std::string drucker) : drucker_(std::move(drucker)) {
  QPrinter vorlage(QPrinter::HighResolution);
  RichteDruckerEin(vorlage, drucker_);
  seite_ = vorlage.pageLayout();
  aufloesung_ = vorlage.resolution();
}

// A printer that is gone or refuses jobs gets none.
std::optional<Druckfehler> Kopiendruck::PruefeDrucker() {
  geprueft_ = true;
  const Druckerzustand zustand = ZustandVon(drucker_);
  if (zustand != Druckerzustand::Fehlt && zustand != Druckerzustand::NimmtNichtAn) return {};
  // Built before the name is cleared, since the failure has to carry it.
  Druckfehler ausfall(zustand == Druckerzustand::Fehlt ? Druckfehler::Art::Fehlt : Druckfehler::Art::NimmtNichtAn,
                      drucker_);
  drucker_.clear();
  return ausfall;
}

std::optional<Druckfehler> Kopiendruck::DruckeKopie(int k, int n, const meldestand::Meldestand& stand,
                                                    const meldestand::Seitenplan& plan,
                                                    const transfer::Druckablage& ablage) {
  std::optional<Druckfehler> ausfall;
  // A failure here empties drucker_, so the lambda below cannot meet a second one: a call returns
  // one failure at most.
  if (!geprueft_ && !drucker_.empty()) ausfall = PruefeDrucker();
  const auto drucke = [&](const char* dokument, const Dokumentdruck& zeichne) {
    const QByteArray pdf = AlsPdf(seite_, aufloesung_, zeichne);
    const std::string_view inhalt(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (!drucker_.empty()) {
      try {
        // On success the return skips the ablage; after a Druckfehler the same bytes go there,
        // without drawing the pages again.
        SendePdf(drucker_, Druckjob{dokument, k, n}.Titel(), inhalt);
        return;
      } catch (const Druckfehler& abgelehnt) {
        ausfall = abgelehnt;
        drucker_.clear();  // this job and every later one
      }
    }
    ablage(meldestand::DruckdateiName(dokument, k), inhalt);
  };
  drucke(meldestand::MeldebogenDruck, [&](QPagedPaintDevice& g) { DruckeMeldebogen(g, k, n, stand); });
  QCoreApplication::processEvents();
  drucke(meldestand::MeldelisteDruck, [&](QPagedPaintDevice& g) { DruckeMeldeliste(g, k, n, stand, plan); });
  return ausfall;
}

}  // namespace druck
