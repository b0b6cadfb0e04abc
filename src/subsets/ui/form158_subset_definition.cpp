/*
 * Draws the selected subset's definition on Pic2 and scrolls it by moving Pic2 inside Pic1.
 * m031DisplaySubsetDefinition takes boxes and words from layoutSubsetDefinition and records the
 * sizes of drawing, picture and view in the gDefinition globals. The scroll handlers turn a bar
 * value into an offset from those sizes, and Form_Resize works the other way to keep the place.
 * The window's rectangle lives in gControl, written on close and on hide and read by
 * m031ShowForm158.
 */
#include "subsets/ui/form158_subset_definition.h"

#include <cmath>

#include "cube/cube_state.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/runtime/format.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_catalogue.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definition_layout.h"
#include "subsets/subset_definitions.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/subset_windows.h"

float gDefinitionExtentWidth = 0;
float gDefinitionExtentHeight = 0;
float gDefinitionPictureWidth = 0;
float gDefinitionPictureHeight = 0;
float gDefinitionViewWidth = 0;
float gDefinitionViewHeight = 0;
float gDefinitionOffsetLeft = 0;
float gDefinitionOffsetTop = 0;

namespace {
constexpr int kBarRange = 32767;
constexpr int32_t kDefinitionBackColour = 0xC0FFFF;

void enableBars(Form158& w) {
  // The drawing's extent is compared, not the picture's size; a drawing that just fits needs no
  // bar.
  w.HScroll->setEnabled(gDefinitionExtentWidth > gDefinitionViewWidth);
  w.VScroll->setEnabled(gDefinitionExtentHeight > gDefinitionViewHeight);
}

// Bar value that keeps the picture's offset in proportion after a size change.
int barValue(float offset, float view, float picture) {
  const float divisor = view - picture;
  float v = divisor == 0 ? 0 : kBarRange * (offset / divisor);
  if (v < 0) v = 0;
  if (v > kBarRange) v = kBarRange;
  return int(std::nearbyint(v));
}
}  // namespace

Form158::Form158()
    : Form(158, FormStyle{.Kind = FormKind::Sizable, .ControlBox = false, .MinButton = false,
                          .MaxButton = false}) {
  setCaption(" W158  Subset Definition");
  Move(13710, 9210, 3960, 2610);
  QWidget* c = client();
  CloseButton = newButton(c, "CloseButton", "&Close", 60, 0, 855);
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton = newButton(c, "HelpButton", "?", 3400, 0, 375);
  HelpButton->Click = [this] { m001ShowShellHelp(158, Caption()); };
  HScroll = std::make_unique<ScrollBar>(c, ScrollBar::Orientation::Horizontal);
  HScroll->Move(60, 390, 3400, 255);
  VScroll = std::make_unique<ScrollBar>(c, ScrollBar::Orientation::Vertical);
  VScroll->Move(3460, 645, 255, 1200);
  // Both bars run from 0 to kBarRange whatever the picture's size, so only the offset formulas
  // depend on it. They stay disabled until a drawing or a resize has sizes to compare.
  for (ScrollBar* b : {HScroll.get(), VScroll.get()}) {
    b->setMin(0);
    b->setMax(kBarRange);
    b->setSmallChange(4096);
    b->setLargeChange(16383);
    b->setEnabled(false);
  }
  HScroll->Change = [this] { HScroll_Change(); };
  HScroll->Scroll = [this] { HScroll_Change(); };
  VScroll->Change = [this] { VScroll_Change(); };
  VScroll->Scroll = [this] { VScroll_Change(); };
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->Name = "Pic1";
  Pic1->setBorderStyle(0);
  Pic1->Move(60, 645, 3400, 1200);
  // Made as a child of Pic1, so its position is relative to the viewport, which clips it.
  Pic2 = std::make_unique<PictureBox>(Pic1->widget());
  Pic2->Name = "Pic2";
  Pic2->setBorderStyle(0);
  Pic2->setAutoRedraw(true);
  Pic2->setFont(boldFont("MS Sans Serif", 7.8));
  Pic2->Move(0, 0, 3400, 1200);
}

Form158::~Form158() = default;

