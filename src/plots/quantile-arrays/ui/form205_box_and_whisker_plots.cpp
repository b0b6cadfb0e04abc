#include "plots/quantile-arrays/ui/form205_box_and_whisker_plots.h"

#include <cmath>
#include <tuple>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/check_box.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile-arrays/box_whisker_plots.h"
#include "plots/quantile-arrays/quantile_array_drawing.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile/quantile_settings.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/plot_view.h"
#include "workspaces/sv_procedures.h"

namespace {
constexpr int kForm205ScrollBarSize = 255;
// Milliseconds without a further resize before the picture is drawn for the new width.
constexpr int kForm205WidthSettles = 250;

// The width of the viewport at the window's present size, twips.
float form205ViewWidth(const Form205& w) { return float(w.Width()) - gBoxPlotFrameWidth - kForm205ScrollBarSize; }

// Whether the picture drawn last was drawn for another width than the view has now: a window
// too narrow for more than the least axis, before and after, shows the same picture.
bool form205WidthChanged() {
  const float axis = boxPlotAxisLengthFor(gBoxPlotViewWidth, gBoxPlotLabelWidth, gBoxPlotLeastAxisLength);
  return std::abs(axis - gBoxPlotAxisLength) >= 1;
}

// The selected cell's name in the rows: the drawn name rectangle with a little room around it.
void placeForm205NameBox(Form205& w) {
  const int16_t s = gSelectedArrayCell;
  if (s < 1 || s > 36) return;
  w.NameBox->Move(int(gBoxNameLeft(s)), int(gBoxNameTop(s) - 15), int(gBoxNameWidth(s) + 60),
                  int(gBoxNameHeight(s) + 30));
  w.NameBox->setVisible(true);
}

void placeArrayNameBox(ShapeControl& box) {
  const int16_t s = gSelectedArrayCell;
  if (s < 1 || s > 36) return;
  box.Move(int(gArrayNameLeft(s)), int(gArrayNameTop(s)), int(gArrayNameWidth(s)), int(gArrayNameHeight(s)));
  box.setVisible(true);
  box.ZOrder(0);
}

void showArrayNameBox() {
  if (gPlotView == PlotView::QuantileMeasureArray) m037ShowNameBox181();
  if (gPlotView == PlotView::QuantileSeparationArray) m037ShowNameBox174();
}
}  // namespace

Form205::Form205()
    : Form(205, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm205Caption);
  Move(60, 348, 5772, 5412);
  QWidget* c = client();
  MetafileButton = newButton(c, "", "&Metafile", 60, 75, 1095);
  AdjacentValueCheck = std::make_unique<CheckBox>(c);
  AdjacentValueCheck->setCaption("Adjacent Values");
  AdjacentValueCheck->setFont(boldFont("Arial", 9));
  AdjacentValueCheck->Move(1380, 165, 1740, 255);
  OutlierCheck = std::make_unique<CheckBox>(c);
  OutlierCheck->setCaption("Outside Data");
  OutlierCheck->setFont(boldFont("Arial", 9));
  OutlierCheck->Move(3240, 165, 1500, 255);
  HelpButton = newButton(c, "", "?", 5340, 75, 375);
  HScroll = std::make_unique<HScrollBar>(c);
  HScroll->Move(60, 555, 5400, kForm205ScrollBarSize);
  VScroll = std::make_unique<VScrollBar>(c);
  VScroll->Move(5460, 825, kForm205ScrollBarSize, 4515);
  for (ScrollBar* s : {static_cast<ScrollBar*>(HScroll.get()), static_cast<ScrollBar*>(VScroll.get())}) {
    s->setMin(0);
    s->setMax(32767);
    s->setSmallChange(1024);
    s->setLargeChange(8192);
  }
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->setBorderStyle(0);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->Move(60, 825, 5400, 4515);
  Pic2 = std::make_unique<PictureBox>(Pic1->widget());
  Pic2->setBorderStyle(0);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);
  Pic2->Move(0, 0, 5400, 4515);
  NameBox = std::make_unique<ShapeControl>(Pic2->widget());
  NameBox->setShape(0);
  NameBox->setBorderColor(0xFFFF00);
  NameBox->setBorderWidth(3);
  NameBox->setVisible(false);
  DummyButton = newButton(c, "", "Dummy", -2000, 75, 795);
  WidthTimer = std::make_unique<Timer>(c);
  WidthTimer->setInterval(kForm205WidthSettles);
  WidthTimer->setEnabled(false);
  WidthTimer->OnTimer = [this] { WidthTimer_Timer(); };

  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  AdjacentValueCheck->Click = [this] { AdjacentValueCheck_Click(); };
  OutlierCheck->Click = [this] { OutlierCheck_Click(); };
  HScroll->Change = HScroll->Scroll = [this] { HScroll_Change(); };
  VScroll->Change = VScroll->Scroll = [this] { VScroll_Change(); };
  Pic2->onMouseDown = [this](int button, int shift, float x, float y) { Pic2_MouseDown(button, shift, x, y); };
}

