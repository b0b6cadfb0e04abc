/*
 * Offers four symbol sizes as option buttons and applies a choice at once: SX_Click stores the
 * size and redraws the current SV, so Close has only the window's place or the control record left
 * to write. m044ShowForm203 selects the button of the stored size before the window opens. Opening
 * and closing both ask partitionDisplaySlot for the slot, so the place is read from where it was
 * written.
 */
#include "partitions/ui/form203_partition_display.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "plots/cell/scatter_display_settings.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/current_sv.h"
#include "workspaces/ui/redraw_current_sv.h"

Form203::Form203()
    : Form(203, FormStyle{.Kind = FormKind::FixedBorder, .MdiChild = false, .MinButton = false,
                          .MaxButton = false}) {
  setCaption(" W203-M  Partition Display ");
  setDesignedSize(3492, 3192);
  QWidget* c = client();
  CloseButton = newButton(c, "CloseButton", "&Close", 60, 60, 975);
  DummyButton = newButton(c, "DummyButton", "Dummy", -2000, 60, 795);
  SSFrame1 = std::make_unique<Frame3D>(c);
  SSFrame1->setCaption("Data Symbol Size");
  SSFrame1->Move(60, 555, 3255, 495);
  struct Choice {
    int index;
    const char* caption;
    int left;
    int width;
  };
  // Listed from left to right, while index is the size that gets stored: Pixel stands first but is
  // 3.
  for (const Choice& o : {Choice{3, "Pixel", 90, 750}, Choice{0, "Small", 870, 750},
                          Choice{1, "Medium", 1635, 870}, Choice{2, "Large", 2520, 690}}) {
    auto option = std::make_unique<OptionButton>(SSFrame1->inner());
    option->setCaption(o.caption);
    option->Move(o.left, 225, o.width, 225);
    if (o.index == 3) option->setFont(boldFont("Arial", 9));
    // The loop variable is a reference that ends with the loop, so the handler captures this copy
    // by value.
    const int index = o.index;
    option->Click = [this, index] { SX_Click(index); };
    SX[size_t(o.index)] = std::move(option);
  }
  CloseButton->Click = [this] { CloseButton_Click(); };
}

Form203::~Form203() = default;

void Form203::Form_Load() { m005PushModalForm("Form203"); }

void Form203::Form_QueryUnload(int&, int) { m005PopModalForm("Form203"); }

void Form203::SX_Click(int index) {
  // Selecting a button from code, as m044InitForm203 does, must not store the size again or redraw
  // the SV.
  if (gSuppressEvents == 1) return;
  runHandler(this, "Symbol Size", [&] {
    setScatterSymbolSize(int16_t(index));
    DummyButton->SetFocus();
    m018RedrawCurrentSV();
  });
}

void Form203::CloseButton_Click() {
  const int slot = partitionDisplaySlot();
  if (slot != 0)
    storeToSlot(*this, slot, false);
  else
    writeControlRecord();
  Unload();
}

int partitionDisplaySlot() {
  if (gCurrentSV == SV::PartitionDimensions) return 203;
  if (gCurrentSV == SV::PartitionMeasures) return 455;
  return 0;
}

void m044InitForm203() {
  gCurrentProcName = "m044InitForm203";
  Form203& w = form<Form203>();
  m001StyleButton5(*w.CloseButton);
  SuppressEvents quiet;
  const int16_t size = scatterDisplaySettings().ScatterSymbolSize;
  // A stored size outside 0 to 3 would index past the end of SX; it selects nothing and leaves the
  // buttons as they are.
  if (size >= 0 && size <= 3) w.SX[size_t(size)]->setValue(true);
}

void m044ShowForm203() {
  m001CloseHelpWindow2();
  m044InitForm203();
  Form203& w = form<Form203>();
  const int slot = partitionDisplaySlot();
  if (slot != 0) placeFromSlot(w, slot, false);
  w.ShowModal();
}
