#pragma once

#include "reports/workbook_zip.h"

#include <exception>
#include <string_view>

struct XML_ParserStruct;

namespace pavenzo {

// What a part's elements tell, as the parser meets them. Names are the local names without
// their namespace ("row", "table-cell"), so that a workbook's choice of prefixes does not matter.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  // `attributes` holds name and value in turn, ended by a null name.
  virtual void Start(std::string_view name, const char** attributes) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Text(std::string_view text) = 0;
};

// The value of the attribute with this local name, or null.
const char* AttributeOf(const char** attributes, std::string_view localName);

// Reads a workbook's XML part as a stream with expat, never building it as a tree, so memory
// stays the same however long the part is. A handler may pause the reading (Parse returns and
// goes on from there on its next call) or end it once it has what it needs. A document type
// declaration is refused: office files have none, and refusing it leaves no room for entities.
class XmlPartReader {
 public:
  XmlPartReader(WorkbookPart part, XmlHandler& handler);
  ~XmlPartReader();
  XmlPartReader(const XmlPartReader&) = delete;
  XmlPartReader& operator=(const XmlPartReader&) = delete;

  // Reads on until the handler pauses or the part ends; false once it has ended. Raises
  // WorkbookUnreadable for XML that is not well-formed, and what a handler raised.
  bool Parse();
  // The whole part at once.
  void ParseAll();

  // For a handler, while it is called.
  void Pause();
  void Finish();

 private:
  static void OnStart(void* self, const char* name, const char** attributes);
  static void OnEnd(void* self, const char* name);
  static void OnText(void* self, const char* text, int length);
  static void OnDoctype(void* self, const char*, const char*, const char*, int);
  // Keeps a handler's exception to raise it once expat has returned.
  template <typename Call>
  static void Guarded(void* self, const Call& call);
  bool Settle(int status);

  WorkbookPart part_;
  XmlHandler& handler_;
  XML_ParserStruct* parser_;
  std::exception_ptr failure_;
  bool suspended_ = false;
  bool ended_ = false;
  bool finished_ = false;
};

}  // namespace pavenzo
