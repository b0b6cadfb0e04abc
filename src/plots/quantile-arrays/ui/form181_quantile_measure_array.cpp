/*
 * Hosts the window of the Quantile Measure Array and turns clicks on its cells into a choice of
 * measure. With QuantileLocalMeasure at 0 the B, F and R options pick a role, a click assigns a
 * cell's measure, and coloured marks with a legend show the roles; otherwise a click selects one
 * cell, marked in violet. m015InitForm181 clears the old marks, has the picture drawn through
 * opInitForm181, and then adds the legend and role marks. Clicks are tested against the
 * gMeasureCell arrays, which therefore have to describe the picture on the screen, also after an
 * export.
 */
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"

#include "cube/cube_state.h"
#include "drawing/header_places.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/quantile_array_layout.h"
#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"
#include "plots/quantile-arrays/ui/quantile_array_window.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/array_header_picture.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
constexpr int kForm181HeaderHeight = 225;  // the outside header
// The role legend has a row of its own under the buttons: in their row it would cover Refresh,
// Metafile, Across/Down or B/F/R. The pictures begin below it.
constexpr int kForm181LegendTop = kQuantileArrayPanelTop;
// The height of a legend bar, 225, and a gap of 60. The same band goes to form181Controls,
// Form_Load and setQuantileArrayCalls; if they differed, the window would be laid out for
// different picture tops.
constexpr int kForm181LegendBand = 225 + 60;
constexpr int kForm181PanelTop = kForm181LegendTop + kForm181LegendBand;
// The colours have blue in the high byte and red in the low one: 0xFF0000 is blue and 0x0000C0 a
// dark red.
constexpr int32_t kForm181Green = 0x00C000, kForm181Red = 0x0000C0, kForm181Blue = 0xFF0000,
                  kForm181Violet = 0xC000C0, kForm181Gray = 0x808080;

bool form181HeaderInside() { return headerInside(HeaderPlace::QMeasureArray) != 0; }

QuantileArrayControls form181Controls(Form181& w) {
  return quantileArrayControls(w, kForm181HeaderHeight, kForm181LegendBand);
}

// Makes one legend bar, hidden until its caption and colour are set. The three start 1680 apart, a
// width of 1620 and a gap of 60: 60, 1740, 3420.
std::unique_ptr<Panel3D> form181RolePanel(QWidget* c, const char* name, int left) {
  // Wide enough for " Running Measure" in the bar's bold font.
  auto p = newBar(c, name, left, kForm181LegendTop, 1620, 225);
  p->setForeColor(0xFFFFFF);
  p->setVisible(false);
  return p;
}

// Maps a shape to the control that draws it, which the window still owns. The null after the
// switch stands for a value outside the enumeration, and placeForm181Mark tests for it.
ShapeControl* form181Shape(Form181& w, QuantileRoleShape shape) {
  switch (shape) {
    case QuantileRoleShape::Green: return w.GreenCellBox.get();
    case QuantileRoleShape::Red: return w.RedCellBox.get();
    case QuantileRoleShape::Blue: return w.BlueCellBox.get();
    case QuantileRoleShape::Violet: return w.VioletCellBox.get();
    case QuantileRoleShape::LittleGreen: return w.LittleGreenSquare.get();
    case QuantileRoleShape::LittleRed: return w.LittleRedSquare.get();
    case QuantileRoleShape::LittleBlue: return w.LittleBlueSquare.get();
  }
  return nullptr;
}

// Puts one mark over the picture. A frame with a width outlines a whole cell; a width of 0 means a
// little square, for which only left and top count and the size is 165 by 165. The mark is hidden
// while it moves, so it does not show at its old place in the new size.
void placeForm181Mark(Form181& w, const QuantileCellFrame& f) {
  ShapeControl* s = form181Shape(w, f.shape);
  if (!s) return;
  s->setVisible(false);
  if (f.width > 0)
    s->Move(int(f.left), int(f.top), int(f.width), int(f.height));
  else
    s->Move(int(f.left), int(f.top), 165, 165);
  s->setVisible(true);
}

