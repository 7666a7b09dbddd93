// The COM backend against the fake Word, registered in this process under a class name of its
// own, so that every detail of a call can be seen as the server receives it.
#include "platform/automation.h"
#include "tests/windows/com_test_support.h"
#include "tests/windows/fake_word.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <objbase.h>

namespace pavenzo::automation {
namespace {

using fakeword::Recorder;

// Tests pass the same name to CreateObject as a narrow string, so the two spellings must stay
// equal.
const std::wstring InProcessName = L"Pavenzo.FakeWord";

// Unwraps a result that must be an object. Any other kind of value is recorded as a test failure
// and gives a null pointer, since a fatal assertion cannot be used in a function that returns a
// value.
ObjectPtr ObjectOf(const Value& value) {
  EXPECT_TRUE(std::holds_alternative<ObjectPtr>(value));
  return std::holds_alternative<ObjectPtr>(value) ? std::get<ObjectPtr>(value) : nullptr;
}

// The automation and the fake's class object, offered inside this process.
class InProcess : public ::testing::Test {
 protected:
  // Default settings for every test; one that needs a different fake calls Start again in its
  // body.
  void SetUp() override { Start({}); }

  // Can be called repeatedly: the previous class object is revoked first, then a new automation
  // and an empty recorder take the place of the old ones, so no earlier calls show up in Texts.
  void Start(fakeword::Settings settings) {
    Stop();
    automation_ = MakeSystemAutomation();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // balanced in Stop
    recorder_ = std::make_shared<Recorder>(std::move(settings));
    IClassFactory* factory = fakeword::NewClassFactory(recorder_);
    // COM must already be initialized on this thread here. The call also fills cookie_, which Stop
    // needs to take the registration back.
    ASSERT_HRESULT_SUCCEEDED(CoRegisterClassObject(fakeword::ClassId, factory, CLSCTX_INPROC_SERVER,
                                                   REGCLS_MULTIPLEUSE, &cookie_));
    // The registration holds its own reference to the factory, so the one from its creation is
    // given up here.
    factory->Release();
    comtest::RegisterClassName(InProcessName);
  }

  void Stop() {
    // A zero cookie means that nothing is registered. This makes the first Start and a repeated
    // Stop harmless and keeps CoUninitialize paired with the CoInitializeEx in Start.
    if (cookie_ == 0) return;
    // Revoking comes before CoUninitialize, while COM is still available on this thread.
    CoRevokeClassObject(cookie_);
    cookie_ = 0;
    CoUninitialize();
  }

  void TearDown() override { Stop(); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const fakeword::Call& call : recorder_->Calls()) texts.push_back(call.text);
    return texts;
  }

