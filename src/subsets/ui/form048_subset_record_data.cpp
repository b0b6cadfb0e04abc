#include "subsets/ui/form048_subset_record_data.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cube/cube_state.h"
#include "cube/ui/form035_selected_record.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/core/input_codes.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "subsets/record_list.h"
#include "subsets/record_listing.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/ui/form046_measures.h"
#include "subsets/ui/form047_dimensions.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/subset_windows.h"
#include "workspaces/sv_procedures.h"

namespace {
constexpr int kListTop = 1920;

std::string positionText(int32_t position) { return Trim(vbFormat(position, "##,###,##0")); }

// The position column has no header: it counts rows, the record number follows it.
void setHeaders(ListGrid& list) {
  list.setColumns(2 + gRecordDataDimensionCount + gRecordDataMeasureCount);
  int col = 0;
  list.setColHeaderText(col++, "");
  list.setColHeaderText(col++, "Record");
  for (int16_t c = 1; c <= gRecordDataDimensionCount; ++c)
    list.setColHeaderText(col++, gCube.DimensionNames.at(gRecordDataDimensions(c)));
  for (int16_t c = 1; c <= gRecordDataMeasureCount; ++c)
    list.setColHeaderText(col++, gCube.MeasureNames.at(gRecordDataMeasures(c)));
  list.setColumnHeaders(true);
}

// Both number columns get the narrow margin; the value columns the wide one.
void fitRecordColumns(ListGrid& list, const ListGrid::ColumnFit& fit) {
  list.FitColumns(fit, 1);
  list.setColWidth(0, list.ColWidth(0) - 60);
}

std::unique_ptr<TextBox> positionBox(QWidget* c, const char* name, int left) {
  auto box = std::make_unique<TextBox>(c);
  box->Name = name;
  box->Move(left, 1560, 1230, 285);
  box->setFont(plainFont("Arial", 9));
  return box;
}

void showPositions(Form048& w) {
  SuppressEvents quiet;
  for (TextBox* box : {w.Text1.get(), w.Text2.get()}) box->setBackColor(0xFFFFFF);
  w.Text1->setText(positionText(gRecordDataFirst));
  w.Text2->setText(positionText(gRecordDataLast));
}
}  // namespace

Form048::Form048()
    : Form(48, FormStyle{.Kind = FormKind::Sizable, .ControlBox = false, .MinButton = false,
                         .MaxButton = false}) {
  holdPendingTexts({&Text1, &Text2});
  setCaption(kForm048Caption);
  Move(0, 0, 5265, 4770);
  QWidget* c = client();
  const BarLook plain = blackPanelLook();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5025, 255, plain);
  ExtractButton = newButton(c, "ExtractButton", "&Extract", 60, 375, 855);
  HelpButton = newButton(c, "HelpButton", "?", 4710, 375, 375);
  StatusBar = newBar(c, "StatusBar", 60, 855, 5025, 255, plain);
  StatusBar2 = newBar(c, "StatusBar2", 60, 1200, 5025, 255, plain);
  SSPanel1 = newBar(c, "SSPanel1", 60, 1560, 480, 285, plain);
  SSPanel1->setCaption(" First");
  Text1 = positionBox(c, "Text1", 540);
  SSPanel2 = newBar(c, "SSPanel2", 1830, 1560, 450, 285, plain);
  SSPanel2->setCaption(" Last");
  Text2 = positionBox(c, "Text2", 2280);
  List1 = std::make_unique<ListGrid>(c);
  List1->Name = "List1";
  List1->Move(60, kListTop, 5025, 2400);
  DummyButton = newButton(c, "DummyButton", "Dummy", -3000, 0, 855);
  ExtractButton->Click = [this] { ExtractButton_Click(); };
  HelpButton->Click = [this] { m001ShowHelpWindow(48, Caption()); };
  List1->Click = [this] { List1_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  Text2->KeyDown = [this](int& k, int s) { Text2_KeyDown(k, s); };
}

Form048::~Form048() = default;

void Form048::Form_Load() {
  m_margins = sizeMargins(*this, 120, kListTop + 75);
  setSizeLimits(5265, 4770);
}

