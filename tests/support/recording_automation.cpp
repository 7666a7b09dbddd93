/*
 * Writes automation calls down as lines of text and answers them with objects labelled by the
 * chain that reached them. CreateObject makes a root object; Invoke on an object builds a line
 * from its label, the member and the arguments, and passes it to the owner's Record before
 * deciding on an answer. All objects share that one owner, so its list keeps their calls in the
 * order made. They hold it by reference, so the owner must outlive them.
 */
#include "support/recording_automation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pavenzo::testing {
namespace {

using automation::CallKind;
using automation::IntRef;
using automation::ObjectPtr;
using automation::Value;

// Encodes each 16-bit unit by itself, in one to three bytes: U+00FC gives C3 BC, U+20AC gives E2
// 82 AC.
std::string Utf8Of(const std::u16string& wide) {
  std::string utf8;
  for (const char16_t ch : wide) {
    if (ch < 0x80) {
      utf8 += static_cast<char>(ch);
    } else if (ch < 0x800) {
      utf8 += static_cast<char>(0xC0 | (ch >> 6));
      utf8 += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (ch >> 12));
      utf8 += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return utf8;
}

class RecordedObject : public automation::Object {
 public:
  RecordedObject(RecordingAutomation& owner, std::string label)
      : owner_(owner), label_(std::move(label)) {}

  const std::string& Label() const { return label_; }

  Value Invoke(CallKind kind, const std::string& name, const std::vector<Value>& args,
               bool wantResult) override {
    const std::string chain = label_ + "." + name;
    std::string argText;
    for (const Value& arg : args) argText += (argText.empty() ? "" : ", ") + Describe(arg);
    switch (kind) {
      case CallKind::Get:
        owner_.Record("get " + chain + (args.empty() ? "" : "(" + argText + ")") +
                      (wantResult ? "" : " (no result asked)"));
        break;
      case CallKind::Method:
        owner_.Record("call " + chain + "(" + argText + ")" + (wantResult ? " ->" : ""));
        break;
      case CallKind::Put:
        owner_.Record("put " + chain + " = " + argText + (wantResult ? " (result asked)" : ""));
        // A put is answered with an empty value even when a result was asked for; the line notes
        // the asking.
        return {};
    }
    if (!wantResult) return {};
    const auto& empty = owner_.answerEmpty;
    // Compared without arguments and before the aliases, so an entry here wins over an alias.
    if (std::find(empty.begin(), empty.end(), chain) != empty.end()) return {};
    const auto alias = owner_.aliases.find(chain);
    // An alias drops the arguments; otherwise they stay in the label, so that calls with different
    // arguments give objects that can be told apart.
    std::string label = alias != owner_.aliases.end() ? alias->second
                        : args.empty()                ? chain
                                                      : chain + "(" + argText + ")";
    return ObjectPtr(std::make_shared<RecordedObject>(owner_, std::move(label)));
  }

 private:
  RecordingAutomation& owner_;
  std::string label_;
};

}  // namespace

ObjectPtr RecordingAutomation::CreateObject(const std::string& className) {
  Record("create " + className);
  // Counted after Record, so a refused create uses up no number.
  ++instances;
  return std::make_shared<RecordedObject>(*this, "Word" + std::to_string(instances));
}

void RecordingAutomation::Record(const std::string& line) {
  calls.push_back(line);
  // An empty failOn would match every line. Clearing it before the throw makes the failure happen
  // once only.
  if (!failOn.empty() && line.rfind(failOn, 0) == 0) {
    failOn.clear();
    throw automation::AutomationError("refused: " + line);
  }
}

std::string LabelOf(const ObjectPtr& object) {
  // A null object casts to null as well and gives "".
  const auto* recorded = dynamic_cast<const RecordedObject*>(object.get());
  return recorded != nullptr ? recorded->Label() : "";
}

std::string Describe(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "empty"; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(IntRef ref) const {
      return ref.target != nullptr ? "&" + std::to_string(*ref.target) : "&null";
    }
    std::string operator()(const std::u16string& text) const { return "\"" + Utf8Of(text) + "\""; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const ObjectPtr& object) const {
      return object != nullptr ? LabelOf(object) : "null";
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace pavenzo::testing
