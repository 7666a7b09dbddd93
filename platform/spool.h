#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace pavenzo {

// Where a spool keeps what outgrows its memory: bytes added at the end, read back from any
// place. Every call says whether it did all it was asked; nothing is left for a later call to
// find out.
class SpoolFile {
 public:
  virtual ~SpoolFile() = default;
  // Stores all of `bytes` after those before, or returns false.
  virtual bool Append(std::string_view bytes) = 0;
  // Reads up to `size` bytes from `offset`: how many, 0 at the end, -1 on a failure.
  virtual long long ReadAt(std::uint64_t offset, char* into, std::size_t size) = 0;
  // Hands what Append may still buffer to the system; false where that fails.
  virtual bool Flush() { return true; }
};

// A temporary file without a name where the system allows one (it goes with the process, even a
// killed one), else one that is removed as soon as it is closed; nullptr where none can be made.
std::unique_ptr<SpoolFile> OpenTemporarySpoolFile();

// Raised where held output was lost: the temporary file could not take it or give it back.
class HeldOutputLost : public std::runtime_error {
 public:
  HeldOutputLost() : std::runtime_error("Die Ausgabe kann nicht zwischengespeichert werden") {}
};

// Output held back until it is known to be wanted, in the order it was written: in memory while
// it is small, in a temporary file once it passes `memoryLimit`, so that holding a large output
// costs no more memory than a small one. Where no temporary file can be made, everything stays
// in memory. An std::ostream writes into a spool through it as its buffer.
class Spool : public std::streambuf {
 public:
  static constexpr std::size_t DefaultMemoryLimit = std::size_t{1} << 20;
  using FileMaker = std::function<std::unique_ptr<SpoolFile>()>;

  explicit Spool(std::size_t memoryLimit = DefaultMemoryLimit,
                 FileMaker makeFile = OpenTemporarySpoolFile);
  ~Spool() override;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;

  void Append(std::string_view bytes);
  bool Empty() const { return size_ == 0; }
  // Whether the bytes went to a temporary file.
  bool Spilled() const { return file_ != nullptr; }
  // Whether everything appended so far is held, checked down to the system. Once a write to the
  // file failed, the spool stays failed and takes nothing more.
  bool Intact() const;
  // Writes everything held so far to `out`, and may be called again. Where the spool is not
  // intact, `out` gets nothing; where the file fails while it is read back, `out` got a part.
  // Returns false in both cases, and where `out` failed.
  bool CopyTo(std::ostream& out) const;

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int_type overflow(int_type ch) override;

 private:
  void Spill();
  void WriteOut(std::string_view bytes);

  std::size_t memoryLimit_;
  FileMaker makeFile_;
  std::uint64_t size_ = 0;
  // Everything while nothing was spilled; afterwards what still waits to go to the file.
  std::string memory_;
  std::unique_ptr<SpoolFile> file_;
  std::uint64_t fileSize_ = 0;
  bool noFile_ = false;
  mutable bool failed_ = false;
};

}  // namespace pavenzo
