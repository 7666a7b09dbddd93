#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "core/sheet.h"

namespace pavenzo {

// A value file's content as far as a sheet uses it.
struct ValueFileContent {
  int level = 0;                   // from the number of lines: 0, 1 or 2
  std::vector<std::string> lines;  // UTF-8, exactly 2 * (level * 10 + 10), missing ones empty
  std::size_t lineCount = 0;       // lines in the file, the unused ones only counted
};

// Splits at CR LF, lone CR and lone LF; a zero byte ends the text.
ValueFileContent ReadValueFile(std::istream& bytes);
// Sets the level, then the texts of the rows it shows; only fields whose text differs change.
void ApplyValueFile(PayoutSheet& sheet, const ValueFileContent& content);
// The Windows-1252 bytes of the visible rows, CR LF after every line.
std::string ValueFileBytes(const PayoutSheet& sheet);

// Replaces the sheet's rows and level by the file's. Raises PlatformError("Datei %s kann nicht
// geöffnet werden") before anything changes when the file cannot be read.
void LoadValues(PayoutSheet& sheet, const std::string& path);
// Writes the visible rows, replacing the file atomically. Raises PlatformError("Datei %s kann
// nicht erstellt werden"); the old file then stays whole.
void SaveValues(const PayoutSheet& sheet, const std::string& path);

}  // namespace pavenzo
