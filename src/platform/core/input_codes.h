#pragma once
// Mouse and key arguments as the program's handlers receive them: buttons 1 left, 2 right,
// 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; coordinates in twips; Windows virtual key codes
// (Enter 13, Esc 27, arrows 37..40); KeyAscii the character code (Enter 13, Backspace 8).

#include <QKeyEvent>
#include <QMouseEvent>
#include <Qt>

struct MouseArgs {
  int button = 0;  // 1 left, 2 right, 4 middle; for a move, the buttons held
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  float x = 0;     // twips from the control's left edge
  float y = 0;     // twips from the control's top edge
};

int vbShift(Qt::KeyboardModifiers modifiers);
int vbButton(Qt::MouseButton button);
int vbButtons(Qt::MouseButtons buttons);
MouseArgs mouseArgs(const QMouseEvent* event);

// The Windows virtual key code of a Qt key, 0 for a key the program never asks for.
int vbKeyCode(int qtKey);
// The character code a key press types, 0 when it types nothing.
int vbKeyAscii(const QKeyEvent* event);

namespace KeyCode {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
}  // namespace KeyCode
