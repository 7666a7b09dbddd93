/*
 * Answers COM calls made by name from a fixed table of types and members, and records them. The
 * class factory numbers each new Application; objects reached from it are made on demand and carry
 * the same number and recorder. A call normally takes two steps: GetIDsOfNames turns a name into a
 * position in the table, then Invoke formats the call, checks it, records it and, unless it is
 * refused, fills the result. No document state is kept, so a put leaves nothing but its record.
 * Object counts and the recorder use no locks, so calls are expected on one thread.
 */
#include "tests/windows/fake_word.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include <oleauto.h>

namespace pavenzo::fakeword {
namespace {

// Asked of an argument to tell our own objects from foreign ones.
// {0B7E4D21-9A3C-4F65-8E12-7C5A3D9B1F40}
constexpr IID FakeObjectIid = {
    0x0b7e4d21, 0x9a3c, 0x4f65, {0x8e, 0x12, 0x7c, 0x5a, 0x3d, 0x9b, 0x1f, 0x40}};

// What a member allows: reading an object, calling it, or assigning it.
enum class Access { Object, Method, Put };

// A Method member can give an object too: Tables.Add returns a Table. With returns null, the
// result stays empty, except for names starting with Move, which answer a number.
struct Member {
  const wchar_t* name;
  Access access;
  const wchar_t* returns = nullptr;  // the type an Object member gives
};

// The order of members matters: a member's index plus 1 is its dispatch id, so in Application,
// Documents is 1 and Quit is 5.
struct Type {
  const wchar_t* name;
  bool numbered;  // shown with the number of the Application it belongs to
  std::vector<Member> members;
};

const std::vector<Type>& Types() {
  // Built once and kept until the program ends, which is what lets each FakeObject hold a plain
  // reference to its entry.
  static const std::vector<Type> types = {
      {L"Application",
       true,
       {{L"Documents", Access::Object, L"Documents"},
        {L"Selection", Access::Object, L"Selection"},
        {L"ActiveDocument", Access::Object, L"Document"},
        {L"Visible", Access::Put},
        {L"Quit", Access::Method}}},
      {L"Documents", false, {{L"Add", Access::Object, L"Document"}}},
      {L"Document",
       true,
       {{L"Tables", Access::Object, L"Tables"}, {L"AutoHyphenation", Access::Put}}},
      {L"Selection",
       false,
       {{L"TypeParagraph", Access::Method},
        {L"MoveUp", Access::Method},
        {L"MoveDown", Access::Method},
        {L"MoveRight", Access::Method},
        {L"Text", Access::Put},
        {L"Font", Access::Object, L"Font"},
        {L"Range", Access::Object, L"Range"},
        {L"ParagraphFormat", Access::Object, L"ParagraphFormat"}}},
      {L"Font", false, {{L"Underline", Access::Put}}},
      {L"ParagraphFormat", false, {{L"Alignment", Access::Put}}},
      {L"Tables", false, {{L"Add", Access::Method, L"Table"}}},
      {L"Table", false, {{L"Cell", Access::Method, L"Cell"}, {L"AutoFitBehavior", Access::Method}}},
      {L"Cell", false, {{L"Select", Access::Method}, {L"Range", Access::Object, L"Range"}}},
      {L"Range", false, {{L"Text", Access::Put}}},
  };
  return types;
}

// An unknown name falls back to the first entry, Application, so a returns text in the table must
// equal a type name exactly, letter case included.
const Type& TypeNamed(const wchar_t* name) {
  for (const Type& type : Types())
    if (std::wcscmp(type.name, name) == 0) return type;
  return Types().front();
}

// Compares the whole flag word, not single bits: method and propget together read "get", propget
// alone "propget", and a combination not listed shows its number, such as "flags 12".
std::string KindLabel(WORD flags) {
  switch (flags) {
    case DISPATCH_METHOD | DISPATCH_PROPERTYGET:
      return "get";
    case DISPATCH_METHOD:
      return "method";
    case DISPATCH_PROPERTYGET:
      return "propget";
    case DISPATCH_PROPERTYPUT:
      return "put";
    case DISPATCH_PROPERTYPUTREF:
      return "putref";
  }
  return "flags " + std::to_string(flags);
}

// An Object member accepts a method or propget flag, even both, but no put flag beside them. A
// Method member needs just the method bit, while Put wants exactly propertyput, so putref is
// turned down.
bool Allows(Access access, WORD flags) {
  switch (access) {
    case Access::Object:
      return (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) != 0 &&
             (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) == 0;
    case Access::Method:
      return (flags & DISPATCH_METHOD) != 0;
    case Access::Put:
      return flags == DISPATCH_PROPERTYPUT;
  }
  return false;
}

// Declared ahead because FakeObject formats its arguments with it, while its body needs the
// complete FakeObject.
std::string Describe(const VARIANT& value);

// Starts with one reference, which belongs to whoever created it. Each object answer creates a new
// instance, so asking twice for Selection gives two distinct objects.
class FakeObject : public IDispatch {
 public:
  FakeObject(std::shared_ptr<Recorder> recorder, const Type& type, int application)
      : recorder_(std::move(recorder)), type_(type), application_(application) {}
  virtual ~FakeObject() = default;

