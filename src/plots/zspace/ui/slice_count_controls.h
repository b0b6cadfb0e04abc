#pragma once
// What W118 Select Slice and W175 Intervals share: the "Slice Mode" frame with its two options,
// the "Number of Slices" box, and what a change of either does to the Z slices. What each window
// redraws afterwards stays with the window.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Label;
class OptionButton;
class Panel3D;
class PushButton;
class QWidget;
class TextBox;

using SliceModeOptions = std::array<std::unique_ptr<OptionButton>, 2>;

// The "Slice Mode" frame at (60, `top`) with "Each Slice has Same Range" (0) and "Each Slice has
// Same Count" (1) in it; a click on option i calls `click(i)`.
void newSliceModeFrame(QWidget* container, int top, std::unique_ptr<Panel3D>& frame, SliceModeOptions& options,
                       const std::function<void(int)>& click);
// The "Number of Slices" label at (`labelLeft`, `top`), `labelWidth` wide, and the count box at
// the right, (2205, `top`).
void newSliceCountBox(QWidget* container, int labelLeft, int labelWidth, int top, std::unique_ptr<Label>& label,
                      std::unique_ptr<TextBox>& box);

// The option of the current slice mode and the current slice count in the box, set with events
// off; the box white again.
void showSliceCut(SliceModeOptions& options, TextBox& box);
// `count` in the box, white, set with events off.
void showSliceCount(TextBox& box, int16_t count);
// A change typed in the count box: pending, or white again when typed back to the count in use.
void markSliceCountEdited(TextBox& box);

// A click on slice mode `sameCount` (1 the same count, 0 the same range): stored, the focus to
// `dummy`, and the Z intervals and slices cut again.
void cutSlicesBy(int16_t sameCount, PushButton& dummy);
// Enter in the count box. A text that is no count puts the current count back and gives false;
// a count becomes the slice count, in the header and written, and gives true.
bool takeSliceCount(TextBox& box, int16_t& count);
// After a new slice count: the array choices and layout for the cells, the slice array data,
// and the SV (the slice array's or the exploration's) started again in place.
void restartForSliceCount(bool sliceArraySV);
