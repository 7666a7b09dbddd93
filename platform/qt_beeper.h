#pragma once

#include "platform/beeper.h"

namespace pavenzo {

// The default message beep through QApplication::beep().
class QtBeeper : public Beeper {
 public:
  QtBeeper() = default;

  void Beep() override;
};

}  // namespace pavenzo
