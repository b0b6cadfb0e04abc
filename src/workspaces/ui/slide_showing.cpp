#include "workspaces/ui/slide_showing.h"

#include "cube/cube_state.h"
#include "cube/slide_buffer.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/frame_calls.h"
#include "shell/ui/window_parts.h"
#include "subsets/subset_choices.h"
#include "workspaces/current_sv.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "workspaces/ui/sv_lifecycle.h"
#include "workspaces/ui/window_catalogue.h"

int16_t gSlideToShow = 0;

void m022GetCurrentSVForm(Form*& window, int16_t& found) {
  const SlideSV* sv = findSlideSV(gCurrentSV);
  found = sv ? 1 : 0;
  if (sv) window = FormRegistry::find(sv->plotWindow);
}

SlideRect slideWindowRect(int windowNumber) {
  if (const Form* w = FormRegistry::find(windowNumber))
    return {float(w->Left()), float(w->Top()), float(w->Width()), float(w->Height())};
  // A window not open (or not built yet) stands where its slot says it will open.
  return {gControl.WindowLeft(windowNumber), gControl.WindowTop(windowNumber),
          gControl.WindowWidth(windowNumber), gControl.WindowHeight(windowNumber)};
}

namespace {
void countSlideActiveSubsetValues() {
  try {
    runSVProcedure(SVProc::m031CountActiveSubsetValues);
  } catch (const OperationAbandoned&) {
    // Esc in the Processing window stops the count, not the slide: its SV still comes up. A
    // failure was reported already and the program reset, so nothing more is started.
    if (gErrorOccurred == 1) throw;
  }
}
}  // namespace

void m022ShowSlide() {
  gCurrentProcName = "m022ShowSlide";
  // The picked slide is followed by its identifier (installSlides): the SV's close and start may
  // take in another program's change that moves it in the list or removes it. Removed on the way
  // in, nothing is shown and the SV comes up again as it was.
  if (!gCube.Slides.inRange(gCurrentSlide)) return;
  gSlideBuffer = gCube.Slides(gCurrentSlide);
  m003CloseCurrentSV();
  if (gCurrentSlide == 0) {
    m003StartCurrentSV();
    return;
  }
  const int16_t activeBefore = activeSubset();
  m022ApplySlide();
  // The per-value counts that the value lists show (W148 among the slide SVs, W147 and W49 after
  // them) are stored with the cube for the active subset they were counted in. A slide made in
  // another active subset has them counted again, as every other choice of the active subset
  // does, before its SV starts and fills its lists and plots from them.
  if (activeSubset() != activeBefore) countSlideActiveSubsetValues();
  SlideHeadRecord head = gSlideBuffer.Head;
  // The rectangle comes from the cube file, which any program may have written: it gets the
  // fitting the control file's rectangles get at start-up, so that a slide of a billion twips
  // opens no window of as many pixels.
  fitRectangleToArea(head.WindowLeft, head.WindowTop, head.WindowWidth, head.WindowHeight,
                     Screen::FrameInsideArea());
  if (const SlideSV* sv = findSlideSV(svOfKey(Trim(head.SVName)))) {
    const int n = sv->plotWindow;
    gControl.WindowLeft(n) = head.WindowLeft;
    gControl.WindowTop(n) = head.WindowTop;
    gControl.WindowWidth(n) = head.WindowWidth;
    gControl.WindowHeight(n) = head.WindowHeight;
    writeControlRecord();
    if (Form* w = loadWindow(n)) placeFromSlot(*w, n);
    setCurrentSV(sv->sv);
    m001SelectSVInList();
    m003StartCurrentSV();
  }
  gControl.CurrentSVName = fixedLengthText(currentSVKey(), kControlSVNameLength);
  writeControlRecord();
}

void m022OpenCubeSlides() {
  // What another program stored since this program last read or wrote the cube is taken in before
  // W103 lists the slides, and the windows behind it made again from it, as an SV start takes it
  // in.
  takeInWhatTheFileHolds(true);
  gCurrentSlide = 0;
  gSlidePicked = 0;
  gSlideToShow = 0;
  m022InitForm103();
  placeFromSlot(form<Form103>(), 103);
  form<Form103>().ShowModal();
  while (gSlideToShow != 0) {
    gCurrentSlide = gSlideToShow;
    gSlideToShow = 0;
    // Named before the show, whose SV close may take in another program's change that removed
    // the slide, or put its own under the slide's identifier after a copy put back.
    const SlideHeadRecord asked = gCube.Slides.inRange(gCurrentSlide) ? gCube.Slides(gCurrentSlide).Head : SlideHeadRecord{};
    m022ShowSlide();
    m022InitForm103();
    if (gCurrentSlide == 0 && asked.Id != 0) {
      const std::string description = Trim(asked.Description);
      showWarning(*form<Form103>().StatusBar, " Slide " + vbFormat(asked.Id, "####0") +
                                                  " is gone with another program's change" +
                                                  (description.empty() ? "" : ": \"" + description + "\""));
    }
    placeFromSlot(form<Form103>(), 103);
    form<Form103>().ShowModal();
  }
}
