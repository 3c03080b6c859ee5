/*
 * Prints one copy, form first and then list, handing both print functions the hook that names
 * their PDF file.
 */
#include "transfer/Kopiendruck.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include "transfer/Druckdokumente.h"
#include "transfer/Exportnamen.h"

namespace {
void PdfInExport(QPrinter& drucker, const Druckjob& job) {
  // A real printer needs no file name; copy 2 as PDF goes to "Meldebogen_2.pdf" or
  // "Meldeliste_2.pdf".
  if (drucker.outputFormat() != QPrinter::PdfFormat) return;
  const std::string pfad = Exportpfad(job.Dokument + "_" + std::to_string(job.Kopie) + ".pdf");
  drucker.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(pfad)));
}
}  // namespace

void DruckeKopie(QPrinter& drucker, int k, int n, const Transferzustand& zustand) {
  DruckeMeldebogen(drucker, k, n, zustand, PdfInExport);
  QCoreApplication::processEvents();
  DruckeMeldeliste(drucker, k, n, zustand, PdfInExport);
}
