#include "partitions/ui/partition_windows.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "cube/cube_contents.h"
#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/open_cube.h"
#include "cube/ui/content_lists.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form115_size_region.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form141_partition_measures.h"
#include "partitions/ui/form200_current_partition.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form203_partition_display.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"
#include "partitions/ui/form211_size_region.h"
#include "partitions/ui/form212_size_region.h"
#include "partitions/ui/form213_size_region.h"
#include "partitions/ui/partition_window_parts.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/form052_pending_changes.h"
#include "subsets/dimension_dependencies.h"
#include "subsets/dimension_removal.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

constexpr int32_t kW197CurrentPartColour = 0xFFC0C0;
constexpr int32_t kW197OtherPartColour = 0xC0E0FF;

constexpr FormStyle kPartitionChildStyle{.Kind = FormKind::Sizable, .ControlBox = false,
                                         .MinButton = false, .MaxButton = false};

std::string quotedPartitionName(const std::string& word, const std::string& name) {
  return " " + word + " \"" + name + "\"";
}

// Column widths from the texts: a header in bold plus 120, each cell plus 120, the row numbers
// as wide as the widest of them plus 60. The record counts stand last and stay in sight: the
// `labels` columns (part names, value labels) give way to them where the list is too narrow.
void fitPartitionColumns(ListGrid& list, const std::vector<std::string>& headers,
                         const std::string& widestNumber, std::vector<int> labels) {
  const int columns = int(headers.size());
  std::vector<int> widths(size_t(columns), 0);
  widths[0] = list.TextWidth(widestNumber) + 60;
  for (int col = 1; col < columns; ++col) widths[size_t(col)] = list.TextWidth(headers[size_t(col)], true) + 120;
  for (int row = 0; row < list.ListCount(); ++row)
    for (int col = 1; col < columns; ++col)
      widths[size_t(col)] = std::max(widths[size_t(col)], list.TextWidth(list.CellText(row, col)) + 120);
  for (int col = 0; col < columns; ++col) {
    list.setColWidth(col, widths[size_t(col)]);
    list.setColHeaderText(col, headers[size_t(col)]);
  }
  list.setColumnHeaders(true);
  list.setYieldingColumns(std::move(labels), columns - 1);
}

int32_t partitionValueRecords(int32_t v) {
  const WorkingPartition& partition = workingPartition();
  const int16_t d = partition.PartitionDimension;
  return gCube.DimenRecordCounts.Count() != 0 ? gCube.DimenRecordCounts(v, d) : 0;
}

// The partition is stored before its windows are filled: a store that asks about another
// program's change waits for the answer with these lists behind the question, which show the
// partition as the file holds it until the change is stored (after No the windows are made
// again from the file).
void refreshAfterValueChange() {
  m044PutPartitionData();
  m044InitForm197();
  m044BuildSelectedPartValueList();
  m044CountPartRecords();
  m044InitForm199();
  m044InitForm198();
  m044InitForm200();
  m044InitForm195();
}

void makeValueListSelectable(bool selectable) {
  if (Form197* w = FormRegistry::findType<Form197>()) w->List1->setLocked(!selectable);
}


}  // namespace

PartitionListWindow::PartitionListWindow(int number, int band, int minWidth, int minHeight)
    : Form(number, kPartitionChildStyle), m_band(band), m_minWidth(minWidth), m_minHeight(minHeight) {}

PartitionListWindow::~PartitionListWindow() = default;

void PartitionListWindow::fitListWith(ListGrid& list, PushButton& help, std::vector<Panel3D*> bars) {
  m_list = &list;
  m_help = &help;
  m_bars = std::move(bars);
}

// The outer size the list never gets: the border plus 120 across, the border plus the band of
// controls above and below it down.
void PartitionListWindow::Form_Load() {
  m_marginWidth = Width() - ScaleWidth() + 120;
  m_marginHeight = Height() - ScaleHeight() + m_band;
  setSizeLimits(m_minWidth, m_minHeight);
}

