/*
 * Runs the window that lists the brush subsets and starts creating or updating one. The shared
 * gBrushBoxMode says what is going on: 0 idle, 1 create, 2 update. The button handlers set it and
 * then bring the plot window's status line, Apply button and box into step with it, while
 * m018InitForm060 refills this window from the mode and the cube. A row click finds its subset
 * through gBrushListSubsets, so the list and that array have to be filled together, as
 * m018BuildForm060SubsetList does.
 */
#include "brushing/ui/form060_brush_subsets.h"

#include <algorithm>
#include <string>

#include "brushing/brush_box.h"
#include "brushing/ui/brush_subset_steps.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form150_defined_brush.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "subsets/brush_subsets.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"

namespace {
constexpr int kForm060ListTop = 1140;

// Clears the selection with events suppressed, so that List1_Click returns at once if the change
// raises a click.
void form060UnselectAllRows(ListGrid& list) {
  SuppressEvents quiet;
  list.setListIndex(-1);
}

// Sets both colours with the text, so that the line reads white on black whatever the bar showed
// before.
void form060SetMessage(Form060& w, const std::string& text) {
  w.MessageBar->setBackColor(0);
  w.MessageBar->setForeColor(0xFFFFFF);
  w.MessageBar->setCaption(text);
}
}  // namespace

Form060::Form060()
    : Form(60, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm060Caption);
  Move(0, 0, 7200, 3720);
  QWidget* c = client();
  CreateButton = newButton(c, "", "&Create", 60, 60, 975);
  UpdateButton = newButton(c, "", "&Update", 1140, 60, 975);
  RestartButton = newButton(c, "", "&Restart", 2220, 60, 975);
  HelpButton = newButton(c, "", "?", 6705, 60, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
  MessageBar = newBar(c, "MessageBar", 60, 540, 7020, 225);
  StatusBar = newBar(c, "StatusBar", 60, 825, 7020, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, kForm060ListTop, 7020, 2115);

  CreateButton->Click = [this] { CreateButton_Click(); };
  UpdateButton->Click = [this] { UpdateButton_Click(); };
  RestartButton->Click = [this] { RestartButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  List1->Click = [this] { List1_Click(); };
}

Form060::~Form060() = default;

void Form060::Form_Load() {
  m_margins = sizeMargins(*this, 120, kForm060ListTop + 135);
  setSizeLimits(5535, 3330);
}

void Form060::Form_Resize() {
  // Layout is skipped while events are suppressed, and also when freeSize reports no usable size;
  // the controls then keep their last places.
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, kForm060ListTop, w, h);
  MessageBar->Move(60, 540, w, 225);
  StatusBar->Move(60, 825, w, 225);
  // Keeps the button's right edge level with the list's: a width of 7020 gives 7020 + 60 - 375 =
  // 6705, the place set in the constructor.
  HelpButton->setLeft(w + 60 - 375);
}

// Enters mode 1. The list is locked, and List1_Click also refuses rows in this mode, so a new box
// cannot be mixed up with an existing subset. The default box is shown at once, but Apply stays
// disabled until a drag enables it.
void Form060::CreateButton_Click() {
  runHandler(this, "Create Button", helpWindowToUnload(), [&] {
    CreateButton->setEnabled(false);
    UpdateButton->setEnabled(true);
    // Without a brush subset there is nothing to update, so the button enabled just above is
    // turned off again.
    if (gRegionSubsetCount == 0) greyOutButton(*UpdateButton);
    RestartButton->setEnabled(true);
    form060UnselectAllRows(*List1);
    List1->setLocked(true);
    unlockBrushingMeasureLists();
    gBrushBoxMode = 1;
    setForm090Status(" Define a Brush by dragging and sizing box, then pressing \"Create\" button");
    setForm090ApplyCaption("&Create");
    m018DisableForm090Apply();
    m018ShowDefaultBrushBox();
    form060SetMessage(*this, " Create a Brush Subset");
    StatusBar->setCaption("");
    DummyButton->SetFocus();
    Form150& defined = form<Form150>();
    // The window is filled and placed before Show, so that it does not appear with old contents or
    // in the wrong place.
    m018InitForm150();
    placeFromSlot(defined, 150, false);
    defined.Show();
  });
}

