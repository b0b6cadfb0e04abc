#pragma once
// Texts typed and not confirmed in the windows that stay open beside others (names,
// descriptions, counts, bounds: a box that turns the pending colour while edited and is confirmed
// by Enter). Leaving such a window with its text pending asks through W52 first, as the asking
// windows do before their Close: yes confirms the text as Enter does, and a refusal (too long, a
// character the cube cannot hold) stops the leaving with its reason in the window's bar; no drops
// the text and the leaving goes on. The SV switch and the program's end ask every loaded window
// in turn; a window with a Close asks in its Close, which its close box and Alt+F4 press.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Form;
class ListGrid;
class TextBox;

// What a window with such a box says of it. A window derives from it beside Form.
class PendingTextWindow {
public:
  virtual ~PendingTextWindow() = default;
  // True while a text typed in one of its boxes waits for its confirmation.
  virtual bool hasPendingText() const = 0;
  // Confirms that text as Enter (or the window's confirming button) does. False when it is
  // refused: the reason is in the window's bar and the text stays.
  virtual bool confirmPendingText() = 0;
};

// The usual kind: boxes confirmed by Enter. Yes presses Enter in each pending box, as the user
// would; a box still pending afterwards was refused.
class PendingTextBoxes : public PendingTextWindow {
public:
  bool hasPendingText() const override;
  bool confirmPendingText() override;

protected:
  // The window names its boxes (the members that hold them, made now or later).
  void holdPendingTexts(std::vector<const std::unique_ptr<TextBox>*> boxes) { m_boxes = std::move(boxes); }

private:
  std::vector<const std::unique_ptr<TextBox>*> m_boxes;
};

// A box's colour after its text changed: pending while the text differs from the one stored,
// white again once typed back to it (an emptied box where nothing is stored too), so that no
// question comes about a text the cube already holds.
void showEditState(TextBox& box, const std::string& stored);

// Before `window` is left: a pending text is asked about. True when the leaving may go on.
bool settlePendingText(Form& window);
// The same before a click on another row of the window's `list` gives its boxes another element:
// where the text stays (kept and refused), the row shown before (`shownRow`, from 0) is selected
// again, without a click.
bool settlePendingTextForAnotherRow(Form& window, ListGrid& list, int shownRow);
// The same for every loaded window in turn (an SV switch, the end of the program): false at the
// first window whose text was kept and refused, which is then brought in front.
bool settleEveryPendingText();
