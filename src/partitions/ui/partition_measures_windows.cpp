/*
 * Draws records as points under the current divider diagram, lists the diagram's parts with their
 * record counts and turns those parts into a new cube dimension. CurrentDiagram in the
 * diagramEdits() block chooses which of four kinds is worked on. A drawing leaves a part number
 * for the records in that kind's array, and m043AddPartitionDimension reads the array later, so a
 * drawing of the same cube has to come first. m043InitForm109 runs the drawing as a Processing
 * operation and then refills the diagram window and the parts list from its results.
 * installPartitionMeasuresWindows has to run beforehand, as it registers that operation.
 */
#include "partitions/ui/partition_measures_windows.h"

#include <algorithm>
#include <vector>

#include "cube/cube_events.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "cube/ui/content_lists.h"
#include "drawing/drawing_interface.h"
#include "drawing/scatter_cell_inputs.h"
#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/diagram_shapes.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/partition_defaults.h"
#include "partitions/partition_dimension.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_plot.h"
#include "partitions/partition_plot_frame.h"
#include "partitions/ui/diagram_events.h"
#include "partitions/ui/form109_current_partition.h"
#include "partitions/ui/form116_name_regions.h"
#include "partitions/ui/form141_partition_measures.h"
#include "partitions/ui/form201_partition_measures_svm.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/form204_divider_diagrams.h"
#include "partitions/ui/partition_plots.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/processing_progress.h"
#include "shell/screen_metrics.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_data_arrays.h"
#include "subsets/record_list.h"
#include "subsets/record_list_state.h"
#include "subsets/subset_choices.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"

