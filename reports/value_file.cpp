#include "reports/value_file.h"

#include "platform/cp1252.h"
#include "platform/escape_controls.h"
#include "platform/file_replace.h"
#include "platform/platform_error.h"
#include "platform/system_input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace pavenzo {
namespace {

// The most lines any level uses; further lines cannot change the level or a text.
constexpr std::size_t MaxKeptLines = std::size_t{2} * PayoutSheet::RowCount;

// The longest line a value file may hold, in its bytes, as a persons list's: far beyond any
// amount or count, and it keeps an endless line from taking all memory.
constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

// Bytes taken from the input at a time.
constexpr std::size_t ChunkSize = std::size_t{64} * 1024;

int LevelOf(std::size_t lineCount) {
  const std::size_t rows = lineCount / 2;
  if (rows < 20) return 0;
  if (rows >= 30) return 2;
  return 1;
}

std::size_t LinesOfLevel(int level) {
  return 2 *
         static_cast<std::size_t>(level * PayoutSheet::RowsPerLevel + PayoutSheet::RowsPerLevel);
}

// Cuts bytes into lines at CR LF, lone CR and lone LF, across the chunks they arrive in. A line
// grows by whole runs between line ends, converted as they come, so that a long line is held
// once, in its final form.
class LineSplitter {
 public:
  // Whether further bytes can matter: not after a zero byte, nor after the last line kept, nor
  // once a line is too long.
  bool Done() const { return ended_ || overlong_ || lineCount_ == MaxKeptLines; }

  void Feed(const char* bytes, std::size_t size) {
    if (const void* zero = std::memchr(bytes, '\0', size)) {
      size = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes);
      ended_ = true;
    }
    // The next CR and LF, each looked up again only once it has been passed, so a chunk is
    // searched once whatever its line ends are.
    std::size_t cr = Find(bytes, 0, size, '\r');
    std::size_t lf = Find(bytes, 0, size, '\n');
    std::size_t pos = 0;
    while (pos < size && lineCount_ < MaxKeptLines && !overlong_) {
      if (afterCr_) {
        afterCr_ = false;
        if (bytes[pos] == '\n') {
          ++pos;
          continue;
        }
      }
      if (cr < pos) cr = Find(bytes, pos, size, '\r');
      if (lf < pos) lf = Find(bytes, pos, size, '\n');
      const std::size_t lineEnd = std::min(cr, lf);
      Append(bytes + pos, lineEnd - pos);
      if (lineEnd == size || overlong_) return;
      afterCr_ = bytes[lineEnd] == '\r';
      EndLine();
      pos = lineEnd + 1;
    }
  }

  // Whether the line being read goes on past the bytes fed so far, and has not yet been given
  // room for what may follow.
  bool WantsRoom() const { return lineOpen_ && !roomMade_ && !Done(); }

  // Makes room at once for up to `bytes` more of the current line (a file's rest), so that a
  // long line is not copied each time it outgrows its memory.
  void MakeRoom(std::size_t bytes) {
    roomMade_ = true;
    current_.reserve(current_.size() + std::min(bytes, MaxLineBytes - lineBytes_));
  }

  // A last line without a line end still counts; a line end at the very end starts none.
  ValueFileContent Finish() {
    if (lineOpen_) EndLine();
    ValueFileContent content;
    content.lineCount = lineCount_;
    content.overlong = overlong_;
    content.level = LevelOf(lineCount_);
    kept_.resize(LinesOfLevel(content.level));
    content.lines = std::move(kept_);
    return content;
  }

 private:
  static std::size_t Find(const char* bytes, std::size_t from, std::size_t size, char byte) {
    const void* found = std::memchr(bytes + from, byte, size - from);
    return found == nullptr ? size
                            : static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
  }

  void Append(const char* bytes, std::size_t size) {
    if (size == 0) return;
    if (size > MaxLineBytes - lineBytes_) {
      overlong_ = true;
      return;
    }
    lineBytes_ += size;
    AppendCp1252AsUtf8(current_, std::string_view(bytes, size));
    lineOpen_ = true;
  }

  void EndLine() {
    // The room made for a file's rest goes back when the line turned out much shorter.
    if (roomMade_ && current_.capacity() - current_.size() > current_.size() + ChunkSize) {
      current_.shrink_to_fit();
    }
    kept_.push_back(std::move(current_));
    current_.clear();
    lineBytes_ = 0;
    lineOpen_ = false;
    roomMade_ = false;
    ++lineCount_;
  }

  std::vector<std::string> kept_;
  std::string current_;
  std::size_t lineCount_ = 0;
  std::size_t lineBytes_ = 0;  // of the current line, as read
  bool lineOpen_ = false;
  bool afterCr_ = false;
  bool ended_ = false;
  bool overlong_ = false;
  bool roomMade_ = false;
};

[[noreturn]] void CannotOpen(const std::string& path) {
  throw PlatformError("Datei " + EscapeControls(path) + " kann nicht geöffnet werden");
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
  std::array<char, ChunkSize> chunk;
  while (!splitter.Done()) {
    bytes.read(chunk.data(), chunk.size());
    const auto got = static_cast<std::size_t>(bytes.gcount());
    if (got > 0) splitter.Feed(chunk.data(), got);
    if (!bytes) break;  // the end, or a read error
    if (splitter.WantsRoom()) {
      const std::streamsize rest = bytes.rdbuf()->in_avail();
      if (rest > 0) splitter.MakeRoom(static_cast<std::size_t>(rest));
    }
  }
  return splitter.Finish();
}

void ApplyValueFile(PayoutSheet& sheet, ValueFileContent content) {
  sheet.SetRowLevel(content.level);
  std::vector<std::string>& lines = content.lines;
  const auto take = [&lines](std::size_t line) {
    return line < lines.size() ? std::move(lines[line]) : std::string();
  };
  for (int row = 0; row <= sheet.LastVisibleRow(); ++row) {
    const std::size_t line = 2 * static_cast<std::size_t>(row);
    sheet.SetText(AmountField(row), take(line));
    sheet.SetText(CountField(row), take(line + 1));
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
  SystemInput file(path);
  if (!file.is_open()) CannotOpen(path);
  ValueFileContent content = ReadValueFile(file);
  if (file.bad() || content.overlong) CannotOpen(path);
  ApplyValueFile(sheet, std::move(content));
}

void SaveValues(const PayoutSheet& sheet, const std::string& path) {
  SaveFileContents(path, ValueFileBytes(sheet));
}

}  // namespace pavenzo