// The list takes the window's size less the margins, the bars its width, and Help stays at the
// right edge. A window too small for a list leaves everything where it is.
void PartitionListWindow::Form_Resize() {
  if (gSuppressEvents == 1 || !m_list) return;
  try {
    const int width = Width() - m_marginWidth;
    const int height = Height() - m_marginHeight;
    if (width <= 0 || height <= 0) return;
    m_list->Move(m_list->Left(), m_list->Top(), width, height);
    for (Panel3D* bar : m_bars) bar->setWidth(width);
    m_help->setLeft(width + 60 - 375);
  } catch (...) {
  }
}

// ---- W195 ----

Form195::Form195() : PartitionSVManager(195, " W195   Partition Dimensions SV") {
  HelpButton->Click = [this] {
    runHandler(this, "Help Button", [] { m001ShowHelpWindow(195, " W195  Partition Dimensions"); });
  };
  DisplayButton->Click = [this] { runHandler(this, "Display Button", [] { m044ShowForm203(); }); };
  AddButton->Click = [this] {
    runHandler(this, "Add Button", [] {
      m044ShowForm202();
      m044InitForm195();
    });
  };
}

Form195::~Form195() = default;

void m044InitForm195() {
  gCurrentProcName = "m044InitForm195";
  Form195* w = FormRegistry::findType<Form195>();
  if (!w) return;
  m001StyleButton5(*w->DisplayButton);
  m001StyleButton5(*w->AddButton);
  m001StyleButton6(*w->HelpButton);
  int16_t any = 0;
  m044AnyPartHasRecords(any);
  w->AddButton->setEnabled(any == 1);
}

// ---- W196 ----

Form196::Form196() : PartitionListWindow(196, 975, 2880, 3720) {
  setCaption(" W196  Dimensions");
  Move(0, 0, 2885, 3720);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 2640);
  RemoveButton = newButton(c, "RemoveButton", "&Remove", 60, 345, 975);
  HelpButton = newButton(c, "HelpButton", "?", 2325, 345, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  List1 = newNamedList(c, "List1", 60, 780, 2640, 2400);
  List1->Click = [this] { List1_Click(); };
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(196, Caption()); };
  fitListWith(*List1, *HelpButton, {MessageBar.get()});
}

Form196::~Form196() = default;

void m044InitForm196() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044InitForm196";
  Form196* found = FormRegistry::findType<Form196>();
  if (!found) return;
  Form196& w = *found;
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  w.RemoveButton->setEnabled(partition.PartitionDimension > gCube.Header.OriginalDimensionCount &&
                             partition.PartitionDimension <= dimensionCount());
  clearMessageBar(*w.MessageBar);
  SuppressEvents quiet;
  if (gCubeFilePath.empty() || dimensionCount() == 0) {
    showWarning(*w.MessageBar, gCubeFilePath.empty() ? " No Cube currently selected" : " No Dimensions");
    w.List1->setColumns(0);
    w.List1->Clear();
    w.List1->setEnabled(false);
    return;
  }
  w.List1->setEnabled(true);
  m007DisplayDimenList(*w.List1);
  if (partition.PartitionDimension >= 1 && partition.PartitionDimension <= w.List1->ListCount())
    w.List1->setListIndex(partition.PartitionDimension - 1);
}

void Form196::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int row = List1->ListIndex() + 1;
    if (row < 1) return;
    clearMessageBar(*MessageBar);
    gSelectedDimension = int16_t(std::min<int>(row, dimensionCount()));
    setWorkingPartitionDimension(0);
    m044RefreshPartitionDimension();
    m044InitForm196();
    m044InitForm200();
    m044InitForm195();
  });
}

