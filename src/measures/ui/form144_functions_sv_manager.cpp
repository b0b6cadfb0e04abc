/*
 * Turns the selected measure into a pending one by z-score, logarithm or percentage. The three
 * buttons share w144Transform, which titles W108, locks W106, generates the values and then offers
 * them for adding. The z-score runs as a Processing operation and completes itself in
 * m023StartZScoreData; the other two are generated by direct calls and completed in w144Transform.
 * gGeneratedValueCount tells W108 that values are pending, and gInvalidValueCount decides whether
 * W106 can list invalid ones.
 */
#include "measures/ui/form144_functions_sv_manager.h"

#include "cube/cube_state.h"
#include "measures/defined_measure.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form108_defined_measure.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/quantile/ui/form018_univariate_plot_display.h"
#include "shell/error_state.h"
#include "shell/processing_codes.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"

namespace {

// Selects the title, the button and the generator in w144Transform; a new kind needs a case in
// both switches and in the button choice.
enum class W144Transformation { ZScore, Log, Percent };

void w144Transform(Form144& w, W144Transformation kind) {
  const int16_t m = gFunctionsSelectedMeasure;
  // Checked before any window is touched, so an index without a measure changes nothing.
  if (m < 1 || m > gMeasureCount) return;
  const std::string name = gCube.MeasureNames(m);
  Form108& plot = form<Form108>();
  // A measure named Sales gives "Log(1 + Sales)". The title outlasts the drawing, because
  // m023InitForm108 sets the status bar and picture but not the caption; m023ResetForm108Caption
  // restores it.
  switch (kind) {
    case W144Transformation::ZScore: plot.setCaption(" W108  ZScore(" + name + ")"); break;
    case W144Transformation::Log: plot.setCaption(" W108  Log(1 + " + name + ")"); break;
    case W144Transformation::Percent: plot.setCaption(" W108  Percent(" + name + ")"); break;
  }
  // The lock comes before the results are written to W106, so that the captions and button states
  // set below are the ones that remain.
  m023LockForm106AfterGenerate();
  PushButton& clicked = kind == W144Transformation::ZScore ? *w.ZScoreButton
                        : kind == W144Transformation::Log  ? *w.LogButton
                                                           : *w.PercentButton;
  // The clicked transformation is switched off before it runs; m023InitForm144 switches it on
  // again.
  clicked.setEnabled(false);
  switch (kind) {
    // No measure is passed here: the operation's handler reads gFunctionsSelectedMeasure itself.
    case W144Transformation::ZScore: m023StartZScoreData(); break;
    case W144Transformation::Log: m023GenerateLogData(m); break;
    case W144Transformation::Percent: m023GeneratePercentData(m); break;
  }
  // Also catches a z-score that failed inside m023StartZScoreData, so a failed run is not offered
  // as a new measure.
  if (gErrorOccurred == 1) return;
  Form106& define = form<Form106>();
  define.MessageBar->setCaption(generationResultText(gRecordCount, gInvalidValueCount));
  define.InvalidButton->setEnabled(gInvalidValueCount != 0);
  define.StatusBar->setCaption(" ADD Transformation as New Measure . . .");
  // m023StartZScoreData has already done these steps for the z-score, so they are left to the
  // other two kinds.
  if (kind != W144Transformation::ZScore) {
    // Must be set before m023InitForm108, which draws only when the count is not zero. It counts
    // records, not valid values: 500 records with 3 invalid still give 500.
    gGeneratedValueCount = gRecordCount;
    m023InitForm108();
    define.AddButton->setEnabled(true);
    define.InvalidButton->setEnabled(gInvalidValueCount > 0);
  }
  plot.ZOrder(0);
}

}  // namespace