  const Type& type() const { return type_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // The private id yields the same IDispatch pointer as the public ones; Describe relies on that
    // when it casts back.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
        IsEqualIID(iid, FakeObjectIid)) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is copied first, since the member no longer exists after delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // Reporting no type information leaves callers to go by name.
    if (count != nullptr) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
  }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    HRESULT hr = S_OK;
    // Entries after the first stay unknown, because only names[0] is looked up.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Like Word, names are matched without regard to letter case.
    for (std::size_t m = 0; m < type_.members.size(); ++m) {
      if (_wcsicmp(type_.members[m].name, names[0]) == 0) {
        // Ids start at 1, since 0 is DISPID_VALUE, the default member.
        ids[0] = static_cast<DISPID>(m + 1);
        // Remembered for the next Invoke, so it can log the caller's spelling and tell whether the
        // id was freshly looked up.
        resolvedId_ = ids[0];
        resolvedName_ = names[0];
      }
    }
    if (ids[0] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    if (count > 1) hr = DISP_E_UNKNOWNNAME;  // the fake has no named arguments
    return hr;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
    // An id outside the table returns before anything is recorded.
    if (id < 1 || static_cast<std::size_t>(id) > type_.members.size()) return DISP_E_MEMBERNOTFOUND;
    const Member& member = type_.members[static_cast<std::size_t>(id - 1)];
    // The name as the caller spelt it, when it asked for it right before this call.
    const bool resolved = id == resolvedId_;
    const std::wstring name = resolved ? resolvedName_ : member.name;
    // One lookup covers one call: a second Invoke with the same id is logged with the prefix
    // "unresolved " and the table's own spelling.
    resolvedId_ = DISPID_UNKNOWN;

    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (params == nullptr) params = &none;
    if (argError != nullptr) *argError = 0;

    // The text is built before the checks, so that refused calls appear in the record too.
    Call call{(resolved ? "" : "unresolved ") + Label() + " " + KindLabel(flags) + " " +
                  Utf8(name) + Arguments(*params, flags),
              result != nullptr};
    HRESULT hr = Check(member, flags, *params);
    // A call of the wrong kind keeps its own error; only one that passes the check can fail as a
    // server exception.
    if (SUCCEEDED(hr) && Refused(member)) {
      hr = DISP_E_EXCEPTION;
      if (exception != nullptr) {
        *exception = EXCEPINFO{};
        exception->scode = static_cast<SCODE>(0x800A1066);
        // The caller takes ownership of both strings and has to free them.
        exception->bstrSource = SysAllocString(L"Fake Word");
        exception->bstrDescription = SysAllocString(L"Der Befehl ist nicht verfügbar.");
      }
    }
    if (FAILED(hr)) call.text += " -> refused";
    recorder_->Add(std::move(call));
    if (FAILED(hr)) return hr;

    // Without a place for the result no object is made, as nobody could release it.
    if (result != nullptr) {
      VariantInit(result);
      Answer(member, *params, *result);
    }
    return S_OK;
  }

 private:
  std::string Label() const {
    std::string label = Utf8(type_.name);
    if (type_.numbered) label += "#" + std::to_string(application_);
    return label;
  }

