/*
 * Serves a file or standard input as a std::istream by reading its descriptor directly. Small
 * functions with the same signatures for Windows and for POSIX do the opening, reading, seeking
 * and closing, and the stream's methods go through those. The descriptor's own position is shared
 * by reading, seeking and the count of bytes left, and it runs ahead of the stream's position by
 * whatever is still buffered.
 */
#include "platform/system_input.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ios>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

#ifdef _WIN32
int OpenForReading(const std::string& utf8Path) {
  const std::filesystem::path path = PathFromUtf8(utf8Path);
  int descriptor = -1;
  // Binary mode keeps line ends untranslated, so buffered byte counts match file offsets; seekoff
  // subtracts one from the other.
  if (_wsopen_s(&descriptor, path.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYWR, 0) != 0) return -1;
  return descriptor;
}

long long ReadOnce(int descriptor, char* into, std::size_t size) {
  // _read takes an unsigned count, so without the cap a size of 4 GiB would narrow to 0 and look
  // like the end of the input.
  return _read(descriptor, into, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

void Close(int descriptor) {
  _close(descriptor);
}

long long PlainFileSize(int descriptor) {
  struct _stat64 status {};
  if (_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
  return status.st_size;
}

long long MoveTo(int descriptor, long long offset, int from) {
  return _lseeki64(descriptor, offset, from);
}
#else
int OpenForReading(const std::string& utf8Path) {
  // Opening a named pipe waits for a writer, for ever if none comes; opened without waiting, a
  // pipe without a writer reads as empty. Reading itself waits as usual.
  int descriptor;
  do {
    descriptor = open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor >= 0) {
    const int flags = fcntl(descriptor, F_GETFL);
    // Left non-blocking, a pipe whose writer pauses would fail with EAGAIN, which ReadSome throws
    // as a read error.
    if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  }
  return descriptor;
}

long long ReadOnce(int descriptor, char* into, std::size_t size) {
  return read(descriptor, into, size);
}

void Close(int descriptor) {
  close(descriptor);
}

long long PlainFileSize(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return static_cast<long long>(status.st_size);
}

long long MoveTo(int descriptor, long long offset, int from) {
  return static_cast<long long>(lseek(descriptor, static_cast<off_t>(offset), from));
}
#endif

// Zero also stands for a pipe, a terminal or a failed query; a 1000-byte file read up to 300 gives
// 700.
long long BytesLeft(int descriptor) {
  const long long size = PlainFileSize(descriptor);
  const long long position = size < 0 ? -1 : MoveTo(descriptor, 0, SEEK_CUR);
  return position < 0 ? 0 : size - position;
}

}  // namespace

SystemInput::SystemInput() : std::istream(nullptr) {
  buffer_.descriptor = 0;
  rdbuf(&buffer_);
}

SystemInput::SystemInput(const std::string& utf8Path) : std::istream(nullptr) {
  buffer_.descriptor = OpenForReading(utf8Path);
  owned_ = buffer_.descriptor >= 0;
  rdbuf(&buffer_);
  // rdbuf() clears the stream's error state, so failbit must be set after it.
  if (!owned_) setstate(std::ios::failbit);
}

SystemInput::~SystemInput() {
  if (owned_) Close(buffer_.descriptor);
}

// An exception thrown here is caught by istream's reading functions, which then set badbit;
// returning 0 instead would pass for the end of the input.
std::streamsize SystemInput::Buffer::ReadSome(char* into, std::streamsize size) {
  if (descriptor < 0) return 0;
  for (;;) {
    const long long got = ReadOnce(descriptor, into, static_cast<std::size_t>(size));
    if (got >= 0) return static_cast<std::streamsize>(got);
    if (errno != EINTR) {
      throw std::ios_base::failure(std::string("read: ") + std::strerror(errno));
    }
  }
}

SystemInput::Buffer::pos_type SystemInput::Buffer::seekoff(off_type offset,
                                                           std::ios_base::seekdir from,
                                                           std::ios_base::openmode) {
  const pos_type failed(off_type(-1));
  // Only a plain file: a pipe or a terminal cannot give its bytes a second time.
  if (descriptor < 0 || PlainFileSize(descriptor) < 0 || from == std::ios_base::end) return failed;
  if (from == std::ios_base::cur) {
    const long long position = MoveTo(descriptor, 0, SEEK_CUR);
    if (position < 0) return failed;
    // The system's position is past the bytes still waiting in the buffer.
    const long long here = position - (egptr() - gptr());
    // With the system at 4096 and 96 bytes unread, the stream stands at 4000. A mere position
    // query ends here and so keeps the buffer.
    if (offset == 0) return pos_type(static_cast<off_type>(here));
    offset += static_cast<off_type>(here);
  }
  const long long moved = MoveTo(descriptor, static_cast<long long>(offset), SEEK_SET);
  if (moved < 0) return failed;
  // Dropped only once the move has succeeded, so a failed seek leaves the buffer and the system's
  // position matching.
  DropReadAhead();
  return pos_type(static_cast<off_type>(moved));
}

SystemInput::Buffer::pos_type SystemInput::Buffer::seekpos(pos_type position,
                                                           std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}

std::streamsize SystemInput::Buffer::showmanyc() {
  if (descriptor < 0) return -1;
  return static_cast<std::streamsize>(BytesLeft(descriptor));
}

}  // namespace pavenzo
