// The yardstick for reading a persons list: the least a program can do to pay every line of
// "name;amount;count" with all fifteen denominations and add up the totals. It reads 1 MiB
// blocks, takes the first line for the header, expects German amounts ("1.234,56") and pays each
// amount greedily, which is exact for the full set. No checks beyond what the shape needs.
//   persons_reader_reference LIST.csv
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::int64_t Denominations[15] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                                            100,   50,    20,    10,   5,    2,    1};

struct Totals {
  std::int64_t cents = 0;
  std::uint64_t persons = 0;
  std::uint64_t pieces[15] = {};
};

// One line without its line end.
void Pay(const char* line, const char* end, Totals& totals) {
  const char* p = static_cast<const char*>(std::memchr(line, ';', end - line));
  if (p == nullptr) return;
  ++p;
  std::int64_t cents = 0;
  int decimals = -1;
  for (; p < end && *p != ';'; ++p) {
    if (*p >= '0' && *p <= '9') {
      cents = cents * 10 + (*p - '0');
      if (decimals >= 0) ++decimals;
    } else if (*p == ',') {
      decimals = 0;
    }
  }
  if (decimals <= 0) cents *= 100;
  if (decimals == 1) cents *= 10;
  std::uint64_t count = 0;
  if (p < end) {
    for (++p; p < end && *p >= '0' && *p <= '9'; ++p) count = count * 10 + (*p - '0');
  }
  if (count == 0) count = 1;
  totals.cents += cents * static_cast<std::int64_t>(count);
  totals.persons += count;
  std::int64_t rest = cents;
  for (int i = 0; i < 15; ++i) {
    totals.pieces[i] += static_cast<std::uint64_t>(rest / Denominations[i]) * count;
    rest %= Denominations[i];
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIST.csv\n", argv[0]);
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) {
    std::perror(argv[1]);
    return 2;
  }
  constexpr std::size_t Block = 1 << 20;
  std::vector<char> buffer(2 * Block);
  std::size_t kept = 0;
  bool header = true;
  Totals totals;
  for (;;) {
    const ssize_t got = read(fd, buffer.data() + kept, Block);
    if (got < 0) {
      std::perror("read");
      return 2;
    }
    const char* data = buffer.data();
    const char* end = data + kept + got;
    const char* line = data;
    for (;;) {
      const char* newline = static_cast<const char*>(std::memchr(line, '\n', end - line));
      if (newline == nullptr) break;
      const char* lineEnd = newline > line && newline[-1] == '\r' ? newline - 1 : newline;
      if (!header && lineEnd > line) Pay(line, lineEnd, totals);
      header = false;
      line = newline + 1;
    }
    kept = static_cast<std::size_t>(end - line);
    if (got == 0) {
      if (kept > 0 && !header) Pay(line, end, totals);
      break;
    }
    std::memmove(buffer.data(), line, kept);
  }
  close(fd);
  std::printf("total_cents %lld persons %llu", static_cast<long long>(totals.cents),
              static_cast<unsigned long long>(totals.persons));
  for (std::uint64_t pieces : totals.pieces)
    std::printf(" %llu", static_cast<unsigned long long>(pieces));
  std::printf("\n");
  return 0;
}
