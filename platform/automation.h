#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// Late-bound automation: objects are created by class name and their members called by name,
// resolved at each call. Shaped after IDispatch so that a COM backend maps onto it one to one.
namespace pavenzo::automation {

class Object;
using ObjectPtr = std::shared_ptr<Object>;

// A reference to a caller's 32-bit integer (VT_BYREF | VT_I4).
struct IntRef {
  std::int32_t* target = nullptr;
};

// Empty, 32-bit integer, reference to one, wide string, Boolean, object.
using Value = std::variant<std::monostate, std::int32_t, IntRef, std::u16string, bool, ObjectPtr>;

enum class CallKind {
  Get,     // DISPATCH_METHOD | DISPATCH_PROPERTYGET: a name in a chain, its result kept
  Method,  // DISPATCH_METHOD
  Put,     // DISPATCH_PROPERTYPUT with the one named argument DISPID_PROPERTYPUT
};

// Any failure: a class that cannot be created, an unknown name, a refused call.
class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  virtual ~Object() = default;
  // Arguments in their natural order (the backend reverses them for IDispatch). Without
  // wantResult no result is asked for and the returned value is empty.
  virtual Value Invoke(CallKind kind, const std::string& name, const std::vector<Value>& args,
                       bool wantResult = true) = 0;
};

class Automation {
 public:
  virtual ~Automation() = default;
  virtual ObjectPtr CreateObject(const std::string& className) = 0;
};

// The system's automation: COM on Windows; elsewhere creating any object fails.
std::unique_ptr<Automation> MakeSystemAutomation();

}  // namespace pavenzo::automation
