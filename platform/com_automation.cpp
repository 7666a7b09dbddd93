#include "platform/automation.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

// The COM backend: every object is an IDispatch reached by late binding. Each call resolves its
// name with GetIDsOfNames and then invokes it, so a server that does not know a name fails at
// that call and not earlier, and every failure becomes an AutomationError.
namespace pavenzo::automation {
namespace {

std::string Utf8FromWide(const wchar_t* wide, int length) {
  if (wide == nullptr || length <= 0) return {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

std::wstring WideFromUtf8(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int chars = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(chars), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), chars);
  return wide;
}

std::string HexCode(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

[[noreturn]] void Fail(const std::string& what, HRESULT hr) {
  throw AutomationError(what + " (" + HexCode(hr) + ")");
}

// Owns one reference of an interface pointer.
template <typename Interface>
class ComRef {
 public:
  explicit ComRef(Interface* adopted) : pointer_(adopted) {}
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface* get() const { return pointer_; }

 private:
  Interface* pointer_;
};

// The apartment of the main thread: entered once when the automation is made and left only
// after the automation and every object it handed out are gone, so that no interface is ever
// released after COM was shut down, whatever order the owners are destroyed in.
class Apartment {
 public:
  Apartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;
  ~Apartment() {
    // S_FALSE means the thread was initialised already; it still has to be balanced.
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  // RPC_E_CHANGED_MODE: someone entered a multithreaded apartment on this thread before us.
  // Calls work there too, so only a real failure to start COM counts.
  bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
  HRESULT Result() const { return result_; }

 private:
  HRESULT result_;
};

// A VARIANT that is cleared when it goes, releasing what it holds.
struct OwnedVariant {
  VARIANT value;
  OwnedVariant() { VariantInit(&value); }
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;
  ~OwnedVariant() { VariantClear(&value); }
};

// The arguments of one call as DISPPARAMS wants them: last first, cleared after the call.
class Arguments {
 public:
  explicit Arguments(const std::vector<Value>& args) : variants_(args.size()) {
    for (VARIANT& variant : variants_) VariantInit(&variant);
    try {
      for (std::size_t i = 0; i < args.size(); ++i) Fill(variants_[args.size() - 1 - i], args[i]);
    } catch (...) {
      Clear();
      throw;
    }
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  ~Arguments() { Clear(); }
  VARIANTARG* data() { return variants_.empty() ? nullptr : variants_.data(); }
  UINT size() const { return static_cast<UINT>(variants_.size()); }

 private:
  static void Fill(VARIANT& variant, const Value& arg);
  void Clear() {
    for (VARIANT& variant : variants_) VariantClear(&variant);
  }
  std::vector<VARIANT> variants_;
};

class ComObject : public Object {
 public:
  ComObject(std::shared_ptr<Apartment> apartment, IDispatch* adopted)
      : apartment_(std::move(apartment)), dispatch_(adopted) {}

  Value Invoke(CallKind kind, const std::string& name, const std::vector<Value>& args,
               bool wantResult) override {
    if (dispatch_.get() == nullptr) throw AutomationError("„" + name + "“ auf einem leeren Objekt");
    const DISPID id = Resolve(name);
    Arguments arguments(args);
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{arguments.data(), nullptr, arguments.size(), 0};
    if (kind == CallKind::Put) {
      params.rgdispidNamedArgs = &putId;
      params.cNamedArgs = 1;
    }
    OwnedVariant result;
    EXCEPINFO exception{};
    UINT argError = 0;
    const HRESULT hr =
        dispatch_.get()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, Flags(kind), &params,
                                wantResult ? &result.value : nullptr, &exception, &argError);
    if (hr == DISP_E_EXCEPTION) ThrowServerException(name, exception);
    if (FAILED(hr)) Fail("Aufruf von „" + name + "“ abgelehnt", hr);
    return wantResult ? Adopt(result.value) : Value{};
  }

  IDispatch* Dispatch() const { return dispatch_.get(); }

 private:
  static WORD Flags(CallKind kind) {
    switch (kind) {
      case CallKind::Get:
        return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
      case CallKind::Method:
        return DISPATCH_METHOD;
      case CallKind::Put:
        return DISPATCH_PROPERTYPUT;
    }
    return DISPATCH_METHOD;
  }

  DISPID Resolve(const std::string& name) {
    std::wstring wide = WideFromUtf8(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = dispatch_.get()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) Fail("„" + name + "“ ist dem Objekt unbekannt", hr);
    return id;
  }

  [[noreturn]] static void ThrowServerException(const std::string& name, EXCEPINFO& exception) {
    if (exception.pfnDeferredFillIn != nullptr) exception.pfnDeferredFillIn(&exception);
    std::string what = "„" + name + "“ meldet einen Fehler";
    if (exception.bstrDescription != nullptr)
      what += ": " + Utf8FromWide(exception.bstrDescription,
                                  static_cast<int>(SysStringLen(exception.bstrDescription)));
    const HRESULT code = exception.scode != 0 ? exception.scode : DISP_E_EXCEPTION;
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    Fail(what, code);
  }

  // Takes over what the result holds. Only the kinds the interface can carry come back; any
  // other result (a date, a floating-point number) comes back empty rather than as an error,
  // since no caller reads one.
  Value Adopt(VARIANT& result) {
    switch (V_VT(&result)) {
      case VT_DISPATCH: {
        IDispatch* dispatch = V_DISPATCH(&result);
        V_VT(&result) = VT_EMPTY;  // the reference moves to the new object
        return ObjectPtr(std::make_shared<ComObject>(apartment_, dispatch));
      }
      case VT_UNKNOWN: {
        IDispatch* dispatch = nullptr;
        if (V_UNKNOWN(&result) != nullptr)
          V_UNKNOWN(&result)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
        return ObjectPtr(std::make_shared<ComObject>(apartment_, dispatch));
      }
      case VT_BSTR:
        return std::u16string(reinterpret_cast<const char16_t*>(V_BSTR(&result)),
                              SysStringLen(V_BSTR(&result)));
      case VT_BOOL:
        return V_BOOL(&result) != VARIANT_FALSE;
      case VT_I1:
      case VT_I2:
      case VT_I4:
      case VT_INT:
      case VT_UI1:
      case VT_UI2: {
        OwnedVariant number;
        if (SUCCEEDED(VariantChangeType(&number.value, &result, 0, VT_I4)))
          return static_cast<std::int32_t>(V_I4(&number.value));
        return {};
      }
      default:
        return {};
    }
  }

  std::shared_ptr<Apartment> apartment_;  // declared first, so it outlives the interface
  ComRef<IDispatch> dispatch_;
};

void Arguments::Fill(VARIANT& variant, const Value& arg) {
  if (const auto* number = std::get_if<std::int32_t>(&arg)) {
    V_VT(&variant) = VT_I4;
    V_I4(&variant) = *number;
  } else if (const auto* reference = std::get_if<IntRef>(&arg)) {
    // The server writes through it, so it must lead somewhere.
    if (reference->target == nullptr) throw AutomationError("Verweis auf keine Zahl");
    V_VT(&variant) = VT_BYREF | VT_I4;
    V_I4REF(&variant) = reinterpret_cast<LONG*>(reference->target);
  } else if (const auto* text = std::get_if<std::u16string>(&arg)) {
    V_VT(&variant) = VT_BSTR;
    V_BSTR(&variant) = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text->data()),
                                         static_cast<UINT>(text->size()));
    if (V_BSTR(&variant) == nullptr) throw AutomationError("Kein Speicher für einen Text");
  } else if (const auto* flag = std::get_if<bool>(&arg)) {
    V_VT(&variant) = VT_BOOL;
    V_BOOL(&variant) = *flag ? VARIANT_TRUE : VARIANT_FALSE;
  } else if (const auto* object = std::get_if<ObjectPtr>(&arg)) {
    // Only objects of this backend can go back to a server; a null pointer goes as the null
    // object.
    IDispatch* dispatch = nullptr;
    if (*object != nullptr) {
      const auto* com = dynamic_cast<const ComObject*>(object->get());
      if (com == nullptr) throw AutomationError("Ein fremdes Objekt kann nicht übergeben werden");
      dispatch = com->Dispatch();
    }
    if (dispatch != nullptr) dispatch->AddRef();  // VariantClear releases it again
    V_VT(&variant) = VT_DISPATCH;
    V_DISPATCH(&variant) = dispatch;
  }
  // The empty value stays VT_EMPTY, as VariantInit left it.
}

static_assert(sizeof(LONG) == sizeof(std::int32_t));

class ComAutomation : public Automation {
 public:
  ComAutomation() : apartment_(std::make_shared<Apartment>()) {}

  ObjectPtr CreateObject(const std::string& className) override {
    if (!apartment_->Usable()) Fail("COM kann nicht gestartet werden", apartment_->Result());
    const std::wstring wide = WideFromUtf8(className);
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(wide.c_str(), &clsid);
    if (FAILED(hr)) Fail("„" + className + "“ ist nicht registriert", hr);
    IDispatch* dispatch = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr) || dispatch == nullptr)
      Fail("„" + className + "“ kann nicht erzeugt werden", FAILED(hr) ? hr : E_NOINTERFACE);
    return std::make_shared<ComObject>(apartment_, dispatch);
  }

 private:
  std::shared_ptr<Apartment> apartment_;
};

}  // namespace

std::unique_ptr<Automation> MakeSystemAutomation() {
  return std::make_unique<ComAutomation>();
}

}  // namespace pavenzo::automation