void Form196::RemoveButton_Click() {
  const WorkingPartition& partition = workingPartition();
  runHandler(this, "Remove Button", [&] {
    m001CloseShellHelp();
    if (gShowDimensionDependencies == nullptr) return;
    // W149 names the dimension after partition.PartitionDimension, which already holds it.
    gDimensionToRemove = partition.PartitionDimension;
    gDialogResult = 1;
    gShowDimensionDependencies();
    if (gDialogResult == 1) return;
    setWorkingPartitionDimension(0);
    if (gSelectedDimension > dimensionCount()) gSelectedDimension = dimensionCount();
    m044RefreshPartitionDimension();
    m044InitForm195();
    if (Form196* self = FormRegistry::findType<Form196>()) showNotice(*self->MessageBar, " Dimension Removed");
  });
}

// ---- W197 ----

Form197::Form197() : PartitionListWindow(197, 975, 2865, 4035) {
  setCaption(" W197  Dimension Values");
  Move(0, 0, 2865, 4035);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 2625);
  AssignButton = newButton(c, "AssignButton", "&Assign", 60, 345, 855);
  FillButton = newButton(c, "FillButton", "&Fill", 975, 345, 855);
  HelpButton = newButton(c, "HelpButton", "?", 2310, 345, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  List1 = newNamedList(c, "List1", 60, 780, 2625, 2700);
  List1->setMultiSelect(true);
  List1->Click = [this] { List1_Click(); };
  AssignButton->Click = [this] { AssignButton_Click(); };
  FillButton->Click = [this] { FillButton_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(197, Caption()); };
  fitListWith(*List1, *HelpButton, {StatusBar.get()});
}

Form197::~Form197() = default;

void m044InitForm197() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044InitForm197";
  Form197* w = FormRegistry::findType<Form197>();
  if (!w) return;
  m001StyleButton5(*w->AssignButton);
  m001StyleButton5(*w->FillButton);
  m001StyleButton6(*w->HelpButton);
  const int16_t d = partition.PartitionDimension;
  const std::string name = gCube.DimensionNames.inRange(d) ? gCube.DimensionNames(d) : std::string();
  w->StatusBar->setCaption(quotedPartitionName("Dimension", name));
  m044DisplayDimenValueList();
}

void m044DisplayDimenValueList() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044DisplayDimenValueList";
  if (partition.PartitionDimension != gSortedValuesDimension) m044SortDimensionValues();
  // The list is built anew without a selection: rows chosen before are no longer on screen, so
  // none stays chosen, and Assign and Fill wait until the user chooses again (a window shown
  // again after an SV switch is a new one, whose buttons would otherwise start enabled).
  forgetChosenValueRows();
  Form197* w = FormRegistry::findType<Form197>();
  if (!w) return;
  w->AssignButton->setEnabled(false);
  w->FillButton->setEnabled(false);
  // Values can only go to a current part: without one (no part yet, the last one removed, a
  // stored partition without parts) the list takes no choice at all.
  makeValueListSelectable(partition.PartitionPartCount > 0 && partition.PartitionSelectedPart != 0);
  ListGrid& list = *w->List1;
  SuppressEvents quiet;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(4);
  list.setEnabled(true);
  const int32_t n = std::min<int32_t>(partition.PartitionValueCount, int32_t(gSortedValueNumbers.Count()));
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t v = gSortedValueNumbers(i);
    const int16_t p = partition.PartitionValueParts(v);
    const std::string part = p >= 1 && p <= partition.PartitionPartCount ? partition.PartitionPartNames(p) : std::string();
    list.AddItem(vbFormat(i, "###,##0") + "\t" + part + "\t" + gCube.ValueLabels(v, partition.PartitionDimension) +
                 "\t" + vbFormat(partitionValueRecords(v), "###,##0"));
    if (partition.PartitionSelectedPart != 0 && p != 0)
      list.setRowBackColor(int(i - 1), p == partition.PartitionSelectedPart ? kW197CurrentPartColour : kW197OtherPartColour);
  }
  fitPartitionColumns(list, {"", "Part", "Value", "No.Recs"}, vbFormat(partition.PartitionValueCount, "###,##0"), {1, 2});
  list.setRedraw(true);
}

