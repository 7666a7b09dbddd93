#pragma once

#include "core/sheet.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace pavenzo {

// A value file's content as far as a sheet uses it.
struct ValueFileContent {
  int level = 0;                   // from the number of lines: 0, 1 or 2
  std::vector<std::string> lines;  // UTF-8, exactly 2 * (level * 10 + 10), missing ones empty
  std::size_t lineCount = 0;       // lines read: all of the file's, or the 60 that 30 rows use
  bool overlong = false;           // a line longer than 1 MiB: no value file, nothing to load
};

// Splits at CR LF, lone CR and lone LF; a zero byte ends the text. Reading stops after the 60
// lines that the most rows use, since further lines can change neither the level nor a text, at a
// line longer than 1 MiB, which `overlong` then tells, and at a read error, which `bytes.bad()`
// then tells.
ValueFileContent ReadValueFile(std::istream& bytes);
// Sets the level, then the texts of the rows it shows; only fields whose text differs change.
void ApplyValueFile(PayoutSheet& sheet, ValueFileContent content);
// The Windows-1252 bytes of the visible rows, CR LF after every line.
std::string ValueFileBytes(const PayoutSheet& sheet);

// Replaces the sheet's rows and level by the file's. Raises PlatformError("Datei %s kann nicht
// geöffnet werden") before anything changes when the file cannot be opened or read to its end, or
// holds a line longer than 1 MiB.
void LoadValues(PayoutSheet& sheet, const std::string& path);
// Writes the visible rows, replacing the file atomically and durably. Raises PlatformError("Datei
// %s kann nicht erstellt werden"); the old file then stays whole. The messages show the name with
// its control characters escaped.
void SaveValues(const PayoutSheet& sheet, const std::string& path);

}  // namespace pavenzo
