#pragma once
// Pieces the windows of the Create Cube road share: controls made from a twips table, and the
// fixed-length paths they store.

#include <memory>
#include <string>
#include <vector>

#include "import/value_notes.h"
#include "platform/core/fonts.h"
#include "shell/ui/locator_grid.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class Panel3D;
class PushButton;
class QWidget;

FontSpec arialFont(bool bold, double size = 9);

std::unique_ptr<Panel3D> makeBar(QWidget* container, const char* name, int left, int top,
                                 int width, int height = 225);
std::unique_ptr<PushButton> makeButton(QWidget* container, const char* name,
                                       const std::string& caption, int left, int top,
                                       int width = 975, int height = 375);

// Fills `list` with the variables of the text file: number, name and data type, under a header.
void fillVariableList(ListGrid& list);

// Control-record fields are fixed-length: stores `text` padded.
void storeControlPath(std::string& field, const std::string& text);


// A refusal in the bar, in the warning colours: one that ends naming the file `path` keeps its
// reason whole, the path shortened in its middle and the whole text in the tip.
void showFileRefusal(Panel3D& bar, const std::string& message, const std::string& path);

// A message of `parts` in the bar, in the warning colours, read whole at the bar's width: where
// the whole text is wider, the names and texts of the file in it are cut at their end with "…"
// (each part keeps its beginning, its count and what was done), and where that is not enough the
// last parts give way to " (+2 more)", the first part always shown. The bar's tip is `tip`,
// after the whole message on its own line where the bar shows less of it.
void showFittedWarning(Panel3D& bar, const std::vector<MessagePart>& parts, const std::string& tip);
