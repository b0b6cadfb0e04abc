/*
 * Builds the slice mode frame and slice count box, and carries a change of either through to the Z
 * slices. The mode and the count live outside this code and are read back through
 * zSliceModeInUse() and zSliceCountInUse(). A mode click goes to cutSlicesBy(), which cuts the
 * slices again at once. A typed count goes first to takeSliceCount(), and restartForSliceCount()
 * follows once that has stored it.
 */
#include "plots/zspace/ui/slice_count_controls.h"

#include "drawing/grid_shapes.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/runtime/format.h"
#include "plots/zspace/slice_array.h"
#include "plots/zspace/ui/zspace_manager_panel.h"
#include "plots/zspace/ui/zspace_windows.h"
#include "plots/zspace/z_intervals.h"
#include "plots/zspace/zspace_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view_inputs.h"
#include "shell/ui/pending_text.h"

void newSliceModeFrame(QWidget* container, int top, std::unique_ptr<Panel3D>& frame, SliceModeOptions& options,
                       const std::function<void(int)>& click) {
  frame = std::make_unique<Panel3D>(container);
  frame->setCaption("Slice Mode");
  frame->setAlignment(0);
  frame->setFont(boldFont("MS Sans Serif", 7.8));
  frame->Move(60, top, 2655, 750);
  const char* modes[2] = {"Each Slice has Same Range", "Each Slice has Same Count"};
  for (int i = 0; i < 2; ++i) {
    // The options are children of the frame's inner area, so their positions count from there:
    // option 0 sits at 240, option 1 at 480.
    options[size_t(i)] = std::make_unique<OptionButton>(frame->inner());
    options[size_t(i)]->setCaption(modes[i]);
    options[size_t(i)]->setFont(plainFont("MS Sans Serif", 7.8));
    options[size_t(i)]->Move(90, 240 * (i + 1), 2415, 195);
    // `click` is captured by value because the handler outlives this call, and a captured
    // reference would dangle.
    options[size_t(i)]->Click = [click, i] { click(i); };
  }
}

void newSliceCountBox(QWidget* container, int labelLeft, int labelWidth, int top, std::unique_ptr<Label>& label,
                      std::unique_ptr<TextBox>& box) {
  label = std::make_unique<Label>(container);
  label->setFont(plainFont("MS Sans Serif", 7.8));
  label->setAlignment(1);
  label->setCaption("Number of Slices");
  label->Move(labelLeft, top, labelWidth, 225);
  box = std::make_unique<TextBox>(container);
  box->setBorderStyle(0);
  box->setBackColor(0xFFFFFF);
  box->setFont(boldFont("MS Sans Serif", 7.8));
  box->Move(2205, top, 495, 225);
}

void showSliceCut(SliceModeOptions& options, TextBox& box) {
  {
    // The inner block ends the suppression as soon as both values are set, so filling the controls
    // does not run their change handlers.
    SuppressEvents quiet;
    options[zSliceModeInUse() == 1 ? 1 : 0]->setValue(true);
    box.setText(vbFormat(double(zSliceCountInUse()), "##0"));
  }
  box.setBackColor(0xFFFFFF);
}

void showSliceCount(TextBox& box, int16_t count) {
  SuppressEvents quiet;
  box.setText(vbFormat(double(count), "##0"));
  box.setBackColor(0xFFFFFF);
}

void markSliceCountEdited(TextBox& box) {
  // The reference text uses the same "##0" format as showSliceCount(), so a count of 12 matches
  // when "12" is typed back.
  showEditState(box, vbFormat(double(zSliceCountInUse()), "##0"));
}

void cutSlicesBy(int16_t sameCount, PushButton& dummy) {
  useZSliceMode(sameCount);
  m036PutSliceArrayData();
  dummy.SetFocus();
  // Without this flag m024BuildZIntervals() returns at once and the old cut would stay. The slice
  // intervals are built last because they follow from the new Z intervals.
  gZIntervalsStale = 1;
  m024BuildZIntervals();
  m036BuildSliceIntervals();
}

bool takeSliceCount(TextBox& box, int16_t& count) {
  if (!zSliceCountFromText(box.Text(), count)) {
    showSliceCount(box, zSliceCountInUse());
    return false;
  }
  zSetSliceCount(count);
  return true;
}

void restartForSliceCount(bool sliceArraySV) {
  const SliceArrayRecord& cells = sliceArrayInUse();
  m040BuildArrayChoices(cells.CellCount);
  int16_t choice = cells.LayoutChoice;
  m040ChooseArrayLayoutFromStoredWindow(cells.CellCount, choice);
  useSliceArrayLayout(choice, cells.Rows, cells.Columns);
  m036PutSliceArrayData();
  // The restart comes last, when the array layout for the new cell count has been chosen and
  // stored.
  zSpaceRestartInPlace(sliceArraySV);
}
