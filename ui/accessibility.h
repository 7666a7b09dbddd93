#pragma once

class QWidget;

namespace pavenzo {

class TForm1;
class TForm2;
class TREdit;

// Gives the windows' controls what a screen reader says and does with them: the fields and the
// sum their names, the result list its column names, the picture buttons the role of a button
// with their hint as name and a press that acts as a click, and the help picture its text.
// Nothing of it shows on the screen. A field is named when it is made.
void NameForScreenReaders(TForm1& form);
void NameForScreenReaders(TREdit& field);
void NameForScreenReaders(TForm2& help);

// Tells the screen reader whether a picture button's command applies, as its look shows it.
void ShowAvailability(QWidget* button, bool available);

}  // namespace pavenzo
