/*
 * Builds the controls that the divider diagram windows and their Size Region windows share, and
 * carries user events as far as the change that belongs to one kind. A handler in a diagram window
 * first stores the new value in the state kept per kind, then refills the window from that state,
 * and last has the W109 plot drawn again. The windows themselves hold little more than the drag in
 * progress and their size allowances. A derived window has to add its entries before it is filled
 * or takes an Enter key, because the shared code dereferences them.
 */
#include "partitions/ui/diagram_window_base.h"

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/partition_window_parts.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
constexpr FormStyle kDiagramChildStyle{.Kind = FormKind::FixedBorder, .ControlBox = false,
                                       .MinButton = false, .MaxButton = false};
constexpr FormStyle kSizeRegionStyle{.Kind = FormKind::Sizable, .MdiChild = false,
                                     .ControlBox = false, .MinButton = false, .MaxButton = false};
}  // namespace

DiagramWindow::DiagramWindow(int number, const std::string& caption, int clientHeight,
                             int16_t kind, void (*refillWindow)())
    : Form(number, kDiagramChildStyle), m_kind(kind), m_refillWindow(refillWindow) {
  // The addresses of the three pointers are registered, not the boxes: these are still null here
  // and are made later by addEntry.
  holdPendingTexts({&Text1, &Text2, &Text3});
  setCaption(caption);
  setDesignedSize(2292, clientHeight);
  QWidget* c = client();
  DefaultButton = newButton(c, "DefaultButton", "&Default", 60, 60, 795);
  EqualButton = newButton(c, "EqualButton", "&Equal", 960, 60, 795);
  HelpButton = newButton(c, "HelpButton", "?", 1860, 60, 375);
  Options = newDiagramPartsOptions(c, 60, 540);
  PreviousLabel = newDiagramLabel(c, "Previous Measures . . .", 60, 1380, 2175);
  BaseMeasPanel = newBar(c, "BaseMeasPanel", 60, 1650, 2175);
  FixedMeasPanel = newBar(c, "FixedMeasPanel", 60, 1950, 2175);
  SizeButton = newButton(c, "SizeButton", "&Size Selected Region", 60, 2340, 2175);
  SelectedLabel = newDiagramLabel(c, "Selected Region . . .", 60, 2820, 2175);
  PartColor = std::make_unique<Label>(c);
  PartColor->Move(60, 3060, 255, 225);
  SelectedRegionLabel = std::make_unique<Label>(c);
  SelectedRegionLabel->Move(360, 3060, 1875, 225);
  SelectedRegionLabel->setBackColor(0);
  SelectedRegionLabel->setForeColor(0xFFFFFF);
  SelectedRegionLabel->setFont(boldFont("Arial", 9));
  SelectedRegionLabel->setCaption(" Region 3");
  // Placed left of the client area, so that CPX_Click can give it the focus without a button
  // showing in the window.
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 120, 795);
  HelpButton->Click = [this] {
    m001CloseHelpWindow();
    m001ShowHelpWindow(int16_t(Number()), Caption());
  };
  for (int i = 0; i < 2; ++i) Options.CPX[size_t(i)]->Click = [this, i] { CPX_Click(i); };
  // The three click handlers below call virtual methods, which is sound in a base constructor
  // because the call is made at the click, when the derived window is complete.
  EqualButton->Click = [this] { EqualButton_Click(); };
  DefaultButton->Click = [this] { DefaultButton_Click(); };
  SizeButton->Click = [this] { SizeButton_Click(); };
}

DiagramWindow::~DiagramWindow() = default;

// Any number other than 1 or 2 answers Text3. The pointer is returned by reference so that
// addEntry can put a new box into it.
std::unique_ptr<TextBox>& DiagramWindow::entry(int which) {
  return which == 1 ? Text1 : (which == 2 ? Text2 : Text3);
}

// The label takes the rest of the window's designed width of 2292: with the default labelLeft of
// 600 it is 1692 wide.
void DiagramWindow::addEntry(int which, const std::string& caption, int top,
                             const std::function<void(int& keyCode, int shift)>& onKeyDown,
                             int labelLeft) {
  QWidget* c = client();
  TextBox& box = *(entry(which) = newDiagramEntry(c, "Text" + std::to_string(which), 60, top, 495));
  std::unique_ptr<Label>& label = which == 1 ? Label1 : (which == 2 ? Label2 : Label3);
  label = newDiagramLabel(c, caption, labelLeft, top, 2292 - labelLeft);
  box.Change = [&box] { markDiagramEntryPending(box); };
  box.KeyDown = onKeyDown;
}

