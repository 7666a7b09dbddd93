#pragma once

#include <streambuf>

namespace pavenzo {

// A stream buffer over some source of bytes that knows only how to read a few of them at a
// time: it keeps a small block for single characters and hands large reads straight through.
class ReadBuffer : public std::streambuf {
 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char_type* into, std::streamsize size) override;
  // Forgets the bytes read ahead, after the source has moved.
  void DropReadAhead() { setg(small_, small_, small_); }

 private:
  // Reads at most `size` bytes; 0 only at the end. Throws on a read error, which the stream
  // turns into bad().
  virtual std::streamsize ReadSome(char* into, std::streamsize size) = 0;

  char small_[4096];
};

}  // namespace pavenzo
