/*
 * Shows the open cube's measures and lets the user choose one, edit its name and description and
 * open the units window. The list, the two text boxes and the edit callbacks all meet in
 * gSelectedMeasure, which counts from 1. A stored edit changes the cube first and then runs
 * m007InitForm008 again, so the window is refilled from gCube and not patched in place.
 * listMeasuresInForm008 is the exception: it renews the list and leaves the boxes alone.
 */
#include "cube/ui/form008_measures.h"

#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form057_units.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "platform/runtime/colour_names.h"

namespace {
constexpr int32_t kButtonGrey = 0xE0E0E0;

FontSpec entryFont() {
  FontSpec font;
  font.Size = 7.8;
  return font;
}
}  // namespace

Form008::Form008()
    : Form(8, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = true,
                        .ControlBox = false,
                        .MinButton = false,
                        .MaxButton = false}) {
  // The addresses of the two owning pointers are handed over, not the boxes themselves, which are
  // not made until further down.
  holdPendingTexts({&Text1, &Text2});
  setCaption(kForm008Caption);
  Move(0, 0, 3948, 4512);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 3825, 225);
  UnitsButton = makeButton(c, "&Units", 1440, 360, 975, 375);
  HelpButton = makeButton(c, "?", 3510, 360, 375, 375);
  Label1 = makeBoldLabel(c, "Name", 60, 600, 1155, 225);
  // The whole name, as long as the import makes one: its length is checked when it is stored.
  Text1 = makeEntry(c, 60, 870, 3825, 225, 0);
  Text1->setFont(entryFont());
  Label2 = makeBoldLabel(c, "Description", 60, 1500, 1155, 225);
  Text2 = makeEntry(c, 60, 1740, 3825, 225, 0);
  Text2->setFont(entryFont());
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2100, 3825, 2355);
  List1->setFont(entryFont());

  List1->Click = [this] { List1_Click(); };
  // The callbacks read gSelectedMeasure when they run, not when they are wired, so they act on the
  // measure chosen at that moment.
  NameDescriptionEdits edits;
  edits.Refusal = [](const std::string& name) {
    return measureNameRefusal(gCube, gSelectedMeasure, name);
  };
  edits.Rename = [this](const std::string& name) {
    m007RenameMeasure(gSelectedMeasure, name);
    refillKeepingTop();
  };
  edits.Describe = [this](const std::string& description) -> std::string {
    const std::string refusal = m007SetMeasureDescription(gSelectedMeasure, description);
    // A refusal goes back to the caller without a refill, which would overwrite the typed text
    // with the stored one. An empty string means the description was stored.
    if (!refusal.empty()) return refusal;
    refillKeepingTop();
    return std::string();
  };
  edits.StoredName = [] { return gCube.MeasureNames(gSelectedMeasure); };
  edits.StoredDescription = [] { return gCube.MeasureDescriptions(gSelectedMeasure); };
  wireNameDescriptionEdits(*this, *MessageBar, *Text1, *Text2, std::move(edits));
  UnitsButton->Click = [this] { UnitsButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form008::~Form008() = default;

void Form008::Form_Load() { m_margins = loadNameDescriptionWindow(*this); }

void Form008::Form_Resize() {
  if (gSuppressEvents == 1) return;
  resizeNameDescriptionWindow(*this, m_margins, *List1, *MessageBar, *Text1, *Text2, *HelpButton);
}

void Form008::ClearMessageBar() { clearMessageBar(*MessageBar); }

// The top row is read before the set-up fills the list anew and marks a row, and is put back
// afterwards, so an edit does not make the list jump.
void Form008::refillKeepingTop() {
  const int top = List1->TopIndex();
  m007InitForm008();
  List1->setTopIndex(top);
}

void Form008::List1_Click() {
  // A row marked by code under SuppressEvents must not be handled as a user's click.
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  if (index < 0) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    // List rows count from 0 and measures from 1: a click on row 2 chooses measure 3.
    const int16_t r = int16_t(index + 1);
    ClearMessageBar();
    // The texts shown belong to the measure shown: one typed and not kept is asked about before
    // another measure takes the boxes, and stays (pending) while the same row is clicked again.
    if (r == gSelectedMeasure) return;
    // gSelectedMeasure must still name the old measure here, because the pending text belongs to
    // it and its row is the one passed along. On false the choice does not move.
    if (!settlePendingTextForAnotherRow(*this, *List1, gSelectedMeasure - 1)) return;
    gSelectedMeasure = r;
    fillNameDescription(*Text1, *Text2, gCube.MeasureNames(r), gCube.MeasureDescriptions(r));
    // If settling stored the old text, the refill marked the old measure's row, so the clicked row
    // is marked again, without raising another click.
    SuppressEvents quiet;
    List1->setListIndex(r - 1);
  });
}

