/*
 * Runs a registered step in a process of its own and sorts its end into returned, killed or hung.
 * Steps are kept by name in one map; LaufeImKind starts the child, where Fuehre looks the step up
 * and turns its result into the exit status. A fork has the map already, while the Windows child
 * is the same program started again: it fills its map anew, finds name and argument in an
 * environment variable and exits before the first test.
 */
#include "Kindprozess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include "basis/Pfade.h"
#else
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

// A static inside a function, since steps may register from static initialisers of other source
// files, whose order against this one is not fixed.
std::map<std::string, Kindschritt>& Schritte() {
  static std::map<std::string, Kindschritt> schritte;
  return schritte;
}

// The step's status; 2 for an exception that leaves it.
int Fuehre(const std::string& name, const std::string& argument) {
  const auto schritt = Schritte().find(name);
  if (schritt == Schritte().end()) throw std::logic_error("no step " + name);
  try {
    return schritt->second(argument);
  } catch (...) {
    return 2;
  }
}

#ifdef _WIN32
// The exit status of a process ended by BeendeSofort(), as a shell reports one killed by SIGKILL.
constexpr UINT Todesstatus = 137;
constexpr const wchar_t* Umgebung = L"KINDSCHRITT";

// The started program finds its step here, once every static initialiser (the steps'
// registrations among them) has run, and ends with the step's status.
class Kindumgebung : public testing::Environment {
 public:
  void SetUp() override {
    wchar_t wert[32768];
    if (GetEnvironmentVariableW(Umgebung, wert, 32768) == 0) return;
    const std::string text = basis::PfadAlsUtf8(std::filesystem::path(wert));
    // Split at the first line feed, so the argument may hold further ones but the name none.
    const std::size_t trennung = text.find('\n');
    ExitProcess(static_cast<UINT>(Fuehre(text.substr(0, trennung), text.substr(trennung + 1))));
  }
};
[[maybe_unused]] const testing::Environment* const kindumgebung = testing::AddGlobalTestEnvironment(new Kindumgebung);
#endif

}  // namespace

bool MeldeKindschrittAn(const char* name, Kindschritt schritt) {
  Schritte()[name] = schritt;
  return true;
}

#ifdef _WIN32

Kindende LaufeImKind(const char* name, const std::string& argument, int sekunden) {
  wchar_t programm[32768];
  GetModuleFileNameW(nullptr, programm, 32768);
  const std::wstring wert = basis::PfadAusUtf8(std::string(name) + "\n" + argument).native();
  SetEnvironmentVariableW(Umgebung, wert.c_str());
  // The started program's own output (the test list) is not this test's.
  SECURITY_ATTRIBUTES erben{sizeof erben, nullptr, TRUE};
  const HANDLE nichts = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &erben, OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = nichts;
  start.hStdOutput = nichts;
  start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION prozess{};
  std::wstring befehl = L"\"" + std::wstring(programm) + L"\"";
  const BOOL gestartet = CreateProcessW(programm, befehl.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &prozess);
  // Taken back at once, or a program started later would inherit it and run the step too.
  SetEnvironmentVariableW(Umgebung, nullptr);
  CloseHandle(nichts);
  if (!gestartet) throw std::runtime_error("CreateProcessW: " + std::to_string(GetLastError()));
  Kindende ende;
  if (WaitForSingleObject(prozess.hProcess, sekunden > 0 ? static_cast<DWORD>(sekunden) * 1000 : INFINITE) ==
      WAIT_TIMEOUT) {
    ende.haengt = true;
    TerminateProcess(prozess.hProcess, 1);
    WaitForSingleObject(prozess.hProcess, INFINITE);
  } else {
    DWORD status = 0;
    GetExitCodeProcess(prozess.hProcess, &status);
    // 137 is reserved on this system: a step that returned it would count as killed.
    ende.getoetet = status == Todesstatus;
    ende.status = ende.getoetet ? -1 : static_cast<int>(status);
  }
  CloseHandle(prozess.hThread);
  CloseHandle(prozess.hProcess);
  return ende;
}

void BeendeSofort() {
  TerminateProcess(GetCurrentProcess(), Todesstatus);
  std::abort();
}

#else

Kindende LaufeImKind(const char* name, const std::string& argument, int sekunden) {
  const pid_t kind = fork();
  if (kind == 0) {
    // alarm(0) sets no alarm, which is the case without a limit. Otherwise the default action of
    // SIGALRM ends a child that overruns, and the parent reads that signal as haengt.
    alarm(static_cast<unsigned>(sekunden));
    // _exit skips the exit handlers and output buffers copied from the parent, which would
    // otherwise run and be written twice. Only the low eight bits of the status survive: 256 would
    // arrive as 0.
    _exit(Fuehre(name, argument));
  }
  int status = 0;
  if (kind < 0 || waitpid(kind, &status, 0) != kind) throw std::runtime_error("fork");
  Kindende ende;
  ende.getoetet = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  ende.haengt = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
  // Another signal, such as one for a bad memory access, leaves both flags false and status at -1.
  if (WIFEXITED(status)) ende.status = WEXITSTATUS(status);
  return ende;
}

void BeendeSofort() {
  std::raise(SIGKILL);
  std::abort();
}

#endif