void Form048::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, kListTop, w, h);
  for (Panel3D* p : {MessageBar.get(), StatusBar.get(), StatusBar2.get()}) p->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
}

void Form048::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form048::ExtractButton_Click() {
  runHandler(this, "Extract Button", [this] {
    ExtractButton->setBackColor(kButtonBusyColour);
    // W48 lists the selected subset; W59 names and writes that same one.
    m013InitForm059(selectedSubset());
    Form059& extract = form<Form059>();
    placeFromSlot(extract, 59);
    extract.ShowModal();
    ExtractButton->setBackColor(kButtonIdleColour);
  });
}

void Form048::List1_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [this] {
    const int row = List1->ListIndex();
    if (row < 0) return;
    gRecordDataRow = row + 1;
    // The row carries its record number: the record list may have been rebuilt for another
    // subset since W48 was filled (W153's Active does so), the row has not.
    gSelectedRecordNo = CLng(vbVal(List1->CellText(row, 1)));
    m008ShowSelectedRecord(gSelectedRecordNo);
  });
}

void Form048::Text1_Change() {
  if (gSuppressEvents == 1) return;
  Text1->setBackColor(gPendingEditColour);
  Text2->setEnabled(false);
}

void Form048::Text2_Change() {
  if (gSuppressEvents == 1) return;
  Text2->setBackColor(gPendingEditColour);
  Text1->setEnabled(false);
}

void Form048::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != KeyCode::Return || Text1->BackColor() != gPendingEditColour) return;
  enterPosition(true);
}

void Form048::Text2_KeyDown(int& keyCode, int) {
  if (keyCode != KeyCode::Return || Text2->BackColor() != gPendingEditColour) return;
  enterPosition(false);
}

// A position typed into Text1 (first) or Text2 (last). A text that is no number keeps the old
// position; a number is rounded and brought within 1..total (the last no lower than the first),
// and the other position follows when the two would cross. What is typed outlives the subset:
// later listings keep it, an end never typed follows each list.
void Form048::enterPosition(bool first) {
  runHandler(this, "Enter Text", [this, first] {
    TextBox& box = first ? *Text1 : *Text2;
    const std::string text = Trim(box.Text());
    const std::optional<double> typed = parseNumber(text);
    if (first) {
      int32_t v = typed ? CLng(*typed) : gRecordDataFirst;
      v = std::max(std::min(v, gRecordDataTotal), int32_t(1));
      gRecordDataFirst = gRecordDataTypedFirst = v;
      if (gRecordDataLast < gRecordDataFirst) gRecordDataLast = gRecordDataTypedLast = v;
    } else {
      int32_t v = typed ? CLng(*typed) : gRecordDataLast;
      v = std::min(std::max(v, gRecordDataFirst), gRecordDataTotal);
      gRecordDataLast = gRecordDataTypedLast = v;
      if (gRecordDataFirst > gRecordDataLast) gRecordDataFirst = gRecordDataTypedFirst = v;
    }
    showPositions(*this);
    Text1->setEnabled(true);
    Text2->setEnabled(true);
    gRecordDataShown = gRecordDataLast - gRecordDataFirst + 1;
    m012InitForm048();
  });
}

void m012InitForm048() {
  gCurrentProcName = "m012InitForm048";
  Form048& w = form<Form048>();
  m001StyleButton6(*w.HelpButton);
  m001StyleButton5(*w.ExtractButton);
  w.ExtractButton->setEnabled(true);
  w.Text1->setEnabled(true);
  w.Text2->setEnabled(true);
  m001ShowProcessing(opInitForm048, false);
}

