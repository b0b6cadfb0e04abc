/*
 * Shows the current slide's notes for reading and opens W128 to edit them. m007InitForm074 loads
 * the window and fills it from gSlideBuffer, whereas the two listNotes functions refresh only
 * windows that are already loaded. Those two compare the address of the record passed in with that
 * of gCube to tell whether gCube is the program's own cube or stands for the file's.
 */
#include "cube/ui/form074_slide_notes.h"

#include "cube/cube_state.h"
#include "cube/slide_buffer.h"
#include "cube/ui/content_window_parts.h"
#include "cube/ui/form128_slide_notes.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/forms/form_registry.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"

Form074::Form074()
    : Form(74, FormStyle{.Kind = FormKind::Sizable,
                         .MdiChild = false,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(kForm074Caption);
  setDesignedSize(5880, 4080);
  QWidget* c = client();
  UpdateButton = makeButton(c, "&Update", 60, 60, 975, 375);
  CloseButton = makeButton(c, "&Close", 1140, 60, 975, 375);
  HelpButton = makeButton(c, "?", 5445, 60, 375, 375);
  Notes = std::make_unique<Panel3D>(c);
  Notes->setFont(plainFont());
  Notes->setAlignment(0);
  Notes->Move(60, 525, 5760, 3495);
  UpdateButton->Click = [this] { UpdateButton_Click(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

Form074::~Form074() = default;

void Form074::Form_Load() {
  setSizeLimits(6000, 4485, 15000, 0);
  m005PushModalForm("Form074");
}

void Form074::Form_Activate() { CloseButton->SetFocus(); }

void Form074::Form_Resize() {
  if (gSuppressEvents == 1) return;
  int w = 0, h = 0;
  if (!freeSize(*this, 120, 600, w, h)) return;
  Notes->Move(Notes->Left(), Notes->Top(), w, h);
  // Aligns the button's right edge with the notes panel: w = 5760 gives 5445, as in the
  // constructor.
  HelpButton->setLeft(w + 60 - 375);
}

void Form074::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm("Form074");
}

void Form074::UpdateButton_Click() {
  runHandler(this, "Update Button", [&] {
    // W128 is filled and placed before ShowModal, which returns only once that window is closed.
    m007InitForm128();
    Form128& w = form<Form128>();
    placeFromSlot(w, 128);
    w.ShowModal();
  });
}

void Form074::CloseButton_Click() {
  runHandler(this, "Close Button", [&] {
    // Left and Top come from the slides window each time; only the size is kept.
    gControl.WindowWidth(74) = float(Width());
    gControl.WindowHeight(74) = float(Height());
    writeControlRecord();
    Unload();
  });
}

void Form074::HelpButton_Click() {
  runHandler(this, "Help Button", [&] { m001ShowShellHelp(74, Caption()); });
}

void m007InitForm074() {
  gCurrentProcName = "m007InitForm074";
  Form074& w = form<Form074>();
  m001StyleButton5(*w.UpdateButton);
  m001StyleButton5(*w.CloseButton);
  m001StyleButton6(*w.HelpButton);
  w.Notes->setCaption(gSlideBuffer.Notes);
}

void listNotesInForm074(const CubeRecord& held) {
  Form074* w = FormRegistry::findType<Form074>();
  if (!w) return;
  // This compares identity, not content: an equal copy of gCube would still take the path below.
  if (&held == &gCube) return w->Notes->setCaption(gSlideBuffer.Notes);
  // The slide this program shows, found in gCube by its identifier; a slide the file no longer
  // holds has no notes there.
  std::string notes;
  // The current slide number counts from 1 and is checked against both the header's count and the
  // array. If it fails either check, the notes stay empty and the panel is cleared.
  if (gCurrentSlide >= 1 && gCurrentSlide <= held.Header.SlideCount && held.Slides.inRange(gCurrentSlide)) {
    const int16_t id = held.Slides(gCurrentSlide).Head.Id;
    // Positions can differ between the two cubes, so the identifier decides: a slide at position 3
    // in `held` may be at position 2 in gCube. The loop runs to the end, so if an identifier
    // occurred twice, the last one's notes would be shown.
    for (int16_t i = 1; i <= gCube.Header.SlideCount && gCube.Slides.inRange(i); ++i)
      if (gCube.Slides(i).Head.Id == id) notes = gCube.Slides(i).Notes;
  }
  w->Notes->setCaption(notes);
}

void listNotesInForm128(const CubeRecord& held) {
  // Behind a store's question the box keeps the notes typed, which the question is about.
  if (&held != &gCube || !FormRegistry::findType<Form128>()) return;
  m007InitForm128();
}
