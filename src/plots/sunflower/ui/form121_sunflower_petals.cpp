/*
 * Lets the user edit six petal numbers and one check box, and writes what is accepted to the
 * sunflower settings before the current SV is redrawn. Text_Change compares a box with its stored
 * value and lets the colour show whether an edit is pending; Enter or Close then leads to
 * ProcessYellowBoxes, which takes the boxes from top to bottom. Code that fills the boxes works
 * under SuppressEvents, or its own changes would count as typing.
 */
#include "plots/sunflower/ui/form121_sunflower_petals.h"

#include <algorithm>
#include <array>
#include <string>

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/format.h"
#include "plots/sunflower/sunflower_petals.h"
#include "plots/sunflower/sunflower_settings.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
// Labels, formats, tops, stored values and boxes share one index: 0 and 1 hold for the entire
// plot, 2 to 5 for the degrees of the same number.
constexpr const char* kForm121Labels[6] = {"Lower Limit", "Max Petals ", "Obs/Petal/2",
                                           "Obs/Petal/3", "Obs/Petal/4", "Obs/Petal/5"};
constexpr const char* kForm121Formats[6] = {"##0", "##0", "###0", "####0", "#####0", "#####0"};
// The boxes are 330 apart, except that the step from 975 to 1635 leaves room for StatusBar2 at
// 1335.
constexpr int kForm121BoxTops[6] = {645, 975, 1635, 1965, 2295, 2625};

// Box i's stored value as the box shows it.
std::string storedBoxText(size_t i) {
  const SunflowerBlock& s = sunflowerSettings();
  const int32_t values[6] = {s.PetalLowerLimit, s.MaxPetals,    s.ObsPerPetal2,
                             s.ObsPerPetal3,    s.ObsPerPetal4, s.ObsPerPetal5};
  return vbFormat(values[i], kForm121Formats[i]);
}

void fillForm121Boxes(Form121& w) {
  SuppressEvents quiet;
  for (size_t i = 0; i < 6; ++i) w.Text[i]->setText(storedBoxText(i));
}

// A confirmed box: white, showing the value taken.
void confirmBox(Form121& w, size_t i, int32_t value) {
  w.Text[i]->setBackColor(0xFFFFFF);
  {
    SuppressEvents quiet;
    w.Text[i]->setText(std::to_string(value));
  }
  // Text_Change does nothing under the suppression above, so the flag is cleared by hand.
  w.Pending[i] = 0;
}
}  // namespace

Form121::Form121()
    : Form(121, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .ControlBox = false,
                          .MinButton = false, .MaxButton = false}) {
  setCaption(kForm121Caption);
  setDesignedSize(3540, 3870);
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, 3420);
  StatusBar1 = newBar(c, "StatusBar1", 60, 345, 3420);
  StatusBar1->setCaption(" Parameters for entire plot . . .");
  StatusBar2 = newBar(c, "StatusBar2", 60, 1335, 3420);
  StatusBar2->setCaption(" Parameters for each degree . . .");
  for (size_t i = 0; i < 6; ++i) {
    Labels[i] = std::make_unique<Label>(c);
    Labels[i]->setFont(boldFont("MS Sans Serif", 7.8));
    Labels[i]->setCaption(kForm121Labels[i]);
    Labels[i]->Move(240, kForm121BoxTops[i] + 30, 1500, 225);
    Text[i] = std::make_unique<TextBox>(c);
    Text[i]->setBackColor(0xFFFFFF);
    Text[i]->setFont(boldFont("MS Sans Serif", 7.8));
    Text[i]->Move(1980, kForm121BoxTops[i], 1215, 285);
    Text[i]->Change = [this, i] { Text_Change(int(i)); };
    Text[i]->KeyDown = [this, i](int& key, int) { Text_KeyDown(int(i), key); };
  }
  FractionalCheck = std::make_unique<CheckBox>(c);
  FractionalCheck->setCaption("Display a fractional first flower petal");
  FractionalCheck->setFont(boldFont("MS Sans Serif", 7.8));
  FractionalCheck->Move(60, 3030, 3420, 225);
  DefaultButton = newButton(c, "", "&Default", 60, 3420, 975);
  CloseButton = newButton(c, "", "&Close", 1140, 3420, 975);
  HelpButton = newButton(c, "", "?", 3105, 3420, 375);
  DummyButton = newButton(c, "", "Dummy", -2000, 3420, 795);

  FractionalCheck->Click = [this] { FractionalCheck_Click(); };
  DefaultButton->Click = [this] { DefaultButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form121::~Form121() = default;

void Form121::Form_Load() {
  Pending.fill(0);
  // Paired with the pop in Form_QueryUnload; both must give the same name.
  m005PushModalForm("Form121");
}

void Form121::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form121");
}

void Form121::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form121::Text_Change(int box) {
  if (gSuppressEvents == 1) return;
  ClearMessageBar();
  // Typed back to the stored value, nothing is pending.
  TextBox& typed = *Text[size_t(box)];
  showEditState(typed, storedBoxText(size_t(box)));
  // The colour decides: with 5 stored, typing 4 makes the box pending and typing 5 again clears
  // it.
  Pending[size_t(box)] = typed.BackColor() == gPendingEditColour ? 1 : 0;
}