namespace {

constexpr int32_t kW204ThumbnailInk = 0xFF0000;
constexpr int32_t kW204CurrentFrame = 0x0000C0;
constexpr int32_t kPartsListGrey = 0xC0C0C0;
constexpr const char* kW109PreviousPartsText = " Using previous parts: cannot change geometry.";

// Any kind other than 1 to 3 gets the array of kind 4, so callers check the kind first or loop
// over 1 to 4.
VbArray<int16_t>& diagramRecordParts(int16_t kind) {
  switch (kind) {
    case 1: return gDiagram1RecordParts;
    case 2: return gDiagram2RecordParts;
    case 3: return gDiagram3RecordParts;
    default: return gDiagram4RecordParts;
  }
}

std::string partsCountText(int16_t count) { return " " + vbFormat(count, "#0") + " Parts"; }

// The parts of the current kind in a three-column list: number, name and record count, the
// columns as wide as their widest text.
void fillPartsList(ListGrid& list) {
  const int16_t kind = diagramEdits().CurrentDiagram;
  // An unknown kind gives a count of 0: the list then shows its headers and no rows. The upper
  // limit is 13 parts.
  const int16_t count = knownDiagramKind(kind) ? std::clamp<int16_t>(diagramPartCount(kind), 0, 13) : int16_t(0);
  // Redrawing stays off until the rows, widths and headers are all set, so the half-built list is
  // not painted.
  list.setRedraw(false);
  list.setColumns(3);
  list.setEnabled(true);
  // The widths start from the header texts, so a header is not cut off when the names or counts
  // below it are shorter.
  int nameWidth = list.TextWidth("Part", true) + 120;
  int countWidth = list.TextWidth("No.Recs", true) + 120;
  list.Clear();
  for (int16_t p = 1; p <= count; ++p) {
    const std::string name = diagramPartNames(kind)(p);
    const std::string records = vbFormat(diagramPartRecordCounts(kind)(p), "###,##0");
    nameWidth = std::max(nameWidth, list.TextWidth(name) + 120);
    countWidth = std::max(countWidth, list.TextWidth(records) + 120);
    list.AddItem(vbFormat(p, "###0") + "\t" + name + "\t" + records);
  }
  // The highest number is also the widest, so measuring the part count alone is enough for this
  // column.
  list.setColWidth(0, list.TextWidth(vbFormat(count, "###0")) + 60);
  list.setColWidth(1, nameWidth);
  list.setColWidth(2, countWidth);
  list.setColHeaderText(0, "");
  list.setColHeaderText(1, "Name");
  list.setColHeaderText(2, "No.Recs");
  list.setYieldingColumns({1}, 2);
  list.setColumnHeaders(true);
  list.setRedraw(true);
}

// Parts count from 1 and rows from 0, so part 3 selects row 2. A part outside the list, such as 0
// for none, leaves the selection alone. Events are suppressed so that the selection is not handled
// as a click by the user.
void selectPartRow(ListGrid& list, int16_t part) {
  SuppressEvents quiet;
  if (part >= 1 && part <= list.ListCount()) {
    list.setListIndex(part - 1);
    list.setSelected(part - 1, true);
  }
}

// The four thumbnails of W204, each cleared and drawn in blue in its 435-twip square.
void drawDiagramThumbnails(Form204& w) {
  PictureBox& curved = *w.Pic002;
  curved.Cls();
  curved.Line(0, 0, 450, 450, kW204ThumbnailInk);
  // Style 1 leaves the circles hollow, so they do not cover the lines already drawn; style 0 is
  // put back afterwards. The circles mirror each other across the diagonal, their centres having x
  // and y swapped: the large ones clear it by about 96 twips, the small ones by about 203.
  curved.setFillStyle(1);
  curved.Circle(-105, 540, 360, kW204ThumbnailInk);
  curved.Circle(0, 435, 105, kW204ThumbnailInk);
  curved.Circle(540, -105, 360, kW204ThumbnailInk);
  curved.Circle(435, 0, 105, kW204ThumbnailInk);
  curved.setFillStyle(0);

  PictureBox& bands = *w.Pic004;
  bands.Cls();
  for (float x : {-300.0f, -150.0f, 0.0f, 150.0f, 300.0f}) bands.Line(x, 450, x + 450, -15, kW204ThumbnailInk);

  PictureBox& rings = *w.Pic005;
  rings.Cls();
  rings.setFillStyle(1);
  for (float r : {90.0f, 180.0f, 270.0f, 360.0f}) rings.Circle(270, 270, r, kW204ThumbnailInk);
  rings.setFillStyle(0);

  PictureBox& sectors = *w.Pic006;
  sectors.Cls();
  const float ends[6][2] = {{-15, -15}, {300, -15}, {450, 195}, {450, 450}, {195, 450}, {-15, 300}};
  for (const auto& e : ends) sectors.Line(195, 195, e[0], e[1], kW204ThumbnailInk);
}

// The points come first and the dividers after them. Kind 2 has no separate divider step here, and
// an unknown kind draws nothing.
void drawDiagramPoints(int16_t kind, DrawingTarget& target) {
  switch (kind) {
    case 1:
      m046DrawData(target);
      m046DrawDividers();
      break;
    case 2:
      m048DrawData(target);
      break;
    case 3:
      m045DrawData(target);
      m045DrawRings();
      break;
    case 4:
      m047DrawData(target);
      m047DrawSectors();
      break;
    default:
      break;
  }
}

// A cube opened afresh has other records: parts computed on the last one mean nothing for it.
void forgetDiagramRecordParts() {
  // An erased array fails the IsAllocated test in m043AddPartitionDimension, so no dimension can
  // be made until the new cube has been drawn.
  for (int16_t kind = 1; kind <= 4; ++kind) diagramRecordParts(kind).Erase();
}

}  // namespace

// ---- W109 ----

