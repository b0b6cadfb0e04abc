#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"

#include "cube/cube_state.h"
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
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/record_list_state.h"
#include "workspaces/sv_procedures.h"

namespace {
constexpr int kForm174TopInside = 855;    // the base panel under the buttons and the status bar
constexpr float kForm174HeaderBand = 570;  // the outside header (450) and its gap (120)

bool form174HeaderInside() { return gCube.Header.QSeparationArrayHeaderInside != 0; }

std::unique_ptr<ShapeControl> form174Box(QWidget* parent, int32_t colour) {
  auto b = std::make_unique<ShapeControl>(parent);
  b->setShape(0);
  b->setBorderColor(colour);
  b->setBorderWidth(3);
  b->setVisible(false);
  return b;
}
}  // namespace

Form174::Form174()
    : Form(174, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm174Caption);
  Move(5700, 120, 9195, 11025);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 6855, 225);
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  HelpButton = newButton(c, "", "?", 6540, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 375, 795);
  const char* orderCaptions[2] = {"Across", "Down"};
  for (int i = 0; i < 2; ++i) {
    DirX[size_t(i)] = std::make_unique<OptionButton>(c);
    DirX[size_t(i)]->setCaption(orderCaptions[i]);
    DirX[size_t(i)]->setFont(boldFont("Arial", 8));
    DirX[size_t(i)]->Move(2880, 360 + 210 * i, 1095, 210);
    DirX[size_t(i)]->Click = [this, i] { DirX_Click(i); };
  }
  Pic2 = std::make_unique<PictureBox>(c);
  Pic2->setBorderStyle(0);
  Pic2->Move(60, kForm174TopInside, 6855, 450);
  Pic2->setBackColor(0xFFFFFF);
  Pic2->setFillStyle(0);
  Pic2->setVisible(false);
  BasePanel = std::make_unique<Panel3D>(c);
  BasePanel->Move(60, kForm174TopInside, 6855, 6855);
  Pic1 = std::make_unique<PictureBox>(BasePanel->inner());
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 60, 6735, 6735);
  Pic1->setBackColor(0xFFFFFF);
  Pic1->setForeColor(0);
  Pic1->setFillStyle(0);
  NameBox174 = form174Box(Pic1->widget(), 0xFFFF00);
  RedCellBox = form174Box(Pic1->widget(), 0x0000FF);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form174::~Form174() = default;

void Form174::Form_Load() {
  gArrayFormExtraWidth = float(Width() - ScaleWidth() + 120);
  gArrayFormExtraHeight = float(Height() - ScaleHeight() + 930);
  gArrayCellGap = 90;
  gArrayHeaderGap = 120;
  gArrayHeaderHeight = 450;
  float cell = 1800, width = 0, height = 0;
  int16_t one = 1;
  m015ComputeArrayFormSize(cell, cell, one, one, width, height);
  setSizeLimits(7080, int(height));
}

void Form174::Form_Resize() { m015ResizeForm174(); }

void Form174::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    RedCellBox->setVisible(false);
    m015InitForm174();
    DummyButton->SetFocus();
    callSVProcedure("m037ShowNameBox174");
  });
}

void Form174::MetafileButton_Click() {
  runHandler(this, "Metafile Button", [&] {
    m001CloseHelpWindow2();
    m019OpenMetafileWindow(174, Pic1->ScaleWidth(), Pic1->ScaleHeight());
  });
}

void Form174::HelpButton_Click() { m001ShowHelpWindow(174, Caption()); }

void Form174::DirX_Click(int index) {
  if (gSuppressEvents == 1) return;
  runHandler(this, "Across/Down Button", [&] {
    gArrayOrderDown = int16_t(index);
    DummyButton->SetFocus();
    // Other cells stand at the places now: the selection starts again at cell 1.
    callSVProcedure("m037ResetSelectedCell");
    m015InitForm174();
  });
}

