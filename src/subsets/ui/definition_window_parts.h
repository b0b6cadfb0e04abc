#pragma once
// Pieces the subset definition windows (W152 to W165, W43) build themselves from: their
// controls, their lists of dimensions, measures and values, the closing of the add road, what
// every Create does once the subset is stored, and the base of the atomic predicate windows.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cube/ui/content_lists.h"
#include "platform/forms/form.h"
#include "platform/core/input_codes.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;

// The style of the modal definition windows: a caption, no control box, outside the MDI area.
FormStyle modalDefinitionStyle(FormKind kind = FormKind::Sizable);

std::unique_ptr<PushButton> makeButton(QWidget* c, const char* name, const char* caption,
                                       int left, int top, int width = 855);
// A message or status bar: left-aligned white text on black.
std::unique_ptr<Panel3D> makeBar(QWidget* c, const char* name, int top, int width);
// A bold Arial 9 option or check box in the given colour.
std::unique_ptr<OptionButton> makeOption(QWidget* c, const char* caption, int index, int left,
                                         int top, int width, int32_t colour);
std::unique_ptr<CheckBox> makeNotBox(QWidget* c, int left, int top);
// A grey legend panel beside an operator ("X < A").
std::unique_ptr<Panel3D> makeLegend(QWidget* c, const char* caption, int left, int top, int width);


// The Done of a define window: the window's, W155's and W154's rectangles stored into their
// slots, the three unloaded, the control record written once.
void finishAddRoad(Form& window);

// The Done of a define window (W43, W156, W157). With a definition `begun` and no subset made
// from it yet, Done would drop it with the whole add road, so it asks first through W52, as a
// window with pending changes does: Yes runs `store`, which takes the definition through the steps
// the user left (the road closing as Create closes it, or the window staying with the message of
// the step that refused); No, or the question closed by its frame, leaves the road. Nothing
// begun: the road is left at once.
void doneAfterAsking(Form& window, bool begun, const std::function<void()>& store);

// After a subset was stored: W153 refreshed with the timed notice, W152's buttons set again and
// the record data window listing the selected subset, which a new subset has just become.
void announceStoredSubset(const std::string& kindWord, bool created);

// The name the modal stack knows a definition window by: "Form043", "Form156".
std::string modalFormName(const Form& window);

// What the atomic predicate windows share, for a dimension (W156 define, W164 change) and for a
// measure (W157, W163): the buttons and bars, the operator options with NOT, and the Verify
// button that turns into Create once the choice fits and back into Verify on any change.
class PredicateWindow : public Form {
public:
  ~PredicateWindow() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> VerifyButton;
  std::unique_ptr<PushButton> DoneButton;  // the define windows only
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<CheckBox> Check1;
  std::unique_ptr<OptionButton> OpX[4];
  std::unique_ptr<Panel3D> OpLegend[4];  // beside BETWEEN, LESS and GREATER

  void VerifyButton_Click();
  virtual void CloseButton_Click();
  void DoneButton_Click();

protected:
  // A window `height` twips high with its buttons and bars; `change` for the change windows.
  PredicateWindow(int number, bool change, int height);
  // NOT and IN on the row at `top`, BETWEEN, LESS and GREATER below one another beside IN, each
  // with its legend (the BETWEEN legend with a trailing blank when `padBetween`).
  void makeOperatorOptions(int top, bool padBetween);
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  void returnToVerify();
  // The choice passed Verify: the button offers Create.
  void offerCreate();
  // Stores the verified predicate as a `fieldKind` subset (0 dimension, 1 measure), added or
  // changed, when `choiceStillFits` says the verified values still suit the operator; otherwise
  // the window goes back to Verify. The subset is announced.
  void createPredicate(bool (*choiceStillFits)(), int16_t fieldKind);

  bool m_change;

private:
  virtual void verify() = 0;
  virtual void create() = 0;
  // A predicate begun and not yet stored, which Done would drop: Done asks first, as a window
  // with pending changes does.
  virtual bool hasUnstoredPredicate() const { return false; }
  // Takes the begun predicate through its remaining steps (Enter, Verify, Create) as the user
  // would, stopping with the window's message at the first step that refuses.
  virtual void storeBegunPredicate() {}
};
