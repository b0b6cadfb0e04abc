#pragma once
// Controls the content windows share: their message bars, buttons, bold labels and borderless
// entry fields, built alike from their twips tables.

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "shell/ui/window_parts.h"

class Label;
class ListGrid;
class Panel3D;
class PictureBox;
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
// The locator's hidden picture, left of the window, in which it measures the folder shown in the
// status bar's bold font.
std::unique_ptr<PictureBox> makeLocatorMeasurePicture(QWidget* client);

class Form;

// The name and description boxes of W8 and W9. Typing turns a box pending and clears the message
// bar; Enter in the pending name box stores the name unless Refusal gives a reason (shown as a
// warning), Enter in the pending description box stores the description unless Describe gives
// one. A refused box keeps its text and stays pending. Each store refills the window itself. A
// failure is reported under the window's caption as "Enter Text".
struct NameDescriptionEdits {
  std::function<std::string(const std::string& name)> Refusal;
  std::function<void(const std::string& name)> Rename;
  // Stores the description and refills the window, or gives the reason it cannot be stored.
  std::function<std::string(const std::string& description)> Describe;
  // The name and description the cube holds for the element shown: a box typed back to its
  // stored text is no longer pending.
  std::function<std::string()> StoredName, StoredDescription;
};
void wireNameDescriptionEdits(Form& window, Panel3D& messageBar, TextBox& name,
                              TextBox& description, NameDescriptionEdits edits);

// W8's and W9's sizing. At load: the margins the window keeps around its list and its smallest
// size. At a resize: the list takes the free width and height, the message bar and both boxes the
// free width, and the Help button keeps to the right edge.
SizeMargins loadNameDescriptionWindow(Form& window);
void resizeNameDescriptionWindow(const Form& window, const SizeMargins& margins, ListGrid& list,
                                 Panel3D& messageBar, TextBox& name, TextBox& description,
                                 PushButton& help);

// W8's and W9's boxes filled with the chosen element's name and description (without firing
// their change events), enabled and white; or emptied and disabled.
void fillNameDescription(TextBox& name, TextBox& description, const std::string& nameText,
                         const std::string& descriptionText);
void emptyNameDescription(TextBox& name, TextBox& description);
