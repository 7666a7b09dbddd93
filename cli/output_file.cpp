/*
 * Collects streamed output in a temporary file, where a failed write turns into stream state that
 * SaveAs checks before it touches the target.
 */
#include "cli/output_file.h"

#include "cli/command_stop.h"
#include "cli/report_command.h"
#include "platform/file_replace.h"
#include "platform/platform_error.h"

namespace pavenzo::cli {

std::streamsize OutputFile::Buffer::xsputn(const char* bytes, std::streamsize count) {
  if (file == nullptr) return 0;
  return static_cast<std::streamsize>(std::fwrite(bytes, 1, static_cast<std::size_t>(count), file));
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type ch) {
  // An eof argument brings no character to write; the answer must differ from eof, which would
  // report a failure.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  if (file == nullptr || std::fputc(traits_type::to_char_type(ch), file) == EOF) {
    return traits_type::eof();
  }
  return ch;
}

OutputFile::OutputFile() : stream_(&buffer_) {
  buffer_.file = std::tmpfile();
  if (buffer_.file == nullptr) stream_.setstate(std::ios::badbit);
}

OutputFile::~OutputFile() {
  if (buffer_.file != nullptr) std::fclose(buffer_.file);
}

void OutputFile::SaveAs(const std::string& utf8Path) {
  // The stream is tested first because it is already bad when no temporary file was made, which
  // keeps a null pointer away from fflush and ferror.
  if (!stream_ || std::fflush(buffer_.file) != 0 || std::ferror(buffer_.file) != 0) {
    throw Stop{Unreadable, "Die Ausgabe kann nicht zwischengespeichert werden"};
  }
  try {
    SaveFileContents(utf8Path, buffer_.file);
  } catch (const PlatformError& error) {
    throw Stop{Unreadable, error.what()};
  }
}

}  // namespace pavenzo::cli
