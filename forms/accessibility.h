#pragma once

class QLabel;
class QLineEdit;

// What a screen reader is told beyond what Qt tells it by itself.
namespace accessibility {

// Puts the program's own accessible interfaces in place (once; later calls do nothing):
// every line edit answers with its whole value, message lines are notifications, and labels
// marked readable offer their text line by line.
void install();

// An entry field or result box reached by Tab is reported focused before its text is selected,
// so that a screen reader announces it with its caption and value.
void prepareField(QLineEdit *field);

// Reports the focus widget as focused again, to a screen reader that may have lost it.
void reportFocus();

// A multi-line text shown in a label (an explanation, the About box) becomes a Tab stop whose
// text a screen reader reads whole on focus, and line by line with the arrow keys. Call it
// before the label's first text, which is when its accessible interface is made.
void makeReadable(QLabel *label);

} // namespace accessibility
