#include "platform/file_replace.h"

#include "platform/descriptor_write.h"
#include "platform/escape_controls.h"
#include "platform/platform_error.h"
#include "platform/utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

#ifdef _WIN32

// A saved file replaces the file a link points to, not the link.
std::optional<fs::path> ResolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

#else

// Anybody may put a link into a sticky folder that everybody may write (/tmp), pointing at any
// file; the sticky bit only keeps others from removing it. Such a link is followed only where
// its owner is the folder's or the user's, as the kernel's protection of links would allow.
bool MayFollow(const struct stat& link, const fs::path& folder) {
  struct stat holder {};
  if (stat(folder.c_str(), &holder) != 0) return false;
  const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == holder.st_uid || link.st_uid == geteuid();
}

// A saved file replaces the file a link points to, not the link; the links at the end of the
// name are followed here one by one, so that each is checked. A link to nothing is replaced
// itself, as before. None where a link may not be followed or the links go round in a circle.
std::optional<fs::path> ResolvedTarget(const fs::path& target) {
  constexpr int MostLinks = 40;  // as many as the kernel follows
  fs::path current = target;
  for (int link = 0; link < MostLinks; ++link) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0) return link == 0 ? current : target;
    if (!S_ISLNK(status.st_mode)) return current;
    if (!MayFollow(status, FolderOf(current))) return std::nullopt;
    std::error_code error;
    const fs::path next = fs::read_symlink(current, error);
    if (error) return std::nullopt;
    current = next.is_absolute() ? next : FolderOf(current) / next;
  }
  return std::nullopt;
}

#endif

// Short and independent of the target's name, so that a target whose own name uses the whole
// length a folder allows still has a temporary name beside it; hidden, as editors keep theirs.
std::string RandomTemporaryName() {
  static std::mt19937_64 random = [] {
    std::random_device device;
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::mt19937_64((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now);
  }();
  constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".pavenzo-";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  for (int i = 0; i < 10; ++i) name += Letters[pick(random)];
  return name + ".tmp";
}

// Names taken by other files are passed over; beyond this many, something else is wrong.
constexpr int NameAttempts = 100;

// A file's new contents: bytes in memory, or the whole of an open file, read from its start
// each time they are written, so that contents larger than memory are never held.
class Contents {
 public:
  explicit Contents(std::string_view bytes) : bytes_(bytes) {}
  explicit Contents(std::FILE* file) : file_(file) {}

  // Hands the bytes in order to `write`, which says whether it took them.
  template <typename Write>
  bool Each(const Write& write) const {
    if (file_ == nullptr) return write(bytes_);
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    std::vector<char> buffer(std::size_t{1} << 20);
    for (;;) {
      const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
      if (got > 0 && !write(std::string_view(buffer.data(), got))) return false;
      if (got < buffer.size()) return std::ferror(file_) == 0;
    }
  }

  std::uint64_t Size() const {
    if (file_ == nullptr) return bytes_.size();
    std::uint64_t size = 0;
    Each([&size](std::string_view bytes) {
      size += bytes.size();
      return true;
    });
    return size;
  }

 private:
  std::string_view bytes_;
  std::FILE* file_ = nullptr;
};

#ifdef _WIN32

bool WriteBytes(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD portion = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), portion, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool WriteAll(HANDLE file, const Contents& contents) {
  return contents.Each([file](std::string_view bytes) { return WriteBytes(file, bytes); });
}

// Room on the disk for all of `size` bytes in the file, taken before any byte is written, so
// that a full disk is found while the old content is still whole. Only a longer content needs
// more room than the file has: a smaller allocation would cut the file.
bool ReserveRoom(HANDLE file, std::uint64_t size) {
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length)) return false;
  if (static_cast<unsigned long long>(length.QuadPart) >= size) return true;
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  return SetFileInformationByHandle(file, FileAllocationInfo, &room, sizeof room) != 0;
}

// The old content cannot survive a write in place; it is changed only once the room for the new
// one is taken, and then in one pass, so that the time in which an end of the program leaves a
// mixed file is as short as the writing itself.
bool WriteInPlace(const fs::path& target, const Contents& contents) {
  const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = ReserveRoom(file, contents.Size()) && WriteAll(file, contents) &&
                       SetEndOfFile(file) && FlushFileBuffers(file);
  return CloseHandle(file) && written;
}