void Form197::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    // The chosen rows are the rows the list shows selected, and only those: a click that leaves
    // none selected chooses nothing.
    forgetChosenValueRows();
    std::vector<int32_t> rows;
    for (int row = 0; row < List1->ListCount(); ++row)
      if (List1->Selected(row)) rows.push_back(row + 1);
    if (!rows.empty()) {
      gChosenValueRowCount = int32_t(rows.size());
      gChosenValueRows.ReDim(1, gChosenValueRowCount);
      for (int32_t i = 1; i <= gChosenValueRowCount; ++i) gChosenValueRows(i) = rows[size_t(i - 1)];
    }
    const WorkingPartition& partition = workingPartition();
    const bool chosen = gChosenValueRowCount > 0 && partition.PartitionPartCount > 0 && partition.PartitionSelectedPart != 0;
    AssignButton->setEnabled(chosen);
    FillButton->setEnabled(chosen);
  });
}

void Form197::AssignButton_Click() {
  const WorkingPartition& partition = workingPartition();
  runHandler(this, "Assign Button", [&] {
    AssignButton->setEnabled(false);
    if (partition.PartitionSelectedPart == 0 || partition.PartitionValueCount == 0 || gChosenValueRowCount == 0) return;
    assignChosenRowsToCurrentPart();
    refreshAfterValueChange();
  });
}

void Form197::FillButton_Click() {
  const WorkingPartition& partition = workingPartition();
  runHandler(this, "Fill Button", [&] {
    if (partition.PartitionSelectedPart == 0 || partition.PartitionValueCount == 0) return;
    fillCurrentPartWithUnassigned();
    refreshAfterValueChange();
  });
}

// ---- W198 ----

Form198::Form198() : PartitionListWindow(198, 975, 3000, 4035) {
  setCaption(" W198  Part Values");
  Move(0, 0, 3000, 4035);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 2760);
  RemoveButton = newButton(c, "RemoveButton", "&Remove", 60, 345, 975);
  HelpButton = newButton(c, "HelpButton", "?", 2445, 345, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  List1 = newNamedList(c, "List1", 60, 780, 2760, 2700);
  List1->setMultiSelect(true);
  List1->Click = [this] { List1_Click(); };
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(198, Caption()); };
  fitListWith(*List1, *HelpButton, {StatusBar.get()});
}

Form198::~Form198() = default;

void m044InitForm198() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044InitForm198";
  Form198* w = FormRegistry::findType<Form198>();
  if (!w) return;
  m001StyleButton5(*w->RemoveButton);
  w->RemoveButton->setEnabled(false);
  m001StyleButton6(*w->HelpButton);
  w->StatusBar->setCaption(partition.PartitionSelectedPartName.empty()
                               ? std::string(" No Part Specified")
                               : quotedPartitionName("Part", partition.PartitionSelectedPartName));
  ListGrid& list = *w->List1;
  SuppressEvents quiet;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(3);
  list.setEnabled(true);
  for (int32_t i = 1; i <= gSelectedPartValueCount; ++i) {
    const int32_t v = gSelectedPartValueNumbers(i);
    list.AddItem(vbFormat(i, "###,##0") + "\t" + gCube.ValueLabels(v, partition.PartitionDimension) + "\t" +
                 vbFormat(partitionValueRecords(v), "###,##0"));
    list.setRowBackColor(int(i - 1), kW197CurrentPartColour);
  }
  fitPartitionColumns(list, {"", "Value", "No.Recs"}, vbFormat(gSelectedPartValueCount, "###,##0"), {1});
  list.setRedraw(true);
}