std::unique_ptr<PictureBox> DiagramWindow::addPad(const std::string& name, int top) {
  return newDiagramPad(client(), name, 60, top, 2175, 225);
}

// The test of gSuppressEvents matters because the refill sets the option button itself, through
// showDiagramPartsOption, and that must not count as a choice by the user. The index and the
// measures are stored before the refill, since fillCommonAndCount reads both.
void DiagramWindow::CPX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Previous / New Parts", [&] {
    DummyButton->SetFocus();
    diagramNewParts(m_kind) = int16_t(index);
    if (index == 0) recordDiagramPreviousMeasures(m_kind);
    m_refillWindow();
    redrawDiagramPlot();
  });
}

void DiagramWindow::enterCount(int keyCode, const std::string& action, float least, float most,
                               void (*useCount)(int16_t count)) {
  runHandler(this, action, [&] {
    float v = 0;
    if (!diagramEntryValue(*Text1, keyCode, v, m_refillWindow)) return;
    // Written as a negation so that a value that is not a number also becomes `least`.
    if (!(v >= least)) v = least;
    if (v > most) v = most;
    const int16_t count = int16_t(roundHalfEven(v));
    // showDiagramEntry writes the text with events suppressed, so the box is not marked pending
    // again. With the white put back, a second Enter on the same text does nothing, because
    // diagramEntryValue wants the pending colour.
    showDiagramEntry(*Text1, vbFormat(count, "##0"), true);
    Text1->setBackColor(0xFFFFFF);
    useCount(count);
    redrawDiagramPlot();
  });
}

// The limit is in degrees here, and the stored rotation is in radians: a typed 90 becomes 90 /
// 57.296, about 1.5708. The box shows two decimals, while the rotation keeps the value as typed.
void DiagramWindow::enterRotation(int keyCode, float limit, float& rotation, void (*afterRotation)()) {
  runHandler(this, "Enter Text", [&] {
    float v = 0;
    if (!diagramEntryValue(*Text2, keyCode, v, m_refillWindow)) return;
    if (!(v >= -limit)) v = -limit;
    if (v > limit) v = limit;
    showDiagramEntry(*Text2, vbFormat(v, "#0.00"), true);
    Text2->setBackColor(0xFFFFFF);
    rotation = toSingle(double(v) / 57.296f);
    afterRotation();
    redrawDiagramPlot();
  });
}

void DiagramWindow::showRotation(float rotation, bool editable) {
  showDiagramEntry(*Text2, vbFormat(diagramRotationDegrees(rotation), "##0.0"), editable);
}

// The rotation is worked out each time from its value at the press and the whole drag, so rounding
// does not add up over many moves and dragging back to the start restores it. Unlike in
// enterRotation, the limit is in radians.
void DiagramWindow::followRotationPad(float atPress, float limit, float& rotation) {
  rotation = diagramPadRotation(atPress, m_drag.pixels(), limit);
  showRotation(rotation, true);
}

// `afterDefaults` runs before the refill, so that the window shows whatever it changes as well.
void DiagramWindow::restoreDefaults(int16_t kind, void (*afterDefaults)()) {
  restoreDiagramDefaults(kind);
  if (afterDefaults) afterDefaults();
  m_refillWindow();
  redrawDiagramPlot();
}

// The window is placed before it is shown. The slot read here goes by the window's number, the
// same one closeStoringPlace writes to.
void DiagramWindow::showSizeWindow(void (*refillSizeWindow)(), Form& (*loadSizeWindow)()) {
  m001CloseHelpWindow2();
  refillSizeWindow();
  Form& size = loadSizeWindow();
  placeFromSlot(size, size.Number());
  size.ShowModal();
}


// `dragging` belongs to the caller and must keep its value between events. A press always answers
// false, even when it starts a drag, and `atPress` runs before m_drag is set, so it must not read
// the drag. On release `dragging` is already 0 when true is returned, so the caller has to
// recognise the end of the drag by the event number.
bool DiagramWindow::followBarPadDrag(PictureBox& box, int event, int button, float x,
                                     int16_t& dragging, bool newParts, float barRight,
                                     float barBottom, const std::function<void()>& atPress) {
  if (event == 0) {
    dragging = 0;
    if (!newParts || button != 1) return false;
    dragging = 1;
    atPress();
    m_drag.pressX = m_drag.x = x;
    paintDiagramBarPad(box, x, barRight, barBottom);
    return false;
  }
  // Moves and releases that do not follow a left press with new parts on stop here.
  if (dragging != 1) return false;
  m_drag.x = x;
  paintDiagramBarPad(box, x, barRight, barBottom);
  if (event == 2) dragging = 0;
  return true;
}

