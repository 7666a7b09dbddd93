#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct zip;
struct zip_file;

namespace pavenzo {

// One part of a workbook's zip, inflated piece by piece. A part may inflate to no more than
// 1 GiB and no more than 1,000 times its compressed size: a zip bomb stops at that point with
// WorkbookUnreadable instead of filling the memory or the time.
class WorkbookPart {
 public:
  WorkbookPart(zip_file* file, std::uint64_t limit);
  ~WorkbookPart();
  WorkbookPart(WorkbookPart&& other) noexcept;
  WorkbookPart(const WorkbookPart&) = delete;
  WorkbookPart& operator=(const WorkbookPart&) = delete;
  WorkbookPart& operator=(WorkbookPart&&) = delete;

  // Up to `size` bytes; 0 at the end of the part.
  std::size_t Read(char* into, std::size_t size);

 private:
  zip_file* file_;
  std::uint64_t limit_;
  std::uint64_t inflated_ = 0;
};

// The zip that an .xlsx or .ods workbook is. Every failure raises WorkbookUnreadable with a
// German message.
class WorkbookArchive {
 public:
  static WorkbookArchive OpenFile(const std::string& utf8Path);
  // The whole file's bytes, for a workbook read from standard input.
  static WorkbookArchive OpenBytes(std::string bytes);
  ~WorkbookArchive();
  WorkbookArchive(WorkbookArchive&& other) noexcept;
  WorkbookArchive(const WorkbookArchive&) = delete;
  WorkbookArchive& operator=(const WorkbookArchive&) = delete;
  WorkbookArchive& operator=(WorkbookArchive&&) = delete;

  bool Has(const std::string& name) const;
  WorkbookPart Open(const std::string& name) const;
  // A small part at once (a list of sheets, a file type), at most `maxBytes` long.
  std::string ReadSmall(const std::string& name, std::size_t maxBytes = 1 << 20) const;

 private:
  WorkbookArchive(zip* archive, std::unique_ptr<std::string> bytes);

  zip* archive_;
  // Where the archive reads from memory, the bytes it reads.
  std::unique_ptr<std::string> bytes_;
};

}  // namespace pavenzo