void m015ResizeForm174() {
  gCurrentProcName = "m015ResizeForm174";
  if (gSuppressEvents == 1) return;
  Form174* w = FormRegistry::findType<Form174>();
  if (!w) return;
  const bool inside = form174HeaderInside();
  gArrayBaseWidth = float(w->Width()) - gArrayFormExtraWidth;
  gArrayBaseHeight = float(w->Height()) - gArrayFormExtraHeight - (inside ? 0.0f : kForm174HeaderBand);
  if (gArrayBaseWidth < 240 || gArrayBaseHeight < 240) return;
  const int top = inside ? kForm174TopInside : kForm174TopInside + int(kForm174HeaderBand);
  w->BasePanel->Move(60, top, int(gArrayBaseWidth), int(gArrayBaseHeight));
  w->StatusBar->setWidth(int(gArrayBaseWidth));
  w->Pic2->Move(60, kForm174TopInside, int(gArrayBaseWidth), 450);
  gArrayPicWidth = gArrayBaseWidth - 120;
  gArrayPicHeight = gArrayBaseHeight - 120;
  w->Pic1->Move(60, 60, int(gArrayPicWidth), int(gArrayPicHeight));
  w->HelpButton->setLeft(int(gArrayBaseWidth + 60 - 375));
  w->Pic2->Cls();
  w->Pic1->Cls();
  w->NameBox174->setVisible(false);
  w->RedCellBox->setVisible(false);
  if (gUniArrayColumns > 0 && gUniArrayRows > 0) {
    const float gap = gArrayCellGap, tpp = gTwipsPerPixel;
    const float areaWidth = gArrayPicWidth - 2 * gap - tpp;
    const float areaHeight = gArrayPicHeight - gArrayHeaderHeight - 2 * gap - gArrayHeaderGap - tpp;
    const float cellWidth = (areaWidth + gap) / float(gUniArrayColumns) - gap;
    const float cellHeight = (areaHeight + gap) / float(gUniArrayRows) - gap;
    w->RedCellBox->Move(int(gap - 45), int(gap + gArrayHeaderHeight + gArrayHeaderGap - 45), int(cellWidth + 90),
                        int(cellHeight + 105));
    w->RedCellBox->setVisible(true);
  }
  w->RefreshButton->setEnabled(true);
  if (w->Visible()) w->RefreshButton->SetFocus();
}

void m015AdjustForm174Pictures() {
  gCurrentProcName = "m015AdjustForm174Pictures";
  if (gSuppressEvents == 1) return;
  Form174* w = FormRegistry::findType<Form174>();
  if (!w) return;
  const bool inside = form174HeaderInside();
  const int top = inside ? kForm174TopInside : kForm174TopInside + int(kForm174HeaderBand);
  w->BasePanel->Move(60, top, int(gArrayBaseWidth), int(gArrayBaseHeight));
  w->StatusBar->setWidth(int(gArrayBaseWidth));
  w->Pic2->Move(60, kForm174TopInside, int(gArrayBaseWidth), 450);
  w->Pic1->Move(60, 60, int(gArrayPicWidth), int(gArrayPicHeight));
  w->HelpButton->setLeft(int(gArrayBaseWidth + 60 - 375));
}

void m015InitForm174() {
  gCurrentProcName = "m015InitForm174";
  Form174& w = form<Form174>();
  switch (gUnivariatePlotKind) {
    case 0: w.setCaption(std::string(kForm174Caption) + ": QUANTILE"); break;
    case 1: w.setCaption(std::string(kForm174Caption) + ": HISTOGRAM"); break;
    case 2: w.setCaption(std::string(kForm174Caption) + ": QUANTILE-NORMAL"); break;
    default: break;
  }
  m001StyleButton5(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  w.RedCellBox->setVisible(false);
  w.Pic2->setVisible(false);
  m001ShowProcessing(opInitForm174);
}

void installForm174() {
  gForm174Calls.sizer = [](float width, float height) {
    Form174* w = FormRegistry::findType<Form174>();
    if (!w) return;
    {
      SuppressEvents quiet;
      w->Move(w->Left(), w->Top(), int(width), int(height));
    }
    m015AdjustForm174Pictures();
  };
  gForm174Calls.outsideHeader = []() -> DrawingTarget* {
    Form174* w = FormRegistry::findType<Form174>();
    if (!w) return nullptr;
    w->Pic2->setVisible(true);
    w->Pic2->Cls();
    return w->Pic2.get();
  };
  registerProcessingProcedure(opInitForm174, [] {
    Form174& w = form<Form174>();
    gArrayPicWidth = float(w.Pic1->ScaleWidth());
    gArrayPicHeight = float(w.Pic1->ScaleHeight());
    const std::string status = m015LockedInitForm174(*w.Pic1);
    {
      SuppressEvents quiet;
      w.DirX[gArrayOrderDown == 1 ? 1 : 0]->setValue(true);
    }
    w.StatusBar->setCaption(status);
  });
  registerSVProcedure("m015InitForm174", [] { m015InitForm174(); });
  MetafilePlot row;
  row.WindowNumber = 174;
  row.ClipboardCode = opForm174MetafileToClipboard;
  row.ClipboardProcedure = "m019Form174MetafileToClipboard";
  row.Draw = [](DrawingTarget& t) { m015LockedInitForm174(t); };
  row.PictureWidth = &gArrayPicWidth;
  row.PictureHeight = &gArrayPicHeight;
  row.Refusal = [] { return gActiveRecordCount == 0 ? std::string(kQuantileArrayEmptySubsetText) : std::string(); };
  registerMetafilePlot(row);
}
