#include "workspaces/ui/form103_cube_slides.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

#include "cube/cube_events.h"
#include "cube/cube_merging.h"
#include "cube/cube_saving.h"
#include "cube/cube_state.h"
#include "cube/cube_texts.h"
#include "cube/open_cube.h"
#include "cube/slide_buffer.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/text_box.h"
#include "platform/forms/form_registry.h"
#include "platform/listgrid/list_grid.h"
#include "platform/runtime/colour_names.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/modal_stack.h"
#include "shell/start_values.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "shell/ui/pending_text.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/slide_showing.h"
#include "workspaces/ui/window_catalogue.h"

namespace {

constexpr int kForm103BandWidth = 120;
constexpr int kForm103BandHeight = 1815;
constexpr int kForm103AwayLeft = -24000;  // twips: off every screen while W74 is up

// A whole-cube write of a large cube takes seconds: the main window says BUSY meanwhile (painted
// before the write starts, with no user input let through), and nothing waits for a click.
class SlidesBusyNotice {
public:
  SlidesBusyNotice() {
    showLockPanel(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ~SlidesBusyNotice() { showLockPanel(false); }
  SlidesBusyNotice(const SlidesBusyNotice&) = delete;
  SlidesBusyNotice& operator=(const SlidesBusyNotice&) = delete;
};

std::string slideRowText(int16_t position) {
  const SlideHeadRecord& head = gCube.Slides(position).Head;
  return vbFormat(position, "###0") + "\t" + vbFormat(head.Id, "####0") + "\t" +
         Trim(head.SVName) + "\t" + Trim(head.Description);
}

// W103's list of the slides gCube holds.
void fillSlideList(ListGrid& list) {
  int widths[4] = {list.TextWidth(vbFormat(slideCount(), "###0"), true) + 60,
                   list.TextWidth("ID", true) + 120, list.TextWidth("Plot", true) + 120,
                   list.TextWidth("Description", true) + 120};
  const int16_t count = std::min<int16_t>(slideCount(), int16_t(gCube.Slides.Count()));
  for (int16_t i = 1; i <= count; ++i) {
    const SlideHeadRecord& head = gCube.Slides(i).Head;
    widths[1] = std::max(widths[1], list.TextWidth(vbFormat(head.Id, "####0")) + 120);
    widths[2] = std::max(widths[2], list.TextWidth(Trim(head.SVName)) + 120);
    widths[3] = std::max(widths[3], list.TextWidth(Trim(head.Description)) + 120);
  }
  SuppressEvents quiet;
  list.setRedraw(false);
  list.Clear();
  list.setColumns(4);
  list.setColumnHeaders(true);
  const char* headers[4] = {"", "ID", "Plot", "Description"};
  for (int c = 0; c < 4; ++c) {
    list.setColWidth(c, widths[c]);
    list.setColHeaderText(c, headers[c]);
  }
  for (int16_t i = 1; i <= count; ++i) list.AddItem(slideRowText(i));
  list.setRedraw(true);
}

// W103's list from gCube (the file's cube while a store's question waits), the slide this program
// shows in `held` marked where gCube holds it too, by its identifier.
void listSlidesInForm103(const CubeRecord& held) {
  Form103* w = FormRegistry::findType<Form103>();
  if (!w) return;
  fillSlideList(*w->List1);
  SuppressEvents quiet;
  w->List1->setListIndex(-1);
  if (gCurrentSlide < 1 || !held.Slides.inRange(gCurrentSlide) || gCurrentSlide > held.Header.SlideCount) return;
  const SlideRecord& shown = held.Slides(gCurrentSlide);
  const int16_t count = std::min<int16_t>(slideCount(), int16_t(gCube.Slides.Count()));
  for (int16_t i = 1; i <= count; ++i)
    if (gCube.Slides(i).Head.Id == shown.Head.Id && !slideGivenAgainByAnother(shown, gCube.Slides(i)))
      w->List1->setListIndex(i - 1);
}

}  // namespace

Form103::Form103()
    : Form(103, FormStyle{.Kind = FormKind::Sizable,
                          .MdiChild = false,
                          .ControlBox = false,
                          .MinButton = false,
                          .MaxButton = false,
                          .ShowInTaskbar = false}) {
  setCaption(kForm103Caption);
  Move(0, 0, 5115, 3675);
  QWidget* c = client();
  AddButton = newButton(c, "AddButton", "&Add", 60, 60, 975);
  DeleteButton = newButton(c, "DeleteButton", "&Delete", 1140, 60, 975);
  NotesButton = newButton(c, "NotesButton", "&Notes", 2220, 60, 975);
  HelpButton = newButton(c, "HelpButton", "?", 4575, 60, 375);
  StatusBar = newBar(c, "StatusBar", 60, 540, 4875);
  CloseButton = newButton(c, "CloseButton", "&Close", 60, 870, 975);
  Text1 = std::make_unique<TextBox>(c);
  Text1->setBorderStyle(0);
  Text1->setFont(plainFont("Arial", 9));
  Text1->Move(60, 1380, 4875, 225);
  List1 = std::make_unique<ListGrid>(c);
  List1->setFont(plainFont("MS Sans Serif", 7.8));
  List1->Move(60, 1740, 4875, 1455);

  AddButton->Click = [this] { AddButton_Click(); };
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  NotesButton->Click = [this] { NotesButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  Text1->KeyDown = [this](int& keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
  Text1->GotFocus = [this] { selectNewSlidePrompt(); };
  List1->Click = [this] { List1_Click(); };
}

Form103::~Form103() = default;

void Form103::Form_Load() {
  setSizeLimits(5115, 3675);
  m005PushModalForm("Form103");
}

void Form103::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, kForm103BandWidth, kForm103BandHeight, w, h)) return;
  List1->Move(List1->Left(), List1->Top(), w, h);
  StatusBar->setWidth(w);
  Text1->setWidth(w);
  HelpButton->setLeft(w + 60 - 375);
  keepCurrentSlideInSight();
}

// The window is filled before it is placed and shown, and the window manager gives it its frame
// only then: a list that comes out shorter than it was filled at would hide the slide marked
// under its edge, a taller one scrolls back no further than it must.
void Form103::keepCurrentSlideInSight() {
  const int row = List1->ListIndex();
  if (row < 0) return;
  const int inView = std::max(1, List1->VisibleRows());
  SuppressEvents quiet;
  if (row < List1->TopIndex()) List1->setTopIndex(row);
  else if (row >= List1->TopIndex() + inView) List1->setTopIndex(row - inView + 1);
}

void Form103::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form103");
}