  // A put carries its value as the one named argument; anything else carries none.
  static HRESULT Check(const Member& member, WORD flags, const DISPPARAMS& params) {
    if (!Allows(member.access, flags)) return DISP_E_MEMBERNOTFOUND;
    if (flags == DISPATCH_PROPERTYPUT) {
      if (params.cArgs != 1 || params.cNamedArgs != 1 ||
          params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_PARAMNOTFOUND;
    } else if (params.cNamedArgs != 0) {
      return DISP_E_NONAMEDARGS;
    }
    return S_OK;
  }

  // The number is a lower bound: with refuseFromInstance 2, Application 1 works while 2 and later
  // fail, including the objects reached from them.
  bool Refused(const Member& member) const {
    const Settings& settings = recorder_->settings();
    return !settings.refuse.empty() && _wcsicmp(settings.refuse.c_str(), member.name) == 0 &&
           application_ >= settings.refuseFromInstance;
  }

  void Answer(const Member& member, const DISPPARAMS& params, VARIANT& result) {
    if (member.returns != nullptr) {
      V_VT(&result) = VT_DISPATCH;
      V_DISPATCH(&result) = new FakeObject(recorder_, TypeNamed(member.returns), application_);
      return;
    }
    // The moves of a selection answer how many units they moved, as Word's do.
    if (std::wcsncmp(member.name, L"Move", 4) == 0) {
      V_VT(&result) = VT_I4;
      // COM passes arguments last to first, so rgvarg[0] is the last one, the count: MoveUp(5, 2)
      // answers 2. Without a VT_I4 there, the answer is 1.
      V_I4(&result) =
          params.cArgs > 0 && V_VT(&params.rgvarg[0]) == VT_I4 ? V_I4(&params.rgvarg[0]) : 1;
    }
  }

  static std::string Arguments(const DISPPARAMS& params, WORD flags) {
    if (flags == DISPATCH_PROPERTYPUT && params.cArgs == 1)
      return " = " + Describe(params.rgvarg[0]);
    if (params.cArgs == 0) return "";
    std::string text = "(";
    // Runs backwards to restore the order in which the caller wrote the arguments. i is unsigned
    // and stops at 0, hence the index i - 1.
    for (UINT i = params.cArgs; i > 0; --i) {
      text += Describe(params.rgvarg[i - 1]);
      if (i > 1) text += ", ";
    }
    return text + ")";
  }

  ULONG references_ = 1;
  std::shared_ptr<Recorder> recorder_;
  const Type& type_;
  int application_;
  DISPID resolvedId_ = DISPID_UNKNOWN;
  std::wstring resolvedName_;
};

std::string Describe(const VARIANT& value) {
  switch (V_VT(&value)) {
    case VT_EMPTY:
      return "empty";
    case VT_I4:
      return std::to_string(V_I4(&value));
    case VT_BYREF | VT_I4:
      // The "ref " prefix makes an argument passed by reference differ in the log from the same
      // number passed by value.
      return V_I4REF(&value) == nullptr ? "ref null" : "ref " + std::to_string(*V_I4REF(&value));
    case VT_BSTR:
      // The length comes from the BSTR itself, so a zero character inside does not cut the text
      // short.
      return "\"" + Utf8(std::wstring(V_BSTR(&value), SysStringLen(V_BSTR(&value)))) + "\"";
    case VT_BOOL:
      if (V_BOOL(&value) == VARIANT_TRUE) return "true";
      if (V_BOOL(&value) == VARIANT_FALSE) return "false";
      return "bool " + std::to_string(V_BOOL(&value));
    case VT_DISPATCH: {
      if (V_DISPATCH(&value) == nullptr) return "<null>";
      void* own = nullptr;
      // Only a FakeObject knows this id, so success proves that the cast below fits. It goes
      // through IDispatch because that is the pointer QueryInterface stored.
      if (FAILED(V_DISPATCH(&value)->QueryInterface(FakeObjectIid, &own))) return "<foreign>";
      auto* object = static_cast<FakeObject*>(static_cast<IDispatch*>(own));
      const std::string name = "<" + Utf8(object->type().name) + ">";
      // Gives back the reference taken by QueryInterface; the name was copied before.
      object->Release();
      return name;
    }
  }
  return "vt " + std::to_string(V_VT(&value));
}

class ClassFactory : public IClassFactory {
 public:
  explicit ClassFactory(std::shared_ptr<Recorder> recorder) : recorder_(std::move(recorder)) {}
  virtual ~ClassFactory() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    // The object starts with one reference and a successful QueryInterface adds the caller's. The
    // Release below drops the first, leaving 1 for the caller, or deletes the object when the
    // interface is not supported. Its number is used up either way.
    auto* application =
        new FakeObject(recorder_, TypeNamed(L"Application"), recorder_->NextInstance());
    const HRESULT hr = application->QueryInterface(iid, object);
    application->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  ULONG references_ = 1;
  std::shared_ptr<Recorder> recorder_;
};

}  // namespace

std::string Utf8(const std::wstring& wide) {
  // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  // The first call only measures, the second converts. As the length is given explicitly, no
  // terminating zero is counted or written.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

void Recorder::Add(Call call) {
  if (!settings_.logFile.empty()) {
    // Opened and closed for each call, so another process can read complete lines at any moment
    // and a killed server leaves its earlier calls behind. If the file cannot be opened, the call
    // is still kept in memory.
    if (FILE* file = _wfopen(settings_.logFile.c_str(), L"ab")) {
      std::fputs((call.text + "\n").c_str(), file);
      std::fclose(file);
    }
  }
  calls_.push_back(std::move(call));
}

IClassFactory* NewClassFactory(std::shared_ptr<Recorder> recorder) {
  return new ClassFactory(std::move(recorder));
}

}  // namespace pavenzo::fakeword
