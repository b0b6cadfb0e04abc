#pragma once
// Pieces the subset definition windows (W152 to W165, W43) build themselves from: their
// controls, their lists of dimensions, measures and values, the closing of the add road, and
// what every Create does once the subset is stored.

#include <memory>
#include <string>

#include "cube/ui/content_lists.h"
#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

// The style of the modal definition windows: a caption, no control box, outside the MDI area.
FormStyle modalDefinitionStyle(FormKind kind = FormKind::Sizable);

std::unique_ptr<PushButton> makeButton(QWidget* c, const char* name, const char* caption,
                                       int left, int top, int width = 855);
// A message or status bar: left-aligned white text on black.
std::unique_ptr<Panel3D> makeBar(QWidget* c, const char* name, int top, int width);
// A bold Arial 9 option or check box in the given colour.
std::unique_ptr<OptionButton> makeOption(QWidget* c, const char* caption, int index, int left,
                                         int top, int width, int32_t colour);
std::unique_ptr<CheckBox> makeNotBox(QWidget* c, int left, int top);
// A grey legend panel beside an operator ("X < A").
std::unique_ptr<Panel3D> makeLegend(QWidget* c, const char* caption, int left, int top, int width);


// The Done of a define window: the window's, W155's and W154's rectangles stored into their
// slots, the three unloaded, the control record written once.
void finishAddRoad(Form& window);

// After a subset was stored: W153 refreshed with the timed notice, W152's buttons set again and,
// when asked, the record data window restarted for the selected subset.
void announceStoredSubset(const std::string& kindWord, bool created, bool refreshRecords);

// The keys the predicate windows answer.
constexpr int kEnterKey = 13;
