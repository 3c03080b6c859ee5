/*
 * Runs a private print server in a temporary folder, so that tests can print without the user's
 * own printers. The constructor writes the configuration, starts cupsd, waits until its socket
 * takes connections and sets up one queue, whose backend is a shell script that copies each
 * document into the folder aus. Gedruckt learns of finished jobs from that folder alone. The queue
 * is steered with the CUPS command line tools, run through Befehl against this server, and Bereit
 * makes it usable again after LehneAb, HalteAn or Entferne.
 */
#include "Testdrucksystem.h"

#include <cups/cups.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

void Schreibe(const QString& pfad, const QByteArray& inhalt, QFile::Permissions rechte = {}) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
    throw std::runtime_error(("cannot write " + pfad).toStdString());
  datei.close();
  if (rechte) datei.setPermissions(rechte);
}

QByteArray Lies(const QString& pfad) {
  QFile datei(pfad);
  return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Returns at once when the condition already holds. The limit of 20 s is looked at only between
// two tests, so a slow condition can run past it.
bool WarteBis(const std::function<bool()>& bedingung) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung())
    if (uhr.elapsed() > 20000) return false;
    else QThread::msleep(20);
  return true;
}

// cupsd makes its socket a moment before it listens on it; until then a command finds the
// file and is refused. Ready once a connection is taken.
bool NimmtVerbindungAn(const std::string& socket) {
  http_t* verbindung = httpConnect2(socket.c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
  if (!verbindung) return false;
  httpClose(verbindung);
  return true;
}

// A printer without a driver: the document goes to the backend as it came, a PDF.
const char* const Beschreibung = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPDF.PPD"
*Manufacturer: "Test"
*Product: "(Test PDF)"
*ModelName: "Test PDF"
*ShortNickName: "Test PDF"
*NickName: "Test PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

// NUMBER.titel and NUMBER.kopien first; NUMBER.pdf last, whole, once the job is out.
const char* const Backend = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct datei "Unknown" "Test printer"'; exit 0; fi
ziel="${DEVICE_URI#datei:}"
printf '%s' "$3" > "$ziel/$1.titel"
printf '%s' "$4" > "$ziel/$1.kopien"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$ziel/$1.teil" && mv "$ziel/$1.teil" "$ziel/$1.pdf"
)sh";

}  // namespace