void m043InitForm109() {
  gCurrentProcName = "m043InitForm109";
  Form109* found = FormRegistry::findType<Form109>();
  if (!found) return;
  Form109& w = *found;
  const int16_t kind = diagramEdits().CurrentDiagram;
  const int16_t showParts = knownDiagramKind(kind) ? diagramShowParts(kind) : int16_t(0);
  const int16_t newParts = knownDiagramKind(kind) ? diagramNewParts(kind) : int16_t(0);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  // Unless the kind has new parts, the bar says that the geometry is fixed. A stopped drawing
  // replaces this text further down.
  w.MessageBar->setCaption(newParts == 1 ? std::string() : std::string(kW109PreviousPartsText));
  w.MessageBar->setForeColor(0x00FFFF);
  m043HideDiagramShapes();
  {
    // Setting the option from code must not run its handler, which is there for the user's choice.
    SuppressEvents quiet;
    if (w.SHX.exists(showParts)) w.SHX(showParts).setValue(true);
  }
  // The drawing runs inside this call. The lines below rely on the error flag, the stopped flag
  // and the part counts it leaves, so they cannot move above it.
  m001ShowProcessing(opInitForm109);
  // After an error or with an unknown kind, the diagram window and parts list keep their old
  // contents and nothing is saved.
  if (gErrorOccurred == 1 || !knownDiagramKind(kind)) return;
  if (gDiagramDrawStopped) showWarning(*w.MessageBar, " Drawing stopped: records not reached are in no part.");
  // The diagram window is refilled only now, because its region list shows record counts that the
  // drawing has just renewed.
  switch (kind) {
    case 1: m046InitForm206(); break;
    case 2: m048InitForm208(); break;
    case 3: m045InitForm209(); break;
    default: m047InitForm210(); break;
  }
  m043ShowPartsList();
  // This is also reached after a stopped drawing, since that only sets a warning and does not
  // return.
  diagramSaveDiagram(kind);
}

// Performs the drawing itself, in a fixed order: record list, axes, data arrays, labels, points.
// Both stop flags are cleared first, so a stop from an earlier drawing does not end this one. W109
// need not be open: without it, an empty subset is simply not reported in a message bar.
void m043LockedInitForm109(DrawingTarget& target) {
  gCurrentProcName = "m043LockedInitForm109";
  gCancelRequested = 0;
  gDiagramDrawStopped = false;
  m001SetProcessingTitle(" Draw Scatter Plot");
  Form109* w = FormRegistry::findType<Form109>();
  if (!startPartitionPlot(target, w ? w->MessageBar.get() : nullptr)) {
    // With an empty subset no point is drawn, so the kind's parts are set to hold no record
    // instead of keeping the last drawing's result.
    if (knownDiagramKind(diagramEdits().CurrentDiagram)) diagramPartsOfNoRecord(diagramEdits().CurrentDiagram);
    return;
  }
  const PlotMeasures measures = choosePartitionAxes();
  m013BuildDataArrays(0, plotDataInputsOfView(measures));
  // A cancel while the arrays are built leaves only the frame: neither labels nor points are drawn
  // from incomplete arrays. gDiagramDrawStopped lets m043InitForm109 give its warning.
  if (gCancelRequested == 1) {
    gDiagramDrawStopped = true;
    return;
  }
  // Comes before the points because it also sets gSymbolRadius, the size for the symbols.
  drawPartitionPlotLabels(target, measures);
  drawDiagramPoints(diagramEdits().CurrentDiagram, target);
}

// ---- W204 ----

void m043InitForm204() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m043InitForm204";
  Form204& w = form<Form204>();
  m001StyleButton6(*w.HelpButton);
  w.MessageBar->setCaption(" Divider Diagram " + vbFormat(e.CurrentDiagram, "#0"));
  w.StatusBar->setCaption("");
  drawDiagramThumbnails(w);
  const int16_t kind = e.CurrentDiagram;
  PictureBox* picture = w.kindPicture(kind);
  // A kind without a picture gets no frame, and no diagram window is opened for it.
  if (!picture) return;
  const float px = gTwipsPerPixel;
  w.drawFrameAround(*picture, px, kW204CurrentFrame);
  if (kind == 3) w.StatusBar->setCaption(partsCountText(e.Diagram3PartCount));
  showCurrentDiagramWindow();
}