bool ReplaceTarget(const fs::path& target, const Contents& contents,
                   const std::function<std::string()>& temporaryName) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) return false;
  // The attributes a user sets on a file go over to its new contents.
  DWORD kept = exists ? attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED)
                      : 0;
  if (kept == 0) kept = FILE_ATTRIBUTE_NORMAL;

  const fs::path folder = FolderOf(target);
  fs::path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < NameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = folder / PathFromUtf8(temporaryName());
    // CREATE_NEW fails on any existing name, a link included, so nothing is written through one.
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, kept, nullptr);
    if (file != INVALID_HANDLE_VALUE) break;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
    if (error == ERROR_ACCESS_DENIED && exists) return WriteInPlace(target, contents);
    return false;
  }
  if (file == INVALID_HANDLE_VALUE) return false;

  const bool written = WriteAll(file, contents) && FlushFileBuffers(file);
  if (!CloseHandle(file) || !written) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    return error == ERROR_ACCESS_DENIED && exists && WriteInPlace(target, contents);
  }
  return true;
}

#else

bool WriteAll(int file, const Contents& contents) {
  return contents.Each([file](std::string_view bytes) { return WriteToDescriptor(file, bytes); });
}

bool Close(int file) {
  // After close fails the descriptor is gone all the same (EINTR included on Linux).
  return close(file) == 0;
}

// The owner where the process may set it, else the group where it may; then the mode, since a
// change of owner clears the set-id bits. Where the group could not be kept, the group gets no
// more than everybody else, so that the new file opens to no group the old one was closed to.
void KeepOwnerAndMode(int file, const struct stat& old) {
  if (fchown(file, old.st_uid, old.st_gid) != 0) {
    if (fchown(file, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Neither: the file stays the process's own, with its group.
    }
  }
  struct stat now {};
  mode_t mode = old.st_mode & 07777;
  if (fstat(file, &now) == 0) {
    if (now.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (now.st_gid != old.st_gid) {
      mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);
      mode |= static_cast<mode_t>((mode & S_IRWXO) << 3);
    }
  }
  fchmod(file, mode);
}

// Room on the disk for all of `size` bytes in the file, taken before any byte is written, so
// that a full disk or an exhausted quota is found while the old content is still whole. Where
// the system cannot promise the room, the file is not written.
bool ReserveRoom(int file, std::uint64_t size) {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size > limit.rlim_cur) {
    return false;
  }
  if (size == 0) return true;
#ifdef __linux__
  // The length stays as it is until the new content is written.
  int result;
  do {
    result = fallocate(file, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0;
#else
  // May lengthen the file with zeros; the old content stays.
  return posix_fallocate(file, 0, static_cast<off_t>(size)) == 0;
#endif
}

// The old content cannot survive a write in place; it is changed only once the room for the new
// one is taken, and then in one pass, so that the time in which an end of the program leaves a
// mixed file is as short as the writing itself.
bool WriteInPlace(const fs::path& target, const Contents& contents) {
  int file;
  do {
    file = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  } while (file < 0 && errno == EINTR);
  if (file < 0) return false;
  const std::uint64_t size = contents.Size();
  struct stat status {};
  // The length is set only after the writing, so a shorter file is never cut before it.
  const bool written = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                       ReserveRoom(file, size) && WriteAll(file, contents) &&
                       ftruncate(file, static_cast<off_t>(size)) == 0 && fsync(file) == 0;
  return Close(file) && written;
}

// The rename is durable only once the folder that holds the name is on the disk too. Some file
// systems refuse to flush a folder; the file is in place by then, so that is no failure.
void FlushFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

// The new content, complete and on the disk, in `file`; with the old file's owner and mode where
// there is one.
bool WriteContent(int file, const Contents& contents, const struct stat* old) {
  if (!WriteAll(file, contents)) return false;
  if (old != nullptr) KeepOwnerAndMode(file, *old);
  return fsync(file) == 0;
}

// Puts the complete file at `temporary` in the target's place.
bool MoveIntoPlace(const fs::path& temporary, const fs::path& target, const Contents& contents,
                   bool exists) {
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    // A folder with the sticky bit lets only a file's owner replace it.
    const int error = errno;
    unlink(temporary.c_str());
    return (error == EACCES || error == EPERM) && exists && WriteInPlace(target, contents);
  }
  FlushFolder(FolderOf(target));
  return true;
}

// The way that works everywhere: a temporary file with a name of its own beside the target. An
// end of the program before the rename leaves that file behind.
bool ReplaceThroughNamedFile(const fs::path& target, const Contents& contents,
                             const struct stat* old,
                             const std::function<std::string()>& temporaryName) {
  const fs::path folder = FolderOf(target);
  fs::path temporary;
  int file = -1;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temporary = folder / temporaryName();
    // Private until it is complete; the target's mode follows before the rename.
    file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                old != nullptr ? 0600 : 0666);
    if (file >= 0) break;
    if (errno == EEXIST || errno == EINTR) continue;
    if ((errno == EACCES || errno == EPERM) && old != nullptr)
      return WriteInPlace(target, contents);
    return false;
  }
  if (file < 0) return false;

  const bool written = WriteContent(file, contents, old);
  if (!Close(file) || !written) {
    unlink(temporary.c_str());
    return false;
  }
  return MoveIntoPlace(temporary, target, contents, old != nullptr);
}

