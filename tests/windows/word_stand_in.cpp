// The fake Word standing in for Word while a person (or a script pressing keys for one) asks the
// installed program for the Word report of the example sheet. It registers "Word.Application",
// runs the fake's server, says so by creating READY, and waits until the report has arrived or
// SECONDS have passed; then it compares the calls with those of the example report.
//
//   word_stand_in READY SECONDS
//
// Ends with 0 when the calls are the example report's, 1 when they differ (both printed), 2 when
// the server could not start.
#include "tests/windows/com_test_support.h"
#include "tests/windows/example_calls.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

namespace {

bool CreateMark(const wchar_t* path) {
  const HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// The report ends by showing Word; a few moments more show whether anything follows it.
std::vector<std::string> CallsOnceComplete(const pavenzo::comtest::ServerProcess& server,
                                           std::size_t expected, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (server.Calls().size() < expected && GetTickCount64() < end) Sleep(100);
  Sleep(500);
  return server.Calls();
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 3) {
    std::fputs("usage: word_stand_in READY SECONDS\n", stderr);
    return 2;
  }
  const DWORD timeoutMs = static_cast<DWORD>(_wtoi(argv[2])) * 1000;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  pavenzo::comtest::RegisterClassName(L"Word.Application");
  int status = 2;
  {
    const pavenzo::comtest::ServerProcess server;
    if (server.Started() && CreateMark(argv[1])) {
      const std::string expected = pavenzo::comtest::Lines(pavenzo::comtest::ExampleReportCalls(1));
      const std::string calls = pavenzo::comtest::Lines(
          CallsOnceComplete(server, pavenzo::comtest::ExampleReportCalls(1).size(), timeoutMs));
      status = calls == expected ? 0 : 1;
      if (status != 0) {
        std::fprintf(stderr, "Word got:\n%s\nThe example report is:\n%s", calls.c_str(),
                     expected.c_str());
      }
    }
  }
  pavenzo::comtest::UnregisterClassName(L"Word.Application");
  CoUninitialize();
  LocalFree(argv);
  return status;
}