// For a count of 5, mode 0 gives five rows with the fifth grey, mode 1 gives four and mode 2 gives
// three. The grey row appears in mode 0 alone, since the other modes stop before row 5. Any other
// mode gives an empty list.
void m043ShowPartsColorList(ListGrid& list, int16_t mode) {
  gCurrentProcName = "m043ShowPartsColorList";
  const int16_t kind = diagramEdits().CurrentDiagram;
  const int16_t count = knownDiagramKind(kind) ? std::clamp<int16_t>(diagramPartCount(kind), 0, 13) : int16_t(0);
  int16_t rows = 0;
  if (mode == 0) rows = count;
  else if (mode == 1) rows = int16_t(count - 1);
  else if (mode == 2) rows = int16_t(count - 2);
  // With no parts, or one part in mode 2, the subtraction goes below zero; the list is then left
  // empty.
  rows = std::max<int16_t>(rows, 0);
  // The list is locked in normal use, so it is opened for the fill and locked again at the end.
  list.setLocked(false);
  list.setEnabled(true);
  list.setColumns(1);
  list.Clear();
  for (int16_t i = 1; i <= rows; ++i) {
    list.AddItem("");
    list.setRowBackColor(i - 1, i == count ? kPartsListGrey : gPartColors(i));
  }
  list.setColWidth(0, 255);
  // An empty header keeps the colours level with the rows of the parts list beside it.
  list.setColHeaderText(0, "");
  list.setColumnHeaders(true);
  list.setLocked(true);
}

// Works only on a W204 that is already open and does not create one. The status bar is cleared
// first, so an unknown kind leaves it blank, and its selected part of 0 selects no row.
void m043ShowPartsList() {
  gCurrentProcName = "m043ShowPartsList";
  Form204* found = FormRegistry::findType<Form204>();
  if (!found) return;
  Form204& w = *found;
  w.StatusBar->setCaption("");
  m043ShowPartsColorList(*w.List2, 0);
  const int16_t kind = diagramEdits().CurrentDiagram;
  int16_t selected = 0;
  if (knownDiagramKind(kind)) {
    selected = diagramSelectedRegion(kind);
    w.StatusBar->setCaption(partsCountText(diagramPartCount(kind)));
  }
  // Covers both the fill and the selection, so neither is taken for a choice by the user.
  SuppressEvents quiet;
  fillPartsList(*w.List1);
  selectPartRow(*w.List1, selected);
}

void m043CloseDiagramWindow() { closeCurrentDiagramWindow(); }

void m043ReloadForm204() {
  gCurrentProcName = "m043ReloadForm204";
  // Its own picture click may be what asks: the old window goes when the click has returned.
  if (Form204* old = FormRegistry::findType<Form204>()) {
    // The place has to be stored while the old window still exists; placeFromSlot then gives it to
    // the new one.
    storeToSlot(*old, 204, true, false);
    old->forceUnload();
  }
  // Creates and fills the new window before it is shown. The parts list follows separately, as
  // m043InitForm204 does not fill it.
  m043InitForm204();
  Form204& w = form<Form204>();
  placeFromSlot(w, 204);
  w.Show();
  m043ShowPartsList();
}

// A cube that already names a kind from 1 to 4 keeps it; only an unknown value is replaced by 1.
void m043ChooseFirstDiagram() {
  DividerDiagramsBlock& e = diagramEdits();
  if (!knownDiagramKind(e.CurrentDiagram)) setCurrentDiagram(1);
}

void m043BuildAllPartsLists() {
  // The names typed in W116 live until it closes: where the SV starts again behind it (the windows
  // made again after a store that took in another program's change), the current kind keeps them.
  const int16_t kind = diagramEdits().CurrentDiagram;
  const bool naming = FormRegistry::isLoaded(116) && knownDiagramKind(kind);
  // This has to be a copy made before the loop, because diagramBuildPartsList puts default names
  // in place of the typed ones.
  const DiagramPartNames typed = naming ? diagramPartNames(kind) : DiagramPartNames{};
  for (int16_t k = 1; k <= 4; ++k) diagramBuildPartsList(k);
  if (naming) diagramPartNames(kind) = typed;
}

// ---- W116 ----