#ifdef O_TMPFILE

enum class Unnamed { Done, Failed, Unavailable };

// A file in the target's folder that has no name until it is complete, so that an end of the
// program at any point before leaves nothing behind. It gets the target's name at once where
// there is no target yet, else a temporary name just before the rename.
Unnamed ReplaceThroughUnnamedFile(const fs::path& target, const Contents& contents,
                                  const struct stat* old,
                                  const std::function<std::string()>& temporaryName) {
  const fs::path folder = FolderOf(target);
  int file;
  do {
    file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, old != nullptr ? 0600 : 0666);
  } while (file < 0 && errno == EINTR);
  // File systems without such files, and folders that refuse new files, take the other way.
  if (file < 0) return Unnamed::Unavailable;

  if (!WriteContent(file, contents, old)) {
    Close(file);
    return Unnamed::Failed;
  }
  // The unnamed file is reached through the process's own table of open files.
  const std::string self = "/proc/self/fd/" + std::to_string(file);
  const auto link = [&](const fs::path& name) {
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
  };
  // A link that fails for another reason than a taken name (no /proc, a file system without
  // such links) leaves the other way to try.
  Unnamed outcome = Unnamed::Unavailable;
  if (old == nullptr && link(target)) {
    FlushFolder(folder);
    outcome = Unnamed::Done;
  } else if (old != nullptr || errno == EEXIST) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
      const fs::path temporary = folder / temporaryName();
      if (link(temporary)) {
        const bool moved = MoveIntoPlace(temporary, target, contents, old != nullptr);
        outcome = moved ? Unnamed::Done : Unnamed::Failed;
        break;
      }
      if (errno != EEXIST && errno != EINTR) break;
    }
  }
  if (!Close(file) && outcome == Unnamed::Done) outcome = Unnamed::Failed;
  return outcome;
}

#endif

bool ReplaceTarget(const fs::path& target, const Contents& contents,
                   const std::function<std::string()>& temporaryName) {
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  // Renaming over a device or a pipe would replace the node itself.
  if (exists && !S_ISREG(old.st_mode)) return false;
  // A file marked read-only stays as it is, as it would where the system refuses to replace it.
  if (exists && (old.st_mode & S_IWUSR) == 0) return false;

  const struct stat* kept = exists ? &old : nullptr;
#ifdef O_TMPFILE
  const Unnamed unnamed = ReplaceThroughUnnamedFile(target, contents, kept, temporaryName);
  if (unnamed != Unnamed::Unavailable) return unnamed == Unnamed::Done;
#endif
  return ReplaceThroughNamedFile(target, contents, kept, temporaryName);
}

#endif

}  // namespace

bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes) {
  return ReplaceFileContents(utf8Path, bytes, RandomTemporaryName);
}

bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes,
                         const std::function<std::string()>& temporaryName) {
  const std::optional<fs::path> target = ResolvedTarget(PathFromUtf8(utf8Path));
  return target && ReplaceTarget(*target, Contents(bytes), temporaryName);
}

void SaveFileContents(const std::string& utf8Path, std::string_view bytes) {
  if (!ReplaceFileContents(utf8Path, bytes)) {
    throw PlatformError("Datei " + EscapeControls(utf8Path) + " kann nicht erstellt werden");
  }
}

void SaveFileContents(const std::string& utf8Path, std::FILE* contents) {
  const std::optional<fs::path> target = ResolvedTarget(PathFromUtf8(utf8Path));
  if (!target || !ReplaceTarget(*target, Contents(contents), RandomTemporaryName)) {
    throw PlatformError("Datei " + EscapeControls(utf8Path) + " kann nicht erstellt werden");
  }
}

}  // namespace pavenzo
