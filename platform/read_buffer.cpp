#include "platform/read_buffer.h"

#include <algorithm>
#include <cstring>

namespace pavenzo {

ReadBuffer::int_type ReadBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::streamsize got = ReadSome(small_, sizeof small_);
  if (got == 0) return traits_type::eof();
  setg(small_, small_, small_ + got);
  return traits_type::to_int_type(*gptr());
}

std::streamsize ReadBuffer::xsgetn(char_type* into, std::streamsize size) {
  std::streamsize done = std::min<std::streamsize>(size, egptr() - gptr());
  if (done > 0) {
    std::memcpy(into, gptr(), static_cast<std::size_t>(done));
    gbump(static_cast<int>(done));
  }
  // A short count means the end of the input to the caller, so a pipe's partial reads are
  // gathered until the request is full.
  while (done < size) {
    const std::streamsize got = ReadSome(into + done, size - done);
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace pavenzo
