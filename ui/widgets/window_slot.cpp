/*
 * Claims the first free number by trying the lock files in order, without waiting.
 */
#include "ui/widgets/window_slot.h"

#include <QDir>

namespace pavenzo {

WindowSlot::WindowSlot(const QString& folder) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  for (int number = 0; number < Slots; ++number) {
    auto lock = std::make_unique<QLockFile>(
        QDir(folder).filePath(QStringLiteral("pavenzo-fenster-%1.lock").arg(number)));
    if (lock->tryLock(0)) {
      // Kept as a member because destroying the lock would free the number. If all eight are
      // taken, number_ stays 0.
      lock_ = std::move(lock);
      number_ = number;
      return;
    }
  }
}

}  // namespace pavenzo
