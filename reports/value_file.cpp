#include "reports/value_file.h"

#include "platform/cp1252.h"
#include "platform/platform_error.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace pavenzo {
namespace {

namespace fs = std::filesystem;

// The most lines any level uses; further lines only count towards the level.
constexpr std::size_t MaxKeptLines = 2 * PayoutSheet::RowCount;

int LevelOf(std::size_t lineCount) {
  const std::size_t rows = lineCount / 2;
  if (rows < 20) return 0;
  if (rows >= 30) return 2;
  return 1;
}

std::size_t LinesOfLevel(int level) {
  return static_cast<std::size_t>(2 *
                                  (level * PayoutSheet::RowsPerLevel + PayoutSheet::RowsPerLevel));
}

// Cuts bytes into lines at CR LF, lone CR and lone LF, across the chunks they arrive in.
class LineSplitter {
 public:
  // Returns false once a zero byte has ended the text.
  bool Feed(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      const char byte = bytes[i];
      if (byte == '\0') return false;
      if (afterCr_) {
        afterCr_ = false;
        if (byte == '\n') continue;
      }
      if (byte == '\r' || byte == '\n') {
        EndLine();
        afterCr_ = byte == '\r';
      } else {
        if (lineCount_ < MaxKeptLines) current_ += byte;
        lineOpen_ = true;
      }
    }
    return true;
  }

  // A last line without a line end still counts; a line end at the very end starts none.
  ValueFileContent Finish() {
    if (lineOpen_) EndLine();
    ValueFileContent content;
    content.lineCount = lineCount_;
    content.level = LevelOf(lineCount_);
    kept_.resize(LinesOfLevel(content.level));
    content.lines = std::move(kept_);
    return content;
  }

 private:
  void EndLine() {
    if (lineCount_ < MaxKeptLines) kept_.push_back(Cp1252ToUtf8(current_));
    current_.clear();
    lineOpen_ = false;
    ++lineCount_;
  }

  std::vector<std::string> kept_;
  std::string current_;
  std::size_t lineCount_ = 0;
  bool lineOpen_ = false;
  bool afterCr_ = false;
};

// Paths arrive as UTF-8; on Windows a narrow path would be read in the ANSI code page.
fs::path PathFromUtf8(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

[[noreturn]] void CannotOpen(const std::string& path) {
  throw PlatformError("Datei " + path + " kann nicht geöffnet werden");
}

[[noreturn]] void CannotCreate(const std::string& path) {
  throw PlatformError("Datei " + path + " kann nicht erstellt werden");
}

// A saved file replaces the file a link points to, not the link.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

// A name beside the target that no file holds yet, so the old file stays whole until the new
// one is complete.
fs::path FreeTemporaryBeside(const fs::path& target) {
  for (int attempt = 1;; ++attempt) {
    fs::path candidate = target;
    candidate += "~" + std::to_string(attempt) + ".tmp";
    std::error_code error;
    if (!fs::exists(candidate, error) && !error) return candidate;
    if (attempt == 1000) return {};
  }
}

bool WriteWhole(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Only a flush and a close show whether the data reached the disk, a full one included.
  file.flush();
  file.close();
  return !file.fail();
}

// One field is one line: a line end or a zero byte inside a text (pasted, say) would shift
// every later row or cut the file short when it is loaded, so it is written as a blank.
std::string FieldLine(const std::string& text) {
  std::string line = Utf8ToCp1252(text);
  for (char& byte : line) {
    if (byte == '\r' || byte == '\n' || byte == '\0') byte = ' ';
  }
  return line + "\r\n";
}

}  // namespace

ValueFileContent ReadValueFile(std::istream& bytes) {
  LineSplitter splitter;
  std::array<char, 64 * 1024> chunk;
  while (bytes) {
    bytes.read(chunk.data(), chunk.size());
    const auto got = static_cast<std::size_t>(bytes.gcount());
    if (got == 0) break;
    if (!splitter.Feed(chunk.data(), got)) break;
  }
  return splitter.Finish();
}

void ApplyValueFile(PayoutSheet& sheet, const ValueFileContent& content) {
  sheet.SetRowLevel(content.level);
  for (int row = 0; row <= sheet.LastVisibleRow(); ++row) {
    const auto line = static_cast<std::size_t>(2 * row);
    sheet.SetText(AmountField(row), line < content.lines.size() ? content.lines[line] : "");
    sheet.SetText(CountField(row), line + 1 < content.lines.size() ? content.lines[line + 1] : "");
  }
}

std::string ValueFileBytes(const PayoutSheet& sheet) {
  std::string bytes;
  for (int row = 0; row <= sheet.LastVisibleRow(); ++row) {
    bytes += FieldLine(sheet.Amount(row));
    bytes += FieldLine(sheet.Count(row));
  }
  return bytes;
}

void LoadValues(PayoutSheet& sheet, const std::string& path) {
  const fs::path file = PathFromUtf8(path);
  std::error_code error;
  if (fs::is_directory(file, error)) CannotOpen(path);
  std::ifstream stream(file, std::ios::binary);
  if (!stream.is_open()) CannotOpen(path);
  const ValueFileContent content = ReadValueFile(stream);
  if (stream.bad()) CannotOpen(path);
  ApplyValueFile(sheet, content);
}

void SaveValues(const PayoutSheet& sheet, const std::string& path) {
  const fs::path target = ResolvedTarget(PathFromUtf8(path));
  std::error_code error;
  const fs::file_status old = fs::status(target, error);
  const bool replacing = fs::exists(old);
  if (fs::is_directory(old)) CannotCreate(path);
  // A file marked read-only stays as it is, as it would where the system refuses to replace it.
  if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none) {
    CannotCreate(path);
  }

  const fs::path temporary = FreeTemporaryBeside(target);
  if (temporary.empty()) CannotCreate(path);
  if (!WriteWhole(temporary, ValueFileBytes(sheet))) {
    fs::remove(temporary, error);
    CannotCreate(path);
  }
  if (replacing) fs::permissions(temporary, old.permissions(), error);
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    CannotCreate(path);
  }
}

}  // namespace pavenzo