// Enters mode 2. No subset is chosen yet, so the box is hidden and Apply disabled; List1_Click
// carries on from here once a row is picked.
void Form060::UpdateButton_Click() {
  runHandler(this, "Update Button", helpWindowToUnload(), [&] {
    UpdateButton->setEnabled(false);
    CreateButton->setEnabled(true);
    RestartButton->setEnabled(true);
    gBrushBoxMode = 2;
    setForm090Status("");
    setForm090ApplyCaption("&Update");
    m018DisableForm090Apply();
    m018HideBrushBox();
    form060SetMessage(*this, " Update a Brush Subset");
    StatusBar->setCaption(" Select a Brush Subset . . .");
    List1->setLocked(false);
    form060UnselectAllRows(*List1);
    DummyButton->SetFocus();
    m018InitForm150();
  });
}

void Form060::RestartButton_Click() {
  runHandler(this, "Restart Button", helpWindowToUnload(), [&] {
    // The mode has to be 0 before m018InitForm060 runs below, because that function picks the
    // button states by it.
    gBrushBoxMode = 0;
    m018HideBrushBox();
    // Without a box W90 has nothing to apply: its line and button no longer ask for a Create or
    // an Update that cannot be made.
    setForm090Status("");
    setForm090ApplyCaption("&Create");
    m018DisableForm090Apply();
    m018InitForm060();
    // Looks the window up instead of creating it just to close it. Its position is stored before
    // Unload, and only if it was visible.
    if (Form* defined = FormRegistry::find(150)) {
      if (defined->Visible()) storeToSlot(*defined, 150, false);
      defined->Unload();
    }
  });
}

void Form060::HelpButton_Click() { m001ShowHelpWindow(60, Caption()); }

void Form060::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  // Row -1 means that nothing is selected, as after form060UnselectAllRows.
  if (row < 0 || gBrushBoxMode == 1) return;
  runHandler(this, "Click List1", helpWindowToUnload(), [&] {
    // List rows count from 0 and gBrushListSubsets from 1, so row 2 reads entry 3. A row beyond
    // the array is ignored.
    if (!gBrushListSubsets.inRange(row + 1)) return;
    const int16_t subset = gBrushListSubsets(row + 1);
    // The brush subset highlights records within the active one: the two are never the same.
    if (subset == activeSubset()) {
      form060UnselectAllRows(*List1);
      showWarning(*MessageBar, " Brush Subset " + brushSubsetLabel(subset) +
                                   " is the Active Subset: it cannot be the Brush Subset");
      return;
    }
    // Apply goes off for the newly picked subset; Form090's mouse move enables it again when the
    // box is dragged.
    m018DisableForm090Apply();
    // Stored counting from 1, like gBrushListSubsets, and before m018ClickForm060List, which gets
    // no row as an argument.
    gBrushListRow = int16_t(row + 1);
    setForm090Status(" Update the Brush by dragging and sizing box, then pressing \"Update\" button");
    form060SetMessage(*this, " Can update Brush Subset B-" + vbFormat(gCube.Subsets.at(subset).Id, "###0"));
    m018ClickForm060List();
    Form060& w = form<Form060>();
    w.UpdateButton->setEnabled(false);
    w.CreateButton->setEnabled(true);
    m018InitForm150();
  });
}

// The greys are set on the disabled look alone; the colours of the enabled button are not touched.
void greyOutButton(PushButton& button) {
  button.setEnabled(false);
  button.setDisabledFontColor(0xC0C0C0);
  button.setDisabledBackColor(0x808080);
  button.setDisabledBorderColor(0x808080);
}