// Clears every mark over the picture, the gray and violet boxes and the name box included.
// m015DrawCellBoxes hides only the role marks, so the others survive a change of role.
void hideForm181Marks(Form181& w) {
  for (ShapeControl* s : {w.NameBox181.get(), w.GrayCellBox.get(), w.RedCellBox.get(), w.BlueCellBox.get(),
                          w.GreenCellBox.get(), w.VioletCellBox.get(), w.LittleRedSquare.get(),
                          w.LittleGreenSquare.get(), w.LittleBlueSquare.get()})
    s->setVisible(false);
}
}  // namespace

Form181::Form181()
    : Form(181, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm181Caption);
  Move(5700, 120, 9195, 11025);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 6840, 225);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  HelpButton = newButton(c, "", "?", 6525, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  SSPanel1 = std::make_unique<Panel3D>(c);
  SSPanel1->Move(1740, 330, 1215, 465);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    // The pair has SSPanel1 as its parent while B, F and R sit on the client area, which keeps the
    // two choices in separate containers. Its positions are therefore relative to the panel.
    DirX[size_t(i)] = std::make_unique<OptionButton>(SSPanel1->inner());
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8));
    DirX[size_t(i)]->Move(60, 15 + 210 * i, 1095, 210);
  }
  const char* roles[3] = {"B", "F", "R"};
  // Pointers to the three members let one loop create them, 450 apart: B at 3060, F at 3510, R at
  // 3960.
  std::unique_ptr<OptionButton>* options[3] = {&OptionB, &OptionF, &OptionR};
  for (int i = 0; i < 3; ++i) {
    *options[i] = std::make_unique<OptionButton>(c);
    (*options[i])->setCaption(roles[i]);
    (*options[i])->setFont(boldFont("Arial", 8));
    (*options[i])->Move(3060 + 450 * i, 420, 420, 255);
  }
  Meas1Panel = form181RolePanel(c, "Meas1Panel", 60);
  Meas2Panel = form181RolePanel(c, "Meas2Panel", 1740);
  Meas3Panel = form181RolePanel(c, "Meas3Panel", 3420);
  Pic2 = newArrayHeaderPicture(c, kForm181PanelTop, 6840, kForm181HeaderHeight);
  newPlotPicture(c, kForm181PanelTop, 6840, 6840, BasePanel, Pic1);
  // All marks are children of the picture, so cell coordinates can be used for them unchanged.
  QWidget* p = Pic1->widget();
  NameBox181 = newQuantileArrayBox(p, 0xFFFF00);
  GrayCellBox = newQuantileArrayBox(p, kForm181Gray);
  RedCellBox = newQuantileArrayBox(p, kForm181Red);
  BlueCellBox = newQuantileArrayBox(p, kForm181Blue);
  GreenCellBox = newQuantileArrayBox(p, kForm181Green);
  VioletCellBox = newQuantileArrayBox(p, kForm181Violet);
  LittleRedSquare = newQuantileArrayBox(p, kForm181Red, true);
  LittleGreenSquare = newQuantileArrayBox(p, kForm181Green, true);
  LittleBlueSquare = newQuantileArrayBox(p, kForm181Blue, true);

  for (int i = 0; i < 2; ++i) DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  // The roles are numbered 0 for B, 1 for F and 2 for R, the values m015DrawCellBoxes tests when
  // it sets the options.
  OptionB->Click = [this] { RoleOption_Click(0); };
  OptionF->Click = [this] { RoleOption_Click(1); };
  OptionR->Click = [this] { RoleOption_Click(2); };
  Pic1->onMouseDown = [this](int button, int shift, float x, float y) { Pic1_MouseDown(button, shift, x, y); };
  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form181::~Form181() = default;

void Form181::Form_Load() { loadQuantileArrayWindow(*this, kForm181LegendBand); }

void Form181::Form_Resize() { m015ResizeForm181(); }

void Form181::DirX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    setQuantileArrayOrder(index, *DummyButton);
    m015InitForm181();
  });
}

// Only notes which role comes next; no measure changes until a cell is clicked. The focus leaves
// the option for the button outside the visible area.
void Form181::RoleOption_Click(int16_t role) {
  if (gSuppressEvents == 1) return;
  gMeasureRoleToAssign = role;
  DummyButton->SetFocus();
}

