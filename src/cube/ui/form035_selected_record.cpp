/*
 * Shows one record of the cube as rows of number, field and value, in a window shared by the SVs.
 * m008ShowSelectedRecord fills the window through m008InitForm035 before placing and raising it;
 * m008HideForm035 stores its place, unloads it and then calls the hider the current SV has
 * registered. The hiders sit in one table indexed by SV, so this code needs no knowledge of how an
 * SV draws its marker.
 */
#include "cube/ui/form035_selected_record.h"

#include <algorithm>
#include <array>
#include <string>

#include "cube/cube_loading.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "plots/scatter/selected_record_rows.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"

namespace {
constexpr int32_t kDarkRed = 0x0000C0;

// Indexed by the SV's value.
std::array<void (*)(), kSVValueCount>& markerHiders() {
  // Being local, the table is built on first use, so registerMarkerHider may be called even while
  // other globals are still being initialised. Slots start as null, which m008HideForm035 tests
  // before calling.
  static std::array<void (*)(), kSVValueCount> hiders{};
  return hiders;
}

// A list that shows no record has neither rows nor the header row of one, as the window has
// before its first record: the headers of a record shown earlier would stand over nothing.
void showNoRecord(ListGrid& list) {
  list.Clear();
  list.setColumnHeaders(false);
  list.setColumns(1);
  list.clearColWidths();
}

void message(Panel3D& bar, const std::string& text, int32_t back, int32_t fore) {
  bar.setCaption(text);
  bar.setBackColor(back);
  bar.setForeColor(fore);
}
}  // namespace

Form035::Form035()
    : Form(35, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm035Caption);
  Move(60, 348, 3360, 2424);
  QWidget* c = client();
  MessageBar = std::make_unique<Panel3D>(c);
  MessageBar->Move(60, 60, 3240, 225);
  MessageBar->setAlignment(1);
  clearMessageBar(*MessageBar);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 420, 3240, 1935);
  DummyButton = newButton(c, "", "Dummy", -2000, 60, 795);
}

Form035::~Form035() = default;

void Form035::Form_Load() {
  // The height band comes to 495: the list's top at 420 plus 75 below it.
  m_margins = sizeMargins(*this, 120, 705 - 150 - 60);
  setSizeLimits(3480, 2835);
}

void Form035::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  MessageBar->setWidth(w);
}

// The missing cube is tested first, so the record number counts only with a cube open; there 0
// stands for a subset without records.
void m008InitForm035(int32_t recordNumber) {
  gCurrentProcName = "m008InitForm035";
  Form035& w = form<Form035>();
  if (gCubeFilePath.empty()) {
    message(*w.MessageBar, " No Cube currently selected", gWarningBackColour, gWarningForeColour);
    showNoRecord(*w.List1);
    w.List1->setEnabled(false);
    return;
  }
  if (recordNumber == 0) {
    message(*w.MessageBar, " This subset has NO records", gWarningBackColour, gWarningForeColour);
    showNoRecord(*w.List1);
    return;
  }
  message(*w.MessageBar, " Record Number " + vbFormat(recordNumber, "######0"), 0, 0xFFFFFF);
  ListGrid& list = *w.List1;
  list.setEnabled(true);
  list.Clear();
  list.setColumns(3);
  // Each column is as wide as its widest text plus padding, starting from its header. If "Field"
  // measures 400, c1 starts at 520, and a name measuring 700 raises it to 820. The first column
  // has an empty header and starts at 0.
  int c0 = 0;
  int c1 = list.TextWidth("Field") + 120;
  int c2 = list.TextWidth("Value") + 120;
  const std::vector<SelectedRecordRow> rows = selectedRecordRows(recordNumber);
  int dimensionRows = 0;
  for (const SelectedRecordRow& row : rows) {
    c0 = std::max(c0, list.TextWidth(row.Number) + 60);
    c1 = std::max(c1, list.TextWidth(row.Name) + 120);
    c2 = std::max(c2, list.TextWidth(row.Value) + 120);
    list.AddItem(row.Number + '\t' + row.Name + '\t' + row.Value);
    if (row.Dimension) ++dimensionRows;
  }
  // showNoRecord turns the headers off, so they are turned on again for each record.
  list.setColumnHeaders(true);
  list.setColWidth(0, c0);
  list.setColWidth(1, c1);
  list.setColWidth(2, c2);
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Field");
  list.setColHeaderText(2, "Value");
  // A long field name is cut, never the value beside it.
  list.setYieldingColumns({1}, 2);
  // Colours the first dimensionRows rows, which relies on selectedRecordRows putting the
  // dimensions ahead of the other fields: a count of 3 colours rows 0 to 2.
  for (int r = 0; r < dimensionRows; ++r)
    for (int c = 0; c < 3; ++c) list.setCellForeColor(r, c, kDarkRed);
}

void m008HideForm035() {
  gCurrentProcName = "m008HideForm035";
  if (FormRegistry::isVisible(35)) {
    Form* w = FormRegistry::find(35);
    storeToSlot(*w, 35);
    w->Unload();
  }
  // Runs even when the window was not visible, so the marker goes in either case.
  if (void (*hide)() = markerHiders()[size_t(gCurrentSV)]) hide();
}

void m008ShowSelectedRecord(int32_t recordNumber) {
  m008InitForm035(recordNumber);
  Form035& w = form<Form035>();
  // A window already visible stays where the user put it while the records change; the stored
  // place is used only when it is shown anew.
  if (!w.Visible()) {
    placeFromSlot(w, 35);
    w.Show();
  }
  w.ZOrder(0);
}

// One hider per SV: a later registration replaces the earlier one.
void registerMarkerHider(SV sv, void (*hide)()) { markerHiders()[size_t(sv)] = hide; }
