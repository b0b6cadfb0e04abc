#include "plots/magnify/ui/form100_magnification_svm.h"

#include "brushing/ui/form041_scatter_plot_display.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "platform/controls/label.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/magnify/magnify_box.h"
#include "plots/magnify/ui/form092_base_measure.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "shell/error_state.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

namespace {
bool magnifyMeasureReduced(int16_t measure) {
  return gCube.MeasureRangeReduced.inRange(measure) && gCube.MeasureRangeReduced(measure) != 0;
}

// Range is offered only over a plot of the measures now chosen: a box is mapped with the ranges
// and the data area of that drawing.
bool form100RangeOffered() { return magnifiedPlotIsCurrent() && !magnifyMeasureIsLogarithmic(); }
}  // namespace

Form100::Form100()
    : Form(100, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm100Caption);
  Move(120, 120, 2868, 2535);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(" W100   Magnification SVm");
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2415, 330, 375);
  RangeButton = newButton(c, "", "&Range", 60, 810, 975);
  MagnifyButton = newButton(c, "", "&Magnify", 1140, 810, 975);
  CancelButton = newButton(c, "", "C&ancel", 60, 1260, 975);
  ClearButton = newButton(c, "", "&Clear", 1140, 1260, 975);
  LogLabel = std::make_unique<Label>(c);
  LogLabel->setFont(boldFont("Arial", 9));
  LogLabel->setCaption(kForm100LogNotice);
  LogLabel->setAlignment(2);
  LogLabel->setWordWrap(true);
  LogLabel->setBackColor(0);
  LogLabel->setForeColor(0x00FFFF);
  LogLabel->Move(60, 1755, 2715, 690);
  LogLabel->setVisible(false);

  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  RangeButton->Click = [this] { RangeButton_Click(); };
  MagnifyButton->Click = [this] { MagnifyButton_Click(); };
  CancelButton->Click = [this] { CancelButton_Click(); };
  ClearButton->Click = [this] { ClearButton_Click(); };
}

Form100::~Form100() = default;

void Form100::DisplayButton_Click() {
  m001CloseHelpWindow2();
  m018OpenForm041();
}

void Form100::HelpButton_Click() { m001ShowHelpWindow(100, " W100  Magnification"); }

void Form100::RangeButton_Click() {
  runHandler(this, "Reduce Button", helpWindowToUnload(), [&] {
    if (!form100RangeOffered()) {
      RangeButton->setEnabled(false);
      return;
    }
    gMagnifyBox = magnifyRangeBox(gMagnifiedPlot.Area);
    gBoxDragMode = 0;
    m019ShowMagnifyBox();
    RangeButton->setEnabled(false);
    MagnifyButton->setEnabled(true);
    CancelButton->setEnabled(true);
    m019InitForm166();
    Form166& w = form<Form166>();
    placeFromSlot(w, 166, false);
    w.Show();
  });
}

void Form100::MagnifyButton_Click() {
  runHandler(this, "Apply Button", helpWindowToUnload(), [&] {
    gErrorOccurred = 0;
    if (!magnifyBoxShown() || !magnifiedPlotIsCurrent()) {
      MagnifyButton->setEnabled(false);
      return;
    }
    m019ShowMagnifyBox();
    m019ReduceMeasuresToBox();
    // The reduced ranges are per-measure arrays of the record: rewritten in place.
    saveMeasureFlags();
    m019InitForm092();
    m019InitForm093();
    m019HideMagnifyBox();
    MagnifyButton->setEnabled(false);
    CancelButton->setEnabled(false);
    ClearButton->setEnabled(true);
    m019InitForm101();
  });
}

void Form100::CancelButton_Click() {
  CancelButton->setEnabled(false);
  MagnifyButton->setEnabled(false);
  m019HideMagnifyBox();
  RangeButton->setEnabled(form100RangeOffered());
  m019CloseForm166();
}

void Form100::ClearButton_Click() {
  runHandler(this, "Clear Button", helpWindowToUnload(), [&] {
    gErrorOccurred = 0;
    ClearButton->setEnabled(false);
    m019ClearReducedRange(measureChoices().FixedMeasure);
    m019ClearReducedRange(measureChoices().BaseMeasure);
    saveMeasureFlags();
    m019InitForm092();
    m019InitForm093();
    m019InitForm101();
    m019CloseForm166();
  });
}

void m019InitForm100() {
  gCurrentProcName = "m019InitForm100";
  Form100& w = form<Form100>();
  for (PushButton* b : {w.DisplayButton.get(), w.ClearButton.get(), w.RangeButton.get(),
                        w.MagnifyButton.get(), w.CancelButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.LogLabel->setVisible(false);
  w.RangeButton->setEnabled(form100RangeOffered());
  w.MagnifyButton->setEnabled(false);
  w.CancelButton->setEnabled(false);
  if (magnifyMeasureIsLogarithmic()) w.LogLabel->setVisible(true);
  w.ClearButton->setEnabled(magnifyMeasureReduced(measureChoices().BaseMeasure) || magnifyMeasureReduced(measureChoices().FixedMeasure));
  m019HideMagnifyBox();
}

void m019FollowMagnifiedPlot() {
  Form100* w = FormRegistry::findType<Form100>();
  if (!gMagnifiedPlot.Shown || !magnifiedPlotIsCurrent()) {
    m019HideMagnifyBox();
    if (w) {
      w->RangeButton->setEnabled(false);
      w->MagnifyButton->setEnabled(false);
      w->CancelButton->setEnabled(false);
    }
    return;
  }
  if (w && !magnifyBoxShown()) w->RangeButton->setEnabled(!magnifyMeasureIsLogarithmic());
}

void m019DisableMagnifyButtons() {
  if (Form100* w = FormRegistry::findType<Form100>()) {
    w->RangeButton->setEnabled(false);
    w->MagnifyButton->setEnabled(false);
    w->CancelButton->setEnabled(false);
  }
}

void m019CloseForm166() {
  Form166* w = FormRegistry::findType<Form166>();
  if (!w) return;
  if (w->Visible()) storeToSlot(*w, 166, false);
  w->Unload();
}