void Form103::AddButton_Click() {
  runHandler(this, "Add Button", [&] {
    Form* window = nullptr;
    int16_t found = 0;
    m022GetCurrentSVForm(window, found);
    if (found != 1 || gNoCubeOpen != 0) return;
    const std::string refusal = slideAddRefusal();
    if (!refusal.empty()) {
      showWarning(*StatusBar, refusal);
      return;
    }
    if (!settlePendingDescription()) return;
    std::string shownOtherwise;
    {
      SlidesBusyNotice busy;
      shownOtherwise = m022AddSlide(slideWindowRect(findSlideSV(gCurrentSV)->plotWindow), kNewSlideDescription);
    }
    m022InitForm103();
    Text1->SetFocus();
    selectNewSlidePrompt();
    AddButton->setEnabled(false);
    // Another program's change taken in by the slide's store deleted or replaced a subset the plot
    // showed: the slide shows the view as the cube now holds it, and says so.
    if (!shownOtherwise.empty()) showWarning(*StatusBar, shownOtherwise);
  });
}

namespace {
// The description of a deleted slide as the file held it where the delete's store asked about the
// other's change: the other may have described the slide anew, and deleted it too while the
// question waited, and the user was shown its words, not the ones this program held.
std::string descriptionTheFileHeld(const SlideHeadRecord& held) {
  const CubeRecord& asked = cubeSettingsAskedAbout();
  for (int16_t s = 1; s <= asked.Header.SlideCount && asked.Slides.inRange(s); ++s)
    if (asked.Slides(s).Head.Id == held.Id) return Trim(asked.Slides(s).Head.Description);
  return Trim(held.Description);
}
}  // namespace

void Form103::DeleteButton_Click() {
  runHandler(this, "Delete Button", [&] {
    if (gCurrentSlide == 0) return;
    // Named before the delete takes the slide away, and said once the list shows the slides left.
    const SlideHeadRecord head = gCube.Slides(gCurrentSlide).Head;
    std::string description;
    {
      SlidesBusyNotice busy;
      m022DeleteCurrentSlide();
      description = descriptionTheFileHeld(head);
    }
    m022InitForm103();
    // What happened first: a long description cut by the bar leaves it said.
    showNotice(*StatusBar, " Slide " + vbFormat(head.Id, "####0") + " has been deleted" +
                               (description.empty() ? "" : ": \"" + description + "\""));
  });
}

void Form103::NotesButton_Click() {
  runHandler(this, "Notes Button", [&] {
    if (gCurrentSlide == 0) return;
    // W74 belongs to the cube windows: it is filled by their entry and found by its number.
    runSVProcedure(SVProc::m007InitForm074);
    Form* notes = loadWindow(74);
    if (!notes) return;
    const int left = Left();
    // A window manager pulls a window placed off the screen back to its edge, where a strip of
    // this window would stay beside the notes: it is taken out of sight first.
    setOutOfSight(true);
    setLeft(kForm103AwayLeft);
    notes->Move(left, Top(), 6015, 3495);
    notes->ShowModal();
    if (isLoaded()) {
      setLeft(left);
      setOutOfSight(false);
      keepCurrentSlideInSight();
    }
  });
}