void m043InitForm116() {
  gCurrentProcName = "m043InitForm116";
  const int16_t kind = diagramEdits().CurrentDiagram;
  // Only this first fill takes the region from the diagram. m043RefillForm116 leaves
  // gCurrentRegion alone, so a rename can move on to another part.
  if (knownDiagramKind(kind)) gCurrentRegion = diagramSelectedRegion(kind);
  m043RefillForm116();
}

void m043RefillForm116() {
  gCurrentProcName = "m043RefillForm116";
  Form116& w = form<Form116>();
  m001StyleButton5(*w.AddButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.MessageBar);
  w.StatusBar->setCaption("");
  m043ShowPartsColorList(*w.List2, 0);
  const int16_t kind = diagramEdits().CurrentDiagram;
  if (knownDiagramKind(kind)) w.StatusBar->setCaption(partsCountText(diagramPartCount(kind)));
  {
    SuppressEvents quiet;
    // A region outside 1 to 13 has no stored name, so the box is emptied instead of reading past
    // the names.
    const bool named = knownDiagramKind(kind) && gCurrentRegion >= 1 && gCurrentRegion <= 13;
    w.Text1->setText(named ? diagramPartNames(kind)(gCurrentRegion) : std::string());
    // The box shows the stored name now: nothing typed waits in it.
    w.Text1->setBackColor(0xFFFFFF);
  }
  SuppressEvents quiet;
  fillPartsList(*w.List1);
  selectPartRow(*w.List1, gCurrentRegion);
  w.List1->setTopIndex(0);
}

void m043ShowForm116() {
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentProcName = "m043ShowForm116";
  // Names typed in W116 last only while it is open: the list starts from the defaults each time.
  diagramBuildPartsList(e.CurrentDiagram);
  m001CloseHelpWindow();
  m043InitForm116();
  Form116& w = form<Form116>();
  placeFromSlot(w, 116);
  // ShowModal returns once W116 has closed, so the lines below drop the typed names and bring W204
  // back in line with the defaults.
  w.ShowModal();
  diagramBuildPartsList(e.CurrentDiagram);
  m043InitForm204();
  m043ShowPartsList();
}

// ---- the parts as a new dimension ----

bool m043AddPartitionDimension(std::string& message) {
  gCurrentProcName = "m043AddPartitionDimension";
  const int16_t kind = diagramEdits().CurrentDiagram;
  const VbArray<int16_t>* parts = knownDiagramKind(kind) ? &diagramRecordParts(kind) : nullptr;
  // W109 draws no record: parts kept from before belong to records nobody sees now.
  const int16_t active = activeSubset();
  // An active subset outside 1 to SubsetCount, such as 0, is not looked up here; the record count
  // test further down still applies.
  if (active >= 1 && active <= gCube.Header.SubsetCount && gCube.Subsets(active).RecordCount == 0) {
    message = kEmptySubsetNoPartsMessage;
    return false;
  }
  // Parts exist only after a drawing of this cube with new parts: anything else would give the
  // records parts they never fell in.
  if (!parts || !parts->IsAllocated() || parts->LBound() != 1 || parts->UBound() != std::max(recordCount(), 1) ||
      recordCount() == 0) {
    // Reached when the array is missing, erased or of another size. For 500 records only bounds 1
    // to 500 pass, and a cube without records is refused whatever its array holds.
    message = kNoPartsComputedMessage;
    return false;
  }
  const int16_t count = std::clamp<int16_t>(diagramPartCount(kind), 1, 13);
  // The last part collects the records no region reached; it becomes a value only when there
  // are such records, whatever its count says (a drawing stopped with Esc leaves them uncounted).
  const int16_t regions = int16_t(count - 1);
  // With a single part there are no regions; the arrays still get one element, so their bounds
  // stay valid.
  VbArray<std::string> names(1, std::max<int16_t>(regions, 1));
  VbArray<int32_t> counts(1, std::max<int16_t>(regions, 1));
  for (int16_t p = 1; p <= regions; ++p) {
    names(p) = diagramPartNames(kind)(p);
    counts(p) = 0;
  }
  // The counts are those of the records, so that each value's count matches its records even
  // after a stopped drawing.
  const int16_t* partOf = parts->data();
  const int32_t records = recordCount();
  for (int32_t r = 0; r < records; ++r) {
    // The pointer counts from 0 and the array from 1: partOf[0] is the part of record 1.
    const int16_t p = partOf[r];
    // With 5 parts the regions are 1 to 4. A record in part 5, or in 0 because it was not reached,
    // is left out of these counts.
    if (p >= 1 && p <= regions) ++counts(p);
  }
  addPartsDimensionInMemory(regions, names, *parts, counts, gNewDimensionName, diagramPartNames(kind)(count));
  // The new dimension is the last one, so its number is the dimension count, which is right only
  // after the add above.
  changeSeparationDimension(dimensionCount());
  // The separation's working copies follow the new dimension, which separates nothing yet.
  runDimensionSettingsHooks(gCube);
  // The cube is written last, once the dimension and the separation settings agree in memory.
  writeCubeWithPartitionProgress();
  return true;
}

