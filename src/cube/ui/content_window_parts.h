#pragma once
// Controls the content windows share: their message bars, buttons, bold labels and borderless
// entry fields, built alike from their twips tables.

#include <memory>
#include <string>

#include <QWidget>

class Label;
class Panel3D;
class PushButton;
class TextBox;

std::unique_ptr<Panel3D> makeMessageBar(QWidget* client, int left, int top, int width, int height);
std::unique_ptr<PushButton> makeButton(QWidget* client, const std::string& caption, int left,
                                       int top, int width, int height);
std::unique_ptr<Label> makeBoldLabel(QWidget* client, const std::string& caption, int left,
                                     int top, int width, int height);
// A borderless one-line entry; maxLength 0 = no limit.
std::unique_ptr<TextBox> makeEntry(QWidget* client, int left, int top, int width, int height,
                                   int maxLength);

// Empty, white on black.
void clearMessageBar(Panel3D& bar);
void showWarning(Panel3D& bar, const std::string& text);
void showNotice(Panel3D& bar, const std::string& text);

class Form;
// Places a window at the rectangle of its control-record slot; a size never stored keeps the
// window's design size.
void placeAtSlot(Form& window, int slot);
