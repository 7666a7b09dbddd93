/*
 * Drives expat over one archive part and passes its elements and text to an XmlHandler, with names
 * stripped of their namespace. Parse feeds the part piece by piece and returns true when a handler
 * has paused it, false at the end. A handler's exception is stored in the callback and thrown
 * again by Settle after expat has returned.
 */
#include "reports/workbook_xml.h"

#include "reports/workbook_error.h"

#include <cstring>
#include <new>

#include <expat.h>

namespace pavenzo {
namespace {

constexpr char NamespaceSeparator = '|';
constexpr int PieceSize = 1 << 16;

std::string_view LocalName(const char* name) {
  // Expat joins namespace and name with the separator, so "uri|row" gives "row"; a name without a
  // namespace stays whole.
  const char* local = std::strrchr(name, NamespaceSeparator);
  return local == nullptr ? std::string_view(name) : std::string_view(local + 1);
}

}  // namespace

const char* AttributeOf(const char** attributes, std::string_view localName) {
  // Expat's array alternates names and values and ends with a null name.
  for (; attributes[0] != nullptr; attributes += 2) {
    if (LocalName(attributes[0]) == localName) return attributes[1];
  }
  return nullptr;
}

XmlPartReader::XmlPartReader(WorkbookPart part, XmlHandler& handler)
    : part_(std::move(part)),
      handler_(handler),
      parser_(XML_ParserCreateNS("UTF-8", NamespaceSeparator)) {
  if (parser_ == nullptr) throw std::bad_alloc();
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
  // Entities are declared in a doctype, so refusing it keeps entity expansion out.
  XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
}

XmlPartReader::~XmlPartReader() {
  XML_ParserFree(parser_);
}

template <typename Call>
void XmlPartReader::Guarded(void* self, const Call& call) {
  auto* reader = static_cast<XmlPartReader*>(self);
  try {
    call(*reader);
  } catch (...) {
    // An exception must not unwind through expat's C code.
    reader->failure_ = std::current_exception();
    XML_StopParser(reader->parser_, XML_FALSE);
  }
}

void XmlPartReader::OnStart(void* self, const char* name, const char** attributes) {
  Guarded(self, [&](XmlPartReader& reader) { reader.handler_.Start(LocalName(name), attributes); });
}

void XmlPartReader::OnEnd(void* self, const char* name) {
  Guarded(self, [&](XmlPartReader& reader) { reader.handler_.End(LocalName(name)); });
}

void XmlPartReader::OnText(void* self, const char* text, int length) {
  Guarded(self, [&](XmlPartReader& reader) {
    reader.handler_.Text(std::string_view(text, static_cast<std::size_t>(length)));
  });
}

void XmlPartReader::OnDoctype(void* self, const char*, const char*, const char*, int) {
  Guarded(self, [](XmlPartReader&) -> void {
    throw WorkbookUnreadable("Die Arbeitsmappe ist beschädigt");
  });
}

void XmlPartReader::Pause() {
  if (!finished_ && !suspended_) suspended_ = XML_StopParser(parser_, XML_TRUE) == XML_STATUS_OK;
}

void XmlPartReader::Finish() {
  // Set before the stop, which expat reports as an error; Settle needs the flag to tell a wanted
  // end from a damaged document.
  finished_ = true;
  XML_StopParser(parser_, XML_FALSE);
}

// True where the reading goes on later: paused, or waiting for the next piece.
bool XmlPartReader::Settle(int status) {
  // Checked first, because a stored failure also stopped the parser and would otherwise be
  // reported as damage.
  if (failure_) std::rethrow_exception(failure_);
  if (finished_) {
    ended_ = true;
    return false;
  }
  if (status == XML_STATUS_ERROR) throw WorkbookUnreadable("Die Arbeitsmappe ist beschädigt");
  return true;
}

bool XmlPartReader::Parse() {
  if (ended_) return false;
  if (suspended_) {
    suspended_ = false;
    // Works through the rest of the piece expat already holds before a new one is read.
    const XML_Status status = XML_ResumeParser(parser_);
    if (!Settle(status)) return false;
    if (status == XML_STATUS_SUSPENDED) {
      suspended_ = true;
      return true;
    }
    XML_ParsingStatus parsing;
    XML_GetParsingStatus(parser_, &parsing);
    // The pause fell in the last piece, and expat accepts no further input after it.
    if (parsing.parsing == XML_FINISHED) {
      ended_ = true;
      return false;
    }
  }
  for (;;) {
    void* buffer = XML_GetBuffer(parser_, PieceSize);
    if (buffer == nullptr) throw std::bad_alloc();
    const std::size_t got = part_.Read(static_cast<char*>(buffer), PieceSize);
    // An empty read marks the end and is still passed on, so that expat can detect a truncated
    // document.
    const bool last = got == 0;
    const XML_Status status = XML_ParseBuffer(parser_, static_cast<int>(got), last);
    if (!Settle(status)) return false;
    if (status == XML_STATUS_SUSPENDED) {
      suspended_ = true;
      return true;
    }
    if (last) {
      ended_ = true;
      return false;
    }
  }
}

void XmlPartReader::ParseAll() {
  // A pause is simply resumed until the part ends.
  while (Parse()) {
  }
}

}  // namespace pavenzo