// The rows of this list are the current part's values, not W197's: a click here leaves W197's
// chosen rows alone, and Remove reads this list's own selection when it is pressed. A click that
// leaves no row selected leaves nothing to remove.
void Form198::List1_Click() {
  const WorkingPartition& partition = workingPartition();
  if (gSuppressEvents == 1 || partition.PartitionPartCount == 0 || partition.PartitionSelectedPart == 0) return;
  runHandler(this, "Click List", [&] { RemoveButton->setEnabled(List1->SelCount() > 0); });
}

void Form198::RemoveButton_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Remove Button", [&] {
    VbArray<int32_t> rows;
    int32_t count = 0;
    rows.ReDim(1, std::max(List1->ListCount(), 1));
    for (int row = 0; row < List1->ListCount() && row < gSelectedPartValueCount; ++row)
      if (List1->Selected(row)) rows(++count) = row + 1;
    unassignSelectedPartValues(rows, count);
    refreshAfterValueChange();
  });
}

// ---- W199 ----

Form199::Form199() : PartitionListWindow(199, 1755, 3300, 4515) {
  holdPendingTexts({&Text1});
  setCaption(" W199  Build Parts");
  Move(0, 0, 3300, 4515);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3060);
  AddButton = newButton(c, "AddButton", "&Add", 60, 345, 735);
  Text1 = newPlainEntry(c, "Text1", 855, 390, 2265);
  // Not cut at 12: a longer name is said when it is added.
  Text1->setBorderStyle(0);
  StatusBar = newBar(c, "StatusBar", 60, 780, 3060);
  RemoveButton = newButton(c, "RemoveButton", "&Remove", 60, 1065, 975);
  HelpButton = newButton(c, "HelpButton", "?", 2745, 1065, 375);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 0, 795);
  List1 = newNamedList(c, "List1", 60, 1500, 3060, 2500);
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  AddButton->Click = [this] { runHandler(this, "Add Part", [] { m044AddPart(); }); };
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  List1->Click = [this] { List1_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(199, Caption()); };
  fitListWith(*List1, *HelpButton, {MessageBar.get(), StatusBar.get()});
}

Form199::~Form199() = default;

void m044InitForm199() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044InitForm199";
  Form199* found = FormRegistry::findType<Form199>();
  if (!found) return;
  Form199& w = *found;
  m001StyleButton5(*w.AddButton);
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  w.AddButton->setEnabled(false);
  w.RemoveButton->setEnabled(partition.PartitionPartCount > 0);
  w.StatusBar->setCaption(" Enter name of new part (above)");
  w.MessageBar->setCaption(" " + vbFormat(partition.PartitionPartCount, "###0") + " parts specified");
  m044CountPartRecords();
  ListGrid& list = *w.List1;
  SuppressEvents quiet;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(3);
  list.setEnabled(true);
  for (int16_t p = 1; p <= partition.PartitionPartCount; ++p) {
    const int32_t records = gPartitionPartRecordCounts.inRange(p) ? gPartitionPartRecordCounts(p) : 0;
    list.AddItem(vbFormat(p, "###0") + "\t" + partition.PartitionPartNames(p) + "\t" + vbFormat(records, "###,##0"));
  }
  fitPartitionColumns(list, {"", "Name", "No.Recs"}, vbFormat(partition.PartitionPartCount, "##0"), {1});
  list.setRedraw(true);
  if (partition.PartitionSelectedPart >= 1) list.setListIndex(partition.PartitionSelectedPart - 1);
  w.Text1->setBackColor(kWhite);
  w.Text1->setText("");
}

