#include "platform/spool.h"

#include <cstdlib>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

#if defined(__linux__) && defined(O_TMPFILE)
// A file in `folder` that never has a name, so nothing is left behind even by a crash.
std::FILE* OpenUnnamedIn(const char* folder) {
  const int descriptor = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, "w+b");
  if (file == nullptr) ::close(descriptor);
  return file;
}
#endif

std::FILE* OpenAnonymousFile() {
#if defined(__linux__) && defined(O_TMPFILE)
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && *folder != '\0') {
    if (std::FILE* file = OpenUnnamedIn(folder)) return file;
  }
  if (std::FILE* file = OpenUnnamedIn("/tmp")) return file;
#endif
  return std::tmpfile();
}

}  // namespace

Spool::Spool(std::size_t memoryLimit) : memoryLimit_(memoryLimit) {}

Spool::~Spool() {
  if (file_ != nullptr) std::fclose(file_);
}

void Spool::Append(std::string_view bytes) {
  if (failed_ || bytes.empty()) return;
  size_ += bytes.size();
  if (memory_.size() + bytes.size() <= memoryLimit_ || noFile_) {
    memory_.append(bytes);
    return;
  }
  if (file_ == nullptr) Spill();
  if (file_ == nullptr) {
    memory_.append(bytes);
    return;
  }
  // The memory stays as the file's write buffer, so the file sees few large writes.
  WriteOut(memory_);
  memory_.clear();
  if (bytes.size() >= memoryLimit_) {
    WriteOut(bytes);
  } else {
    memory_.append(bytes);
  }
}

void Spool::Spill() {
  file_ = OpenAnonymousFile();
  if (file_ == nullptr) noFile_ = true;
}

void Spool::WriteOut(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

bool Spool::CopyTo(std::ostream& out) const {
  if (failed_) return false;
  if (file_ != nullptr) {
    std::rewind(file_);
    std::vector<char> chunk(std::size_t{1} << 16);
    std::size_t read = 0;
    while ((read = std::fread(chunk.data(), 1, chunk.size(), file_)) > 0) {
      out.write(chunk.data(), static_cast<std::streamsize>(read));
    }
    const bool whole = std::ferror(file_) == 0;
    // Back to the end, where the next bytes are written.
    std::fseek(file_, 0, SEEK_END);
    if (!whole) return false;
  }
  out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
  return true;
}

std::streamsize Spool::xsputn(const char* bytes, std::streamsize count) {
  Append(std::string_view(bytes, static_cast<std::size_t>(count)));
  return failed_ ? 0 : count;
}

Spool::int_type Spool::overflow(int_type ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  const char byte = traits_type::to_char_type(ch);
  Append(std::string_view(&byte, 1));
  return failed_ ? traits_type::eof() : ch;
}

}  // namespace pavenzo
