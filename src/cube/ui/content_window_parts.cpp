#include "cube/ui/content_window_parts.h"

#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form.h"
#include "shell/control_file.h"
#include "shell/start_values.h"

std::unique_ptr<Panel3D> makeMessageBar(QWidget* client, int left, int top, int width, int height) {
  auto bar = std::make_unique<Panel3D>(client);
  bar->Move(left, top, width, height);
  FontSpec font;
  font.Name = "Arial";
  bar->setFont(font);
  bar->setAlignment(1);
  bar->setBevelOuter(1);
  bar->setBorderWidth(0);
  clearMessageBar(*bar);
  return bar;
}

std::unique_ptr<PushButton> makeButton(QWidget* client, const std::string& caption, int left,
                                       int top, int width, int height) {
  auto button = std::make_unique<PushButton>(client);
  button->setCaption(caption);
  button->Move(left, top, width, height);
  return button;
}

std::unique_ptr<Label> makeBoldLabel(QWidget* client, const std::string& caption, int left,
                                     int top, int width, int height) {
  auto label = std::make_unique<Label>(client);
  FontSpec font;
  font.Name = "Arial";
  font.Size = 9;
  font.Bold = true;
  label->setFont(font);
  label->setCaption(caption);
  label->Move(left, top, width, height);
  return label;
}

std::unique_ptr<TextBox> makeEntry(QWidget* client, int left, int top, int width, int height,
                                   int maxLength) {
  auto entry = std::make_unique<TextBox>(client);
  entry->setBorderStyle(0);
  entry->setBackColor(0xFFFFFF);
  if (maxLength > 0) entry->setMaxLength(maxLength);
  entry->Move(left, top, width, height);
  return entry;
}