// Enter counts only in a yellow box, but it then takes in all the yellow boxes and not this one
// alone.
void Form121::Text_KeyDown(int box, int keyCode) {
  if (keyCode == 13 && Text[size_t(box)]->BackColor() == gPendingEditColour) ProcessYellowBoxes();
}

void Form121::ProcessYellowBoxes() {
  runHandler(this, "Enter Text", [&] {
    ClearMessageBar();
    bool stored = false;
    // The two ranged boxes refuse; a refusal stops before the later boxes.
    void (*const storeRanged[2])(int16_t) = {&setPetalLowerLimit, &setMaxPetals};
    // The lower limit may be 1 to 5 and the maximum 6 to 12. The ranges do not overlap, so a limit
    // entered here is below any maximum entered here.
    const int16_t lows[2] = {1, 6}, highs[2] = {5, 12};
    for (size_t i = 0; i < 2; ++i) {
      if (Pending[i] != 1) continue;
      std::string message;
      const std::optional<int16_t> n = sunflowerRangedBox(Text[i]->Text(), lows[i], highs[i], message);
      if (!n) {
        // The refused box keeps its colour and its flag, which is how CloseButton_Click sees that
        // it is still pending.
        showWarning(*MessageBar, message);
        // A value accepted before the refusal is stored: the plot must show it.
        if (stored) m018RedrawCurrentSV();
        return;
      }
      storeRanged[i](*n);
      stored = true;
      confirmBox(*this, i, *n);
    }
    const SunflowerBlock& s = sunflowerSettings();
    std::array<int32_t, 4> obs{s.ObsPerPetal2, s.ObsPerPetal3, s.ObsPerPetal4, s.ObsPerPetal5};
    for (size_t k = 0; k < 4; ++k) {
      if (Pending[k + 2] != 1) continue;
      // Each degree needs at least twice the number of the degree before, counting a value taken
      // earlier in this same pass. With 10 for degree 2, the minimum for degree 3 is 20; if 25 is
      // taken there, degree 4 needs 50. These boxes have no refusal: whatever sunflowerObsBox
      // returns is stored and confirmed.
      const int32_t minimum = k == 0 ? 2 : 2 * obs[k - 1];
      obs[k] = sunflowerObsBox(Text[k + 2]->Text(), minimum);
      setObsPerPetal(obs);
      confirmBox(*this, k + 2, obs[k]);
    }
    sunflowerChainObs(obs);
    // The chain step works on all four numbers, so the boxes of degrees 3 to 5 are rewritten even
    // when nothing was typed in them. Degree 2 has no degree before it and is left out.
    for (size_t k = 1; k < 4; ++k) {
      Text[k + 2]->setBackColor(0xFFFFFF);
      SuppressEvents quiet;
      Text[k + 2]->setText(vbFormat(obs[k], "#####0"));
    }
    // Stored again because the chain step ran after the writes in the loop.
    setObsPerPetal(obs);
    m018RedrawCurrentSV();
  });
}

void Form121::FractionalCheck_Click() {
  if (gSuppressEvents == 1) return;
  // Any value other than 1 counts as off.
  const int16_t fractional = int16_t(FractionalCheck->Value() == 1 ? 1 : 0);
  DummyButton->SetFocus();
  setFractionalFirstPetal(fractional);
  m018RedrawCurrentSV();
}

void Form121::DefaultButton_Click() {
  setDefaultPetals();
  fillForm121Boxes(*this);
  showNotice(*MessageBar, " Default parameters specified");
  m018RedrawCurrentSV();
}

void Form121::CloseButton_Click() {
  // Values typed and not confirmed are asked about, as the notes windows ask: yes enters them as
  // Enter does, and one refused keeps the window open with the reason in its bar.
  const auto anyPending = [this] {
    return std::any_of(Text.begin(), Text.end(),
                       [](const auto& box) { return box->BackColor() == gPendingEditColour; });
  };
  // A no drops the typed values and goes on to close the window.
  if (anyPending() && m001AskPendingChanges(*this)) {
    ProcessYellowBoxes();
    if (!isLoaded() || anyPending()) return;
  }
  // Each sunflower SV keeps its own place for this window. 448 and 451 must stay equal to the
  // petalsSlot values of W94 and W95, which open it there. With another SV current the slot stays
  // 0 and no place is stored.
  int slot = 0;
  if (gCurrentSV == SV::SingleSunflowerPlot) slot = 121;
  else if (gCurrentSV == SV::DoubleSunflowerPlot) slot = 448;
  else if (gCurrentSV == SV::SunflowerPlotMatrix) slot = 451;
  if (slot != 0) storeToSlot(*this, slot, false);
  Unload();
}

void Form121::HelpButton_Click() { m001ShowShellHelp(121, Caption()); }

void m016InitForm121() {
  gCurrentProcName = "m016InitForm121";
  Form121& w = form<Form121>();
  w.ClearMessageBar();
  m001StyleButton5(*w.CloseButton);
  m001StyleButton5(*w.DefaultButton);
  m001StyleButton6(*w.HelpButton);
  fillForm121Boxes(w);
  // Without this the new value could run FractionalCheck_Click, which stores and redraws.
  SuppressEvents quiet;
  w.FractionalCheck->setValue(sunflowerSettings().FractionalFirstPetal);
}
