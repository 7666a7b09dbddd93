#pragma once

#include "ui/command_table.h"

#include <array>

class QLabel;
class QTreeWidget;
class QWidget;

namespace pavenzo {

class Picture;
class TREdit;

// The main window's controls that a screen reader names: the picture buttons in the strip's
// order, the result list and the sum.
struct ScreenReaderControls {
  QWidget& window;
  std::array<Picture*, ButtonCount> buttons;
  QTreeWidget& list;
  QLabel& sum;
};

// Gives the windows' controls what a screen reader says and does with them: the fields and the
// sum their names, the result list its column names, the picture buttons the role of a button
// with their hint as name and a press that acts as a click, and the help picture its text.
// Nothing of it shows on the screen. A field is named when it is made.
void NameForScreenReaders(const ScreenReaderControls& main);
void NameForScreenReaders(TREdit& field);
// The help window and its one picture.
void NameForScreenReaders(QWidget& help, Picture& picture);

// Tells the screen reader whether a picture button's command applies, as its look shows it.
void ShowAvailability(QWidget* button, bool available);

}  // namespace pavenzo
