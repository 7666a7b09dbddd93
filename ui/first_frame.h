#pragma once

class QWidget;

namespace pavenzo {

// With PAVENZO_QUIT_AFTER_FIRST_FRAME set, the application quits as soon as `window` has painted
// its first frame, so that a benchmark can time the start up to what the user first sees.
// Without the variable nothing happens.
void QuitAfterFirstFrameIfAsked(QWidget* window);

}  // namespace pavenzo
