/*
 * Shows the open cube's dimensions, lets the user edit their names and descriptions, and removes
 * dimensions that were added after the cube was built. gSelectedDimension, counted from 1, ties
 * the list, the boxes and the Remove button together, and m007InitForm009 brings all of them in
 * line with it. Choosing, renaming or removing a dimension also refills W10 when that window is
 * loaded. Removal itself is left to the function behind gShowDimensionDependencies, which reports
 * back through gDialogResult.
 */
#include "cube/ui/form009_dimensions.h"

#include <utility>

#include "cube/cube_contents.h"
#include "cube/cube_loading.h"
#include "cube/cube_state.h"
#include "cube/ui/content_lists.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form010_values.h"
#include "partitions/partition_operations.h"
#include "partitions/partition_state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/errors.h"
#include "shell/error_report_text.h"
#include "shell/error_state.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/help_windows.h"
#include "platform/runtime/colour_names.h"

namespace {

// W10 is refilled only where it is loaded: W9 also lives without it.
void refillValues() {
  if (FormRegistry::findType<Form010>()) m007InitForm010();
}
}  // namespace

Form009::Form009()
    : Form(9, FormStyle{.Kind = FormKind::Sizable,
                        .MdiChild = true,
                        .ControlBox = false,
                        .MinButton = false,
                        .MaxButton = false}) {
  // Takes the addresses of the owning pointers, so it can run before the boxes exist.
  holdPendingTexts({&Text1, &Text2});
  setCaption(kForm009Caption);
  Move(0, 0, 3948, 4512);
  QWidget* c = client();
  MessageBar = makeMessageBar(c, 60, 60, 3825, 225);
  RemoveButton = makeButton(c, "&Remove", 1440, 375, 975, 375);
  HelpButton = makeButton(c, "?", 3540, 375, 375, 375);
  Label1 = makeBoldLabel(c, "Name", 60, 600, 795, 225);
  // The whole name, as long as the import makes one: its length is checked when it is stored.
  Text1 = makeEntry(c, 60, 870, 3825, 225, 0);
  Label2 = makeBoldLabel(c, "Description", 60, 1500, 1215, 225);
  Text2 = makeEntry(c, 60, 1740, 3825, 225, 0);
  List1 = std::make_unique<ListGrid>(c);
  List1->Move(60, 2100, 3825, 2355);
  DummyButton = makeButton(c, "", -2000, 375, 975, 375);

  List1->Click = [this] { List1_Click(); };
  NameDescriptionEdits edits;
  edits.Refusal = [](const std::string& name) {
    return dimensionNameRefusal(gCube, gSelectedDimension, name);
  };
  // A rename refills W10 as well as W9, while a new description refills W9 alone.
  edits.Rename = [](const std::string& name) {
    m007RenameDimension(gSelectedDimension, name);
    m007InitForm009();
    refillValues();
  };
  edits.Describe = [](const std::string& description) -> std::string {
    const std::string refusal = m007SetDimensionDescription(gSelectedDimension, description);
    // On a refusal W9 is not refilled, as that would replace the typed description with the stored
    // one.
    if (!refusal.empty()) return refusal;
    m007InitForm009();
    return std::string();
  };
  edits.StoredName = [] { return gCube.DimensionNames(gSelectedDimension); };
  edits.StoredDescription = [] { return gCube.DimensionDescriptions(gSelectedDimension); };
  wireNameDescriptionEdits(*this, *MessageBar, *Text1, *Text2, std::move(edits));
  RemoveButton->Click = [this] { RemoveButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form009::~Form009() = default;

void Form009::Form_Load() { m_margins = loadNameDescriptionWindow(*this); }

void Form009::Form_Resize() {
  if (gSuppressEvents == 1) return;
  resizeNameDescriptionWindow(*this, m_margins, *List1, *MessageBar, *Text1, *Text2, *HelpButton);
}

void Form009::ClearMessageBar() { clearMessageBar(*MessageBar); }

void Form009::List1_Click() {
  // Keeps a row that code marks under SuppressEvents from being taken for a user's click.
  if (gSuppressEvents == 1) return;
  const int index = List1->ListIndex();
  if (index < 0) return;
  runHandler(this, "Click List", helpWindowToUnload(), [&] {
    // Rows count from 0 and dimensions from 1, so row 0 is dimension 1.
    const int16_t row = int16_t(index + 1);
    ClearMessageBar();
    // The texts shown belong to the dimension shown: one typed and not kept is asked about before
    // another dimension takes the boxes, and stays (pending) while the same row is clicked again.
    if (row == gSelectedDimension) return;
    // The old dimension must still be the chosen one while its pending text is settled; a false
    // result keeps it chosen and leaves W10 as it is.
    if (!settlePendingTextForAnotherRow(*this, *List1, gSelectedDimension - 1)) return;
    gSelectedDimension = row;
    // The whole set-up runs, not just a change of texts, because whether Remove is enabled depends
    // on the dimension chosen.
    m007InitForm009();
    refillValues();
  });
}

void Form009::RemoveButton_Click() {
  runHandler(this, "Remove Button", helpWindowToUnload(), [&] {
    m001CloseShellHelp();
    // Without the hook there is no way to confirm or carry out a removal, so the button does
    // nothing.
    if (gShowDimensionDependencies == nullptr) return;
    // The number is kept in a local because the partitions must be told the place the dimension
    // had before the removal, whatever happens to the globals meanwhile.
    const int16_t removed = gSelectedDimension;
    gDimensionToRemove = removed;
    // The result is preset to 1, which means nothing was removed: only a dialog that puts another
    // value there gets past the test below.
    gDialogResult = 1;
    gShowDimensionDependencies();
    if (gDialogResult == 1) return;
    partitionFollowsDimensionRemoval(removed);
    // When the last dimension goes, the choice moves to the new last one: with 5 dimensions and
    // the fifth removed, the count is 4 and the choice goes from 5 to 4. Without this step
    // m007InitForm009 would find 5 out of range and jump to dimension 1.
    if (gSelectedDimension > dimensionCount()) gSelectedDimension = dimensionCount();
    m007InitForm009();
    refillValues();
    // The notice comes last because m007InitForm009 clears the message bar. The window is looked
    // up again, as it may no longer be loaded after the dialog.
    if (Form009* self = FormRegistry::findType<Form009>())
      showNotice(*self->MessageBar, " Dimension Removed");
  });
}

void Form009::HelpButton_Click() { m001ShowHelpWindow(9, Caption()); }

void m007InitForm009() {
  gCurrentProcName = "m007InitForm009";
  Form009& w = form<Form009>();
  m001StyleButton5(*w.RemoveButton);
  m001StyleButton6(*w.HelpButton);
  const bool haveDimensions = !gCubeFilePath.empty() && dimensionCount() > 0;
  // The choice must be in range before the Remove test below reads it. With an
  // OriginalDimensionCount of 4, a choice of 4 disables the button and a choice of 5 enables it.
  if (haveDimensions && (gSelectedDimension < 1 || gSelectedDimension > dimensionCount()))
    gSelectedDimension = 1;
  // Only dimensions added after building may go; without a cube nothing may.
  w.RemoveButton->setEnabled(haveDimensions &&
                             gSelectedDimension > gCube.Header.OriginalDimensionCount);
  w.ClearMessageBar();
  if (haveDimensions) {
    fillNameDescription(*w.Text1, *w.Text2, gCube.DimensionNames(gSelectedDimension),
                        gCube.DimensionDescriptions(gSelectedDimension));
    m007DisplayDimenList(*w.List1);
    // Holds back List1_Click while the row of the chosen dimension is marked.
    SuppressEvents quiet;
    w.List1->setListIndex(gSelectedDimension - 1);
    return;
  }
  // The window stays usable as an empty one: a missing cube is shown as a warning, an open cube
  // without dimensions as a plain message.
  emptyNameDescription(*w.Text1, *w.Text2);
  if (gCubeFilePath.empty())
    showWarning(*w.MessageBar, " No Cube currently selected");
  else
    w.MessageBar->setCaption(" No Dimensions");
  w.List1->setColumns(0);
  w.List1->Clear();
  w.List1->setEnabled(false);
}

// Renews W9's list alone, so text typed in the boxes is kept. It does nothing when W9 is not
// loaded or no dimensions are there to list. gSelectedDimension is passed together with `held`
// because the row to mark is worked out from both.
void listDimensionsInForm009(const CubeRecord& held) {
  Form009* w = FormRegistry::findType<Form009>();
  if (!w || gCubeFilePath.empty() || dimensionCount() == 0) return;
  SuppressEvents quiet;
  relistDimensionsMarking(*w->List1, held, gSelectedDimension);
}
