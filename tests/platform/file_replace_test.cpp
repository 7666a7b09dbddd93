#include "platform/file_replace.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

TEST_F(FileReplaceTest, ATakenTemporaryNameIsPassedOverAndLeftAlone) {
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

// Root may create files in any folder, so the folder's refusal is tried as an ordinary user in a
// child process: the folder stays root's, the file is the user's.
TEST_F(FileReplaceTest, AWritableFileInAFolderThatRefusesNewFilesIsWrittenInPlace) {
  const std::string path = PathOf("werte.pvz");
  WriteAll(path, "ein alter, langer Inhalt");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  constexpr uid_t Nobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(path.c_str(), Nobody, Nobody), 0);
  } else {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
    _exit(ReplaceFileContents(path, "neu") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(ReadAll(path), "neu");
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), NameList{"werte.pvz"});
}
#endif

}  // namespace
}  // namespace pavenzo
