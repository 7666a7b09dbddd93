/*
 * Opens a zip workbook with libzip, from a path or from bytes in memory, and hands out its parts
 * as streams whose inflated size is capped. Opening a part checks its encryption and stated size,
 * works out the cap and passes it on; reading then counts what really comes out against it.
 * Failures of libzip turn into WorkbookUnreadable with one of the German messages below. An
 * archive has to stay alive while a part opened from it is being read.
 */
#include "reports/workbook_zip.h"

#include "reports/workbook_error.h"

#include <algorithm>
#include <utility>

#include <zip.h>

namespace pavenzo {
namespace {

constexpr std::uint64_t MaxInflated = std::uint64_t{1} << 30;
constexpr std::uint64_t MaxRatio = 1000;
// A tiny part (an empty list of names) may inflate by more than the ratio without harm.
constexpr std::uint64_t AlwaysAllowed = std::uint64_t{1} << 20;

const char* const Damaged = "Die Arbeitsmappe ist beschädigt";
const char* const Encrypted =
    "Die Arbeitsmappe ist mit einem Kennwort verschlüsselt; bitte ohne Kennwort speichern";
const char* const TooLarge =
    "Die Arbeitsmappe entpackt sich auf mehr als 1 GiB oder auf mehr als das Tausendfache "
    "ihrer Größe; so groß ist keine Personenliste";

// Takes the ratio as the limit, but at least 1 MiB and at most 1 GiB: 500 compressed bytes allow
// 1,048,576 bytes rather than 500,000, and 10,000 allow 10,000,000. Without a known compressed
// size, 1 GiB alone holds.
std::uint64_t LimitOf(const zip_stat_t& stat) {
  std::uint64_t limit = MaxInflated;
  if ((stat.valid & ZIP_STAT_COMP_SIZE) != 0) {
    // Comparing by division first keeps the multiplication from overflowing on a huge stated size;
    // above 1,073,741 compressed bytes the answer is 1 GiB anyway.
    const std::uint64_t byRatio =
        stat.comp_size > MaxInflated / MaxRatio ? MaxInflated : stat.comp_size * MaxRatio;
    limit = std::min(limit, std::max(byRatio, AlwaysAllowed));
  }
  return limit;
}

}  // namespace

WorkbookPart::WorkbookPart(zip_file* file, std::uint64_t limit) : file_(file), limit_(limit) {}

WorkbookPart::~WorkbookPart() {
  if (file_ != nullptr) zip_fclose(file_);
}

// The source is left with a null handle, so its destructor closes nothing and the file is closed
// once.
WorkbookPart::WorkbookPart(WorkbookPart&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      limit_(other.limit_),
      inflated_(other.inflated_) {}

std::size_t WorkbookPart::Read(char* into, std::size_t size) {
  const zip_int64_t got = zip_fread(file_, into, size);
  if (got < 0) {
    const int code = zip_error_code_zip(zip_file_get_error(file_));
    if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD) throw WorkbookUnreadable(Encrypted);
    throw WorkbookUnreadable(Damaged);
  }
  inflated_ += static_cast<std::uint64_t>(got);
  // Counts the bytes really inflated, since the size stated in the zip may be absent or false; the
  // overshoot is at most one read.
  if (inflated_ > limit_) throw WorkbookUnreadable(TooLarge);
  return static_cast<std::size_t>(got);
}

WorkbookArchive::WorkbookArchive(zip* archive, std::unique_ptr<std::string> bytes)
    : archive_(archive), bytes_(std::move(bytes)) {}

// The body runs before bytes_ is destroyed, so libzip lets go of the buffer while it still exists.
WorkbookArchive::~WorkbookArchive() {
  if (archive_ != nullptr) zip_discard(archive_);
}

WorkbookArchive::WorkbookArchive(WorkbookArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)), bytes_(std::move(other.bytes_)) {}

WorkbookArchive WorkbookArchive::OpenFile(const std::string& utf8Path) {
  int error = 0;
  zip* archive = zip_open(utf8Path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT) {
      throw WorkbookUnreadable("Die Arbeitsmappe kann nicht gelesen werden");
    }
    throw WorkbookUnreadable(Damaged);
  }
  return WorkbookArchive(archive, nullptr);
}

WorkbookArchive WorkbookArchive::OpenBytes(std::string bytes) {
  // Held on the heap, so that moving the archive moves a pointer and the address libzip reads from
  // stays the same.
  auto held = std::make_unique<std::string>(std::move(bytes));
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(held->data(), held->size(), 0, &error);
  zip* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    if (source != nullptr) zip_source_free(source);
    throw WorkbookUnreadable(Damaged);
  }
  return WorkbookArchive(archive, std::move(held));
}

bool WorkbookArchive::Has(const std::string& name) const {
  return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

WorkbookPart WorkbookArchive::Open(const std::string& name) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, name.c_str(), 0, &stat) != 0) throw WorkbookUnreadable(Damaged);
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
    throw WorkbookUnreadable(Encrypted);
  }
  // A size that the zip states beyond the limit is refused before inflating anything.
  const std::uint64_t limit = LimitOf(stat);
  if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) throw WorkbookUnreadable(TooLarge);
  zip_file* file = zip_fopen(archive_, name.c_str(), 0);
  if (file == nullptr) {
    const int code = zip_error_code_zip(zip_get_error(archive_));
    if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD) throw WorkbookUnreadable(Encrypted);
    throw WorkbookUnreadable(Damaged);
  }
  return WorkbookPart(file, limit);
}

std::string WorkbookArchive::ReadSmall(const std::string& name, std::size_t maxBytes) const {
  WorkbookPart part = Open(name);
  std::string bytes;
  char piece[1 << 14];
  while (const std::size_t got = part.Read(piece, sizeof piece)) {
    bytes.append(piece, got);
    // Checked after each piece, so at most 16 KiB beyond maxBytes are held.
    if (bytes.size() > maxBytes) throw WorkbookUnreadable(Damaged);
  }
  return bytes;
}

}  // namespace pavenzo