// Carries out W202's Add. A refusal is shown in the message bar and ends the method before the
// plot, the name box or the dimension list is touched.
void m043AddDimensionFromParts() {
  gCurrentProcName = "m043AddDimensionFromParts";
  Form202& w = form<Form202>();
  clearMessageBar(*w.MessageBar);
  w.AddButton->setEnabled(false);
  std::string refusal;
  if (!m043AddPartitionDimension(refusal)) {
    showWarning(*w.MessageBar, refusal);
    return;
  }
  // The new dimension is the separation dimension now, and it separates nothing: W109 drew the
  // records of the old one's values and their parts, which the cube no longer shows.
  m043InitForm109();
  w.StatusBar->setCaption("");
  {
    SuppressEvents quiet;
    w.Text1->setText("");
  }
  w.Text1->setEnabled(false);
  // Refills W202 before the selection below, which needs the new dimension's row to be in the
  // list.
  m044InitForm202();
  {
    SuppressEvents quiet;
    w.List1->setLocked(false);
    w.Text1->setText("");
    // The new dimension is the last row: with 6 dimensions it is row 5, selected only if the list
    // really has 6 rows. The list is unlocked just for this change.
    if (w.List1->ListCount() >= dimensionCount()) w.List1->setListIndex(dimensionCount() - 1);
    w.List1->setLocked(true);
  }
  w.StatusBar->setCaption("");
  w.Text1->setEnabled(false);
  showNotice(*w.MessageBar, " New Dimension Added");
}

void installPartitionMeasuresWindows() {
  installSVProcedure(SVProc::m043InitForm109, &m043InitForm109);
  registerSVRedraw(SV::PartitionMeasures, &m043InitForm109);
  installSVProcedure(SVProc::m043InitForm204, &m043InitForm204);
  installSVProcedure(SVProc::m043InitForm201, &m043InitForm201);
  installSVProcedure(SVProc::m043InitForm141, &m043InitForm141);
  installSVProcedure(SVProc::m043InitForm142, &m043InitForm142);
  installSVProcedure(SVProc::m043ChooseFirstDiagram, &m043ChooseFirstDiagram);
  installSVProcedure(SVProc::m043BuildAllPartsLists, &m043BuildAllPartsLists);
  gAddMeasurePartitionDimension = &m043AddDimensionFromParts;
  // The plot size is read from the picture when the operation runs, so a drawing after a resize
  // uses the current size.
  registerProcessingProcedure(opInitForm109, [] {
    Form109& w = form<Form109>();
    gPlotWidth = w.Pic1->ScaleWidth();
    gPlotHeight = w.Pic1->ScaleHeight();
    m043LockedInitForm109(*w.Pic1);
  });
  // The flag keeps a repeated call from adding the cube-opened hook twice.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    CubeEventHooks hooks;
    hooks.cubeOpened = &forgetDiagramRecordParts;
    addCubeEventHooks(hooks);
  }
}