void Form181::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 0 && button != 1) return;
  int16_t cell = 0;
  // Finds the clicked cell by its edges, which belong to the cell. The first match wins, so a
  // point on an edge shared by cells 1 and 2 counts as cell 1. The limit of 36 keeps the index
  // within the most cells an array can have.
  for (int16_t i = 1; i <= gMeasureCellCount && i <= 36; ++i)
    if (x >= gMeasureCellX1(i) && x <= gMeasureCellX2(i) && y >= gMeasureCellY1(i) && y <= gMeasureCellY2(i)) {
      cell = i;
      break;
    }
  // A click in the margins or between the cells changes nothing.
  if (cell == 0) return;
  runHandler(this, "Click Cell", [&] {
    // A value other than 0 means one selected cell and no roles. The violet box is hidden first,
    // so the old selection is gone whatever frame comes back.
    if (quantileSettings().QuantileLocalMeasure != 0) {
      const QuantileCellFrame frame = m015SelectForm181Cell(cell);
      VioletCellBox->setVisible(false);
      placeForm181Mark(*this, frame);
    } else {
      m015SetMeasureFromCell(cell);
      // Only the marks are placed again; the picture itself is not redrawn for a change of role.
      m015DrawCellBoxes();
    }
  });
}

void Form181::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    RedCellBox->setVisible(false);
    m015InitForm181();
    // The box plots drawn again mark the selected cell's name in the array.
    m037RedrawShownBoxPlots();
    DummyButton->SetFocus();
  });
}

