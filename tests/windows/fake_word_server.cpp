// The fake Word as a server of its own process, the way Word itself is reached: it offers its
// class object to other processes and serves their calls until it is told to stop.
//
//   fake_word_server CLSID LOG READY STOP PARENT [REFUSE FROM]
//
// CLSID is the class id to offer, LOG receives every call, READY and STOP are the names of
// events (set once the class object is offered, waited for before leaving), PARENT the id of
// the test process, whose end ends the server too, REFUSE a member that fails in every
// Application from number FROM on.
#include "tests/windows/fake_word.h"

#include <cwchar>
#include <memory>

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

namespace {

// Serves calls while waiting, since a single-threaded apartment receives them as messages.
void ServeUntil(HANDLE stop, HANDLE parent, DWORD timeoutMs) {
  const HANDLE handles[] = {stop, parent};
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return;
    const DWORD woken =
        MsgWaitForMultipleObjects(2, handles, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 2) return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || (argc != 6 && argc != 8)) return 2;
  CLSID classId{};
  if (FAILED(CLSIDFromString(argv[1], &classId))) return 2;
  pavenzo::fakeword::Settings settings;
  settings.logFile = argv[2];
  if (argc == 8) {
    settings.refuse = argv[6];
    settings.refuseFromInstance = _wtoi(argv[7]);
  }
  HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
  HANDLE stop = OpenEventW(SYNCHRONIZE, FALSE, argv[4]);
  HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(_wtoi(argv[5])));
  if (ready == nullptr || stop == nullptr || parent == nullptr) return 3;

  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 4;
  IClassFactory* factory =
      pavenzo::fakeword::NewClassFactory(std::make_shared<pavenzo::fakeword::Recorder>(settings));
  DWORD cookie = 0;
  const HRESULT hr =
      CoRegisterClassObject(classId, factory, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  factory->Release();
  if (FAILED(hr)) return 5;
  SetEvent(ready);

  // A forgotten server must not outlive its test run for long.
  ServeUntil(stop, parent, 120000);

  CoRevokeClassObject(cookie);
  CoUninitialize();
  LocalFree(argv);
  return 0;
}