Form205::~Form205() = default;

void Form205::Form_Load() {
  gBoxPlotFrameWidth = float(Width() - ScaleWidth() + 120);
  gBoxPlotFrameHeight = float(Height() - ScaleHeight() + 930);
  setSizeLimits(3600, 3600);
}

void Form205::Form_Resize() { m037ResizeForm205(); }

void Form205::AdjacentValueCheck_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Adjacent Values", [&] {
    DummyButton->SetFocus();
    setShowAdjacentValues(AdjacentValueCheck->Value() == 1);
    m037InitForm205();
  });
}

void Form205::OutlierCheck_Click() {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Outside Data", [&] {
    DummyButton->SetFocus();
    setShowOutsideData(OutlierCheck->Value() == 1);
    m037InitForm205();
  });
}

void Form205::HScroll_Change() {
  gBoxPlotPictureLeft = boxPlotScrollPosition(HScroll->Value(), gBoxPlotViewWidth, gBoxPlotPictureWidth);
  Pic2->setLeft(int(std::lround(gBoxPlotPictureLeft)));
}

void Form205::VScroll_Change() {
  gBoxPlotPictureTop = boxPlotScrollPosition(VScroll->Value(), gBoxPlotViewHeight, gBoxPlotPictureHeight);
  Pic2->setTop(int(std::lround(gBoxPlotPictureTop)));
}

void Form205::Pic2_MouseDown(int, int, float, float y) {
  const int16_t cell = boxPlotCellAt(y);
  if (cell == 0) return;
  runHandler(this, "Select Cell", [&] {
    gSelectedArrayCell = cell;
    placeForm205NameBox(*this);
    showArrayNameBox();
    // The header bands describe the selection: the whole picture is drawn again.
    m037InitForm205();
    m037ResizeForm205();
  });
}

void Form205::HelpButton_Click() { m001ShowHelpWindow(205, Caption()); }

void Form205::WidthTimer_Timer() {
  // A drawing under way (its progress lets the timer through) is not interrupted by another:
  // the redraw waits for the next turn.
  if (FormRegistry::isVisible(51)) return;
  WidthTimer->setEnabled(false);
  if (!Visible() || !form205WidthChanged()) return;
  runHandler(this, "Resize", [] { m037InitForm205(); });
}

void Form205::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(205, Pic2->ScaleWidth(), Pic2->ScaleHeight());
  });
}

void m037InitForm205() {
  gCurrentProcName = "m037InitForm205";
  if (gUnivariatePlotKind == 1) return;
  Form205& w = form<Form205>();
  m001StyleButton6(*w.HelpButton);
  m001StyleButton5(*w.MetafileButton);
  {
    SuppressEvents quiet;
    const QuantileBlock settings = quantileSettings();
    w.AdjacentValueCheck->setValue(settings.ShowAdjacentValues != 0 ? 1 : 0);
    w.OutlierCheck->setValue(settings.ShowOutsideData != 0 ? 1 : 0);
  }
  w.HScroll->setEnabled(false);
  w.VScroll->setEnabled(false);
  w.NameBox->setVisible(false);
  w.Pic2->Cls();
  // The rows are drawn for the width the window has: the names right of them show whole and
  // the boxes take the rest.
  w.WidthTimer->setEnabled(false);
  gBoxPlotViewWidth = form205ViewWidth(w);
  m001ShowProcessing(opInitForm205);
  // Never taller than the picture and the room around it; a lower window keeps its height. Its
  // width is free: the picture follows it.
  const int maxHeight = int(gBoxPlotPictureHeight + gBoxPlotFrameHeight);
  w.setSizeLimits(3600, 3600, 0, std::max(maxHeight, 3600));
  if (w.Height() > maxHeight) w.Move(w.Left(), w.Top(), w.Width(), maxHeight);
  // The drawing disabled the scroll bars and gave the picture its new size; a window that kept
  // its size gets no Resize, so it is laid out here, or the names right of the rows could not be
  // scrolled into view.
  m037ResizeForm205();
  if (gSelectedArrayCell != 0) {
    showArrayNameBox();
    placeForm205NameBox(w);
  }
}

