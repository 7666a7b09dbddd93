#include "platform/file_replace.h"

#include "platform/escape_controls.h"
#include "platform/platform_error.h"
#include "platform/utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pavenzo {
namespace {

namespace fs = std::filesystem;

// A saved file replaces the file a link points to, not the link.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code error;
  if (!fs::is_symlink(target, error)) return target;
  const fs::path resolved = fs::canonical(target, error);
  return error ? target : resolved;
}

fs::path FolderOf(const fs::path& target) {
  const fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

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

bool WriteInPlace(const fs::path& target, const Contents& contents) {
  const HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, contents) && SetEndOfFile(file) && FlushFileBuffers(file);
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

bool WriteBytes(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAll(int file, const Contents& contents) {
  return contents.Each([file](std::string_view bytes) { return WriteBytes(file, bytes); });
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

bool WriteInPlace(const fs::path& target, const Contents& contents) {
  int file;
  do {
    file = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  } while (file < 0 && errno == EINTR);
  if (file < 0) return false;
  struct stat status {};
  // The length is set only after the writing, so a shorter file is never cut before it.
  const bool written =
      fstat(file, &status) == 0 && S_ISREG(status.st_mode) && WriteAll(file, contents) &&
      ftruncate(file, static_cast<off_t>(contents.Size())) == 0 && fsync(file) == 0;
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

bool ReplaceTarget(const fs::path& target, const Contents& contents,
                   const std::function<std::string()>& temporaryName) {
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  // Renaming over a device or a pipe would replace the node itself.
  if (exists && !S_ISREG(old.st_mode)) return false;
  // A file marked read-only stays as it is, as it would where the system refuses to replace it.
  if (exists && (old.st_mode & S_IWUSR) == 0) return false;

  const fs::path folder = FolderOf(target);
  fs::path temporary;
  int file = -1;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    temporary = folder / temporaryName();
    // Private until it is complete; the target's mode follows before the rename.
    file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                exists ? 0600 : 0666);
    if (file >= 0) break;
    if (errno == EEXIST || errno == EINTR) continue;
    if ((errno == EACCES || errno == EPERM) && exists) return WriteInPlace(target, contents);
    return false;
  }
  if (file < 0) return false;

  bool written = WriteAll(file, contents);
  if (written && exists) KeepOwnerAndMode(file, old);
  written = written && fsync(file) == 0;
  if (!Close(file) || !written) {
    unlink(temporary.c_str());
    return false;
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    // A folder with the sticky bit lets only a file's owner replace it.
    const int error = errno;
    unlink(temporary.c_str());
    return (error == EACCES || error == EPERM) && exists && WriteInPlace(target, contents);
  }
  FlushFolder(folder);
  return true;
}

#endif

}  // namespace

bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes) {
  return ReplaceFileContents(utf8Path, bytes, RandomTemporaryName);
}

bool ReplaceFileContents(const std::string& utf8Path, std::string_view bytes,
                         const std::function<std::string()>& temporaryName) {
  return ReplaceTarget(ResolvedTarget(PathFromUtf8(utf8Path)), Contents(bytes), temporaryName);
}

void SaveFileContents(const std::string& utf8Path, std::string_view bytes) {
  if (!ReplaceFileContents(utf8Path, bytes)) {
    throw PlatformError("Datei " + EscapeControls(utf8Path) + " kann nicht erstellt werden");
  }
}

void SaveFileContents(const std::string& utf8Path, std::FILE* contents) {
  if (!ReplaceTarget(ResolvedTarget(PathFromUtf8(utf8Path)), Contents(contents),
                     RandomTemporaryName)) {
    throw PlatformError("Datei " + EscapeControls(utf8Path) + " kann nicht erstellt werden");
  }
}

}  // namespace pavenzo