void m044AddPart() {
  gCurrentProcName = "m044AddPart";
  Form199& w = form<Form199>();
  clearMessageBar(*w.MessageBar);
  const StoredText checked = storedText(w.Text1->Text(), kPartNameText);
  const AddPartResult result =
      checked.refusal.empty() ? addPartitionPart(checked.text) : AddPartResult::EmptyName;
  if (result != AddPartResult::Added) {
    // Refused, the name stays pending as the user typed it: leaving the window asks about it.
    showWarning(*w.MessageBar, !checked.refusal.empty()             ? checked.refusal
                               : result == AddPartResult::EmptyName ? " Enter name of part"
                                                                    : " This part name is already used");
    w.AddButton->setEnabled(false);
    w.DummyButton->SetFocus();
    return;
  }
  w.Text1->setBackColor(kWhite);
  // Stored before the lists are filled, as a change of values is.
  m044PutPartitionData();
  m044InitForm199();
  gSelectedPartValueCount = 0;
  m044InitForm198();
  m044InitForm197();
  makeValueListSelectable(true);
}

void Form199::Text1_Change() {
  if (gSuppressEvents == 1) return;
  clearMessageBar(*MessageBar);
  const std::string text = Text1->Text();
  if (text.find_first_not_of(' ') != std::string::npos) {
    Text1->setBackColor(gPendingEditColour);
    AddButton->setEnabled(true);
  } else {
    Text1->setBackColor(kWhite);
    if (!text.empty()) {
      SuppressEvents quiet;
      Text1->setText("");
    }
    AddButton->setEnabled(false);
  }
}

void Form199::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Add Part", [] { m044AddPart(); });
}

void Form199::RemoveButton_Click() {
  const WorkingPartition& partition = workingPartition();
  runHandler(this, "Remove Button", [&] {
    if (partition.PartitionPartCount == 0) return;
    removeCurrentPartitionPart();
    // Stored before the lists are filled, as a change of values is.
    m044PutPartitionData();
    m044CountPartRecords();
    m044InitForm199();
    m044DisplayDimenValueList();
    m044BuildSelectedPartValueList();
    m044InitForm198();
    m044InitForm200();
    m044InitForm195();
  });
}

void Form199::List1_Click() {
  const WorkingPartition& partition = workingPartition();
  if (gSuppressEvents == 1 || partition.PartitionPartCount == 0 || partition.PartitionSelectedPart == 0) return;
  runHandler(this, "Click List", [&] {
    const int16_t row = int16_t(List1->ListIndex() + 1);
    if (row < 1) return;
    clearMessageBar(*MessageBar);
    if (!chooseCurrentPartitionPart(row)) return;
    m044PutPartitionData();
    m044BuildSelectedPartValueList();
    m044InitForm198();
    m044DisplayDimenValueList();
    m044InitForm200();
  });
}

// ---- the partition as a whole ----

void m044RefreshPartitionDimension() {
  const WorkingPartition& partition = workingPartition();
  gCurrentProcName = "m044RefreshPartitionDimension";
  if (partition.PartitionDimension != 0) {
    if (partition.PartitionDimension > dimensionCount()) setWorkingPartitionDimension(dimensionCount());
    // A partition whose value list no longer fits its dimension would give parts to other
    // values: it starts again, empty.
    const int16_t d = partition.PartitionDimension;
    if (d < 1 || !gCube.DimensionValueCounts.inRange(d) || partition.PartitionValueCount != gCube.DimensionValueCounts(d)) {
      if (d >= 1) gSelectedDimension = d;
      setWorkingPartitionDimension(0);
      m044RefreshPartitionDimension();
      return;
    }
    m044InitForm197();
    m044InitForm199();
    m044BuildSelectedPartValueList();
    m044InitForm198();
    return;
  }
  startEmptyPartition(gSelectedDimension);
  m044InitForm197();
  m044InitForm199();
  m044InitForm198();
  m044InitForm196();
  if (Form197* w = FormRegistry::findType<Form197>()) w->AssignButton->setEnabled(false);
  makeValueListSelectable(false);
}