void m037ResizeForm205() {
  gCurrentProcName = "m037ResizeForm205";
  if (gSuppressEvents == 1) return;
  Form205* w = FormRegistry::findType<Form205>();
  if (!w) return;
  const float inner = float(w->Width()) - gBoxPlotFrameWidth;
  gBoxPlotViewHeight = float(w->Height()) - gBoxPlotFrameHeight;
  gBoxPlotViewWidth = form205ViewWidth(*w);
  // A window being closed or made very small has no room to lay out.
  if (gBoxPlotViewHeight <= 0 || gBoxPlotViewWidth <= 0) return;
  w->Pic1->Move(w->Pic1->Left(), w->Pic1->Top(), int(gBoxPlotViewWidth), int(gBoxPlotViewHeight));
  w->HScroll->Move(w->HScroll->Left(), w->HScroll->Top(), int(inner - kForm205ScrollBarSize), kForm205ScrollBarSize);
  w->VScroll->Move(int(inner + 60 - kForm205ScrollBarSize), w->VScroll->Top(), kForm205ScrollBarSize,
                   int(gBoxPlotViewHeight));
  w->HelpButton->setLeft(int(inner + 60 - 375));
  const BoxPlotScroll vertical = boxPlotKeptScroll(gBoxPlotPictureTop, gBoxPlotViewHeight, gBoxPlotPictureHeight);
  const BoxPlotScroll horizontal = boxPlotKeptScroll(gBoxPlotPictureLeft, gBoxPlotViewWidth, gBoxPlotPictureWidth);
  // The bars' Change moves the picture to the rounded value; the unrounded one stands after it.
  w->VScroll->setValue(vertical.value);
  w->HScroll->setValue(horizontal.value);
  gBoxPlotPictureTop = vertical.position;
  gBoxPlotPictureLeft = horizontal.position;
  w->Pic2->Move(int(std::lround(gBoxPlotPictureLeft)), int(std::lround(gBoxPlotPictureTop)),
                int(gBoxPlotPictureWidth), int(gBoxPlotPictureHeight));
  w->VScroll->setEnabled(gBoxPlotViewHeight < gBoxPlotPictureHeight);
  w->HScroll->setEnabled(gBoxPlotViewWidth < gBoxPlotPictureWidth);
  // Fixed steps on the 0..32767 run would move a picture a little wider than its view by less
  // than a pixel an arrow click: the names right of the rows would seem out of reach.
  for (auto [bar, view, picture] : {std::tuple<ScrollBar*, float, float>{w->HScroll.get(), gBoxPlotViewWidth, gBoxPlotPictureWidth},
                                    {w->VScroll.get(), gBoxPlotViewHeight, gBoxPlotPictureHeight}}) {
    const BoxPlotScrollSteps steps = boxPlotScrollSteps(view, picture);
    bar->setSmallChange(steps.small);
    bar->setLargeChange(steps.large);
  }
  // Each step of a drag restarts the wait, so the picture is drawn once, at the width the user
  // leaves the window at.
  if (w->Visible() && form205WidthChanged()) w->WidthTimer->setEnabled(true);
}

void m037ResetSelectedCell() {
  gCurrentProcName = "m037ResetSelectedCell";
  gSelectedArrayCell = 1;
  if (Form205* w = FormRegistry::findType<Form205>()) w->NameBox->setVisible(false);
  if (Form174* w = FormRegistry::findType<Form174>()) w->NameBox174->setVisible(false);
  if (Form181* w = FormRegistry::findType<Form181>()) w->NameBox181->setVisible(false);
  m037RedrawShownBoxPlots();
}

void m037RedrawShownBoxPlots() {
  if (Form205* w = FormRegistry::findType<Form205>(); w && w->Visible()) m037InitForm205();
}

void m037ShowNameBox174() {
  if (gSelectedArrayCell == 0) return;
  if (Form174* w = FormRegistry::findType<Form174>()) placeArrayNameBox(*w->NameBox174);
}

void m037ShowNameBox181() {
  if (gSelectedArrayCell == 0) return;
  if (Form181* w = FormRegistry::findType<Form181>()) placeArrayNameBox(*w->NameBox181);
}

void m037ShowBoxPlots() {
  gCurrentProcName = "m037ShowBoxPlots";
  if (gUnivariatePlotKind == 1 || gShowBoxPlots == 0) return;
  m037InitForm205();
  form<Form205>().Show();
}

void installForm205() {
  gForm205PictureSizer = [](float width, float height) {
    if (Form205* w = FormRegistry::findType<Form205>())
      w->Pic2->Move(w->Pic2->Left(), w->Pic2->Top(), int(std::ceil(width)), int(std::ceil(height)));
  };
  registerProcessingProcedure(opInitForm205, [] { m037LockedInitForm205(*form<Form205>().Pic2); });
  installSVProcedure(SVProc::m037InitForm205, [] { m037InitForm205(); });
  installSVProcedure(SVProc::m037ResetSelectedCell, [] { m037ResetSelectedCell(); });
  installSVProcedure(SVProc::m037ShowNameBox174, [] { m037ShowNameBox174(); });
  installSVProcedure(SVProc::m037ShowNameBox181, [] { m037ShowNameBox181(); });
  installSVProcedure(SVProc::m037ShowBoxPlots, [] { m037ShowBoxPlots(); });
  installSVProcedure(SVProc::m037StartBoxPlots, [] {
    gSelectedArrayCell = 1;
    m037ShowBoxPlots();
  });
  MetafilePlot row;
  row.WindowNumber = 205;
  row.ClipboardCode = opForm205MetafileToClipboard;
  row.ClipboardProcedure = "m019Form205MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m037LockedInitForm205(t); };
  row.OwnPictureWidth = [] { return gBoxPlotPictureWidth; };
  row.OwnPictureHeight = [] { return gBoxPlotPictureHeight; };
  registerMetafilePlot(row);
}
