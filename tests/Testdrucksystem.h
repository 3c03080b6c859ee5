#pragma once
// A print system of the test's own: cupsd with a private configuration in a temporary
// folder, listening only on a socket there, with one queue, the system's default, whose
// backend keeps every job as files (the document as the queue got it, its title, its
// copies). The queue offers A4 and Letter paper, Letter by default. The machine's own
// print system is never asked: Verwende() sends this process's libcups (and so Qt's, and
// that of the programs it starts) to it. cupsd stops with the object.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

class Testdrucksystem {
 public:
  explicit Testdrucksystem(std::string warteschlange = "Buero");
  ~Testdrucksystem();
  Testdrucksystem(const Testdrucksystem&) = delete;
  Testdrucksystem& operator=(const Testdrucksystem&) = delete;

  const std::string& Warteschlange() const { return warteschlange_; }
  void Verwende() const;

  struct Auftrag {
    int Nummer;
    std::string Titel;
    int Kopien;
    std::string Pdf;  // the document's file
  };
  // The jobs the printer has put out so far, in the order they came.
  std::vector<Auftrag> Gedruckt() const;
  // Waits until that many are out (at most 20 s), then what is out.
  std::vector<Auftrag> WarteAuf(std::size_t anzahl) const;
  // Every job the print system knows, waiting or done.
  int Auftragszahl() const;

  // The queue as its administrator sets it, with the print system's own commands.
  void LehneAb();   // refuses new jobs
  void HalteAn();   // takes jobs and holds them
  void Entferne();  // the queue is gone
  void Bereit();    // the queue there, the default, taking and printing jobs

 private:
  QProcessEnvironment Umgebung() const;
  QString Befehl(const QString& programm, const QStringList& argumente) const;

  std::string warteschlange_;
  QTemporaryDir ordner_;
  std::string socket_;
  QProcess cupsd_;
  bool eingerichtet_ = false;
};
