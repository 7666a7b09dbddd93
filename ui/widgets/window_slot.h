#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace pavenzo {

// A running window's place in the cascade: the lowest number that no other running window of
// the program holds. Each is a lock file in `folder`; a window that ended, even by a crash,
// frees its number, since the lock names a process that no longer runs.
class WindowSlot {
 public:
  static constexpr int Slots = 8;

  explicit WindowSlot(const QString& folder);

  // 0 for the only window; 0 as well when no folder can hold the locks.
  int Number() const { return number_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  int number_ = 0;
};

}  // namespace pavenzo
