#pragma once
// Controls that the partition windows make alike: their named lists and their plain text entries.

#include <memory>
#include <string>

class ListGrid;
class QWidget;
class TextBox;

std::unique_ptr<ListGrid> newNamedList(QWidget* c, const std::string& name, int left, int top,
                                       int width, int height);
// A text box 285 twips high in plain Arial 9.
std::unique_ptr<TextBox> newPlainEntry(QWidget* c, const std::string& name, int left, int top,
                                       int width);
