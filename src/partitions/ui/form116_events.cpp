// W116's renaming of the parts: a click on a part, typing its name, Enter, and the Add and Close
// buttons.

#include "partitions/ui/form116_name_regions.h"

#include "cube/cube_state.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/ui/diagram_events.h"
#include "partitions/ui/form202_add_dimension.h"
#include "partitions/ui/partition_measures_windows.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/text_box.h"
#include "platform/listgrid/list_grid.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/pending_text.h"
#include "shell/ui/window_parts.h"

void Form116::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  if (row < 0) return;
  ClearMessageBar();
  // The box holds the name of the part shown: one typed and not kept with Enter is asked about
  // before another part takes the box (yes renames the part shown, as Enter does, and the window
  // stays), and stays while the same part is clicked again.
  if (row + 1 == gCurrentRegion && hasPendingText()) return;
  {
    m_choosingPart = true;
    const bool settled = settlePendingTextForAnotherRow(*this, *List1, gCurrentRegion - 1);
    m_choosingPart = false;
    if (!settled || !isLoaded()) return;
  }
  DividerDiagramsBlock& e = diagramEdits();
  gCurrentRegion = int16_t(row + 1);
  SuppressEvents quiet;
  const int16_t kind = e.CurrentDiagram >= 1 && e.CurrentDiagram <= 4 ? e.CurrentDiagram : int16_t(1);
  if (gCurrentRegion <= 13) Text1->setText(diagramPartNames(kind)(gCurrentRegion));
  Text1->setBackColor(0xFFFFFF);
  List1->setListIndex(row);
  List1->setSelected(row, true);
}

void Form116::Text1_Change() {
  if (gSuppressEvents == 1) return;
  // Typed back to the part's name, nothing waits for Enter.
  const int16_t kind = diagramEdits().CurrentDiagram;
  const bool named = kind >= 1 && kind <= 4 && gCurrentRegion >= 1 && gCurrentRegion <= 13;
  showEditState(*Text1, named ? diagramPartNames(kind)(gCurrentRegion) : std::string());
}

void Form116::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] {
    std::string message;
    bool warning = false;
    if (!diagramRenamePart(Text1->Text(), message, warning)) {
      if (warning) showWarning(*MessageBar, message);
      return;
    }
    Text1->setBackColor(0xFFFFFF);
    m043RefillForm116();
    // W204 beside W109 lists the parts too: it shows the new name while this window is open.
    m043ShowPartsList();
    MessageBar->setCaption(message);
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->Text().size()));
  });
}

void Form116::Text1_MouseDown(int, int, float, float) { ClearMessageBar(); }

// A part's name typed and not confirmed is asked about before the window is left, by Add or by
// Close (which Esc and the close box press).
bool Form116::confirmPendingText() {
  if (!PendingTextBoxes::confirmPendingText()) return false;
  if (isLoaded() && !m_choosingPart) AddButton_Click();
  return true;
}

void Form116::AddButton_Click() {
  if (!settlePendingText(*this) || !isLoaded()) return;
  m001CloseHelpWindow();
  m044ShowForm202();
  storeToSlot(*this, 116);
  Unload();
}

void Form116::CloseButton_Click() {
  if (!settlePendingText(*this) || !isLoaded()) return;
  storeToSlot(*this, 116);
  Unload();
}