void Form181::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(181, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form181::HelpButton_Click() { m001ShowHelpWindow(181, Caption()); }

void m015ResizeForm181() {
  gCurrentProcName = "m015ResizeForm181";
  if (gSuppressEvents == 1) return;
  Form181* w = FormRegistry::findType<Form181>();
  if (!w) return;
  const QuantileArrayControls c = form181Controls(*w);
  // Without a new fit the marks still match the picture and stay.
  if (!fitQuantileArrayPictures(c, form181HeaderInside())) return;
  hideForm181Marks(*w);
  // Gray is used for cell 1 here, because the other colours stand for roles or for the selected
  // cell.
  placeFirstCellBox(*w->GrayCellBox, quantileMeasureArrayWorking().QuantileArrayColumns, quantileMeasureArrayWorking().QuantileArrayRows);
  readyQuantileArrayRefresh(c);
}

// Places the pictures again without hiding marks or asking for a refresh, and does nothing while
// events are suppressed or the window is not open.
void m015AdjustForm181Pictures() {
  gCurrentProcName = "m015AdjustForm181Pictures";
  if (gSuppressEvents == 1) return;
  Form181* w = FormRegistry::findType<Form181>();
  if (!w) return;
  placeQuantileArrayPictures(form181Controls(*w), form181HeaderInside());
}

// Brings the role options and marks in line with gMeasureRoleToAssign and m015RoleFrames. It can
// be called when the window is not open and then does nothing.
void m015DrawCellBoxes() {
  gCurrentProcName = "m015DrawCellBoxes";
  Form181* w = FormRegistry::findType<Form181>();
  if (!w) return;
  {
    // Setting an option may raise its Click; suppressed, RoleOption_Click returns at once and does
    // not move the focus.
    SuppressEvents quiet;
    if (gMeasureRoleToAssign == 0) w->OptionB->setValue(true);
    if (gMeasureRoleToAssign == 1) w->OptionF->setValue(true);
    if (gMeasureRoleToAssign == 2) w->OptionR->setValue(true);
  }
  // A role may have no frame this time or may change from a full box to a little square, so all
  // six marks are hidden before the present ones are shown.
  for (ShapeControl* s : {w->RedCellBox.get(), w->GreenCellBox.get(), w->BlueCellBox.get(), w->LittleRedSquare.get(),
                          w->LittleGreenSquare.get(), w->LittleBlueSquare.get()})
    s->setVisible(false);
  for (const QuantileCellFrame& f : m015RoleFrames()) placeForm181Mark(*w, f);
}

void m015InitForm181() {
  gCurrentProcName = "m015InitForm181";
  Form181& w = form<Form181>();
  prepareQuantileArrayWindow(form181Controls(w), kForm181Caption);
  w.Pic2->setVisible(false);
  // Marks and legend are cleared before the drawing, not after it: the drawing itself can show the
  // violet box and its legend through roleFrame, and clearing later would wipe them out.
  hideForm181Marks(w);
  for (Panel3D* p : {w.Meas1Panel.get(), w.Meas2Panel.get(), w.Meas3Panel.get()}) p->setVisible(false);
  // The role options are of use only when the measures have roles; with a single selected measure
  // they are hidden.
  const bool based = quantileSettings().QuantileLocalMeasure == 0;
  for (OptionButton* o : {w.OptionB.get(), w.OptionF.get(), w.OptionR.get()}) o->setVisible(based);
  w.StatusBar->setCaption("");
  m001ShowProcessing(opInitForm181);
  // In the other mode the legend comes from the roleFrame call made by the drawing, so nothing is
  // left to do here.
  if (!based) return;
  // Caption and colour are set each time, because the first panel may still say " Quantile
  // Measure" in purple from the other mode.
  const struct {
    Panel3D* panel;
    const char* caption;
    int32_t colour;
  } legend[3] = {{w.Meas1Panel.get(), " Base Measure", kForm181Green},
                 {w.Meas2Panel.get(), " Fixed Measure", kForm181Red},
                 {w.Meas3Panel.get(), " Running Measure", kForm181Blue}};
  for (const auto& l : legend) {
    l.panel->setCaption(l.caption);
    l.panel->setBackColor(l.colour);
    l.panel->setVisible(true);
  }
  m015DrawCellBoxes();
}

void installForm181() {
  setQuantileArrayCalls<Form181>(gForm181Calls, m015AdjustForm181Pictures, kForm181LegendBand);
  // Called by the drawing for each mark it wants shown. The window is looked up at each call, so
  // none is held after it closes, and the frame is copied because the shape has to be set in it.
  gForm181Calls.roleFrame = [](QuantileRoleShape shape, const QuantileCellFrame& frame) {
    Form181* w = FormRegistry::findType<Form181>();
    if (!w) return;
    QuantileCellFrame f = frame;
    f.shape = shape;
    placeForm181Mark(*w, f);
    // A violet frame means one selected measure, so the first legend bar is used for it alone.
    if (shape == QuantileRoleShape::Violet) {
      w->Meas1Panel->setCaption(" Quantile Measure");
      w->Meas1Panel->setBackColor(0x800080);
      w->Meas1Panel->setVisible(true);
    }
  };
  // Marks are placed only for the picture on the screen, never for an export.
  registerProcessingProcedure(opInitForm181,
                              [] { drawQuantileArrayOnScreen(form181Controls(form<Form181>()), m015LockedInitForm181); });
  installSVProcedure(SVProc::m015InitForm181, [] { m015InitForm181(); });
  registerSVRedraw(SV::QuantileMeasureArray, [] {
    m015InitForm181();
    m037RedrawShownBoxPlots();
  });
  MetafilePlot row = quantileArrayMetafileRow(181, opForm181MetafileToClipboard, "m019Form181MetafileToClipboard");
  row.Draw = [](DrawingTarget& t) {
    // The marks over the screen picture stay where the screen drawing put them.
    auto frames = gForm181Calls.roleFrame;
    // With no function set here, the export cannot move the marks or change the legend in the
    // window. The copy taken above is put back after the drawing.
    gForm181Calls.roleFrame = nullptr;
    // The export's cells are laid out for the target's size. Count, edges and measures are copied
    // before and put back after, so that Pic1_MouseDown goes on finding the cells where the screen
    // shows them.
    const int16_t drawn = gMeasureCellCount;
    const auto x1 = gMeasureCellX1, y1 = gMeasureCellY1, x2 = gMeasureCellX2, y2 = gMeasureCellY2;
    const auto measures = gMeasureCellMeasures;
    m015LockedInitForm181(t);
    gForm181Calls.roleFrame = frames;
    gMeasureCellCount = drawn;
    gMeasureCellX1 = x1;
    gMeasureCellY1 = y1;
    gMeasureCellX2 = x2;
    gMeasureCellY2 = y2;
    gMeasureCellMeasures = measures;
  };
  // Registered once the row has its Draw function, which replaces nothing but the drawing step of
  // the shared row.
  registerMetafilePlot(row);
}
