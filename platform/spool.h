#pragma once

#include <cstddef>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace pavenzo {

// Output held back until it is known to be wanted, in the order it was written: in memory while
// it is small, in an anonymous temporary file once it passes `memoryLimit`, so that holding a
// large output costs no more memory than a small one. The file has no name and goes with the
// spool. Where no temporary file can be made, everything stays in memory. An std::ostream
// writes into a spool through it as its buffer.
class Spool : public std::streambuf {
 public:
  static constexpr std::size_t DefaultMemoryLimit = std::size_t{1} << 20;

  explicit Spool(std::size_t memoryLimit = DefaultMemoryLimit);
  ~Spool() override;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;

  void Append(std::string_view bytes);
  bool Empty() const { return size_ == 0; }
  // Whether the bytes went to a temporary file.
  bool Spilled() const { return file_ != nullptr; }
  // Writes everything held so far to `out`, and may be called again. False where the temporary
  // file failed, when written or read back; then `out` got a part at most.
  bool CopyTo(std::ostream& out) const;

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int_type overflow(int_type ch) override;

 private:
  void Spill();
  void WriteOut(std::string_view bytes);

  std::size_t memoryLimit_;
  std::size_t size_ = 0;
  // Everything while nothing was spilled; afterwards what still waits to go to the file.
  std::string memory_;
  std::FILE* file_ = nullptr;
  bool noFile_ = false;
  bool failed_ = false;
};

}  // namespace pavenzo
