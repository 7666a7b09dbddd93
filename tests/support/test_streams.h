#pragma once

#include <algorithm>
#include <cstring>
#include <ios>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

namespace pavenzo::testing {

// Input that hands out `total` bytes (all of `bytes` unless told) and then fails the way a disk
// or a pipe does: the read throws, and the stream reading through it turns bad(). A `total`
// beyond the size of `bytes` repeats them, so that a long input costs the test no memory.
class FailingInput : public std::istream {
 public:
  explicit FailingInput(std::string bytes, std::size_t total = 0)
      : std::istream(nullptr), buffer_(std::move(bytes), total) {
    rdbuf(&buffer_);
  }

  // How many bytes were asked for and handed out before the failure.
  std::size_t Delivered() const { return buffer_.delivered; }

 private:
  struct Buffer : std::streambuf {
    Buffer(std::string bytes, std::size_t total)
        : pattern(std::move(bytes)), total(total == 0 ? pattern.size() : total) {}

    std::streamsize xsgetn(char* into, std::streamsize size) override {
      std::streamsize done = 0;
      while (done < size) {
        if (delivered == total) throw std::ios_base::failure("Eingabe-/Ausgabefehler");
        const std::size_t at = delivered % pattern.size();
        const std::size_t portion = std::min(
            {pattern.size() - at, total - delivered, static_cast<std::size_t>(size - done)});
        std::memcpy(into + done, pattern.data() + at, portion);
        delivered += portion;
        done += static_cast<std::streamsize>(portion);
      }
      return done;
    }

    int_type underflow() override {
      char byte;
      return xsgetn(&byte, 1) == 1 ? traits_type::to_int_type(byte) : traits_type::eof();
    }

    std::string pattern;
    std::size_t total;
    std::size_t delivered = 0;
  };

  Buffer buffer_;
};

// Input that can be read once only, as a pipe: asking for its position gives -1.
class PipeInput : public std::istream {
 public:
  explicit PipeInput(std::string bytes) : std::istream(nullptr), buffer_(std::move(bytes)) {
    rdbuf(&buffer_);
  }

 private:
  struct Buffer : std::streambuf {
    explicit Buffer(std::string text) : bytes(std::move(text)) {
      setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    }
    std::string bytes;
  };

  Buffer buffer_;
};

// A file that is changed while it is read: once it has been moved back to read it again, it
// holds `later` instead of `first`.
class ChangingInput : public std::istream {
 public:
  ChangingInput(std::string first, std::string later)
      : std::istream(nullptr), buffer_(std::move(first), std::move(later)) {
    rdbuf(&buffer_);
  }

 private:
  struct Buffer : std::stringbuf {
    Buffer(std::string first, std::string later)
        : std::stringbuf(std::move(first), std::ios::in), later(std::move(later)) {}
    pos_type seekpos(pos_type position, std::ios::openmode which) override {
      str(later);
      return std::stringbuf::seekpos(position, which);
    }
    std::string later;
  };

  Buffer buffer_;
};

}  // namespace pavenzo::testing
