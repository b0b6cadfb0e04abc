#include "cube/cube_state.h"
#include "subsets/subset_choices.h"
#include "workspaces/ui/form091_sampling_options.h"

#include "cube/cube_loading.h"
#include "cube/cube_saving.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "shell/processing_codes.h"
#include "shell/sampling.h"
#include "shell/sampling_choices.h"
#include "shell/suppress_events.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {
constexpr int kOptionsClientWidth = 2652;  // twips
constexpr int kOptionsClientHeight = 4140;
constexpr int kOptionsTop = 870;
constexpr int kOptionStep = 300;
constexpr int kOptionHeight = 255;
static_assert(kOptionsTop + (kSampleChoiceCount - 1) * kOptionStep + kOptionHeight <= kOptionsClientHeight,
              "the last sampling option lies inside the window");
}  // namespace

Form091::Form091()
    : Form(91, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false,
                         .MaxButton = false}),
      CX(client(), "CX") {
  setCaption(" W91-M  Sampling Options");
  // The eleven options 300 twips apart end just above the bottom of the client area.
  setDesignedSize(kOptionsClientWidth, kOptionsClientHeight);

  CloseButton = newButton(client(), "CloseButton", "&Close", 120, 60, 975);
  CloseButton->Click = [this] { CloseButton_Click(); };

  HelpButton = newButton(client(), "HelpButton", "?", kOptionsClientWidth - 120 - 375, 60, 375);
  HelpButton->Click = [this] { HelpButton_Click(); };

  StatusBar1 = std::make_unique<Panel3D>(client());
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Move(120, 495, kOptionsClientWidth - 240, 300);
  StatusBar1->setAlignment(1);
  StatusBar1->setBackColor(0);
  StatusBar1->setForeColor(0xFFFFFF);
  StatusBar1->setBevelOuter(1);

  for (int16_t i = 0; i < kSampleChoiceCount; ++i) {
    OptionButton& o = CX.add(i);
    // The option texts are the choices' texts without their leading blank.
    o.setCaption(sampleChoiceText(i).substr(1));
    o.Move(240, kOptionsTop + i * kOptionStep, 2100, kOptionHeight);
    if (i == 0) o.setForeColor(0x0000C0);
  }
  CX.on(&OptionButton::Click, [this](int i) { CX_Click(i); });
  KeyPreview = true;
}

Form091::~Form091() = default;

void Form091::CX_Click(int index) {
  if (gSuppressEvents) return;
  setSampleChoice(static_cast<int16_t>(index));
  m001RefreshSamplingOptions();
  Unload();
  // The plots of the current SV draw their new sample. The Z-space SVs rebuild their slices and
  // start again instead, which their own windows do.
  if (gCurrentSV != SV::ZSpaceExploration && gCurrentSV != SV::ZSpaceSliceArray)
    m018RedrawCurrentSV();
}

void Form091::CloseButton_Click() { Unload(); }

// Esc asks a long operation that may still run behind the window to stop.
void Form091::Form_KeyDown(int& keyCode, int) {
  if (keyCode == 27) gCancelRequested = 1;
}

void Form091::HelpButton_Click() { m001ShowShellHelp(91, Caption()); }