  std::unique_ptr<Automation> automation_;
  std::shared_ptr<Recorder> recorder_;
  DWORD cookie_ = 0;
};

TEST_F(InProcess, CallsArriveWithTheirKindNamedArgumentAndTypes) {
  ObjectPtr app = automation_->CreateObject("Pavenzo.FakeWord");
  ObjectPtr doc = ObjectOf(
      ObjectOf(app->Invoke(CallKind::Get, "Documents", {}))->Invoke(CallKind::Get, "Add", {}));
  ObjectPtr selection = ObjectOf(app->Invoke(CallKind::Get, "Selection", {}));
  // The fake answers with the second argument, 2, which shows that a number comes back as a 32-bit
  // integer.
  const Value moved = selection->Invoke(CallKind::Method, "MoveUp", {5, 2});
  ASSERT_TRUE(std::holds_alternative<std::int32_t>(moved));
  EXPECT_EQ(std::get<std::int32_t>(moved), 2);
  // The umlaut, the double space and the euro sign must all reach the server unchanged.
  selection->Invoke(CallKind::Put, "Text", {std::u16string(u"Stückelungsliste  €")});
  ObjectPtr range = ObjectOf(selection->Invoke(CallKind::Get, "Range", {}));
  std::int32_t rows = 13;
  std::int32_t columns = 3;
  ObjectPtr tables = ObjectOf(doc->Invoke(CallKind::Get, "Tables", {}));
  // The two IntRef arguments must arrive as references to the variables, recorded as "ref 13" and
  // "ref 3", while the plain 0 and 1 arrive as values.
  ObjectOf(tables->Invoke(CallKind::Method, "Add", {range, IntRef{&rows}, IntRef{&columns}, 0, 1}));
  app->Invoke(CallKind::Put, "Visible", {true});
  // The last argument says that no result is wanted. The first call of the test leaves it out, and
  // the two checks at the end compare how each reached the server.
  app->Invoke(CallKind::Method, "Quit", {}, false);

  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Application#1 get Documents",
                         "Documents get Add",
                         "Application#1 get Selection",
                         "Selection method MoveUp(5, 2)",
                         "Selection put Text = \"Stückelungsliste  €\"",
                         "Selection get Range",
                         "Document#1 get Tables",
                         "Tables method Add(<Range>, ref 13, ref 3, 0, 1)",
                         "Application#1 put Visible = true",
                         "Application#1 method Quit",
                     }));
  EXPECT_TRUE(recorder_->Calls().front().resultWanted);
  EXPECT_FALSE(recorder_->Calls().back().resultWanted);
}

// Two spellings that differ in one letter must each arrive as given. A backend that kept a name
// from an earlier call without asking again would get the fake's mark in the text and fail the
// comparison.
TEST_F(InProcess, NamesAreResolvedAtEveryCallInTheLetterCaseGiven) {
  ObjectPtr app = automation_->CreateObject("Pavenzo.FakeWord");
  ObjectPtr selection = ObjectOf(app->Invoke(CallKind::Get, "Selection", {}));
  selection->Invoke(CallKind::Method, "Movedown", {5, 2});
  selection->Invoke(CallKind::Method, "MoveDown", {5, 1});
  // The fake marks a call whose name was not asked for right before it as "unresolved".
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Application#1 get Selection",
                                               "Selection method Movedown(5, 2)",
                                               "Selection method MoveDown(5, 1)"}));
}

TEST_F(InProcess, EveryFailureRaisesTheAutomationError) {
  // Replaces the fake from SetUp by one that refuses AutoFitBehavior, which the "server exception"
  // case relies on. It must come before CreateObject, so that app belongs to the new fake.
  Start({.refuse = L"AutoFitBehavior", .refuseFromInstance = 1, .logFile = L""});
  ObjectPtr app = automation_->CreateObject("Pavenzo.FakeWord");
  // Makes a new document with a new table at each call, so the two cases using it do not share
  // one. The range argument is a null object.
  auto table = [&] {
    ObjectPtr doc = ObjectOf(
        ObjectOf(app->Invoke(CallKind::Get, "Documents", {}))->Invoke(CallKind::Get, "Add", {}));
    return ObjectOf(ObjectOf(doc->Invoke(CallKind::Get, "Tables", {}))
                        ->Invoke(CallKind::Method, "Add", {ObjectPtr(), 1, 1, 0, 1}));
  };
  // One failing call, with a fragment that its error message must contain.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* inMessage;
  };
  const Case cases[] = {
      {"class not registered", [&] { automation_->CreateObject("Pavenzo.NoSuchClass"); },
       "nicht registriert"},
      {"unknown name", [&] { app->Invoke(CallKind::Get, "Dokuments", {}); }, "unbekannt"},
      {"put on a method", [&] { app->Invoke(CallKind::Put, "Quit", {1}); }, "abgelehnt"},
      {"server exception", [&] { table()->Invoke(CallKind::Method, "AutoFitBehavior", {1}); },
       "Der Befehl ist nicht verfügbar."},
      {"reference to nothing",
       [&] {
         // An IntRef without a variable behind it, so there is nowhere to read the number from or
         // write it back to.
         table()->Invoke(CallKind::Method, "Cell", {IntRef{}, 1});
       },
       "Verweis"},
  };
  // The trace names the case in any failure. A call that returns normally is a failure too, and
  // the loop still goes on to the remaining cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no error raised";
    } catch (const AutomationError& error) {
      EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << error.what();
    }
  }
}

