#pragma once
// Controls the content windows share: their message bars, buttons, bold labels and borderless
// entry fields, built alike from their twips tables.

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "shell/ui/window_parts.h"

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

class Form;

// The name and description boxes of W8 and W9. Typing turns a box pending and clears the message
// bar; Enter in the pending name box stores the name unless Refusal gives a reason (shown as a
// warning), Enter in the pending description box stores the description. Each store refills the
// window itself. A failure is reported under the window's caption as "Enter Text".
struct NameDescriptionEdits {
  std::function<std::string(const std::string& name)> Refusal;
  std::function<void(const std::string& name)> Rename;
  std::function<void(const std::string& description)> Describe;
};
void wireNameDescriptionEdits(Form& window, Panel3D& messageBar, TextBox& name,
                              TextBox& description, NameDescriptionEdits edits);