void Form103::CloseButton_Click() {
  runHandler(this, "Close Button", [&] {
    if (!settlePendingDescription()) return;
    SlidesBusyNotice busy;
    m022CloseForm103();
  });
}

void Form103::HelpButton_Click() {
  runHandler(this, "Help Button", [&] { m001ShowShellHelp(103, Caption()); });
}

void Form103::Text1_Change() {
  if (gSuppressEvents == 1) return;
  showEditState(*Text1, Trim(gSlideBuffer.Head.Description));
}

// A new slide's description is the prompt: selected whole whenever the box takes the focus (also
// when the focus comes back once the store's Processing window has gone), so that what is typed
// replaces it rather than joining it.
void Form103::selectNewSlidePrompt() {
  if (Text1->Text() != kNewSlideDescription || Text1->BackColor() == gPendingEditColour) return;
  Text1->setSelStart(0);
  Text1->setSelLength(int(Text1->Text().size()));
}

void Form103::Text1_KeyDown(int& keyCode, int) {
  if (keyCode != 13 || Text1->BackColor() != gPendingEditColour) return;
  runHandler(this, "Enter Text", [&] { confirmDescription(); });
}

bool Form103::confirmDescription() {
  // The field has a fixed length: a longer description is refused, never cut.
  const StoredText checked = storedText(Text1->Text(), kSlideDescriptionText);
  if (!checked.refusal.empty()) {
    showWarning(*StatusBar, checked.refusal);
    StatusBar->setToolTipText(checked.refusal);
    return false;
  }
  gSlideBuffer.Head.Description = fixedLengthText(checked.text, SlideHeadRecord::kDescriptionBytes);
  Text1->setBackColor(kWhite);
  {
    SlidesBusyNotice busy;
    m022StoreCurrentSlide();
  }
  m022InitForm103();
  return true;
}

bool Form103::settlePendingDescription() {
  if (Text1->BackColor() != gPendingEditColour || gCurrentSlide == 0) return true;
  // W52's no (also its close box and Alt+F4) drops the text; its yes keeps it as Enter does.
  if (!m001AskPendingChanges(*this)) return true;
  return confirmDescription();
}

void Form103::List1_Click() {
  if (gSuppressEvents == 1) return;
  const int row = List1->ListIndex();
  if (row < 0 || row >= slideCount()) return;
  runHandler(this, "Click List", [&] {
    const int16_t picked = int16_t(row + 1);
    const bool another = picked != gCurrentSlide;
    // The stores on the way (a description confirmed, the slide on screen committed) may take in
    // another program's change that moves the picked slide in the list or removes it: it is found
    // again by its identifier before it is shown.
    // Nor is the slide the file holds under its identifier after them the one the row showed
    // where another program gave that identifier again after a copy put back.
    const SlideRecord pickedSlide = gCube.Slides(picked);
    const int16_t pickedId = pickedSlide.Head.Id;
    if (another) {
      // Refused before anything is closed: the SV on screen and this window stay as they are.
      const SlideHeadRecord& head = gCube.Slides(picked).Head;
      if (!findSlideSV(svOfKey(Trim(head.SVName)))) {
        refusePick(" Slide " + vbFormat(head.Id, "####0") + " was taken in \"" + Trim(head.SVName) +
                   "\", which has no slides.");
        return;
      }
      // A damaged slide is refused on its own: the cube and its other slides stay usable.
      std::string fileName, folder;
      m004SplitPath(gCubeFilePath, fileName, folder);
      const std::string damage = slideDamageText(picked, fileName);
      if (!damage.empty()) {
        refusePick(damage);
        return;
      }
    }
    const bool pickedBefore = gSlidePicked == 1;
    // The click leaves the current slide (shows another, or closes the window): its description
    // typed and not confirmed is asked about first. Kept and refused, it stays with its message.
    if ((another || pickedBefore) && !settlePendingDescription()) {
      SuppressEvents quiet;
      List1->setListIndex(gCurrentSlide >= 1 && gCurrentSlide <= List1->ListCount() ? gCurrentSlide - 1 : -1);
      return;
    }
    // A description stored on the way may have taken in the other's slide under the picked one's
    // identifier: refused before the slide on screen is closed, which would close this window too.
    if (another && pickedBefore) {
      const int16_t stillThere = slideWithIdentifier(pickedId);
      if (stillThere == 0 || slideGivenAgainByAnother(pickedSlide, gCube.Slides(stillThere))) {
        const std::string description = Trim(pickedSlide.Head.Description);
        refusePick(" Slide " + vbFormat(pickedId, "####0") + " is gone with another program's change" +
                   (description.empty() ? "" : ": \"" + description + "\""));
        return;
      }
    }
    gSlidePicked = 1;
    if (pickedBefore) {
      SlidesBusyNotice busy;
      m022CloseForm103();
    }
    int16_t toShow = slideWithIdentifier(pickedId);
    if (toShow != 0 && slideGivenAgainByAnother(pickedSlide, gCube.Slides(toShow))) toShow = 0;
    if (another && toShow == 0) {
      // Gone with the other's change: nothing is shown, and the window open stays as before the click.
      gSlidePicked = pickedBefore ? 1 : 0;
      return;
    }
    if (!another) return;
    if (!pickedBefore) {
      storeToSlot(*this, 103);
      Unload();
    }
    gSlideToShow = toShow;
  });
}