std::span<const WindowCatalogueRow> partitionWindowRows() {
  static constexpr std::array kRows = {
      WindowCatalogueRow{109, &loadWindowForm<Form109>},
      WindowCatalogueRow{115, &loadWindowForm<Form115>},
      WindowCatalogueRow{116, &loadWindowForm<Form116>},
      WindowCatalogueRow{141, &loadWindowForm<Form141>},
      WindowCatalogueRow{142, &loadWindowForm<Form142>},
      WindowCatalogueRow{195, &loadWindowForm<Form195>},
      WindowCatalogueRow{196, &loadWindowForm<Form196>},
      WindowCatalogueRow{197, &loadWindowForm<Form197>},
      WindowCatalogueRow{198, &loadWindowForm<Form198>},
      WindowCatalogueRow{199, &loadWindowForm<Form199>},
      WindowCatalogueRow{200, &loadWindowForm<Form200>},
      WindowCatalogueRow{201, &loadWindowForm<Form201>},
      WindowCatalogueRow{202, &loadWindowForm<Form202>},
      WindowCatalogueRow{203, &loadWindowForm<Form203>},
      WindowCatalogueRow{204, &loadWindowForm<Form204>},
      WindowCatalogueRow{206, &loadWindowForm<Form206>},
      WindowCatalogueRow{208, &loadWindowForm<Form208>},
      WindowCatalogueRow{209, &loadWindowForm<Form209>},
      WindowCatalogueRow{210, &loadWindowForm<Form210>},
      WindowCatalogueRow{211, &loadWindowForm<Form211>},
      WindowCatalogueRow{212, &loadWindowForm<Form212>},
      WindowCatalogueRow{213, &loadWindowForm<Form213>},
  };
  return kRows;
}

