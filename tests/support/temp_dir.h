#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace pavenzo::testing {

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  // The suites run as many processes at once; a name that exists already is another test's
  // folder, so a new name is drawn until the folder is really new. Where random_device is a
  // fixed sequence (older MinGW runtimes), the clock keeps the names apart.
  TempDirTest() {
    std::random_device random;
    std::mt19937_64 names(
        random() ^ static_cast<std::uint64_t>(
                       std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    do {
      dir_ = std::filesystem::temp_directory_path() / ("pavenzo-test-" + std::to_string(names()));
    } while (!std::filesystem::create_directory(dir_));
  }
  ~TempDirTest() override {
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  static std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  static void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Every name in the folder, to see that no temporary file is left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
};

}  // namespace pavenzo::testing
