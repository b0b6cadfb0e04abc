/*
 * Turns Qt's mouse and key events into the plain numbers the program's handlers take, keeping no
 * state of its own. mouseArgs builds its result from the bit converters and the scale in Screen. A
 * key press is read two ways: vbKeyCode goes by the key alone, vbKeyAscii by the character it
 * types, and the key filter in form.cpp feeds KeyDown from the first and KeyPress from the second.
 */
#include "platform/core/input_codes.h"

#include "platform/core/screen.h"

// Bits add up: Shift with Alt gives 1 + 4 = 5, and modifiers other than these three are dropped.
int vbShift(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= 1;
  if (modifiers & Qt::ControlModifier) shift |= 2;
  if (modifiers & Qt::AltModifier) shift |= 4;
  return shift;
}

int vbButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int vbButtons(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= 1;
  if (buttons & Qt::RightButton) b |= 2;
  if (buttons & Qt::MiddleButton) b |= 4;
  return b;
}

MouseArgs mouseArgs(const QMouseEvent* event) {
  MouseArgs a;
  // A move carries no button of its own, so it reports the set held, left and right together
  // giving 3; a press or release reports the one button that changed.
  a.button = event->type() == QEvent::MouseMove ? vbButtons(event->buttons()) : vbButton(event->button());
  a.shift = vbShift(event->modifiers());
  const QPointF p = event->position();
  a.x = static_cast<float>(p.x() * Screen::TwipsPerPixelX());
  a.y = static_cast<float>(p.y() * Screen::TwipsPerPixelY());
  return a;
}

int vbKeyCode(int qtKey) {
  // The key has one value whatever its case, so C gives 67 with or without Shift.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return KeyCode::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Return;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_PageUp: return KeyCode::PageUp;
    case Qt::Key_PageDown: return KeyCode::PageDown;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return KeyCode::Delete;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    default: return 0;
  }
}

int vbKeyAscii(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  const QString t = event->text();
  if (t.isEmpty()) return 0;
  // Only the first UTF-16 unit of the text is passed on.
  const char16_t c = t.at(0).unicode();
  // Control characters (Ctrl+letter) pass as their codes; the rest as their code in the ANSI
  // code page would be, which for what a keyboard types is the Unicode value up to 255.
  return c;
}
