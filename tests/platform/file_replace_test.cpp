#include "platform/file_replace.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

namespace pavenzo {
namespace {

namespace fs = std::filesystem;
using NameList = std::vector<std::string>;

class FileReplaceTest : public testing::TempDirTest {};

TEST_F(FileReplaceTest, WritesANewFileAndReplacesAnOldOne) {
  const std::string path = PathOf("werte.pvz");
  ASSERT_TRUE(ReplaceFileContents(path, "1\r\n"));
  EXPECT_EQ(ReadAll(path), "1\r\n");
  ASSERT_TRUE(ReplaceFileContents(path, std::string(100'000, 'x')));
  EXPECT_EQ(ReadAll(path), std::string(100'000, 'x'));
  ASSERT_TRUE(ReplaceFileContents(path, ""));
  EXPECT_EQ(ReadAll(path), "");
  EXPECT_EQ(Names(), NameList{"werte.pvz"});
}

// Contents larger than the blocks they are copied in, from an open file read from its start
// wherever it stands, replace a longer old file whole.
TEST_F(FileReplaceTest, TheContentsOfAnOpenFileReplaceTheOldOne) {
  const std::string path = PathOf("liste.pdf");
  WriteAll(path, std::string(3'000'000, 'o'));
  std::string contents(2'500'000, 'n');
  contents[1'048'576] = '\0';
  contents.back() = 'e';
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(contents.data(), 1, contents.size(), file), contents.size());
  SaveFileContents(path, file);
  std::fclose(file);
  EXPECT_EQ(ReadAll(path), contents);
  EXPECT_EQ(Names(), NameList{"liste.pdf"});
}

// A new file takes its name at once where the system allows; an old one is replaced through a
// temporary name.
TEST_F(FileReplaceTest, ATakenTemporaryNameIsPassedOverAndLeftAlone) {
  WriteAll(PathOf("werte.pvz"), "alt");
  WriteAll(PathOf(".a"), "fremd");
  NameList tried;
  const auto names = [&tried] {
    tried.push_back(tried.empty() ? ".a" : ".b");
    return tried.back();
  };
  ASSERT_TRUE(ReplaceFileContents(PathOf("werte.pvz"), "neu", names));
  EXPECT_EQ(tried, (NameList{".a", ".b"}));
  EXPECT_EQ(ReadAll(PathOf(".a")), "fremd");
  EXPECT_EQ(ReadAll(PathOf("werte.pvz")), "neu");
  EXPECT_EQ(Names(), (NameList{".a", "werte.pvz"}));
}

TEST_F(FileReplaceTest, AFailureLeavesTheOldFileAndNoTemporaryFile) {
  WriteAll(PathOf("alt.pvz"), "alt");
  fs::create_directory(dir_ / "ordner");
  fs::permissions(PathOf("alt.pvz"), fs::perms::owner_read);
  for (const std::string& path : {PathOf("fehlt/neu.pvz"), PathOf("ordner"), PathOf("alt.pvz")}) {
    EXPECT_FALSE(ReplaceFileContents(path, "neu")) << path;
  }
  EXPECT_EQ(ReadAll(PathOf("alt.pvz")), "alt");
  EXPECT_EQ(Names(), (NameList{"alt.pvz", "ordner"}));
}

#ifndef _WIN32
TEST_F(FileReplaceTest, ALinkPlantedAtTheTemporaryNameCannotRedirectTheWrite) {
  WriteAll(PathOf("werte.pvz"), "alt");
  WriteAll(PathOf("opfer"), "bleibt");
  fs::create_symlink(dir_ / "opfer", dir_ / ".falle");
  fs::create_symlink(dir_ / "fehlt", dir_ / ".falle2");  // a link to nothing yet
  const NameList planted = {".falle", ".falle2", ".frei"};
  std::size_t call = 0;
  const auto names = [&] { return planted.at(call++); };
  ASSERT_TRUE(ReplaceFileContents(PathOf("werte.pvz"), "neu", names));
  EXPECT_EQ(call, 3u);
  EXPECT_EQ(ReadAll(PathOf("opfer")), "bleibt");
  EXPECT_FALSE(fs::exists(dir_ / "fehlt"));
  EXPECT_TRUE(fs::is_symlink(dir_ / ".falle"));
  EXPECT_TRUE(fs::is_symlink(dir_ / ".falle2"));
  EXPECT_EQ(ReadAll(PathOf("werte.pvz")), "neu");
}

TEST_F(FileReplaceTest, ATargetWithTheLongestNameSaves) {
  const std::string name(255, 'w');
  ASSERT_TRUE(ReplaceFileContents(PathOf(name), "1"));
  ASSERT_TRUE(ReplaceFileContents(PathOf(name), "2"));
  EXPECT_EQ(ReadAll(PathOf(name)), "2");
  EXPECT_EQ(Names(), NameList{name});
}

TEST_F(FileReplaceTest, TheTargetKeepsItsModeAndOwner) {
  const std::string path = PathOf("werte.pvz");
  WriteAll(path, "alt");
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0);
  }
  ASSERT_TRUE(ReplaceFileContents(path, "neu"));
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(status.st_uid, 12345u);
    EXPECT_EQ(status.st_gid, 23456u);
  }
  EXPECT_EQ(ReadAll(path), "neu");
}

TEST_F(FileReplaceTest, ANewFileGetsTheUsualMode) {
  const mode_t mask = umask(027);
  ASSERT_TRUE(ReplaceFileContents(PathOf("neu.pvz"), "1"));
  umask(mask);
  struct stat status {};
  ASSERT_EQ(stat(PathOf("neu.pvz").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(FileReplaceTest, DevicesAndPipesAreNotReplaced) {
  ASSERT_EQ(mkfifo(PathOf("rohr").c_str(), 0644), 0);
  EXPECT_FALSE(ReplaceFileContents(PathOf("rohr"), "1"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "rohr"));
}

// Runs `body` in a child process as a user who may write the file at `path` but may not create
// files in its folder, and returns the child's exit status. Root may create files in any folder,
// so root's child turns into nobody, whose the file becomes; for anyone else the folder is made
// read-only. `prepare` runs in the child first, with the test's own rights.
constexpr uid_t Nobody = 65534;

int AsOwnerOfTheFileOnly(const fs::path& folder, const std::string& path,
                         const std::function<bool()>& prepare, const std::function<bool()>& body) {
  const fs::perms before = fs::status(folder).permissions();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!prepare()) _exit(77);
    if (geteuid() == 0) {
      if (chown(path.c_str(), Nobody, Nobody) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
        _exit(2);
      }
    } else {
      std::error_code error;
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, error);
    }
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child;
  std::error_code error;
  fs::permissions(folder, before, error);
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FileReplaceTest, AWritableFileInAFolderThatRefusesNewFilesIsWrittenInPlace) {
  const std::string path = PathOf("werte.pvz");
  WriteAll(path, "ein alter, langer Inhalt");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(AsOwnerOfTheFileOnly(
                dir_, path, [] { return true; }, [&] { return ReplaceFileContents(path, "neu"); }),
            0);
  EXPECT_EQ(ReadAll(path), "neu");
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), NameList{"werte.pvz"});
}

// Written in place, the old content is gone with the first byte: where the new one cannot fit,
// nothing may be written at all.
TEST_F(FileReplaceTest, AWriteInPlaceThatCannotFitLeavesTheOldFileWhole) {
  const std::string old(50'000, 'a');
  const std::string bigger(200'000, 'n');
  const std::string path = PathOf("werte.pdf");
  WriteAll(path, old);
  const auto refusedAndWhole = [&] {
    return !ReplaceFileContents(path, bigger) && ReadAll(path) == old;
  };
  const auto limited = [] {
    // The file size a process may write, as a full disk would stop it.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  EXPECT_EQ(AsOwnerOfTheFileOnly(
                dir_, path, [] { return true; }, [&] { return limited() && refusedAndWhole(); }),
            0);
  EXPECT_EQ(ReadAll(path), old);

  // A full disk: a small file system in a mount namespace of the child's own, which only root
  // may make.
  if (geteuid() != 0) GTEST_SKIP() << "a file system of the test's own needs root";
  const fs::path small = dir_ / "klein";
  fs::create_directory(small);
  const std::string onSmall = (small / "werte.pdf").string();
  const auto fullDisk = [&] {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
      return false;
    }
    WriteAll(onSmall, old);
    std::ofstream filler(small / "rest", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
    return ReadAll(onSmall) == old;
  };
  const int status = AsOwnerOfTheFileOnly(small, onSmall, fullDisk, [&] {
    return !ReplaceFileContents(onSmall, bigger) && ReadAll(onSmall) == old;
  });
  if (status == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(status, 0);
}

#ifdef __linux__
bool UnnamedFilesIn(const fs::path& folder) {
  const int file = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (file < 0) return false;
  close(file);
  return true;
}

// Whether `process` has a file open in `folder`: its save has begun.
bool HasAFileOpenIn(pid_t process, const fs::path& folder) {
  std::error_code error;
  for (const auto& entry :
       fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    const fs::path opened = fs::read_symlink(entry.path(), error);
    if (!error && opened.parent_path() == folder) return true;
  }
  return false;
}

TEST_F(FileReplaceTest, AKillDuringTheSaveLeavesNoTemporaryFile) {
  if (!UnnamedFilesIn(dir_)) GTEST_SKIP() << "this file system has no files without a name";
  const fs::path folder = fs::canonical(dir_);
  const std::string path = PathOf("dokument.pdf");
  const std::string bytes(32 << 20, 'n');
  for (const bool exists : {true, false}) {
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(::testing::Message() << (exists ? "replacing, run " : "new, run ") << run);
      if (exists) WriteAll(path, "alt");
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) _exit(ReplaceFileContents(path, bytes) ? 0 : 1);
      int status = 0;
      while (!HasAFileOpenIn(child, folder) && waitpid(child, &status, WNOHANG) == 0) {
      }
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      const NameList names = Names();
      if (names.empty()) {
        EXPECT_FALSE(exists);
        continue;
      }
      EXPECT_EQ(names, NameList{"dokument.pdf"});
      const std::string now = ReadAll(path);
      EXPECT_TRUE(now == bytes || (exists && now == "alt")) << now.size() << " bytes";
      fs::remove(path);
    }
  }
}
#endif

TEST_F(FileReplaceTest, ALinkInAStickyFolderForAllIsFollowedOnlyWhenItsOwnerIsTrusted) {
  const fs::path shared = dir_ / "gemeinsam";
  fs::create_directory(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string victim = PathOf("opfer.txt");
  WriteAll(victim, "bleibt");
  // The user's own link.
  fs::create_symlink(victim, shared / "eigen");
  ASSERT_TRUE(ReplaceFileContents((shared / "eigen").string(), "neu"));
  EXPECT_EQ(ReadAll(victim), "neu");
  EXPECT_TRUE(fs::is_symlink(shared / "eigen"));

  // Only root can plant a link of another user's.
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  WriteAll(victim, "bleibt");
  fs::create_symlink(victim, shared / "fremd");
  ASSERT_EQ(lchown((shared / "fremd").c_str(), 12345, 12345), 0);
  // Reached through an own link, the stranger's link is refused all the same.
  fs::create_symlink(shared / "fremd", shared / "kette");
  for (const char* link : {"fremd", "kette"}) {
    EXPECT_FALSE(ReplaceFileContents((shared / link).string(), "böse")) << link;
  }
  EXPECT_EQ(ReadAll(victim), "bleibt");
  EXPECT_TRUE(fs::is_symlink(shared / "fremd"));

  // The folder's owner's links are followed, and so is anyone's in a folder without the sticky
  // bit.
  ASSERT_EQ(chown(shared.c_str(), 12345, 12345), 0);
  EXPECT_TRUE(ReplaceFileContents((shared / "fremd").string(), "vom Besitzer"));
  EXPECT_EQ(ReadAll(victim), "vom Besitzer");
  ASSERT_EQ(chown(shared.c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
  EXPECT_TRUE(ReplaceFileContents((shared / "fremd").string(), "ohne Sperrbit"));
  EXPECT_EQ(ReadAll(victim), "ohne Sperrbit");
}
#endif

}  // namespace
}  // namespace pavenzo
