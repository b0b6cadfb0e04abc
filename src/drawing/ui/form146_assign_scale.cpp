/*
 * Lets the user switch the base and the fixed measure between a linear and a logarithmic scale and
 * set the number of steps of a logarithmic one. The window keeps no scale of its own:
 * m049InitForm146 fills both halves from the cube and the measure choices, and a change is stored
 * first and then shown from there. Check box clicks go through assignScale and step counts through
 * enterTicks; both redraw the current SV after a change. A step box's back colour marks a count
 * typed but not yet entered.
 */
#include "drawing/ui/form146_assign_scale.h"

#include <algorithm>
#include <cmath>

#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/measure_choices.h"
#include "drawing/measure_scales.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/number_formatting.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {

template <class C>
std::unique_ptr<C> make(QWidget* parent, const char* name, int l, int t, int w, int h) {
  auto c = std::make_unique<C>(parent);
  c->Name = name;
  c->Move(l, t, w, h);
  return c;
}

std::unique_ptr<Label> boldLabel(QWidget* parent, const char* name, int l, int t, int w) {
  auto c = make<Label>(parent, name, l, t, w, 225);
  c->setFont(boldFont());
  return c;
}

std::unique_ptr<CheckBox> boldCheck(QWidget* parent, const char* name, const char* caption, int l, int t, int w) {
  auto c = make<CheckBox>(parent, name, l, t, w, 225);
  c->setCaption(caption);
  c->setFont(boldFont());
  return c;
}

std::unique_ptr<TextBox> ticksBox(QWidget* parent, const char* name, int l, int t) {
  auto c = make<TextBox>(parent, name, l, t, 555, 225);
  c->setBorderStyle(0);
  c->setBackColor(kWhite);
  return c;
}

// One half of the window together with its measure. The members are references into the form, so
// the bundle is built for a single call and must not outlive the form.
struct MeasureControls {
  int16_t measure;
  CheckBox& logarithmic;
  CheckBox& linear;
  Panel3D& status;
  Panel3D& name;
  Panel3D& minimum;
  Panel3D& maximum;
  TextBox& ticks;
  Label& ticksLabel;
};

// The measure is looked up at each call, so a new choice of base or fixed measure is picked up the
// next time the window is filled.
MeasureControls controlsOf(Form146& f, bool base) {
  if (base)
    return {measureChoices().BaseMeasure, *f.BaseCheckLogarithmic, *f.BaseCheckLinear, *f.BaseStatusBar, *f.BaseMeasBar,
            *f.MinBase, *f.MaxBase, *f.Text1, *f.Text1Label};
  return {measureChoices().FixedMeasure, *f.FixedCheckLogarithmic, *f.FixedCheckLinear, *f.FixedStatusBar, *f.FixedMeasBar,
          *f.MinFixed, *f.MaxFixed, *f.Text2, *f.Text2Label};
}

std::string formatted(float v) {
  std::string s;
  m001FormatNumber(v, s);
  return s;
}

// The step count a measure's scale holds, as its box shows it.
std::string storedTicks(int16_t measure) {
  // The parser fills all three values through references; only the step count is wanted here.
  int16_t a = 0, b = 0, ticks = 0;
  m049ParseScaleSpec(measure, a, b, ticks);
  return vbFormat(ticks, "#0");
}

void fillMeasure(const MeasureControls& c) {
  // Enabled first, because an earlier fill for a magnified measure may have left the box disabled.
  c.logarithmic.setEnabled(true);
  // The stored text "0" stands for a linear scale; any other text is taken as logarithmic.
  const bool log = gCube.MeasureScaleSpecs.at(c.measure) != "0";
  const std::string word = log ? "Logarithmic" : "Linear";
  {
    // Without the guard, setting the boxes could run their Click handlers, which assign a scale
    // and fill the window again, leading straight back here.
    SuppressEvents guard;
    c.linear.setValue(log ? 0 : 1);
    c.logarithmic.setValue(log ? 1 : 0);
  }
  // Only the logarithmic box is locked for such a measure; the linear one can still be clicked.
  if (gCube.MeasureRangeReduced.at(c.measure) == 1) {
    c.logarithmic.setEnabled(false);
    c.status.setCaption(" Magnified measure: Logarithmic scale disabled");
    c.status.setForeColor(kYellow);
  } else {
    c.status.setCaption(" Scale = " + word);
    c.status.setForeColor(kWhite);
  }
  c.name.setCaption(" \"" + gCube.MeasureNames.at(c.measure) + "\"");
  c.minimum.setCaption(" MIN = " + formatted(gCube.MeasureMinimums.at(c.measure)));
  c.maximum.setCaption("MAX = " + formatted(gCube.MeasureMaximums.at(c.measure)) + " ");
  {
    // The stored count is not an edit, so Text1_Change and Text2_Change must not react to it.
    SuppressEvents guard;
    c.ticks.setText(storedTicks(c.measure));
  }
  // A linear scale has no steps to set, so the box and its label are greyed.
  c.ticks.setEnabled(log);
  c.ticksLabel.setEnabled(log);
}

