/*
 * Lets a test find a fake automation server by class name, runs that server and the program under
 * test as separate processes, and reads back what each wrote. ServerProcess and its child share
 * two named events and a log file: one event reports readiness, the other asks for the end, and
 * the log brings the recorded calls back. RunProgram catches a child's output in temporary files.
 * A test registers the name and checks Started() before it runs the program, then reads Calls().
 */
#include "tests/windows/com_test_support.h"

#include "tests/windows/fake_word.h"

#include <fstream>
#include <iterator>
#include <string>

#include <objbase.h>

namespace pavenzo::comtest {
namespace {

// Windows merges the user's classes into HKEY_CLASSES_ROOT; Wine 8 reads class names from the
// machine's classes only, so the name goes straight into the merged view, which both honour.
const HKEY ClassesRoot = HKEY_CLASSES_ROOT;

std::wstring ClassIdText(const CLSID& classId) {
  wchar_t text[64] = {};
  StringFromGUID2(classId, text, 64);
  return text;
}

// Keeps the trailing separator, so a file name can be appended directly. Without a separator, npos
// + 1 wraps to 0 and the result is empty.
std::wstring Folder(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::wstring ThisProgram() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// The process id keeps test programs running side by side apart, the counter the names within one
// of them: in process 812 the first log is pavenzo-fake-word-log-812-1.
std::wstring UniqueName(const wchar_t* what) {
  static int counter = 0;
  return std::wstring(L"pavenzo-fake-word-") + what + L"-" +
         std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
}

std::string ReadWhole(const std::wstring& path) {
  // Binary mode keeps CR LF as written, which tests that compare line ends depend on.
  std::ifstream file(path.c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

HANDLE InheritableFile(const std::wstring& path, DWORD access, DWORD disposition) {
  // TRUE makes the handle inheritable; otherwise a child could not use it as a standard stream.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::wstring TempFile(const wchar_t* what) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + UniqueName(what) + L".txt";
}

}  // namespace

void RegisterClassName(const std::wstring& className, const CLSID& classId) {
  HKEY key = nullptr;
  const std::wstring path = className + L"\\CLSID";
  if (RegCreateKeyExW(ClassesRoot, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  const std::wstring id = ClassIdText(classId);
  // A null value name sets the key's default value. The size is in bytes and includes the
  // terminating zero: 38 characters give 39 * 2 = 78.
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(id.c_str()),
                 static_cast<DWORD>((id.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

void UnregisterClassName(const std::wstring& className) {
  // The result is ignored, so a test may remove the name early and TearDown may do it again.
  RegDeleteTreeW(ClassesRoot, className.c_str());
}

ServerProcess::ServerProcess(const std::wstring& refuse, int refuseFrom, const CLSID& classId) {
  logFile_ = TempFile(L"log");
  const std::wstring readyName = UniqueName(L"ready");
  const std::wstring stopName = UniqueName(L"stop");
  // Both events must exist before the process starts, because the server only opens them by name
  // and leaves if that fails.
  ready_ = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
  stop_ = CreateEventW(nullptr, TRUE, FALSE, stopName.c_str());

  const std::wstring program = Folder(ThisProgram()) + L"fake_word_server.exe";
  std::wstring commandLine = L"\"" + program + L"\" " + ClassIdText(classId) + L" \"" + logFile_ +
                             L"\" " + readyName + L" " + stopName + L" " +
                             std::to_wstring(GetCurrentProcessId());
  // The server accepts five or seven arguments, so the member and its starting number are added
  // together or not at all.
  if (!refuse.empty()) commandLine += L" " + refuse + L" " + std::to_wstring(refuseFrom);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process_))
    return;
  // Waiting on the process too ends the wait early when the server dies before it is ready; that
  // wakes index 1 and started_ stays false, as it does after 20 seconds.
  const HANDLE waitFor[] = {ready_, process_.hProcess};
  started_ = WaitForMultipleObjects(2, waitFor, FALSE, 20000) == WAIT_OBJECT_0;
}

ServerProcess::~ServerProcess() {
  if (process_.hProcess != nullptr) {
    SetEvent(stop_);
    // After Kill() the process has already ended, so this wait returns at once. The log is deleted
    // only after the process is gone.
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0)
      TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  CloseHandle(ready_);
  CloseHandle(stop_);
  DeleteFileW(logFile_.c_str());
}

void ServerProcess::Kill() {
  TerminateProcess(process_.hProcess, 1);
  // TerminateProcess returns before the process has ended, so wait for the real end. The handles
  // stay open for the destructor.
  WaitForSingleObject(process_.hProcess, 20000);
}

std::vector<std::string> ServerProcess::Calls() const {
  std::vector<std::string> lines;
  std::ifstream file(logFile_.c_str());
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

ProgramRun RunProgram(const std::wstring& commandLine) {
  const std::wstring outPath = TempFile(L"out");
  const std::wstring errPath = TempFile(L"err");
  HANDLE in = InheritableFile(L"NUL", GENERIC_READ, OPEN_EXISTING);
  HANDLE out = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // These handles take effect only because CreateProcessW below is told to inherit handles.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets a copy of its own.
  std::wstring line = commandLine;
  // The exit code stays 4294967295 when the program cannot be started; one stopped after a minute
  // is given the same code.
  ProgramRun run{static_cast<DWORD>(-1), {}, {}};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process)) {
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
      TerminateProcess(process.hProcess, static_cast<UINT>(-1));
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  run.out = ReadWhole(outPath);
  run.err = ReadWhole(errPath);
  DeleteFileW(outPath.c_str());
  DeleteFileW(errPath.c_str());
  return run;
}

std::wstring NativePath(const std::string& path) {
  // A UTF-8 byte never yields more than one UTF-16 unit, so the byte count is room enough, and
  // resize then cuts the rest: "/t/ü" has 5 bytes but 4 units, and ends as Z:\t\ü.
  std::wstring native(path.size(), L'\0');
  native.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), native.data(),
                          static_cast<int>(native.size()))));
  for (wchar_t& c : native)
    if (c == L'/') c = L'\\';
  if (!native.empty() && native.front() == L'\\') native = L"Z:" + native;
  return native;
}

}  // namespace pavenzo::comtest
