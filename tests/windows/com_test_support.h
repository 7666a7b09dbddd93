#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What the tests under Wine share: registering a class name in the registry, and running the
// fake Word server as a process of its own.
namespace pavenzo::comtest {

// Maps a class name to the fake's class id, the way an installed Word maps
// "Word.Application" to its own.
void RegisterClassName(const std::wstring& className);
void UnregisterClassName(const std::wstring& className);

// The fake Word server in a process of its own, its class object offered while this lives.
class ServerProcess {
 public:
  // refuse: a member that fails in every Application from number refuseFrom on.
  explicit ServerProcess(const std::wstring& refuse = L"", int refuseFrom = 1);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();
  bool Started() const { return started_; }
  // Ends the server at once, as if it had crashed.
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

}  // namespace pavenzo::comtest
