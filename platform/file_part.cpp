/*
 * Presents a byte range of an open descriptor as an input stream. Stream reads arrive through
 * ReadBuffer at ReadSome, which clips them to the range and calls the platform's ReadAt with an
 * explicit position. After a successful read, offset rises and left falls by the same count, so
 * the next read continues there.
 */
#include "platform/file_part.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ios>
#include <string>

#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

#ifdef _WIN32
long long ReadAt(int descriptor, char* into, std::size_t size, std::uint64_t offset) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  // The cap keeps the size within a DWORD; a short read is fine because ReadBuffer asks again.
  if (!ReadFile(handle, into, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &got,
                &at)) {
    // A positioned read past the end fails with this code, so it becomes the 0 that means end.
    if (GetLastError() == ERROR_HANDLE_EOF) return 0;
    errno = EIO;
    return -1;
  }
  return got;
}
#else
long long ReadAt(int descriptor, char* into, std::size_t size, std::uint64_t offset) {
  return pread(descriptor, into, size, static_cast<off_t>(offset));
}
#endif

}  // namespace

FilePart::FilePart(int descriptor, std::uint64_t offset, std::uint64_t length)
    : std::istream(nullptr) {
  buffer_.descriptor = descriptor;
  buffer_.offset = offset;
  buffer_.left = length;
  // The base is built before buffer_ exists, hence the null start; rdbuf() also clears the bad
  // state that null left.
  rdbuf(&buffer_);
}

std::streamsize FilePart::Buffer::ReadSome(char* into, std::streamsize size) {
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(size), left));
  // With left at 10, a request for 4096 reads at most 10 bytes; once left is 0, this reports the
  // end.
  if (wanted == 0) return 0;
  for (;;) {
    const long long got = ReadAt(descriptor, into, wanted, offset);
    if (got >= 0) {
      offset += static_cast<std::uint64_t>(got);
      left -= static_cast<std::uint64_t>(got);
      return static_cast<std::streamsize>(got);
    }
    if (errno != EINTR) {
      throw std::ios_base::failure(std::string("read: ") + std::strerror(errno));
    }
  }
}

#ifdef _WIN32
std::int64_t RegularFileSize(int descriptor) {
  struct _stat64 status {};
  if (_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
  return status.st_size;
}
#else
std::int64_t RegularFileSize(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<std::int64_t>(status.st_size);
}
#endif

}  // namespace pavenzo
