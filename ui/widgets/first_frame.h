#pragma once

class QWidget;

namespace pavenzo {

// With PAVENZO_QUIT_AFTER_FIRST_FRAME set, the application quits as soon as `window` has painted
// its first frame, so that a benchmark can time the start up to what the user first sees.
// With PAVENZO_STARTED_AT_NS set as well (the launcher's CLOCK_MONOTONIC reading, in nanoseconds,
// taken just before it started the program), the program also writes on standard output how many
// milliseconds after that moment its first frame was on its way to the screen:
//   first frame after 41.234 ms
// This times the start alone: the quit, the teardown and the process's exit come after it.
// Without the variables nothing happens.
void QuitAfterFirstFrameIfAsked(QWidget* window);

}  // namespace pavenzo
