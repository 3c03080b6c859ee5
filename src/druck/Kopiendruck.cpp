#include "druck/Kopiendruck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "basis/Datei.h"
#include "druck/Druckdokumente.h"
#include "meldestand/Exportnamen.h"

using namespace basis;

namespace druck {

namespace {

using Dokumentdruck = std::function<void(QPagedPaintDevice&)>;

// A PDF "printer" draws into memory with its own page layout and resolution; the file is
// saved like any other, so a full disk is reported and never leaves half a PDF.
void DruckeInPdf(const QPrinter& drucker, const std::filesystem::path& pfad, const Dokumentdruck& drucke) {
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
  ErsetzeDatei(pfad, std::string_view(bytes.constData(), bytes.size()));
}

void Drucke(QPrinter& drucker, const std::string& pdf, const Dokumentdruck& drucke) {
  if (drucker.outputFormat() == QPrinter::PdfFormat)
    DruckeInPdf(drucker, pdf, drucke);
  else
    drucke(drucker);
}

}  // namespace

void DruckeKopie(QPrinter& drucker, int k, int n, const meldestand::Meldestand& stand, const meldestand::Seitenplan& plan) {
  const auto pdf = [&](const char* dokument) { return meldestand::Exportpfad(stand.Ordner, meldestand::DruckdateiName(dokument, k)); };
  Drucke(drucker, pdf(meldestand::MeldebogenDruck), [&](QPagedPaintDevice& g) { DruckeMeldebogen(g, k, n, stand); });
  QCoreApplication::processEvents();
  Drucke(drucker, pdf(meldestand::MeldelisteDruck), [&](QPagedPaintDevice& g) { DruckeMeldeliste(g, k, n, stand, plan); });
}

}  // namespace druck
