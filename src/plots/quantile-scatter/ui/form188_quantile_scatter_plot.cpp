/*
 * Shows a fixed-size copy of the quantile-scatter plot and supplies the drawing for its metafile
 * export. m038InitForm188 loads the window and starts the operation, whose procedure, registered
 * by installForm188, sets the picture size, draws and keeps the legend for later clicks. Both ways
 * of drawing write their size into the shared gQSLayout first.
 */
#include "plots/quantile-scatter/ui/form188_quantile_scatter_plot.h"

#include "drawing/metafile_export.h"
#include "platform/controls/panel3d.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "plots/quantile-scatter/ui/form194_quantile_scatter_plot.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/plot_window_parts.h"
#include "shell/ui/window_parts.h"

QSLegend gForm188Legend;
bool gForm188Drawn = false;

Form188::Form188()
    : Form(188, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm188Caption);
  Move(48, 336, 7560, 6984);
  QWidget* c = client();
  newPlotPicture(c, 75, 7440, 6840, BasePanel, Pic1);
  Pic1->setAutoRedraw(true);
  Pic1->setFont(boldFont("Arial", 8.4));
  Pic1->onMouseDown = [this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); };
  // These globals outlive the window, so a newly loaded one must not inherit the drawn mark or the
  // legend of its predecessor.
  gForm188Drawn = false;
  gForm188Legend = QSLegend{};
}

Form188::~Form188() { gForm188Drawn = false; }

void Form188::Form_Activate() {
  // Brought up from the window list before anything drew it, the copy shows the plot at once
  // rather than a blank picture.
  if (gForm188Drawn) return;
  // A named variable is needed because m038InitForm188 takes its argument by reference.
  int16_t keep = 0;
  m038InitForm188(keep);
}

void Form188::Pic1_MouseDown(int button, int, float x, float y) {
  if (button != 1) return;
  runHandler(this, "Click Plot", helpWindowToUnload(), [&] {
    if (!m038SelectLegendEntry(gForm188Legend, x, y)) return;
    int16_t keep = 1;
    m038InitForm188(keep);
  });
}

void m038InitForm188(int16_t& keep) {
  gCurrentProcName = "m038InitForm188";
  gQSKeepPicture = keep;
  form<Form188>();
  m001ShowProcessing(opInitForm188);
}

void installForm188() {
  registerProcessingProcedure(opInitForm188, [] {
    Form188& w = form<Form188>();
    // Set before drawing and whatever the result, so an empty subset or a picture that is too
    // small does not make every activation try again.
    gForm188Drawn = true;
    gQSLayout.PicWidth = w.Pic1->ScaleWidth();
    gQSLayout.PicHeight = w.Pic1->ScaleHeight();
    const bool drawn = m038LockedInitForm188(*w.Pic1);
    gForm188Legend = drawn ? qsLegendOfLastDrawing() : QSLegend{};
  });
  MetafilePlot row;
  row.WindowNumber = 188;
  row.ClipboardCode = opForm188MetafileToClipboard;
  row.ClipboardProcedure = "m019Form188MetafileToClipboard";
  // Laid out on the metafile's own size, which both exports hold in gMetafileWidth/Height.
  row.Draw = [](DrawingTarget& t) {
    gQSLayout.PicWidth = gMetafileWidth;
    gQSLayout.PicHeight = gMetafileHeight;
    m038LockedInitForm188(t);
  };
  row.Refusal = [] { return m038Form188ExportRefusal(gMetafileWidth, gMetafileHeight); };
  registerMetafilePlot(row);
}