namespace {
// W199's list of the parts of the partition gCube stores (the file's cube while a store's
// question waits), with their records; nothing where gCube stores another dimension's partition
// than the one being edited. The list is this program's working partition after a Yes.
void listPartsInForm199(const CubeRecord& held) {
  Form199* w = FormRegistry::findType<Form199>();
  if (!w) return;
  if (&held == &gCube) return m044InitForm199();
  const PartitionBlock& stored = gCube.Header.Partition;
  if (stored.PartitionDimension != workingPartition().PartitionDimension || stored.PartitionDimension < 1) return;
  const int16_t d = stored.PartitionDimension;
  std::vector<int32_t> records(size_t(std::max<int16_t>(stored.PartitionPartCount, 0)) + 1, 0);
  for (int32_t v = 1; v <= stored.PartitionValueCount && gCube.PartitionValueParts.inRange(v); ++v) {
    const int16_t p = gCube.PartitionValueParts(v);
    if (p >= 1 && p <= stored.PartitionPartCount && gCube.DimenRecordCounts.inRange(v, d))
      records[size_t(p)] += gCube.DimenRecordCounts(v, d);
  }
  ListGrid& list = *w->List1;
  SuppressEvents quiet;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(3);
  for (int16_t p = 1; p <= stored.PartitionPartCount && gCube.PartitionPartNames.inRange(p); ++p)
    list.AddItem(vbFormat(p, "###0") + "\t" + gCube.PartitionPartNames(p) + "\t" + vbFormat(records[size_t(p)], "###,##0"));
  fitPartitionColumns(list, {"", "Name", "No.Recs"}, vbFormat(stored.PartitionPartCount, "##0"), {1});
  list.setRedraw(true);
  list.setListIndex(stored.PartitionSelectedPart >= 1 ? stored.PartitionSelectedPart - 1 : -1);
}

// W197's values from gCube (the file's cube while a store's question waits): of the partition the
// file stores, as a start on it lists them (none where it no longer fits its dimension, such as
// one whose dimension the other removed), this program's partition and the rows it chose waiting
// meanwhile; after the answer, of this program's partition again.
void listValuesInForm197(const CubeRecord& held) {
  if (!FormRegistry::findType<Form197>() || gCubeFilePath.empty()) return;
  if (&held == &gCube) return m044InitForm197();
  const WorkingPartition mine = workingPartition();
  const int16_t sortedFor = gSortedValuesDimension;
  const VbArray<int32_t> sorted = gSortedValueNumbers;
  const VbArray<int32_t> chosen = gChosenValueRows;
  const int32_t chosenCount = gChosenValueRowCount;
  struct Back {
    const WorkingPartition& mine;
    int16_t sortedFor;
    const VbArray<int32_t>& sorted;
    const VbArray<int32_t>& chosen;
    int32_t chosenCount;
    ~Back() {
      editWorkingPartition() = mine;
      gSortedValuesDimension = sortedFor;
      gSortedValueNumbers = sorted;
      gChosenValueRows = chosen;
      gChosenValueRowCount = chosenCount;
    }
  };
  const Back back{mine, sortedFor, sorted, chosen, chosenCount};
  const PartitionBlock& stored = gCube.Header.Partition;
  WorkingPartition file;
  const int16_t d = stored.PartitionDimension;
  if (d >= 1 && d <= dimensionCount() && gCube.DimensionValueCounts.inRange(d) &&
      gCube.DimensionValueCounts(d) == stored.PartitionValueCount) {
    file.PartitionDimension = d;
    file.PartitionPartCount = stored.PartitionPartCount;
    file.PartitionSelectedPart = stored.PartitionSelectedPart;
    file.PartitionSelectedPartName = stored.PartitionSelectedPartName;
    file.PartitionValueCount = stored.PartitionValueCount;
    if (file.PartitionValueCount > 0) file.PartitionValueParts = gCube.PartitionValueParts;
    if (file.PartitionPartCount > 0) file.PartitionPartNames = gCube.PartitionPartNames;
  }
  editWorkingPartition() = file;
  gSortedValuesDimension = -1;
  m044InitForm197();
}

// W196's list of the dimensions gCube holds (the file's cube while a store's question waits), its
// top row kept, the dimension this program partitions in `held` marked where gCube holds it.
void listDimensionsInForm196(const CubeRecord& held) {
  Form196* w = FormRegistry::findType<Form196>();
  if (!w || gCubeFilePath.empty() || dimensionCount() == 0) return;
  SuppressEvents quiet;
  relistDimensionsMarking(*w->List1, held, workingPartition().PartitionDimension);
}

// W202's list of the dimensions gCube holds, its top row kept: the name typed is checked against
// them, and the user answers a store's question reading the other's names. The dimension marked
// (the one just added) stays marked where gCube holds it.
void listDimensionsInForm202(const CubeRecord& held) {
  Form202* w = FormRegistry::findType<Form202>();
  if (!w || gCubeFilePath.empty()) return;
  const int16_t marked = int16_t(w->List1->ListIndex() + 1);
  SuppressEvents quiet;
  relistDimensionsMarking(*w->List1, held, marked);
}
}  // namespace

void installPartitionWindows() {
  addWindows(partitionWindowRows());
  for (void (*listed)(const CubeRecord&) :
       {&listPartsInForm199, &listDimensionsInForm196, &listDimensionsInForm202, &listValuesInForm197}) {
    CubeEventHooks lists;
    lists.elementsListed = listed;
    addCubeEventHooks(lists);
  }
  installSVProcedure(SVProc::m044PreparePartitionValues, [] {
    if (workingPartition().PartitionDimension != gSortedValuesDimension) m044SortDimensionValues();
    m044CountPartRecords();
  });
  installSVProcedure(SVProc::m044InitForm195, &m044InitForm195);
  installSVProcedure(SVProc::m044RefreshPartitionDimension, &m044RefreshPartitionDimension);
  installSVProcedure(SVProc::m044InitForm196, &m044InitForm196);
  installSVProcedure(SVProc::m044InitForm200, &m044InitForm200);
  registerSVRedraw(SV::PartitionDimensions, &m044InitForm200);
  installPartitionPlots();
}
