#pragma once

#include "platform/read_buffer.h"

#include <cstdint>
#include <istream>
#include <limits>

namespace pavenzo {

// Bytes of a file that is already open, from `offset` on, at most `length` of them. Each read
// names its place in the file, so several parts of one file read on several threads at once
// without moving each other, or the file's own position. A read that fails leaves the stream
// bad(), as SystemInput does.
class FilePart : public std::istream {
 public:
  static constexpr std::uint64_t ToTheEnd = std::numeric_limits<std::uint64_t>::max();

  FilePart(int descriptor, std::uint64_t offset, std::uint64_t length = ToTheEnd);
  FilePart(const FilePart&) = delete;
  FilePart& operator=(const FilePart&) = delete;

 private:
  class Buffer : public ReadBuffer {
   public:
    int descriptor = -1;
    std::uint64_t offset = 0;
    std::uint64_t left = 0;

   private:
    // Reads at `offset`, at most to the end of the part.
    std::streamsize ReadSome(char* into, std::streamsize size) override;
  };

  Buffer buffer_;
};

// The size of the regular file open as `descriptor`, or -1 for anything else (a pipe, a
// terminal, a device), which can only be read from its start to its end.
std::int64_t RegularFileSize(int descriptor);

}  // namespace pavenzo
