#pragma once
// Controls the content windows share: their message bars, buttons, bold labels and borderless
// entry fields, built alike from their twips tables.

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