Testdrucksystem::Testdrucksystem(std::string warteschlange) : warteschlange_(std::move(warteschlange)) {
  if (!ordner_.isValid()) throw std::runtime_error("no temporary folder");
  const QDir o(ordner_.path());
  for (const char* teil : {"etc", "spool/tmp", "cache", "state", "log", "bin/backend", "aus"}) o.mkpath(teil);
  // ServerBin points into this folder, so cupsd looks for its helper programs here: the link lends
  // it the installed ones, while the backend folder holds just the script.
  QFile::link("/usr/lib/cups/daemon", o.filePath("bin/daemon"));
  Schreibe(o.filePath("bin/backend/datei"), Backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Schreibe(o.filePath("test.ppd"), Beschreibung);
  socket_ = o.filePath("cups.sock").toStdString();
  // arg puts the folder in for every %1, so configuration, spool, cache, state and logs all stay
  // inside it.
  Schreibe(o.filePath("cups-files.conf"), QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                                  "CacheDir %1/cache\nStateDir %1/state\nServerBin %1/bin\n"
                                                  "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                                  "PageLog %1/log/page_log\n")
                                              .arg(o.path())
                                              .toUtf8());
  // Only the socket, nothing announced, and everyone may do everything.
  Schreibe(o.filePath("etc/cupsd.conf"), QString("Listen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                                 "PreserveJobHistory Yes\nLogLevel warn\n"
                                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                                 "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                                             .arg(QString::fromStdString(socket_))
                                             .toUtf8());
  cupsd_.setStandardOutputFile(QProcess::nullDevice());
  cupsd_.setStandardErrorFile(o.filePath("log/cupsd"));
  // -f keeps cupsd in the foreground: were it to detach, QProcess would hold only the short-lived
  // starter and the destructor could not end the server.
  cupsd_.start("cupsd", {"-f", "-c", o.filePath("etc/cupsd.conf"), "-s", o.filePath("cups-files.conf")});
  if (!cupsd_.waitForStarted() ||
      !WarteBis([&] { return NimmtVerbindungAn(socket_) || cupsd_.state() != QProcess::Running; }) ||
      cupsd_.state() != QProcess::Running)
    throw std::runtime_error("cupsd does not start: " + Lies(o.filePath("log/cupsd")).toStdString());
  Bereit();
}

Testdrucksystem::~Testdrucksystem() {
  // A polite request first, and after 10 s the kill. Both are waited for, so that cupsd no longer
  // writes into the folder when the members are destroyed after this body.
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(10000)) {
    cupsd_.kill();
    cupsd_.waitForFinished();
  }
}

// The default named outright, so that a default of the user's own (~/.cups/lpoptions)
// never counts.
void Testdrucksystem::Verwende() const {
  qputenv("CUPS_SERVER", QByteArray::fromStdString(socket_));
  qputenv("LPDEST", QByteArray::fromStdString(warteschlange_));
  // The environment reaches programs started later; this call is for libcups in this process,
  // which may have settled on a server already.
  cupsSetServer(socket_.c_str());
}

QProcessEnvironment Testdrucksystem::Umgebung() const {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("CUPS_SERVER", QString::fromStdString(socket_));
  umgebung.insert("LPDEST", QString::fromStdString(warteschlange_));
  return umgebung;
}

QString Testdrucksystem::Befehl(const QString& programm, const QStringList& argumente) const {
  QProcess befehl;
  befehl.setProcessEnvironment(Umgebung());
  befehl.start(programm, argumente);
  // waitForFinished is also false when the program could not be started. Anything but exit status
  // 0 throws with the tool's error text, so the callers check nothing.
  if (!befehl.waitForFinished(20000) || befehl.exitStatus() != QProcess::NormalExit || befehl.exitCode() != 0)
    throw std::runtime_error((programm + " " + argumente.join(' ') + ": " + befehl.readAllStandardError()).toStdString());
  return QString::fromUtf8(befehl.readAllStandardOutput());
}

std::vector<Testdrucksystem::Auftrag> Testdrucksystem::Gedruckt() const {
  const QDir aus(ordner_.filePath("aus"));
  std::vector<Auftrag> auftraege;
  // The PDF is the sign that a job is complete: the script writes title and copies first and
  // renames the finished document last, so a job still arriving is passed over.
  for (const QString& pdf : aus.entryList({"*.pdf"}, QDir::Files)) {
    const QString nummer = pdf.chopped(4);
    auftraege.push_back({nummer.toInt(), Lies(aus.filePath(nummer + ".titel")).toStdString(),
                         Lies(aus.filePath(nummer + ".kopien")).toInt(), aus.filePath(pdf).toStdString()});
  }
  // By number, as entryList sorts by name and would put 10.pdf before 9.pdf.
  std::sort(auftraege.begin(), auftraege.end(), [](const Auftrag& a, const Auftrag& b) { return a.Nummer < b.Nummer; });
  return auftraege;
}

std::vector<Testdrucksystem::Auftrag> Testdrucksystem::WarteAuf(std::size_t anzahl) const {
  // Running out of time is not reported: the result may then hold fewer jobs than asked for, and
  // the caller has to compare the size. It can also hold more.
  WarteBis([&] { return Gedruckt().size() >= anzahl; });
  return Gedruckt();
}

int Testdrucksystem::Auftragszahl() const {
  // lpstat prints one line for each job, finished ones included through -W all and the history
  // cupsd.conf preserves, so the line feeds count the jobs.
  return static_cast<int>(Befehl("lpstat", {"-W", "all", "-o"}).count('\n'));
}

// A rejecting queue refuses new jobs; a disabled one takes them but does not print them.
void Testdrucksystem::LehneAb() { Befehl("cupsreject", {QString::fromStdString(warteschlange_)}); }
void Testdrucksystem::HalteAn() { Befehl("cupsdisable", {QString::fromStdString(warteschlange_)}); }
void Testdrucksystem::Entferne() {
  Befehl("lpadmin", {"-x", QString::fromStdString(warteschlange_)});
  // Reached only when lpadmin succeeded; the next Bereit then creates the queue instead of
  // starting it.
  eingerichtet_ = false;
}

// A queue set up anew keeps its jobs waiting for a while, so one that is there is only
// started again.
void Testdrucksystem::Bereit() {
  const QString name = QString::fromStdString(warteschlange_);
  if (eingerichtet_) {
    Befehl("cupsaccept", {name});
    Befehl("cupsenable", {name});
  } else {
    // -E after -p enables the queue and lets it accept jobs. The scheme datei selects the script
    // in bin/backend, which cuts it off to find its target folder: datei:/tmp/x/aus becomes
    // /tmp/x/aus.
    Befehl("lpadmin", {"-p", name, "-E", "-v", "datei:" + ordner_.filePath("aus"), "-P", ordner_.filePath("test.ppd")});
    Befehl("lpadmin", {"-d", name});
    eingerichtet_ = true;
  }
}
