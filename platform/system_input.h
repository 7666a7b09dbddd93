#pragma once

#include "platform/read_buffer.h"

#include <istream>
#include <string>

namespace pavenzo {

// Bytes read straight from the system, from a file or from standard input. A read that fails
// leaves the stream bad(), at whatever point it happens; std::cin, which reads through stdio,
// takes such a failure for the end of the input and would hand on a shortened text as whole.
class SystemInput : public std::istream {
 public:
  // Standard input, which stays open afterwards.
  SystemInput();
  // A file, opened for reading while other programs may still read it but not write it (where
  // the system knows such sharing). is_open() tells whether it could be opened.
  explicit SystemInput(const std::string& utf8Path);
  ~SystemInput() override;
  SystemInput(const SystemInput&) = delete;
  SystemInput& operator=(const SystemInput&) = delete;

  bool is_open() const { return buffer_.descriptor >= 0; }
  // For reading parts of the file at their place (FilePart).
  int Descriptor() const { return buffer_.descriptor; }

 private:
  class Buffer : public ReadBuffer {
   public:
    int descriptor = -1;

   protected:
    // The bytes left in a plain file, so that a reader can make room for a long line at once.
    std::streamsize showmanyc() override;
    // Moving works in a plain file only, so that a reader can tell whether it may read the
    // bytes again; elsewhere the position is -1.
    pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

   private:
    std::streamsize ReadSome(char* into, std::streamsize size) override;
  };

  Buffer buffer_;
  bool owned_ = false;
};

}  // namespace pavenzo