void Form158::Form_Load() {
  // 840 in height is the 645 above the viewport (buttons to 390, then the 255-high bar) plus 195
  // below it.
  m_margins = sizeMargins(*this, 120, 390 + 450);
  setSizeLimits(3960, 2400);
}

void Form158::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, viewHeight = 0;
  freeSize(*this, m_margins, w, viewHeight);  // the view's own checks follow
  HelpButton->setLeft(w + 60 - 375);
  gDefinitionViewHeight = float(viewHeight);
  // The vertical bar takes 255 of the free width, beside the viewport.
  gDefinitionViewWidth = float(w - 255);
  // Stops before a view without area reaches the controls and the bar formulas.
  if (gDefinitionViewHeight <= 0 || gDefinitionViewWidth <= 0) return;
  Pic1->Move(60, 645, int(gDefinitionViewWidth), int(gDefinitionViewHeight));
  HScroll->setWidth(w - 255);
  VScroll->Move(w + 60 - 255, 645, 255, int(gDefinitionViewHeight));
  // Both values are worked out from the old offsets, before these are replaced below.
  const int v = barValue(gDefinitionOffsetTop, gDefinitionViewHeight, gDefinitionPictureHeight);
  const int h = barValue(gDefinitionOffsetLeft, gDefinitionViewWidth, gDefinitionPictureWidth);
  {
    // Otherwise the first setValue could run its scroll handler in the middle of the update.
    SuppressEvents quiet;
    VScroll->setValue(v);
    HScroll->setValue(h);
  }
  // Recomputed from the rounded bar value so that bar and picture agree. With picture 10000,
  // offset -3300 and a view grown to 5000, the bar gets 21626 and the offset becomes about
  // -3299.97.
  gDefinitionOffsetTop = (gDefinitionViewHeight - gDefinitionPictureHeight) / kBarRange * float(v);
  gDefinitionOffsetLeft = (gDefinitionViewWidth - gDefinitionPictureWidth) / kBarRange * float(h);
  Pic2->Move(int(gDefinitionOffsetLeft), int(gDefinitionOffsetTop));
  VScroll->setEnabled(!(gDefinitionViewHeight >= gDefinitionExtentHeight));
  HScroll->setEnabled(!(gDefinitionViewWidth >= gDefinitionExtentWidth));
}

void Form158::HScroll_Change() {
  if (gSuppressEvents == 1) return;
  // The bar's full range covers picture minus view: with view 3400 and picture 10000, value 0
  // gives offset 0 and 32767 gives -6600, which brings the picture's right edge to the view's.
  gDefinitionOffsetLeft =
      (gDefinitionViewWidth - gDefinitionPictureWidth) / kBarRange * float(HScroll->Value());
  Pic2->setLeft(int(gDefinitionOffsetLeft));
}

void Form158::VScroll_Change() {
  if (gSuppressEvents == 1) return;
  gDefinitionOffsetTop =
      (gDefinitionViewHeight - gDefinitionPictureHeight) / kBarRange * float(VScroll->Value());
  Pic2->setTop(int(gDefinitionOffsetTop));
}

void Form158::CloseButton_Click() {
  // The rectangle is read while the window still exists, and the record is written before it goes.
  gControl.SubsetDefinitionWindowLeft = float(Left());
  gControl.SubsetDefinitionWindowTop = float(Top());
  gControl.SubsetDefinitionWindowWidth = float(Width());
  gControl.SubsetDefinitionWindowHeight = float(Height());
  writeControlRecord();
  // Unlike m031HideForm158, this clears the flag, so the definition stays off when W153 is next
  // filled. The Show buttons are reset only on windows that are open.
  gSubsetDefinitionShown = 0;
  if (auto* w = FormRegistry::findType<Form159>()) w->ShowButton->setBackColor(kButtonIdleColour);
  if (auto* w = FormRegistry::findType<Form153>()) w->ShowButton->setBackColor(kButtonIdleColour);
  Unload();
}