bool DiagramWindow::fillCommonAndCount(int16_t count) {
  const int16_t kind = m_kind;
  m001StyleButton5(*DefaultButton);
  m001StyleButton5(*EqualButton);
  m001StyleButton5(*SizeButton);
  m001StyleButton6(*HelpButton);
  const int16_t newParts = diagramNewParts(kind);
  showDiagramPartsOption(Options, newParts);
  const int16_t selected = diagramSelectedRegion(kind);
  // The colour and name tables are read only for parts 1 to 13. With any other selection the label
  // and colour stay as they were.
  if (selected >= 1 && selected <= 13) {
    PartColor->setBackColor(diagramPartColors(kind)(selected));
    SelectedRegionLabel->setCaption(" " + diagramPartNames(kind)(selected));
  }
  int16_t base = 0, fixed = 0;
  diagramPreviousMeasures(kind, base, fixed);
  showDiagramPreviousMeasures(*BaseMeasPanel, *FixedMeasPanel, base, fixed, newParts);
  const bool editable = newParts != 0;
  showDiagramEntry(*Text1, vbFormat(count, "#0"), editable);
  return editable;
}

// Window 115 has a least height and a height band that are both 360 more than the others', so the
// list left at the least height is the same: 4965 - 2775 and 4605 - 2415 both give 2190, less the
// window frame.
SizeRegionWindow::SizeRegionWindow(int number, const std::string& caption, int clientHeight,
                                   int listTop)
    : Form(number, kSizeRegionStyle), m_number(number),
      m_minHeight(number == 115 ? 4965 : 4605), m_heightBand(number == 115 ? 2775 : 2415),
      m_modalName("Form" + std::to_string(number)) {
  holdPendingTexts({&Text3});
  setCaption(caption);
  setDesignedSize(2352, clientHeight);
  QWidget* c = client();
  CloseButton = newButton(c, "CloseButton", "&Close", 60, 75, 975);
  HelpButton = newButton(c, "HelpButton", "?", 1935, 60, 375);
  StatusBar2 = newBar(c, "StatusBar2", 60, 540, 2250);
  List2 = newNamedList(c, "List2", 60, listTop, 255, 1800);
  List1 = newNamedList(c, "List1", 360, listTop, 1935, 1800);
  CloseButton->Click = [this] { closeStoringPlace(); };
  HelpButton->Click = [this] { m001ShowShellHelp(int16_t(m_number), Caption()); };
  List1->Click = [this] { List1_Click(); };
}

SizeRegionWindow::~SizeRegionWindow() = default;

// Without rotation RotatePad stays null, which routePads allows for. The pads must exist before
// they are routed, since raw pointers are handed over.
void SizeRegionWindow::addSizeRegionPads(bool withRotation,
                                         const std::function<void(int& keyCode, int shift)>& onKeyDown) {
  QWidget* c = client();
  Text3 = newDiagramEntry(c, "Text3", 60, 870, 555);
  UnitLabel = newDiagramLabel(c, "(Pixels)", 690, 870, 900);
  SpacingLabel = newDiagramLabel(c, "Spacing . . .", 60, 1125, 1530);
  DragPad = newDiagramPad(c, "DragPad", 60, 1380, 1530, 225);
  CenterLabel = newDiagramLabel(c, "Center", 1740, 1125, 600);
  CenterPad = newDiagramPad(c, "CenterPad", 1740, 1380, 555, 825);
  if (withRotation) {
    RotateLabel = newDiagramLabel(c, "Rotate . . .", 60, 1710, 1530);
    RotatePad = newDiagramPad(c, "RotatePad", 60, 1980, 1530, 225);
  }
  Text3->Change = [this] { markDiagramEntryPending(*Text3); };
  Text3->KeyDown = onKeyDown;
  routePads(DragPad.get(), RotatePad.get(), CenterPad.get());
}

// The number goes up for a null pad too, so the centre pad remains 3 in a window that has no
// rotation pad.
void SizeRegionWindow::routePads(PictureBox* one, PictureBox* two, PictureBox* three) {
  int pad = 1;
  for (PictureBox* p : {one, two, three}) {
    if (p) routeDiagramPad(*p, [this, pad](int e, int b, float x, float y) { Pad_Mouse(pad, e, b, x, y); });
    ++pad;
  }
}

