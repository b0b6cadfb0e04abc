/*
 * Shows the histogram beside the quantile plot, fits its window to whole bars and turns a click on
 * a bar into markers on both plots. A resize blanks the picture and sets gHistogramCounted to 0,
 * so that no marker or count is shown until the bars have been drawn again. The drawing procedure
 * registered by installForm068() adjusts the window's width first, then reads the picture's size,
 * then draws. A metafile export refits the same global state to another width, so the state of the
 * screen is saved before it and put back after it.
 */
#include "plots/quantile/ui/form068_histogram.h"

#include <cmath>

#include "drawing/metafile_export.h"
#include "drawing/ui/form088_create_metafile.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "plots/quantile/histogram.h"
#include "plots/quantile/quantile_plot.h"
#include "plots/quantile/quantile_settings.h"
#include "plots/quantile/univariate_data.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

namespace {
// What a clipboard export's refitting changes, kept so that the histogram on the screen and its
// markers still describe each other afterwards.
struct HistogramScreenState {
  // True only between keepHistogramScreen() and the restore that follows, so a state is put back
  // once and an old one cannot overwrite a newer histogram.
  bool kept = false;
  int16_t binCount = 0;
  float barPixels = 0, barTwips = 0;
  VbArray<float> counts;
  float maxCount = 0;
  int16_t counted = 0;
  int32_t valueCount = 0;
  float dataLeft = 0, dataRight = 0, dataTop = 0, dataBottom = 0, dataWidth = 0, dataHeight = 0;
  float min = 0, max = 0, range = 0, median = 0;
  UnivariateGeometry geometry{};
};
HistogramScreenState gHistogramScreen;

void keepHistogramScreen() {
  HistogramScreenState& s = gHistogramScreen;
  // The values are matched to the fields by position, so their order here must be the order of
  // declaration in the struct. Most are plain numbers, and two swapped ones would compile without
  // complaint. A new field also needs its line in restoreHistogramScreen().
  s = HistogramScreenState{true,
                           gHistogramBinCount,
                           gBarWidthPixels,
                           gBarWidthTwips,
                           gHistogramCounts,
                           gHistogramMaxCount,
                           gHistogramCounted,
                           gHistogramValueCount,
                           gHistogramDataLeft,
                           gHistogramDataRight,
                           gHistogramDataTop,
                           gHistogramDataBottom,
                           gHistogramDataWidth,
                           gHistogramDataHeight,
                           gUnivariateMin,
                           gUnivariateMax,
                           gUnivariateRange,
                           gUnivariateMedian,
                           captureUnivariateGeometry()};
}

void restoreHistogramScreen() {
  HistogramScreenState& s = gHistogramScreen;
  // Without a saved state the globals are left alone, so a drawing that had no
  // keepHistogramScreen() before it does no harm to them.
  if (!s.kept) return;
  gHistogramBinCount = s.binCount;
  gBarWidthPixels = s.barPixels;
  gBarWidthTwips = s.barTwips;
  gHistogramCounts = s.counts;
  gHistogramMaxCount = s.maxCount;
  gHistogramCounted = s.counted;
  gHistogramValueCount = s.valueCount;
  gHistogramDataLeft = s.dataLeft;
  gHistogramDataRight = s.dataRight;
  gHistogramDataTop = s.dataTop;
  gHistogramDataBottom = s.dataBottom;
  gHistogramDataWidth = s.dataWidth;
  gHistogramDataHeight = s.dataHeight;
  gUnivariateMin = s.min;
  gUnivariateMax = s.max;
  gUnivariateRange = s.range;
  gUnivariateMedian = s.median;
  restoreUnivariateGeometry(s.geometry);
  s.kept = false;
}
}  // namespace

Form068::Form068()
    : Form(68, FormStyle{.Kind = FormKind::Sizable, .MdiChild = true, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm068Caption);
  Move(10080, 120, 5880, 6975);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 5640, 225, BarLook{.blank = true});
  RefreshButton = newButton(c, "", "R", 60, 375, 375);
  MetafileButton = newButton(c, "", "&Metafile", 540, 375, 1095);
  HelpButton = newButton(c, "", "?", 5325, 375, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 360, 795);
  newPlotPicture(c, 840, 5640, 5640, BasePanel, Pic1);
  BarMarker = newBarMarker(Pic1->widget());
  // Only a starting place: m014ShowBarMarkers() moves the marker to the chosen bar before it makes
  // it visible.
  BarMarker->Move(2040, 900, 315, 3555);

  RefreshButton->Click = [this] { RefreshButton_Click(); };
  RefreshButton->MouseDown = [this](int, int, float, float) { ClearMessageBar(); };
  MetafileButton->Click = [this] { MetafileButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
}

Form068::~Form068() = default;

void Form068::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form068::Form_Load() {
  // The 930 is the panel's top at 840 plus 90 below it. Window 67 needs 600 more because its panel
  // starts at 1440, under two status bars.
  m_heightOverhead = float(Height() - ScaleHeight() + 930);
  m_widthOverhead = float(Width() - ScaleWidth() + 120);
  gForm068WidthExtra = m_widthOverhead;
  setSizeLimits(int(kForm068MinimumWidth), 6975);
}