void m018InitForm060() {
  gCurrentProcName = "m018InitForm060";
  Form060& w = form<Form060>();
  m001StyleButton1(*w.CreateButton);
  m001StyleButton1(*w.UpdateButton);
  m001StyleButton5(*w.RestartButton);
  m001StyleButton6(*w.HelpButton);
  // One row for each value of gBrushBoxMode, which is the index into the table. Mode 2, for
  // example, leaves Create and Restart enabled, disables Update and unlocks the list.
  struct ModeRow {
    bool create, update, restart;
    const char* message;
    bool locked;
  };
  static constexpr ModeRow kForm060Modes[] = {{true, true, false, "", true},
                                              {true, false, true, " Create a Brush Subset", true},
                                              {false, true, true, " Update a Brush Subset", false}};
  // Guards the table index: with any other mode the buttons, message and lock stay as they are.
  if (gBrushBoxMode >= 0 && gBrushBoxMode <= 2) {
    const ModeRow& m = kForm060Modes[gBrushBoxMode];
    w.CreateButton->setEnabled(m.create);
    w.UpdateButton->setEnabled(m.update);
    w.RestartButton->setEnabled(m.restart);
    w.MessageBar->setCaption(m.message);
    w.List1->setLocked(m.locked);
    w.StatusBar->setCaption("");
  }
  w.MessageBar->setForeColor(0xFFFFFF);
  w.MessageBar->setBackColor(0);
  // Has to come before the tests below, since it recounts gRegionSubsetCount.
  m018BuildForm060SubsetList();
  // On a log scale the box cannot be turned into a region, so both actions go, whatever the mode
  // row allowed. Otherwise only Update depends on there being a subset.
  if (gBrushLogScale == 1) {
    greyOutButton(*w.UpdateButton);
    greyOutButton(*w.CreateButton);
  } else if (gRegionSubsetCount <= 0) {
    greyOutButton(*w.UpdateButton);
  }
}

void m018BuildForm060SubsetList() {
  gCurrentProcName = "m018BuildForm060SubsetList";
  ListGrid& list = *form<Form060>().List1;
  const int16_t count = gCube.Header.SubsetCount;
  // Sized for the case that every subset is a brush subset, and to at least one entry, so that an
  // empty cube still gives a valid range.
  gBrushListSubsets.ReDim(1, std::max<int16_t>(count, 1));
  gRegionSubsetCount = 0;
  list.setRedraw(false);
  {
    SuppressEvents quiet;
    list.Clear();
  }
  list.setColumns(5);
  // Widths start from the header texts and grow with the cells below. The second column has an
  // empty header, so it is measured by the word its cells can hold.
  int widths[5] = {list.TextWidth("Subset ID", true) + 120, list.TextWidth("BRUSH", true) + 45,
                   list.TextWidth("Name", true) + 120, list.TextWidth("#Records", true) + 120,
                   list.TextWidth("Description", true) + 120};
  for (int16_t i = 1; i <= count; ++i) {
    const SubsetRecord& s = gCube.Subsets.at(i);
    if (!isBrushSubsetRecord(s)) continue;
    ++gRegionSubsetCount;
    // Maps the list position to the subset number: if only subsets 3 and 4 qualify, entry 1 holds
    // 3 and entry 2 holds 4. The count is raised first because the array starts at 1.
    gBrushListSubsets(gRegionSubsetCount) = i;
    const SubsetListRow row = subsetListRow(i);
    const std::string cells[5] = {m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0"),
                                  i == brushSubset() ? "BRUSH" : "", row.Name,
                                  row.RecordCount, row.Description};
    std::string text;
    for (int c = 0; c < 5; ++c) {
      widths[c] = std::max(widths[c], list.TextWidth(cells[c], true) + 120);
      // The tab separates the cells for AddItem, so none goes before the first one.
      text += (c ? "\t" : "") + cells[c];
    }
    list.AddItem(text);
  }
  static const char* const kForm060Headers[] = {"Subset ID", "", "Name", "#Records", "Description"};
  for (int c = 0; c < 5; ++c) {
    list.setColWidth(c, widths[c]);
    list.setColHeaderText(c, kForm060Headers[c]);
  }
  list.setColumnHeaders(true);
  list.setColForeColor(1, 0x0000C0);
  // A long name gives way to the record count beside it.
  list.setYieldingColumns({2}, 3);
  list.setRedraw(true);
}
