/*
 * Builds the controls of the subset definition windows and runs the steps they share once the user
 * stores or leaves. The atomic predicate windows work as two states held in gPredicateVerified: at
 * 0 the Verify button calls the derived verify(), which moves on through offerCreate(), and at 1
 * it calls create(), which stores through createPredicate(). An edited choice goes back through
 * returnToVerify(). After a store the window closes first and announceStoredSubset() follows, for
 * boolean subsets as well.
 */
#include "subsets/ui/definition_window_parts.h"

#include "cube/cube_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "shell/control_file.h"
#include "shell/modal_stack.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_storage.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/subset_windows.h"

FormStyle modalDefinitionStyle(FormKind kind) {
  return FormStyle{.Kind = kind,
                   .MdiChild = false,
                   .ControlBox = false,
                   .MinButton = false,
                   .MaxButton = false,
                   .ShowInTaskbar = false};
}

std::unique_ptr<PushButton> makeButton(QWidget* c, const char* name, const char* caption,
                                       int left, int top, int width) {
  return newButton(c, name, caption, left, top, width);
}

std::unique_ptr<Panel3D> makeBar(QWidget* c, const char* name, int top, int width) {
  return newBar(c, name, 60, top, width, 255, blackPanelLook());
}

// The options of a window share the name OpX and differ by Index. The click handlers store that
// position as the operator code, so the order of creation must match the codes.
std::unique_ptr<OptionButton> makeOption(QWidget* c, const char* caption, int index, int left,
                                         int top, int width, int32_t colour) {
  auto o = std::make_unique<OptionButton>(c);
  o->Name = "OpX";
  o->Index = index;
  o->setCaption(caption);
  o->setFont(boldFont());
  o->setForeColor(colour);
  o->Move(left, top, width, 255);
  return o;
}

std::unique_ptr<CheckBox> makeNotBox(QWidget* c, int left, int top) {
  auto b = std::make_unique<CheckBox>(c);
  b->Name = "Check1";
  b->setCaption("NOT");
  b->setFont(boldFont());
  b->setForeColor(0x0000C0);
  b->Move(left, top, 855, 255);
  return b;
}

std::unique_ptr<Panel3D> makeLegend(QWidget* c, const char* caption, int left, int top,
                                    int width) {
  auto p = std::make_unique<Panel3D>(c);
  p->Move(left, top, width, 255);
  p->setCaption(caption);
  p->setBackColor(0x808080);
  p->setForeColor(0xFFFFFF);
  return p;
}

// W155 and W154 need not be open, so both are looked up and passed over when not found. For the
// windows that are open, the rectangle is stored before Unload.
void finishAddRoad(Form& window) {
  storeToSlot(window, window.Number());
  window.Unload();
  if (auto* w155 = FormRegistry::findType<Form155>()) {
    storeToSlot(*w155, 155);
    w155->Unload();
  }
  if (auto* w154 = FormRegistry::findType<Form154>()) {
    storeToSlot(*w154, 154, false);
    w154->Unload();
  }
}

void doneAfterAsking(Form& window, bool begun, const std::function<void()>& store) {
  if (begun && m001AskPendingChanges(window)) {
    store();
    // Returning here matters: `store` either closes the road itself or keeps the window open with
    // a refusal, and going on to finishAddRoad() would throw that refused definition away.
    return;
  }
  finishAddRoad(window);
}

// The name is read from the cube through selectedSubset(), so this may run only after the store
// has set the selected subset.
void announceStoredSubset(const std::string& kindWord, bool created) {
  m031InitForm153();
  m031ShowTimedMessage(" " + kindWord + " Subset " +
                       m031GetSubsetDisplayName(gCube.Subsets(selectedSubset())) +
                       (created ? " has been created" : " has been changed"));
  m031EnableSubsetButtons();
  // The hook can be unset, hence the test before the call.
  if (gInitForm048Procedure) gInitForm048Procedure();
}

// One zero is put before numbers under 100: 43 gives "Form043" and 156 gives "Form156". Loading
// and unloading must pass the same text to the modal stack, so both build it here.
std::string modalFormName(const Form& window) {
  return "Form" + std::string(window.Number() < 100 ? "0" : "") + std::to_string(window.Number());
}

