#pragma once

#include "tests/windows/fake_word.h"

#include <string>
#include <vector>

#include <windows.h>

// What the tests under Wine share: registering a class name in the registry, and running the
// fake Word server as a process of its own.
namespace pavenzo::comtest {

// Maps a class name to a class id of the fake, the way an installed Word maps
// "Word.Application" to its own.
void RegisterClassName(const std::wstring& className, const CLSID& classId = fakeword::ClassId);
void UnregisterClassName(const std::wstring& className);

// The fake Word server in a process of its own, its class object offered while this lives.
class ServerProcess {
 public:
  // refuse: a member that fails in every Application from number refuseFrom on.
  explicit ServerProcess(const std::wstring& refuse = L"", int refuseFrom = 1,
                         const CLSID& classId = fakeword::ClassId);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();
  bool Started() const { return started_; }
  // Ends the server at once, as if it had crashed. Wine keeps a killed server's class
  // registered, so a server to be killed needs a class id that no later test uses.
  void Kill();
  // Every call the server got so far, one line each.
  std::vector<std::string> Calls() const;

 private:
  std::wstring logFile_;
  HANDLE ready_ = nullptr;
  HANDLE stop_ = nullptr;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

// A program run to its end, with what it wrote.
struct ProgramRun {
  DWORD exitCode = 0;
  std::string out;
  std::string err;
};
// Runs the command line without input and waits for it (at most a minute).
ProgramRun RunProgram(const std::wstring& commandLine);

// A path from the build system as this system spells it: Wine reaches the host's "/" as Z:.
std::wstring NativePath(const std::string& path);

}  // namespace pavenzo::comtest
