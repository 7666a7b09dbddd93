/*
 * Gives each reading of a persons list a fresh stream from the list's start. The constructor
 * copies standard input to its end into a temporary file, since it can be read only once; a named
 * file is left alone until Open(). Open() then wraps either source in a PersonsListInput, whose
 * failures go through ReadingPersonsList.
 */
#include "cli/pdf_list_source.h"

#include "cli/command_io.h"
#include "cli/command_stop.h"
#include "cli/payroll_command.h"
#include "platform/system_input.h"
#include "reports/payroll_failure.h"
#include "reports/workbook_list.h"

#include <streambuf>
#include <vector>

namespace pavenzo::cli {
namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 16;

// Reads an open file from its start, in blocks; a read error leaves the stream bad().
class FileBuffer : public std::streambuf {
 public:
  explicit FileBuffer(std::FILE* file) : file_(file), block_(BlockSize) {
    if (std::fseek(file_, 0, SEEK_SET) != 0) failed_ = true;
  }

 protected:
  int_type underflow() override {
    // The istream's read functions catch this and set badbit; returning eof instead would make a
    // broken copy look like a list that ended early.
    if (failed_) throw std::ios_base::failure("the temporary copy cannot be read");
    const std::size_t got = std::fread(block_.data(), 1, block_.size(), file_);
    if (got == 0 && std::ferror(file_) != 0) {
      throw std::ios_base::failure("the temporary copy cannot be read");
    }
    if (got == 0) return traits_type::eof();
    setg(block_.data(), block_.data(), block_.data() + got);
    return traits_type::to_int_type(block_[0]);
  }

 private:
  std::FILE* file_;
  std::vector<char> block_;
  bool failed_ = false;
};

class FileInput : public std::istream {
 public:
  // The base is constructed before buffer_, so it starts with none; rdbuf() then attaches the
  // buffer and clears the badbit that a null one sets.
  explicit FileInput(std::FILE* file) : std::istream(nullptr), buffer_(file) { rdbuf(&buffer_); }

 private:
  FileBuffer buffer_;
};

}  // namespace

PersonsListSource::PersonsListSource(const PayrollChoice& choice, std::istream& standardInput)
    : choice_(choice) {
  if (choice.persons != "-") return;
  copy_.reset(std::tmpfile());
  if (copy_ == nullptr) {
    throw Stop{Unreadable, "Die Standardeingabe kann nicht zwischengespeichert werden"};
  }
  std::vector<char> block(BlockSize);
  // A short last block sets failbit and eofbit but still counts in gcount(), so it is written
  // before the stream is tested again: 100,000 bytes arrive as 65,536 and 34,464.
  while (standardInput) {
    standardInput.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = static_cast<std::size_t>(standardInput.gcount());
    if (got > 0 && std::fwrite(block.data(), 1, got, copy_.get()) != got) {
      throw Stop{Unreadable, "Die Standardeingabe kann nicht zwischengespeichert werden"};
    }
  }
  if (standardInput.bad()) throw Stop{Unreadable, "Die Standardeingabe kann nicht gelesen werden"};
  // Bytes may still wait in the stdio buffer, so a full disk can show up only here.
  if (std::fflush(copy_.get()) != 0) {
    throw Stop{Unreadable, "Die Standardeingabe kann nicht zwischengespeichert werden"};
  }
}

std::unique_ptr<std::istream> PersonsListSource::Open() const {
  const std::string name = PersonsListName(choice_);
  std::unique_ptr<std::istream> raw;
  if (copy_ != nullptr) {
    // Streams over the copy share its one file position, so finish one reading before opening the
    // next.
    raw = std::make_unique<FileInput>(copy_.get());
  } else {
    auto file = std::make_unique<SystemInput>(choice_.persons);
    CheckOpened(*file, choice_.persons);
    raw = std::move(file);
  }
  // A workbook is opened here, before any reading, and may fail at once.
  return ReadingPersonsList(name, [&] {
    return std::make_unique<PersonsListInput>(
        std::move(raw), copy_ != nullptr ? std::string() : choice_.persons, choice_.sheet);
  });
}

}  // namespace pavenzo::cli