void assignScale(Form146& f, bool base, bool logarithmic) {
  f.DummyButton->SetFocus();
  const int16_t measure = base ? measureChoices().BaseMeasure : measureChoices().FixedMeasure;
  m049AssignScale(measure, logarithmic);
  // Refills the whole window from the stored scale, not from the click. The two boxes therefore
  // end up as a pair with exactly one ticked, even when the user clicked the one already ticked.
  m049InitForm146();
  // The base and fixed measure lists show each measure's scale in their Scale column.
  runSVProcedure(SVProc::m008InitForm021);
  runSVProcedure(SVProc::m008InitForm022);
  // Comes last, so the plot is drawn from the scale just stored.
  m018RedrawCurrentSV();
}

void enterTicks(bool base) {
  Form146& f = form<Form146>();
  TextBox& box = base ? *f.Text1 : *f.Text2;
  // A box without the pending-edit colour has nothing to enter. This lets CloseButton_Click call
  // the function for both boxes when only one was edited.
  if (box.BackColor() != gPendingEditColour) return;
  gErrorOccurred = 0;
  const int16_t measure = base ? measureChoices().BaseMeasure : measureChoices().FixedMeasure;
  int16_t a = 0, b = 1, c = 0;
  // a and b are read only to be handed back unchanged to m049StoreScaleSpec, so that entering a
  // count alters nothing else in the scale.
  const bool log = m049ParseScaleSpec(measure, a, b, c);
  const std::string text = Trim(box.Text());
  // The tick count belongs to a logarithmic scale only; for a linear one the text is put back.
  if (!log || !isNumeric(text)) {
    SuppressEvents guard;
    box.setText(vbFormat(c, "#0"));
    // White also ends the pending state, so closing the window does not ask about a refused entry.
    box.setBackColor(kWhite);
    return;
  }
  // Any number is brought into 3..10 before it becomes a whole number, so a huge entry is
  // simply 10 rather than an overflow.
  const double entered = std::clamp(CDbl(text), 3.0, 10.0);
  // Halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6. An entry of 2 has already been
  // raised to 3, and since both limits are whole numbers, rounding cannot leave the range.
  c = int16_t(roundHalfEven(entered));
  m049StoreScaleSpec(measure, a, b, c);
  {
    // Shows the count as stored, which may differ from what was typed; suppressed, because this is
    // not a new edit.
    SuppressEvents guard;
    box.setText(vbFormat(c, "#0"));
  }
  box.setBackColor(kWhite);
  // Reached only for an accepted count; a refused one has returned above without a redraw.
  m018RedrawCurrentSV();
}
}  // namespace

