// The yardstick for `pavenzo-report --persons LIST --envelopes --format json`: the plainest
// program that does the same work on the benchmark's lists. It reads the list twice in blocks of
// 1 MiB, the totals first and then the envelopes, pays every amount greedily with all fifteen
// denominations (which is exact for the euro's), and writes the same JSON. It knows only the
// benchmark's lists: a header, then "name;amount;count" without quotes, CR LF line ends.
//   envelopes_reference LIST >OUT

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

// In cents and in falling order down to 1, which Pay needs: it takes the largest value first, and
// the final 1 leaves no remainder. Pieces uses the same indices.
constexpr std::array<std::int64_t, 15> Values = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                                 100,   50,    20,    10,   5,    2,    1};
using Pieces = std::array<std::uint64_t, 15>;

struct Line {
  std::uint64_t number = 0;
  std::string_view name;
  std::int64_t cents = 0;
  std::uint32_t count = 1;
};

// Expects plain digits without grouping dots. Missing decimals count as zeros and those after the
// second are ignored: "12,5" gives 1250, "12" gives 1200.
std::int64_t Cents(std::string_view text) {
  std::int64_t euros = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != ','; ++i) euros = euros * 10 + (text[i] - '0');
  std::int64_t cents = 0;
  for (std::size_t digits = 0, j = i + 1; digits < 2; ++digits, ++j) {
    cents = cents * 10 + (j < text.size() ? text[j] - '0' : 0);
  }
  return euros * 100 + cents;
}

// Calls `each` for every line after the header.
template <typename Each>
bool ForEachLine(const char* path, const Each& each) {
  // Only lines closed by a line feed reach the callback. False means that opening or reading
  // failed.
  const int file = open(path, O_RDONLY);
  if (file < 0) return false;
  // The extra 4096 bytes hold the unfinished line carried over from the block before, so a line
  // must not be longer than that. Being static, the block is shared by all calls with the same
  // callback type, which therefore must not nest.
  static char block[(1 << 20) + 4096];
  std::size_t kept = 0;
  std::uint64_t number = 0;
  for (;;) {
    const ssize_t got = read(file, block + kept, (1 << 20));
    if (got < 0) return false;
    const std::size_t size = kept + static_cast<std::size_t>(got);
    std::size_t start = 0;
    for (;;) {
      const void* end = std::memchr(block + start, '\n', size - start);
      if (end == nullptr) break;
      const std::size_t stop = static_cast<std::size_t>(static_cast<const char*>(end) - block);
      std::string_view text(block + start, stop - start);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      start = stop + 1;
      if (++number == 1) continue;
      const std::size_t first = text.find(';');
      const std::size_t second = text.find(';', first + 1);
      Line line;
      line.number = number;
      line.name = text.substr(0, first);
      // Without a second semicolon the length wraps to a huge number, which substr cuts to the
      // rest of the text; the count then keeps its default of 1.
      line.cents = Cents(text.substr(first + 1, second - first - 1));
      if (second != std::string_view::npos) {
        line.count = 0;
        for (char ch : text.substr(second + 1)) line.count = line.count * 10 + (ch - '0');
      }
      each(line);
    }
    kept = size - start;
    // Moves the unfinished line to the front so that the next read continues it. The ranges may
    // overlap, hence memmove.
    std::memmove(block, block + start, kept);
    if (got == 0) break;
  }
  close(file);
  return true;
}

// 123456 cents become 2 x 50000, 20000, 2000, 1000, 2 x 200, 50, 5 and 1.
Pieces Pay(std::int64_t cents) {
  Pieces pieces{};
  for (std::size_t i = 0; i < Values.size(); ++i) {
    pieces[i] = static_cast<std::uint64_t>(cents / Values[i]);
    cents %= Values[i];
  }
  return pieces;
}

// Gathers the output in 1 MiB before writing it. A single text must fit into the empty buffer,
// because Put flushes at most once and then copies it whole.
class Out {
 public:
  ~Out() { Flush(); }
  void Put(std::string_view text) {
    if (used_ + text.size() > sizeof buffer_) Flush();
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  void Put(std::uint64_t value) {
    char digits[24];
    Put(std::string_view(
        digits, static_cast<std::size_t>(std::to_chars(digits, digits + 24, value).ptr - digits)));
  }
  void Flush() {
    if (used_ > 0 && write(1, buffer_, used_) < 0) std::perror("write");
    used_ = 0;
  }

 private:
  char buffer_[1 << 20];
  std::size_t used_ = 0;
};

// Values with no pieces are left out, so an amount of zero gives "[]".
void PutPieces(Out& out, const Pieces& pieces) {
  out.Put("[");
  bool first = true;
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (pieces[i] == 0) continue;
    out.Put(first ? "{\"value_cents\": " : ", {\"value_cents\": ");
    first = false;
    out.Put(static_cast<std::uint64_t>(Values[i]));
    out.Put(", \"count\": ");
    out.Put(pieces[i]);
    out.Put("}");
  }
  out.Put("]");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::int64_t total = 0;
  std::uint64_t persons = 0;
  Pieces pieces{};
  const bool read = ForEachLine(argv[1], [&](const Line& line) {
    total += line.cents * line.count;
    persons += line.count;
    const Pieces one = Pay(line.cents);
    // Each person is paid separately, so the pieces of one amount are multiplied rather than the
    // sum broken down: two persons with 30 euros need 2 x 20 and 2 x 10, not 50 and 10.
    for (std::size_t i = 0; i < Values.size(); ++i) pieces[i] += one[i] * line.count;
  });
  if (!read) return 1;
  // Static keeps the large buffer off the stack; its destructor writes the last part when the
  // program exits.
  static Out out;
  out.Put("{\n  \"total_cents\": ");
  out.Put(static_cast<std::uint64_t>(total));
  out.Put(",\n  \"persons\": ");
  out.Put(persons);
  out.Put(",\n  \"pieces\": ");
  PutPieces(out, pieces);
  out.Put(",\n  \"envelopes\": [");
  bool first = true;
  // The totals stand first in the JSON, so the envelopes take a second pass instead of being held
  // in memory.
  ForEachLine(argv[1], [&](const Line& line) {
    out.Put(first ? "\n    {\"line\": " : ",\n    {\"line\": ");
    first = false;
    out.Put(line.number);
    out.Put(", \"name\": \"");
    out.Put(line.name);
    out.Put("\", \"amount_cents\": ");
    out.Put(static_cast<std::uint64_t>(line.cents));
    out.Put(", \"count\": ");
    out.Put(line.count);
    out.Put(", \"pieces\": ");
    PutPieces(out, Pay(line.cents));
    out.Put("}");
  });
  out.Put(first ? "]\n}\n" : "\n  ]\n}\n");
  return 0;
}