void SizeRegionWindow::styleButtons() {
  m001StyleButton5(*CloseButton);
  m001StyleButton6(*HelpButton);
}

void SizeRegionWindow::showSizedPart(int16_t kind, int16_t part) {
  StatusBar2->setCaption(" Size " + (part >= 1 && part <= 13 ? diagramPartNames(kind)(part) : std::string()));
}

// Here m_drag is set before `atPress` runs, but the centre only after it. The centre arguments
// count at the press alone: later events leave m_centreX and m_centreY as they were, so a change
// can be measured from a fixed start.
bool SizeRegionWindow::followPadDrag(PictureBox& box, int pad, int event, int button, float x,
                                     float y, int16_t& dragging, bool newParts, float barRight,
                                     float centreX, float centreY,
                                     const std::function<void()>& atPress) {
  auto paint = [&] {
    // 570 by 840 is a little more than the pad's 555 by 825, so the lower rectangle reaches its
    // edges.
    if (pad == 3) paintDiagramCentrePad(box, x, y, 570, 840);
    else paintDiagramBarPad(box, x, barRight, 255);
  };
  if (event == 0) {
    dragging = 0;
    if (!newParts || button != 1) return false;
    dragging = 1;
    m_drag.pressX = m_drag.x = x;
    m_drag.pressY = m_drag.y = y;
    atPress();
    m_centreX = centreX;
    m_centreY = centreY;
    paint();
    return false;
  }
  if (dragging != 1) return false;
  m_drag.x = x;
  m_drag.y = y;
  if (event == 2) {
    dragging = 0;
    if (pad == 3) clearDiagramPad(box);
  }
  if (pad != 3 || event != 2) paint();
  return true;
}

// Rows count from 0: row 2 with `firstPart` 2 selects part 4. The selection is stored before the
// two refills, which are to show it.
void SizeRegionWindow::chooseListedRegion(int16_t kind, int16_t firstPart, void (*refillDiagramWindow)(),
                                          void (*refillSizeWindow)()) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Click List", [&] {
    const int row = List1->ListIndex();
    if (row < 0) return;
    diagramSelectedRegion(kind) = int16_t(row + firstPart);
    selectDiagramPartInW204(diagramSelectedRegion(kind));
    refillDiagramWindow();
    refillSizeWindow();
  });
}

// fillDiagramRegionList scrolls back to the top, so the scroll position is read before it and
// restored after.
void SizeRegionWindow::refillRegionList(int16_t kind, int16_t first, int16_t last, int16_t selectedPart) {
  const int top = List1->TopIndex();
  fillDiagramRegionList(*List1, kind, first, last, selectedPart);
  List1->setTopIndex(top);
}

void showOpenSizeRegionCounts() {
  for (Form* f : FormRegistry::loaded())
    if (auto* w = dynamic_cast<SizeRegionWindow*>(f)) w->showRegionCounts();
}

// The name pushed here is popped in Form_QueryUnload; the two must stay paired.
void SizeRegionWindow::Form_Load() {
  setSizeLimits(2475, m_minHeight);
  m_heightAllowance = Height() - ScaleHeight() + m_heightBand;
  m_widthAllowance = Width() - ScaleWidth() + 120;
  m005PushModalForm(m_modalName);
}

void SizeRegionWindow::resizeBars(int width) { StatusBar2->setWidth(width); }

// The allowances cancel the frame out, leaving the client width less 120 and the client height
// less the band. At the designed client width of 2352, w is 2232 and the list becomes 1917 wide. A
// list or bar size that would come to zero or less is not set.
void SizeRegionWindow::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_heightAllowance = Height() - ScaleHeight() + m_heightBand;
  m_widthAllowance = Width() - ScaleWidth() + 120;
  const int w = Width() - m_widthAllowance;
  const int h = Height() - m_heightAllowance;
  if (w > 315) List1->setWidth(w - 315);
  if (h > 0) {
    List1->setHeight(h);
    List2->setHeight(h);
  }
  if (w > 0) resizeBars(w);
  HelpButton->setLeft(w - 315);
}

void SizeRegionWindow::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm(m_modalName);
}

// The window stays open when the pending text cannot be settled. The place is stored before
// Unload, while the window still has one.
void SizeRegionWindow::closeStoringPlace() {
  if (!settlePendingText(*this)) return;
  storeToSlot(*this, m_number);
  Unload();
}