void Form008::UnitsButton_Click() {
  runHandler(this, "Units Button", helpWindowToUnload(), [&] {
    m001CloseHelpWindow2();
    ClearMessageBar();
    m007StartUnitsEdit();
    // The button stays white while W57 is open.
    UnitsButton->setBackColor(kWhite);
    m007InitForm057();
    Form057& units = form<Form057>();
    placeFromSlot(units, 57);
    units.ShowModal();
    // W8 may have been unloaded by the time W57 closes, so the window is looked up again instead
    // of being reached through `this`.
    if (Form008* self = FormRegistry::findType<Form008>()) self->UnitsButton->setBackColor(kButtonGrey);
  });
}

void Form008::HelpButton_Click() { m001ShowHelpWindow(8, Caption()); }

void m007InitForm008() {
  gCurrentProcName = "m007InitForm008";
  Form008& w = form<Form008>();
  m001StyleButton5(*w.UnitsButton);
  m001StyleButton6(*w.HelpButton);
  w.ClearMessageBar();
  // Units edits the open cube's measures: with none (no cube, one closed by Deselect or by a
  // refused store) it would list the measures of a cube no longer open, and store nothing.
  const bool haveMeasures = !gCubeFilePath.empty() && measureCount() > 0;
  w.UnitsButton->setEnabled(haveMeasures);
  if (haveMeasures) {
    // A removed defined measure may have left the choice beyond the last measure.
    if (gSelectedMeasure < 1 || gSelectedMeasure > measureCount()) gSelectedMeasure = 1;
    fillNameDescription(*w.Text1, *w.Text2, gCube.MeasureNames(gSelectedMeasure),
                        gCube.MeasureDescriptions(gSelectedMeasure));
    w.List1->setEnabled(true);
    m007DisplayMeasList(*w.List1);
    // Marking the chosen row must not run List1_Click, so events are held back until the function
    // returns.
    SuppressEvents quiet;
    w.List1->setListIndex(gSelectedMeasure - 1);
    return;
  }
  // Nothing to edit: the boxes are emptied and the list is cleared and disabled. Only a missing
  // cube brings the warning; an open cube without measures leaves the message bar empty.
  emptyNameDescription(*w.Text1, *w.Text2);
  if (gCubeFilePath.empty()) {
    showWarning(*w.MessageBar, " No Cube currently selected");
  }
  w.List1->Clear();
  w.List1->setEnabled(false);
}

// Works only on a W8 that is already loaded, with a cube open that has measures; otherwise nothing
// changes. gSelectedMeasure is a place in `held`, which may differ from the place in gCube, so
// both are passed on to find the row to mark.
void listMeasuresInForm008(const CubeRecord& held) {
  Form008* w = FormRegistry::findType<Form008>();
  if (!w || gCubeFilePath.empty() || measureCount() == 0) return;
  SuppressEvents quiet;
  relistMeasuresMarking(*w->List1, held, gSelectedMeasure);
}