TEST_F(InProcess, AnObjectOfAnotherBackendIsRefusedBeforeAnythingIsSent) {
  // Implements the Object interface without coming from the system backend, so it stands for
  // nothing that could be handed to a COM server.
  class Foreign : public Object {
    Value Invoke(CallKind, const std::string&, const std::vector<Value>&, bool) override {
      return {};
    }
  };
  ObjectPtr app = automation_->CreateObject("Pavenzo.FakeWord");
  EXPECT_THROW(app->Invoke(CallKind::Put, "Visible", {ObjectPtr(std::make_shared<Foreign>())}),
               AutomationError);
  // CreateObject leaves no entry in the recorder, so an empty list shows that the refused call
  // never reached the fake.
  EXPECT_TRUE(recorder_->Calls().empty());
}

// Out of process: the apartment stays entered while any object lives, and is left once the
// last one goes, whichever is released last.
TEST(ComApartment, OutlivesTheAutomationUntilTheLastObjectIsReleased) {
  comtest::ServerProcess server;
  ASSERT_TRUE(server.Started());
  comtest::RegisterClassName(InProcessName);
  // Starts as a failure, so the final comparison with S_OK can only succeed if the thread got as
  // far as its own CoInitializeEx.
  HRESULT again = E_FAIL;
  bool called = false;
  // A new thread has not entered an apartment yet, so whatever is entered in it before the check
  // comes from the automation and its objects alone.
  std::thread([&] {
    try {
      auto automation = MakeSystemAutomation();
      ObjectPtr app = automation->CreateObject("Pavenzo.FakeWord");
      // The automation goes first while app is still held, and the next call must still get
      // through. app itself is released at the end of the try block, before the check.
      automation.reset();
      app->Invoke(CallKind::Put, "Visible", {true});
      called = true;
    } catch (const AutomationError& error) {
      ADD_FAILURE() << error.what();
    }
    // If the apartment were still entered, this would return S_FALSE. Either success code has to
    // be balanced by CoUninitialize.
    again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // S_OK: it was left
    if (SUCCEEDED(again)) CoUninitialize();
  }).join();
  EXPECT_TRUE(called);
  EXPECT_EQ(again, S_OK);
  EXPECT_EQ(server.Calls(), std::vector<std::string>{"Application#1 put Visible = true"});
}

TEST(ComServerProcess, AServerThatStopsAnsweringRaisesTheAutomationError) {
  // A class id made for this run, together with its own class name, keeps the server that gets
  // killed apart from the one the other tests use.
  CLSID ofThisRun{};
  ASSERT_HRESULT_SUCCEEDED(CoCreateGuid(&ofThisRun));
  comtest::RegisterClassName(L"Pavenzo.FakeWord.Killed", ofThisRun);
  auto automation = MakeSystemAutomation();
  comtest::ServerProcess server(L"", 1, ofThisRun);
  ASSERT_TRUE(server.Started());
  ObjectPtr app = automation->CreateObject("Pavenzo.FakeWord.Killed");
  ObjectPtr selection = ObjectOf(app->Invoke(CallKind::Get, "Selection", {}));
  // Both objects are still held when the process ends. Calls on the selection and on the
  // application must each raise the error, not just the first call after the loss.
  server.Kill();
  EXPECT_THROW(selection->Invoke(CallKind::Method, "TypeParagraph", {}), AutomationError);
  EXPECT_THROW(app->Invoke(CallKind::Get, "Selection", {}), AutomationError);
}

}  // namespace
}  // namespace pavenzo::automation
