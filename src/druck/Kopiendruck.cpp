#include "druck/Kopiendruck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "druck/Druckdokumente.h"
#include "transfer/Exportnamen.h"

namespace druck {

namespace {

using Dokumentdruck = std::function<void(QPagedPaintDevice&)>;

// A PDF "printer" draws into memory with its own page layout and resolution; the transfer
// saves the file like any other, so a full disk is reported and never leaves half a PDF.
void DruckeInPdf(const QPrinter& drucker, const std::string& name, const transfer::Druckablage& ablage,
                 const Dokumentdruck& drucke) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(drucker.pageLayout());
    pdf.setResolution(drucker.resolution());
    pdf.setCreator(drucker.creator());
    drucke(pdf);
  }
  const QByteArray& bytes = puffer.data();
  ablage(name, std::string_view(bytes.constData(), bytes.size()));
}

void Drucke(QPrinter& drucker, const std::string& pdf, const transfer::Druckablage& ablage, const Dokumentdruck& drucke) {
  if (drucker.outputFormat() == QPrinter::PdfFormat)
    DruckeInPdf(drucker, pdf, ablage, drucke);
  else
    drucke(drucker);
}

}  // namespace

void DruckeKopie(QPrinter& drucker, int k, int n, const transfer::Meldestand& stand, const transfer::Seitenplan& plan,
                 const transfer::Druckablage& ablage) {
  const auto pdf = [&](const char* dokument) { return transfer::DruckdateiName(dokument, k); };
  Drucke(drucker, pdf(transfer::MeldebogenDruck), ablage, [&](QPagedPaintDevice& g) { DruckeMeldebogen(g, k, n, stand); });
  QCoreApplication::processEvents();
  Drucke(drucker, pdf(transfer::MeldelisteDruck), ablage,
         [&](QPagedPaintDevice& g) { DruckeMeldeliste(g, k, n, stand, plan); });
}

}  // namespace druck