void m031LockedInitForm048() {
  gCurrentProcName = "m031LockedInitForm048";
  gCancelRequested = 0;
  Form048& w = form<Form048>();
  if (selectedSubset() < 1 || selectedSubset() > gCube.Header.SubsetCount) setSelectedSubset(1);
  int16_t subset = selectedSubset();
  m013BuildRecordNoArrayDirect(subset);
  const int32_t total = gActiveRecordCount;
  gRecordDataTotal = total;
  clearMessageBar(*w.MessageBar);
  w.MessageBar->setCaption(" Selected Subset has " + Trim(vbFormat(total, "#,###,###,##0")) +
                           " Records");
  w.StatusBar->setCaption(recordDataSubsetText(subset));
  ListGrid& list = *w.List1;
  list.setRedraw(false);
  list.Clear();
  setHeaders(list);
  if (total == 0) {
    // The positions the user chose wait for the next subset that has records.
    {
      SuppressEvents quiet;
      w.Text1->setText("0");
      w.Text2->setText("0");
    }
    w.Text1->setEnabled(false);
    w.Text2->setEnabled(false);
    w.StatusBar2->setCaption(" No Records to list");
    fitRecordColumns(list, list.columnFit());
    list.setRedraw(true);
    // No row is highlighted, so W35 shows no record either: a record of the subset listed before
    // would stand beside a list that does not hold it.
    gSelectedRecordNo = 0;
    if (FormRegistry::findType<Form035>()) m008InitForm035(gSelectedRecordNo);
    return;
  }
  // The whole list unless the user typed an end; a typed end is brought within this list but
  // kept as typed, so a small subset listed once does not narrow the listings after it.
  gRecordDataLast = gRecordDataTypedLast > 0 ? std::min(gRecordDataTypedLast, total) : total;
  gRecordDataFirst = std::min(std::max(gRecordDataTypedFirst, int32_t(1)), gRecordDataLast);
  gRecordDataShown = gRecordDataLast - gRecordDataFirst + 1;
  showPositions(w);
  w.StatusBar2->setCaption(" Positions " + positionText(gRecordDataFirst) + " to " +
                           positionText(gRecordDataLast));
  m001SetProcessingStep(" Records Processed");
  auto listing = std::make_shared<RecordListing>();
  listing->firstPosition = gRecordDataFirst;
  for (int16_t c = 1; c <= gRecordDataDimensionCount; ++c) listing->dimensions.push_back(gRecordDataDimensions(c));
  for (int16_t c = 1; c <= gRecordDataMeasureCount; ++c) listing->measures.push_back(gRecordDataMeasures(c));
  listing->records.reserve(static_cast<std::size_t>(gRecordDataShown));
  ProcessingProgress progress(gRecordDataShown);
  for (int32_t p = gRecordDataFirst; p <= gRecordDataLast; ++p) {
    listing->records.push_back(gActiveRecordNumbers(p));
    if (progress.step(p - gRecordDataFirst + 1)) break;
  }
  listing->records.shrink_to_fit();
  list.setRows(static_cast<int>(listing->records.size()),
               [listing](int row) { return recordRowText(*listing, row); });
  // A row's text is made only when the row is shown; the columns fit the few texts that bound
  // every row's cells.
  ListGrid::ColumnFit fit = list.columnFit();
  const std::vector<std::vector<std::string>> widest = recordListingWidestCells(*listing, list.WidestDigit());
  for (std::size_t c = 0; c < widest.size(); ++c)
    for (const std::string& cell : widest[c]) fit.addCell(static_cast<int>(c), cell);
  fitRecordColumns(list, fit);
  if (gRecordDataRow >= 1 && gRecordDataRow <= list.ListCount()) {
    {
      SuppressEvents quiet;
      list.setListIndex(gRecordDataRow - 1);
      list.setSelected(gRecordDataRow - 1, true);
    }
    // W35 shows the record W48 highlights: after another subset is listed the old record may
    // not be in it, and a new start of the SV shows this one.
    gSelectedRecordNo = listing->records[static_cast<std::size_t>(gRecordDataRow - 1)];
    if (FormRegistry::findType<Form035>()) m008InitForm035(gSelectedRecordNo);
  }
  list.setRedraw(true);
}

std::string recordDataSubsetText(int16_t subset) { return " Subset " + quotedSubsetLabel(subset); }

void registerRecordDataSVProcedures() {
  registerProcessingProcedure(opInitForm048, &m031LockedInitForm048);
  installSVProcedure(SVProc::m012InitForm048, &m012InitForm048);
  installSVProcedure(SVProc::m031InitForm047, &m031InitForm047);
  installSVProcedure(SVProc::m031InitForm046, &m031InitForm046);
  // A subset created, changed, renamed or selected elsewhere refills W48 only where it is open.
  gInitForm048Procedure = [] {
    if (FormRegistry::findType<Form048>()) m012InitForm048();
  };
}