void Form068::Form_Resize() {
  if (gSuppressEvents == 1) return;
  const float tpp = gTwipsPerPixel;
  // Whole pixels only, rounded down, as in m014ResizeForm067().
  const float panelWidth = tpp * std::floor((float(Width()) - m_widthOverhead) / tpp);
  const float panelHeight = tpp * std::floor((float(Height()) - m_heightOverhead) / tpp);
  // A frame re-laid out at the same size leaves the bars, their marker and the count standing.
  if (gHistogramCounted == 1 && panelKeepsSize(*BasePanel, panelWidth, panelHeight)) return;
  ClearMessageBar();
  gHistogramPanelWidth = panelWidth;
  // Too small to lay out: the message is already cleared and gHistogramPanelWidth already set, but
  // the controls stay where they were.
  if (gHistogramPanelWidth < 240 || panelHeight < 240) return;
  BasePanel->Move(60, 840, int(gHistogramPanelWidth), int(panelHeight));
  MessageBar->Move(60, 60, int(gHistogramPanelWidth), 225);
  gHistogramPicWidth = gHistogramPanelWidth - 120;
  gHistogramPicHeight = panelHeight - 120;
  Pic1->Move(60, 60, int(gHistogramPicWidth), int(gHistogramPicHeight));
  HelpButton->setLeft(int(gHistogramPanelWidth) + 60 - 375);
  // Hides the marker on window 67 as well, since the bar it belongs to is about to leave this
  // picture.
  m014HideBarMarkers();
  Pic1->Cls();
  // The bars no longer stand on the picture: no marker or count until it is drawn again.
  gHistogramCounted = 0;
  RefreshButton->setEnabled(true);
  // Focus is moved only when the window is visible, as a resize can also reach it while it is
  // still hidden.
  if (Visible()) RefreshButton->SetFocus();
}

void Form068::RefreshButton_Click() {
  runHandler(this, "Refresh Button", [&] {
    // Cleared first so that an error left over from earlier work is not taken for a failure of
    // this drawing.
    gErrorOccurred = 0;
    m014InitForm068();
    if (gShowIntervals == -1) m014ShowBarMarkers();
  });
}

void Form068::MetafileButton_Click() {
  m001CloseHelpWindow2();
  m019OpenMetafileWindow(68, Pic1->ScaleWidth(), Pic1->ScaleHeight());
}

void Form068::HelpButton_Click() { m001ShowHelpWindow(68, Caption()); }

void Form068::Pic1_MouseDown(int button, int, float x, float y) {
  // Only button 1 counts, and only while the intervals are switched on, which is any value of
  // gShowIntervals but 0.
  if (button != 1 || gShowIntervals == 0) return;
  const int16_t bar = m014HistogramBarAt(x, y);
  // Bars count from 1 and 0 means that the click met none; the earlier selection and its markers
  // then stay as they are.
  if (bar == 0) return;
  gSelectedBar = bar;
  m014ShowBarMarkers();
}

void m014InitForm068() {
  gCurrentProcName = "m014InitForm068";
  Form068& w = form<Form068>();
  m001StyleButton1(*w.MetafileButton);
  m001StyleButton7(*w.RefreshButton);
  m001StyleButton6(*w.HelpButton);
  // Runs the procedure that installForm068() registers under this code, so that registration must
  // come first.
  m001ShowProcessing(opInitForm068);
}

void installForm068() {
  registerProcessingProcedure(opInitForm068, [] {
    Form068& w = form<Form068>();
    // The window takes the width of a whole number of bars; its resize sets the picture's size.
    float width = float(w.Width());
    m014AdjustForm068Width(width);
    // Compared in whole twips, so a mere fraction does not set the width again. The resize that a
    // new width brings blanks the picture and hides the markers, which is why it has to come
    // before the drawing.
    if (int(width) != w.Width()) w.setWidth(int(width));
    // Read after the width is settled; sizes taken earlier would belong to the picture before its
    // resize.
    gHistogramPicWidth = w.Pic1->ScaleWidth();
    gHistogramPicHeight = w.Pic1->ScaleHeight();
    m014LockedInitForm068(*w.Pic1);
  });
  gForm068Message = [](const std::string& text, int32_t back, int32_t fore) {
    if (Form068* w = FormRegistry::findType<Form068>()) showUnivariateMessage(*w->MessageBar, text, back, fore);
  };
  MetafilePlot row;
  row.WindowNumber = 68;
  row.ClipboardCode = opForm068MetafileToClipboard;
  row.ClipboardProcedure = "m019Form068MetafileToClipboard";
  row.StepBefore = [] {
    // Must come before the adjustment, which refits the bars to the metafile's width; saved
    // afterwards, the state would be the metafile's and not the screen's.
    keepHistogramScreen();
    m014AdjustForm068MetafileWidth(gMetafileWidth);
  };
  row.Draw = [](DrawingTarget& t) {
    m014LockedInitForm068(t);
    // Ends what StepBefore began. The saved state has to live outside both functions, because the
    // refitting happens in one and the drawing in the other; the row of window 67 needs only a
    // local object.
    restoreHistogramScreen();
  };
  row.PictureWidth = &gHistogramPicWidth;
  row.PictureHeight = &gHistogramPicHeight;
  row.Refusal = [] { return m014Form068ExportRefusal(); };
  registerMetafilePlot(row);
}
