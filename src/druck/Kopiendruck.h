#pragma once
// The printed copies of one transfer: each copy is the entry form, then the entry list,
// each one job. Every job is drawn as a PDF document on A4 at the printer's resolution;
// a printer of the system gets that document as its job, and without a printer it goes to
// the transfer's ablage as the file in the meet's Export named after the document and the
// copy ("Meldebogen_1.pdf"), which the transfer saves with its other outputs.

#include <QPageLayout>
#include <optional>
#include <string>

#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"
#include "transfer/Druckfehler.h"
#include "transfer/Transfer.h"

class QPrinter;

namespace druck {

// The printer of that name (a queue of the print system; empty: the PDF writer) as every
// set-up and every transfer starts from it: A4 in portrait with the printer's own margins,
// in high-resolution mode, one copy.
void RichteDruckerEin(QPrinter& drucker, const std::string& name);

class Kopiendruck {
 public:
  // drucker: a queue of the print system; empty: every copy goes to PDF files.
  explicit Kopiendruck(std::string drucker);

  // Copy k of n. Before its first job the printer is looked up again: one that is gone or
  // refuses jobs, or a job it does not take, sends that job and every later one to its PDF
  // file instead. The failure is returned once, with the copy it happened in, for the
  // message.
  std::optional<transfer::Druckfehler> DruckeKopie(int k, int n, const meldestand::Meldestand& stand,
                                                   const meldestand::Seitenplan& plan,
                                                   const transfer::Druckablage& ablage);

 private:
  std::optional<transfer::Druckfehler> PruefeDrucker();

  std::string drucker_;  // empty once the jobs go to PDF files
  bool geprueft_ = false;
  QPageLayout seite_;
  int aufloesung_ = 0;
};

}  // namespace druck
