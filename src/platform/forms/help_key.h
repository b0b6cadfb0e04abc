#pragma once
// F1, the help key. In every window it does what the window's "?" button does, so the key and
// the button never disagree; a window without such a button goes to the program's handler.

#include <functional>

class Form;
class PushButton;
class QWidget;

// Presses the form's "?" button when it has one that can be pressed, as the user would;
// otherwise hands the form to the handler (none set: nothing happens).
void pressHelpKey(Form& form);
void setHelpKeyHandler(std::function<void(Form&)> handler);

// Runs each time a modal showing ends, as the form unloads or hides (and no longer blocks the
// others), even where a handler of the form goes on to show another window, and before the
// window that was active gets Activate again: the help shown over a modal window goes with it,
// whichever way the window closed.
void setModalEndHandler(std::function<void(Form&)> handler);

// The push button a widget is the face of, nullptr for any other widget.
PushButton* pushButtonOfWidget(QWidget* widget);
