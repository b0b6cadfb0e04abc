#pragma once
// Controls that the partition windows make alike: each control named at its place, their lists
// and their plain text entries.

#include <memory>
#include <string>

class ListGrid;
class QWidget;
class TextBox;

// A control of type `Control` (its header included by the caller) named `name` at its place.
template <class Control>
std::unique_ptr<Control> newNamedControl(QWidget* c, const std::string& name, int left, int top,
                                         int width, int height) {
  auto control = std::make_unique<Control>(c);
  control->Name = name;
  control->Move(left, top, width, height);
  return control;
}

std::unique_ptr<ListGrid> newNamedList(QWidget* c, const std::string& name, int left, int top,
                                       int width, int height);
// A text box 285 twips high in plain Arial 9.
std::unique_ptr<TextBox> newPlainEntry(QWidget* c, const std::string& name, int left, int top,
                                       int width);
