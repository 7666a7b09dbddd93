#pragma once

namespace pavenzo {

// The system's default message beep.
class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void Beep() = 0;
};

}  // namespace pavenzo