void Form103::refusePick(const std::string& message) {
  showWarning(*StatusBar, message);
  // The bar is as narrow as the window: its tip spells the whole message out.
  StatusBar->setToolTipText(message);
  // The list marks the slide on screen again, not the one refused.
  SuppressEvents quiet;
  List1->setListIndex(gCurrentSlide >= 1 && gCurrentSlide <= List1->ListCount() ? gCurrentSlide - 1 : -1);
}

void m022InitForm103() {
  gCurrentProcName = "m022InitForm103";
  Form103& w = form<Form103>();
  m001StyleButton5(*w.AddButton);
  m001StyleButton5(*w.DeleteButton);
  m001StyleButton5(*w.NotesButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  clearMessageBar(*w.StatusBar);
  w.StatusBar->setToolTipText("");

  Form* window = nullptr;
  int16_t found = 0;
  m022GetCurrentSVForm(window, found);
  // A slide lives in the cube: without one open there is nothing to take it into.
  w.AddButton->setEnabled(found == 1 && gNoCubeOpen == 0);
  const bool current = slideCount() > 0 && gCurrentSlide >= 1 && gCurrentSlide <= slideCount() &&
                       gCube.Slides.inRange(gCurrentSlide);
  w.DeleteButton->setEnabled(current);
  w.NotesButton->setEnabled(current);

  {
    SuppressEvents quiet;
    if (current) {
      gSlideBuffer = gCube.Slides(gCurrentSlide);
      w.Text1->setText(Trim(gSlideBuffer.Head.Description));
      w.Text1->setEnabled(true);
    } else {
      w.Text1->setText("");
      w.Text1->setEnabled(false);
    }
    w.Text1->setBackColor(kWhite);
  }

  fillSlideList(*w.List1);
  if (current) {
    SuppressEvents quiet;
    w.List1->setListIndex(gCurrentSlide - 1);
    // From the top, as far down as the slide shown needs to stand whole in view: a slide added
    // below the rows the list holds (the seventh at the window's first size) would stand half
    // hidden under the list's edge.
    w.List1->setTopIndex(std::max(0, gCurrentSlide - std::max(1, w.List1->VisibleRows())));
  }
}

namespace {
// After a store's No, with W103 open: the slide this program showed is found again in the file's
// cube by its identifier, W103 staying open on the file's slides. Without it there (the other
// deleted it, or it was this program's new one), no slide is current, and the notes windows over
// W103, which showed its notes, close. Nor is another program's slide under its identifier, given
// again after a copy put back, the one it showed.
bool slideWindowsFollowTheFile() {
  Form103* w = FormRegistry::findType<Form103>();
  if (!w || !w->isLoaded()) return false;
  int16_t found = 0;
  if (gCurrentSlide != 0)
    for (int16_t i = 1; i <= slideCount() && gCube.Slides.inRange(i); ++i)
      if (gCube.Slides(i).Head.Id == gSlideBuffer.Head.Id && !slideGivenAgainByAnother(gSlideBuffer, gCube.Slides(i)))
        found = i;
  gCurrentSlide = found;
  if (found == 0) {
    gSlidePicked = 0;
    for (int notes : {128, 74})
      if (Form* f = FormRegistry::find(notes); f && f->isLoaded()) f->forceUnload();
  }
  return true;
}

// W103 and the notes windows over it filled from the file's cube.
void refillSlideWindows() {
  m022InitForm103();
  listElementsOf(nullptr);
}
}  // namespace

void installForm103Lists() {
  CubeEventHooks lists;
  lists.elementsListed = &listSlidesInForm103;
  addCubeEventHooks(lists);
  keepDialogsOnTheFile(&slideWindowsFollowTheFile, &refillSlideWindows);
}

void m022CloseForm103() {
  gCurrentProcName = "m022CloseForm103";
  if (gCurrentSlide != 0) m022RestoreStateAfterSlides();
  if (Form103* w = FormRegistry::findType<Form103>()) {
    storeToSlot(*w, 103);
    w->Unload();
  }
}