Form144::Form144()
    : Form(144, FormStyle{.Kind = FormKind::Borderless, .MdiChild = true, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(kForm144Caption);
  Move(0, 0, 2868, 2832);
  QWidget* c = client();
  Label1 = std::make_unique<Label>(c);
  Label1->setFont(plainFont("Arial", 9));
  Label1->setCaption(" W144   Functions SVm");
  Label1->setBackColor(0x808080);
  Label1->setForeColor(0xFFFFFF);
  Label1->Move(0, 0, 2880, 255);
  DisplayButton = newButton(c, "", "&Display", 60, 330, 975);
  HelpButton = newButton(c, "", "?", 2400, 330, 375);
  Label2 = std::make_unique<Label>(c);
  Label2->setFont(boldFont("Arial", 9));
  Label2->setCaption(" Transformations");
  Label2->setBackColor(0x808080);
  Label2->setForeColor(0xFFFFFF);
  Label2->Move(60, 1530, 2715, 225);
  ZScoreButton = newButton(c, "", "&Z-Score", 60, 1860, 975);
  PercentButton = newButton(c, "", "&Percent", 1140, 1860, 975);
  LogButton = newButton(c, "", "&Log(1+X)", 60, 2340, 975);
  DummyButton = newButton(c, "", "Dummy", -2000, 330, 795);
  DisplayButton->Click = [this] { DisplayButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  ZScoreButton->Click = [this] { ZScoreButton_Click(); };
  PercentButton->Click = [this] { PercentButton_Click(); };
  LogButton->Click = [this] { LogButton_Click(); };
}

Form144::~Form144() = default;

void Form144::DisplayButton_Click() {
  m001CloseHelpWindow2();
  m014OpenForm018();
}

void Form144::HelpButton_Click() { m001ShowHelpWindow(144, " W144  Functions"); }
void Form144::ZScoreButton_Click() { w144Transform(*this, W144Transformation::ZScore); }
void Form144::PercentButton_Click() { w144Transform(*this, W144Transformation::Percent); }
void Form144::LogButton_Click() { w144Transform(*this, W144Transformation::Log); }

// Enables all three transformations, whatever a click or m023DisableForm144Transformations had
// switched off. W145 calls it after Add and after Close, when the pending measure is gone.
void m023InitForm144() {
  gCurrentProcName = "m023InitForm144";
  Form144& w = form<Form144>();
  for (PushButton* b : {w.DisplayButton.get(), w.ZScoreButton.get(), w.LogButton.get(), w.PercentButton.get()})
    m001StyleButton5(*b);
  m001StyleButton6(*w.HelpButton);
  w.ZScoreButton->setEnabled(true);
  w.LogButton->setEnabled(true);
  w.PercentButton->setEnabled(true);
}

void m023StartZScoreData() {
  // Zeroed before the run, so that the count read below does not include invalid values from an
  // earlier definition.
  gInvalidValueCount = 0;
  m001ShowProcessing(opGenerateZScoreData, false);
  if (gErrorOccurred == 1) return;
  gGeneratedValueCount = gRecordCount;
  m023InitForm108();
  Form106& define = form<Form106>();
  define.AddButton->setEnabled(true);
  define.InvalidButton->setEnabled(gInvalidValueCount > 0);
}

void m023DisableForm144Transformations() {
  // findType gives null when the window does not exist, and there is then nothing to switch off.
  if (Form144* w = FormRegistry::findType<Form144>()) {
    w->ZScoreButton->setEnabled(false);
    w->LogButton->setEnabled(false);
  }
}

void installForm144() {
  installSVProcedure(SVProc::m023InitForm144, [] { m023InitForm144(); });
  installSVProcedure(SVProc::m023DisableForm144Transformations, &m023DisableForm144Transformations);
  registerProcessingProcedure(opGenerateZScoreData, [] {
    // The handler takes no argument, so the selection is read when the operation runs and its
    // range is checked again here.
    int16_t m = gFunctionsSelectedMeasure;
    if (m >= 1 && m <= gMeasureCount) m023LockedGenerateZScoreData(m);
  });
}
