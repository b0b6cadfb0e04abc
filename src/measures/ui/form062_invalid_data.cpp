/*
 * Shows a modal list of the reasons why generated values are invalid, with a count for each.
 * m023InitForm062 fills the window, and the caller then places it and shows it. Loading puts the
 * form on the modal stack and unloading takes it off, so both must pass the same name.
 */
#include "measures/ui/form062_invalid_data.h"

#include <algorithm>

#include "measures/defined_measure.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/help_windows.h"

Form062::Form062()
    : Form(62, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false,
                         .MinButton = false, .MaxButton = false}) {
  setCaption(kForm062Caption);
  Move(3000, 2000, 4500, 4485);
  QWidget* c = client();
  StatusBar = newBar(c, "StatusBar", 60, 60, 4260, 225);
  CloseButton = newButton(c, "", "&Close", 60, 375, 975);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 885, 4260, 3120);
  CloseButton->Click = [this] { CloseButton_Click(); };
}

Form062::~Form062() = default;

void Form062::Form_Load() {
  m_margins = sizeMargins(*this, 120, 945);
  setSizeLimits(3600, 4485);
  m005PushModalForm("Form062");
}

void Form062::Form_Resize() {
  if (gSuppressEvents == 1) return;
  // The frame is known only once the window is shown: the margins follow it.
  m_margins = sizeMargins(*this, 120, 945);
  int w = 0, h = 0;
  // Without usable room the controls keep their last size.
  if (!freeSize(*this, m_margins, w, h)) return;
  List1->Move(60, 885, w, h);
  StatusBar->setWidth(w);
}

void Form062::Form_QueryUnload(int&, int) {
  m005PopModalForm("Form062");
  m001CloseShellHelp();
}

void Form062::CloseButton_Click() {
  List1->Clear();
  // Slot 62 is stored before the window unloads; Form106 passes the same number to placeFromSlot
  // when it opens the window.
  storeToSlot(*this, 62);
  Unload();
}

void m023InitForm062() {
  gCurrentProcName = "m023InitForm062";
  Form062& w = form<Form062>();
  m001StyleButton5(*w.CloseButton);
  w.StatusBar->setCaption(" " + vbFormat(gInvalidValueCount, "###,##0") + " invalid function values");
  const std::vector<InvalidReasonRow> rows = m023CountInvalidReasons();
  ListGrid& list = *w.List1;
  SuppressEvents quiet;
  list.Clear();
  list.setColumns(2);
  list.setColumnHeaders(true);
  list.setColHeaderText(0, "Reason");
  list.setColHeaderText(1, "Count");
  // Each column starts at its header's width plus 120 and grows to its widest cell. A header
  // measuring 500 and a reason measuring 900 give max(620, 1020) = 1020.
  int widths[2] = {list.TextWidth("Reason", true) + 120, list.TextWidth("Count", true) + 120};
  for (const InvalidReasonRow& row : rows) {
    const std::string count = vbFormat(row.count, "###,##0");
    widths[0] = std::max(widths[0], list.TextWidth(row.reason) + 120);
    widths[1] = std::max(widths[1], list.TextWidth(count) + 120);
    // The tab splits the row into the two columns set above.
    list.AddItem(row.reason + "\t" + count);
  }
  list.setColWidth(0, widths[0]);
  list.setColWidth(1, widths[1]);
}