// Check1, OpX and OpLegend are still null after this constructor. The derived constructor has to
// call makeOperatorOptions() and then attach their click handlers.
PredicateWindow::PredicateWindow(int number, bool change, int height)
    : Form(number, modalDefinitionStyle()), m_change(change) {
  Move(0, 0, 5100, height);
  QWidget* c = client();
  CloseButton = makeButton(c, "CloseButton", "&Close", 60, 60);
  VerifyButton = makeButton(c, "VerifyButton", "&Verify", 960, 60);
  if (!change) DoneButton = makeButton(c, "DoneButton", "&Done", 1860, 60);
  HelpButton = makeButton(c, "HelpButton", "?", 4500, 60, 375);
  DummyButton = makeButton(c, "DummyButton", "Dummy", -3000, 0);
  MessageBar = makeBar(c, "MessageBar", 495, 4860);
  StatusBar = makeBar(c, "StatusBar", 810, 4860);
  VerifyButton->Click = [this] { VerifyButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  if (DoneButton) DoneButton->Click = [this] { DoneButton_Click(); };
  HelpButton->Click = [this] { m001ShowShellHelp(int16_t(Number()), Caption()); };
}

PredicateWindow::~PredicateWindow() = default;

void PredicateWindow::makeOperatorOptions(int top, bool padBetween) {
  QWidget* c = client();
  Check1 = makeNotBox(c, 60, top);
  static const char* const kOps[] = {"IN", "BETWEEN", "LESS", "GREATER"};
  // The evaluation is strict: LESS keeps X < A and GREATER keeps X > A.
  static const char* const kLegends[] = {"", "A <= X <= B", "X < A", "X > A"};
  for (int i = 0; i < 4; ++i) {
    // IN and BETWEEN share the first row and the others follow 255 apart: with `top` at 1170 the
    // tops are 1170, 1170, 1425 and 1680. OpLegend[0] stays null because IN has no legend.
    const int rowTop = top + 255 * (i == 0 ? 0 : i - 1);
    const int left = i == 0 ? 960 : 2100;
    OpX[i] = makeOption(c, kOps[i], i, left, rowTop, 1155, 0xFF0000);
    if (i > 0) {
      const std::string legend = std::string(kLegends[i]) + (padBetween && i == 1 ? " " : "");
      OpLegend[i] = makeLegend(c, legend.c_str(), 3300, rowTop, 1400);
    }
  }
}

void PredicateWindow::Form_Activate() { CloseButton->SetFocus(); }

void PredicateWindow::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm(modalFormName(*this));
}

void PredicateWindow::returnToVerify() {
  // In the Verify state nothing happens, not even to the message, so handlers that want an empty
  // message bar clear it themselves.
  if (gPredicateVerified != 1) return;
  gPredicateVerified = 0;
  VerifyButton->setCaption("&Verify");
  clearMessageBar(*MessageBar);
}

void PredicateWindow::offerCreate() {
  VerifyButton->setCaption("Cr&eate");
  MessageBar->setCaption(" Create the subset . . .");
  // Flag and caption must change together, because VerifyButton_Click goes by the flag while the
  // user goes by the caption.
  gPredicateVerified = 1;
  VerifyButton->setEnabled(true);
  VerifyButton->SetFocus();
}

// `choiceStillFits` is a plain function pointer, so a lambda passed here cannot capture and has to
// judge the pending globals. It is asked before anything is stored.
void PredicateWindow::createPredicate(bool (*choiceStillFits)(), int16_t fieldKind) {
  clearMessageBar(*MessageBar);
  if (!choiceStillFits()) {
    returnToVerify();
    return;
  }
  runHandler(this, "Create Button", [this, fieldKind] {
    // The store functions take no arguments and read the pending definition, so the kind must be
    // set before either is called.
    gPredicateFieldKind = fieldKind;
    if (m_change) {
      m031ChangeAtomicSubset();
      // This is a virtual call, and the base version asks hasUnstoredPredicate() again. A change
      // window that still answered true here would raise the question about a subset already
      // stored.
      CloseButton_Click();
    } else {
      m031AddAtomicSubset();
      finishAddRoad(*this);
    }
    announceStoredSubset("Atomic", !m_change);
  });
}

void PredicateWindow::VerifyButton_Click() {
  if (gPredicateVerified == 0) {
    verify();
  } else {
    create();
  }
}

void PredicateWindow::CloseButton_Click() {
  runHandler(this, "Close Button", [this] {
    // A bound typed and not kept is asked about, as Done asks: yes goes on to Create.
    if (hasUnstoredPredicate() && m001AskPendingChanges(*this)) {
      // storeBegunPredicate() closes the window itself when it succeeds and leaves it open when a
      // step refuses, so the closing below must be skipped.
      storeBegunPredicate();
      return;
    }
    storeToSlot(*this, Number());
    Unload();
  });
}

void PredicateWindow::DoneButton_Click() {
  runHandler(this, "Done Button", [this] {
    doneAfterAsking(*this, hasUnstoredPredicate(), [this] { storeBegunPredicate(); });
  });
}