Form146::Form146()
    : Form(146, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false, .ShowInTaskbar = false}) {
  setCaption(" W146-M  Assign Scale");
  setDesignedSize(4680, 4536);
  QWidget* p = client();

  CloseButton = make<PushButton>(p, "CloseButton", 60, 75, 975, 375);
  CloseButton->setCaption("&Close");
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton = make<PushButton>(p, "HelpButton", 4245, 75, 375, 375);
  HelpButton->setCaption("?");
  HelpButton->Click = [this] { HelpButton_Click(); };
  DummyButton = make<PushButton>(p, "DummyButton", -2000, 120, 795, 315);
  DummyButton->setCaption("Dummy");

  BaseLabel = boldLabel(p, "BaseLabel", 60, 600, 4560);
  // The eight bars of both halves share this look; fillMeasure later changes the text colour of
  // the status bars alone.
  const BarLook plain = blackPanelLook();
  BaseMeasBar = newBar(p, "BaseMeasBar", 60, 840, 4560, 225, plain);
  MinBase = newBar(p, "MinBase", 60, 1110, 2295, 225, plain);
  MaxBase = newBar(p, "MaxBase", 2325, 1110, 2295, 225, plain);
  BaseStatusBar = newBar(p, "BaseStatusBar", 60, 1380, 4560, 225, plain);
  BaseCheckLogarithmic = boldCheck(p, "BaseCheckLogarithmic", "Logarithmic", 60, 1680, 1695);
  BaseCheckLinear = boldCheck(p, "BaseCheckLinear", "Linear", 3645, 1650, 975);  // ends 60 twips inside the window
  Text1 = ticksBox(p, "Text1", 60, 1980);
  Text1Label = boldLabel(p, "Text1Label", 660, 1980, 2115);
  Text1Label->setCaption("Number of Steps");

  FixedLabel = boldLabel(p, "FixedLabel", 60, 2850, 4560);
  FixedMeasBar = newBar(p, "FixedMeasBar", 60, 3090, 4560, 225, plain);
  MinFixed = newBar(p, "MinFixed", 60, 3375, 2295, 225, plain);
  MaxFixed = newBar(p, "MaxFixed", 2325, 3375, 2295, 225, plain);
  FixedStatusBar = newBar(p, "FixedStatusBar", 60, 3660, 4560, 225, plain);
  FixedCheckLogarithmic = boldCheck(p, "FixedCheckLogarithmic", "Logarithmic", 60, 3930, 1935);
  FixedCheckLinear = boldCheck(p, "FixedCheckLinear", "Linear", 3645, 3930, 975);
  Text2 = ticksBox(p, "Text2", 60, 4230);
  Text2Label = boldLabel(p, "Text2Label", 660, 4230, 2115);
  Text2Label->setCaption("Number of Steps");

  BaseCheckLinear->Click = [this] { BaseCheckLinear_Click(); };
  BaseCheckLogarithmic->Click = [this] { BaseCheckLogarithmic_Click(); };
  FixedCheckLinear->Click = [this] { FixedCheckLinear_Click(); };
  FixedCheckLogarithmic->Click = [this] { FixedCheckLogarithmic_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text2->Change = [this] { Text2_Change(); };
  Text1->KeyDown = [this](int& k, int s) { Text1_KeyDown(k, s); };
  Text2->KeyDown = [this](int& k, int s) { Text2_KeyDown(k, s); };
}

Form146::~Form146() = default;

void m049InitForm146() {
  gCurrentProcName = "m049InitForm146";
  Form146& f = form<Form146>();
  m001StyleButton5(*f.CloseButton);
  m001StyleButton6(*f.HelpButton);
  // Only the headings depend on the axes. The upper half stays the base measure and the lower half
  // the fixed one, so controlsOf need not know which is vertical.
  if (measureChoices().BaseVertical == 1) {
    f.BaseLabel->setCaption("Base Measure (Vertical)");
    f.FixedLabel->setCaption("Fixed Measure (Horizontal)");
  } else {
    f.BaseLabel->setCaption("Base Measure (Horizontal)");
    f.FixedLabel->setCaption("Fixed Measure (Vertical)");
  }
  fillMeasure(controlsOf(f, true));
  fillMeasure(controlsOf(f, false));
}

// The four check box handlers differ only in the flags they pass: first whether it is the base
// measure, then whether the scale becomes logarithmic. None of them looks at the box's own value.
void Form146::BaseCheckLinear_Click() {
  if (gSuppressEvents) return;
  assignScale(*this, true, false);
}
void Form146::BaseCheckLogarithmic_Click() {
  if (gSuppressEvents) return;
  assignScale(*this, true, true);
}
void Form146::FixedCheckLinear_Click() {
  if (gSuppressEvents) return;
  assignScale(*this, false, false);
}
void Form146::FixedCheckLogarithmic_Click() {
  if (gSuppressEvents) return;
  assignScale(*this, false, true);
}
void Form146::Text1_Change() {
  if (gSuppressEvents) return;
  // The stored count is read afresh at each change and passed along for comparison with the typed
  // text. The box's back colour is what enterTicks and CloseButton_Click test afterwards.
  showEditState(*Text1, storedTicks(measureChoices().BaseMeasure));
}
void Form146::Text2_Change() {
  if (gSuppressEvents) return;
  showEditState(*Text2, storedTicks(measureChoices().FixedMeasure));
}
// Only Enter (13) stores the count; until then the typed text is just an edit in the box.
void Form146::Text1_KeyDown(int& keyCode, int) {
  if (keyCode == 13) enterTicks(true);
}
void Form146::Text2_KeyDown(int& keyCode, int) {
  if (keyCode == 13) enterTicks(false);
}

void Form146::CloseButton_Click() {
  // A step count typed and not confirmed is asked about, as the notes windows ask: yes enters it.
  const bool pending = Text1->BackColor() == gPendingEditColour || Text2->BackColor() == gPendingEditColour;
  // The question is put only when an edit is pending. On any answer but yes the typed counts are
  // dropped, and the window closes either way.
  if (pending && m001AskPendingChanges(*this)) {
    enterTicks(true);
    enterTicks(false);
  }
  // The position is taken while the window still exists, and written out only if the control file
  // is open.
  gControl.WindowLeft(146) = float(Left());
  gControl.WindowTop(146) = float(Top());
  if (controlFileIsOpen()) writeControlRecord();
  Unload();
}

void Form146::HelpButton_Click() { m001ShowShellHelp(146, Caption()); }
