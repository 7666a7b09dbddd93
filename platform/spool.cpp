#include "platform/spool.h"

#include "platform/descriptor_write.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

#ifdef _WIN32

// The C library's temporary file, which is removed when it is closed. Reading and writing one
// stdio stream in turn needs a flush or a seek between them; each is checked, since a failed
// flush is where a full disk shows.
class StdioSpoolFile : public SpoolFile {
 public:
  explicit StdioSpoolFile(std::FILE* file) : file_(file) {}
  ~StdioSpoolFile() override { std::fclose(file_); }

  bool Append(std::string_view bytes) override {
    if (reading_) {
      if (std::fseek(file_, 0, SEEK_END) != 0) return false;
      reading_ = false;
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }

  long long ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    if (!Flush()) return -1;
    if (_fseeki64(file_, static_cast<long long>(offset), SEEK_SET) != 0) return -1;
    const std::size_t read = std::fread(into, 1, size, file_);
    if (read < size && std::ferror(file_) != 0) return -1;
    return static_cast<long long>(read);
  }

  bool Flush() override {
    if (reading_) return true;
    if (std::fflush(file_) != 0) return false;
    reading_ = true;
    return true;
  }

 private:
  std::FILE* file_;
  bool reading_ = false;
};

#else

// A descriptor written at its end and read with pread, so reading back moves nothing and there
// is no buffer of the C library's whose failure could go unseen.
class DescriptorSpoolFile : public SpoolFile {
 public:
  explicit DescriptorSpoolFile(int descriptor) : descriptor_(descriptor) {}
  ~DescriptorSpoolFile() override { close(descriptor_); }

  bool Append(std::string_view bytes) override { return WriteToDescriptor(descriptor_, bytes); }

  long long ReadAt(std::uint64_t offset, char* into, std::size_t size) override {
    for (;;) {
      const ssize_t read = pread(descriptor_, into, size, static_cast<off_t>(offset));
      if (read < 0 && errno == EINTR) continue;
      return read;
    }
  }

 private:
  int descriptor_;
};

// A file in `folder` that never has a name where the file system allows it, so nothing is left
// behind even by a kill; else one whose name goes at once.
int OpenUnnamedIn(const std::string& folder) {
#ifdef O_TMPFILE
  const int unnamed = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (unnamed >= 0) return unnamed;
#endif
  std::string name = folder + "/.pavenzo-spool-XXXXXX";
  const int named = mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) unlink(name.c_str());
  return named;
}

#endif

}  // namespace

std::unique_ptr<SpoolFile> OpenTemporarySpoolFile() {
#ifdef _WIN32
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return nullptr;
  return std::make_unique<StdioSpoolFile>(file);
#else
  std::vector<std::string> folders;
  const char* chosen = std::getenv("TMPDIR");
  if (chosen != nullptr && *chosen != '\0') folders.emplace_back(chosen);
  folders.emplace_back("/tmp");
  for (const std::string& folder : folders) {
    const int descriptor = OpenUnnamedIn(folder);
    if (descriptor >= 0) return std::make_unique<DescriptorSpoolFile>(descriptor);
  }
  return nullptr;
#endif
}

Spool::Spool(std::size_t memoryLimit, FileMaker makeFile)
    : memoryLimit_(memoryLimit), makeFile_(std::move(makeFile)) {}

Spool::~Spool() = default;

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
  if (makeFile_) file_ = makeFile_();
  if (file_ == nullptr) noFile_ = true;
}

void Spool::WriteOut(std::string_view bytes) {
  if (failed_) return;
  if (!file_->Append(bytes)) {
    failed_ = true;
    // What was held is lost anyway; its memory need not stay taken.
    std::string().swap(memory_);
    return;
  }
  fileSize_ += bytes.size();
}

bool Spool::Intact() const {
  if (!failed_ && file_ != nullptr && !file_->Flush()) failed_ = true;
  return !failed_;
}

bool Spool::CopyTo(std::ostream& out) const {
  if (!Intact()) return false;
  if (file_ != nullptr) {
    // Reading back takes no more memory than holding did.
    std::vector<char> chunk(std::min<std::size_t>(std::size_t{1} << 16, memoryLimit_ + 1));
    std::uint64_t offset = 0;
    // The file must give back exactly what went into it: a short file is as lost as a failed read.
    while (offset < fileSize_ && out) {
      const std::size_t wanted =
          static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), fileSize_ - offset));
      const long long read = file_->ReadAt(offset, chunk.data(), wanted);
      if (read <= 0) return false;
      out.write(chunk.data(), static_cast<std::streamsize>(read));
      offset += static_cast<std::uint64_t>(read);
    }
  }
  out.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
  return static_cast<bool>(out);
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
