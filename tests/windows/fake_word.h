#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <objbase.h>

// A small stand-in for Word's automation server: the objects that the Word report talks to,
// each an IDispatch that answers by name the way Word does and records every call it gets.
namespace pavenzo::fakeword {

// {6F1C2A7E-3B5D-4E8A-9C41-2D7B8E0F5A13}
inline constexpr CLSID ClassId = {
    0x6f1c2a7e, 0x3b5d, 0x4e8a, {0x9c, 0x41, 0x2d, 0x7b, 0x8e, 0x0f, 0x5a, 0x13}};

struct Call {
  // "Application#1 get Documents", "Selection method MoveUp(5, 2)",
  // "Selection put Text = \"Summe\"". A call whose name was not resolved right before it is
  // prefixed "unresolved "; a refused one ends in " -> refused".
  std::string text;
  bool resultWanted = true;
};

struct Settings {
  // A member of this name (any letter case) fails with a server exception, in every
  // Application from the given instance number on.
  std::wstring refuse;
  int refuseFromInstance = 1;
  // Where every call is appended as a UTF-8 line as soon as it arrives; empty for none.
  std::wstring logFile;
};

class Recorder {
 public:
  explicit Recorder(Settings settings) : settings_(std::move(settings)) {}
  void Add(Call call);
  const std::vector<Call>& Calls() const { return calls_; }
  const Settings& settings() const { return settings_; }
  int NextInstance() { return ++instances_; }

 private:
  Settings settings_;
  std::vector<Call> calls_;
  int instances_ = 0;
};

// The class object that makes a new Application for every instance asked of it.
IClassFactory* NewClassFactory(std::shared_ptr<Recorder> recorder);

std::string Utf8(const std::wstring& wide);

}  // namespace pavenzo::fakeword
