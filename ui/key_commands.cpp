/*
 * Remembers which keys went down here, so that a release runs a command only after a press seen
 * before it.
 */
#include "ui/key_commands.h"

#include <QKeyEvent>

#include <utility>

namespace pavenzo {

KeyCommands::KeyCommands(std::function<bool(int key, bool down)> run,
                         std::function<void()> afterRelease)
    : run_(std::move(run)), afterRelease_(std::move(afterRelease)) {}

bool KeyCommands::FormKeyDown(const QKeyEvent* event) {
  keysPressedHere_.insert(event->key());
  return run_(event->key(), true);
}

void KeyCommands::FormKeyUp(const QKeyEvent* event) {
  // Holding a key down can send repeated release events, which are not its real release.
  if (event->isAutoRepeat()) return;
  if (keysPressedHere_.erase(event->key()) > 0) run_(event->key(), false);
  afterRelease_();
}

}  // namespace pavenzo