void m031DisplaySubsetDefinition() {
  gCurrentProcName = "m031DisplaySubsetDefinition";
  Form158& w = form<Form158>();
  PictureBox& pic = *w.Pic2;
  const float lineHeight = pic.TextHeight("A");
  w.Pic1->setBackColor(kDefinitionBackColour);
  pic.setBackColor(kDefinitionBackColour);
  pic.Cls();
  // Gives the picture a large working size until the layout is known; it also stays this size when
  // nothing is drawn, as the else branch records.
  pic.setWidth(36000);
  pic.setHeight(24000);
  w.HScroll->setEnabled(false);
  w.VScroll->setEnabled(false);
  // The layout measures text with Pic2's own font, the one that prints it, so the boxes fit their
  // words. A change of font must come before this call and before lineHeight is taken.
  const DefinitionPicture p = layoutSubsetDefinition(
      selectedSubset(), [&pic](const std::string& t) { return pic.TextWidth(t); }, lineHeight);
  gDefinitionExtentWidth = p.MaxRight;
  gDefinitionExtentHeight = p.MaxBottom;
  if (p.Drawn) {
    pic.setWidth(int(p.Width));
    pic.setHeight(int(p.Height));
    pic.setBackColor(kDefinitionBackColour);
    pic.setDrawWidth(3);
    pic.setFillStyle(1);
    // Frames holds indexes into Boxes, so only the boxes listed there get a border. Frames go
    // first and words after, which keeps the text on top.
    for (int i : p.Frames) {
      const DefinitionBox& b = p.Boxes[size_t(i)];
      pic.LineBox(b.Left, b.Top, b.Left + b.Width, b.Top + b.Height,
                  b.Not == 1 ? kDefinitionNotColour : kDefinitionFrameColour);
    }
    pic.setDrawWidth(1);
    for (const DefinitionWord& word : p.Words) {
      pic.setForeColor(word.Colour);
      pic.setCurrentX(word.X);
      pic.setCurrentY(word.Y);
      pic.PrintNoNewline(word.Text);
    }
    gDefinitionPictureWidth = p.Width;
    gDefinitionPictureHeight = p.Height;
  } else {
    gDefinitionPictureWidth = 36000;
    gDefinitionPictureHeight = 24000;
  }
  // Taken from Pic1 itself, because the window may have been drawn before any resize set these
  // values; enableBars needs them.
  gDefinitionViewWidth = float(w.Pic1->Width());
  gDefinitionViewHeight = float(w.Pic1->Height());
  enableBars(w);
}

void m031InitForm158() {
  gCurrentProcName = "m031InitForm158";
  // A selection outside 1 to the subset count leaves the earlier drawing and caption in place.
  if (selectedSubset() < 1 || selectedSubset() > gCube.Header.SubsetCount) return;
  Form158& w = form<Form158>();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  m031DisplaySubsetDefinition();
  const std::string name =
      selectedSubset() == 1 ? std::string("S-1") : subsetIdText(gCube.Subsets(selectedSubset()));
  w.setCaption(" W158-M  Subset \"" + name + "\" Definition");
}

void m031ShowForm158() {
  Form158& w = form<Form158>();
  // A stored width of 0 means there is no rectangle to restore, so the window keeps its own. The
  // move comes before the drawing, which reads the viewport's size.
  if (gControl.SubsetDefinitionWindowWidth > 0)
    w.Move(int(gControl.SubsetDefinitionWindowLeft), int(gControl.SubsetDefinitionWindowTop),
           int(gControl.SubsetDefinitionWindowWidth), int(gControl.SubsetDefinitionWindowHeight));
  m031InitForm158();
  w.Show();
  w.ZOrder(0);
}

// Leaves gSubsetDefinitionShown as it is, so the window counts as switched on and returns with
// W153. It is hidden, not unloaded; if it isn't open, nothing is stored.
void m031HideForm158() {
  Form158* w = FormRegistry::findType<Form158>();
  if (!w) return;
  gControl.SubsetDefinitionWindowLeft = float(w->Left());
  gControl.SubsetDefinitionWindowTop = float(w->Top());
  gControl.SubsetDefinitionWindowWidth = float(w->Width());
  gControl.SubsetDefinitionWindowHeight = float(w->Height());
  writeControlRecord();
  w->Hide();
}
