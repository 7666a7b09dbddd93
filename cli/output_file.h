#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

namespace pavenzo::cli {

// Output meant for a file the user named: held in an anonymous temporary file while the command
// runs, so that it costs no memory however large it grows, and given to the file only once the
// command has succeeded, replacing it whole. Where no temporary file can be made, Stream() fails
// at once and nothing is written.
class OutputFile {
 public:
  OutputFile();
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& Stream() { return stream_; }
  // Raises Stop (status 2) where the output was lost or the file cannot be written.
  void SaveAs(const std::string& utf8Path);

 private:
  class Buffer : public std::streambuf {
   public:
    std::FILE* file = nullptr;

   protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int_type overflow(int_type ch) override;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace pavenzo::cli
