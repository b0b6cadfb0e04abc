/*
 * Tells the user in a modal window whether a plot was added to the free array. showForm186 fills
 * the two name bars and the message bar, centres the window and shows it; the Close button unloads
 * it.
 */
#include "plots/matrix/ui/form186_acknowledge.h"

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "plots/matrix-plot/scatter_array_drawing.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/window_parts.h"

Form186::Form186()
    : Form(186, FormStyle{.Kind = FormKind::FixedBorder,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(kForm186Caption);
  setDesignedSize(3924, 2160);
  QWidget* c = client();
  CloseButton = newButton(c, "CloseButton", "&Close", 60, 60, 975);
  MeasNo1 = newBar(c, "MeasNo1", 60, 720, 3795);
  MeasNo2 = newBar(c, "MeasNo2", 60, 1020, 3795);
  Ack = newBar(c, "Ack", 60, 1320, 3795, 765, {.alignment = 0});
  CloseButton->Click = [this] { CloseButton_Click(); };
}

Form186::~Form186() = default;

// Close has the focus on activation, so the keyboard can press it without tabbing.
void Form186::Form_Activate() { CloseButton->SetFocus(); }

void Form186::CloseButton_Click() { Unload(); }

void showForm186(bool added, int16_t xMeasure, int16_t yMeasure) {
  Form186& w = form<Form186>();
  m001StyleButton5(*w.CloseButton);
  // The range is tested before the name is read; a measure number of 0 or above measureCount()
  // leaves the bar with just its leading space.
  auto name = [](int16_t m) {
    return m >= 1 && m <= measureCount() ? gCube.MeasureNames.at(m) : std::string();
  };
  w.MeasNo1->setCaption(" " + name(xMeasure));
  w.MeasNo2->setCaption(" " + name(yMeasure));
  // The flag picks both the text and the style, a notice when added and a warning when refused.
  if (added) showNotice(*w.Ack, plotArrayAddedText(true));
  else showWarning(*w.Ack, plotArrayAddedText(false));
  w.Move((Screen::Width() - w.Width()) / 2, (Screen::Height() - w.Height()) / 2);
  w.ShowModal();
}
