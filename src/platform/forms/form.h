#pragma once
// The base of every window of the program: the life a window had on the original platform.
//
//   construct  the Qt window is built hidden; a subclass creates its controls in client() from
//              its twips table, in its constructor or in Form_Load
//   Load       the form enters the registry and gets Form_Load (form<F>() does both, see
//              form_registry.h)
//   Show       modeless: an MDI child of the main frame, or a top-level window for the kinds
//              that are not MDI children; fires Form_Resize on the first showing, then
//              Form_Activate
//   ShowModal  a top-level window with its own event loop; returns when the form unloads or
//              hides. Under test the modal driver plays the user's part (modal_driver.h)
//   Unload     Form_QueryUnload, then Form_Unload, either may cancel; the window and its
//              controls go, the form leaves the registry, and the object itself is destroyed
//              when control returns to the event loop, so "Unload Me" in a handler is safe
//
// Geometry is in twips. Left/Top/Width/Height are the OUTER rectangle (caption and border
// included); an MDI child's Left/Top are relative to the main frame's MDI client area, a
// top-level window's to the screen. ScaleWidth/ScaleHeight are the inner (client) size. Values
// the program set are kept in twips and read back unchanged (no pixel rounding on the way), and
// the user's moves and drags update them. A top-level window's frame belongs to the window
// system, which reports it only once the window is shown: until then outer and inner sizes are
// equal, and the first showing places the window again so that its outer rectangle is the one
// the program set (the offscreen platform reports a 2-pixel frame, none for frameless windows).
// A window manager that frames a window after mapping it reports the frame with no move of the
// window: the window is placed again when it first paints with a frame it was not placed for.
// An MDI child has the frame and caption that its style draws, known at once.
//
// Every event handler runs through fireEvent: an error that a handler raises never reaches Qt.

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

class QEventLoop;
class QMdiSubWindow;
class FormRegistry;
class FormWindowFilter;
class PushButton;

enum class FormKind {
  Sizable,           // caption and a border the user can drag
  FixedBorder,       // caption, fixed size
  Borderless,        // no caption, no border (SV manager panels, the Processing window)
  TopmostFrameless,  // a top-level window without border that stays above the others
};

struct FormStyle {
  FormKind Kind = FormKind::Sizable;
  // Shown modeless inside the main frame's MDI area. False for dialogs shown modally and for
  // windows that live beside the main frame; the topmost kind is never an MDI child.
  bool MdiChild = true;
  bool TopMost = false;  // stays above the program's other windows (a top-level window only)
  bool ControlBox = true;
  bool MinButton = true;
  bool MaxButton = true;
  bool ShowInTaskbar = true;  // top-level windows only
};

// UnloadMode values of Form_QueryUnload.
namespace UnloadMode {
constexpr int FormControlMenu = 0;  // the user's close box
constexpr int FormCode = 1;         // Unload in code
constexpr int AppWindows = 2;       // the session ends
constexpr int FormMDIForm = 4;      // the main frame closes
}  // namespace UnloadMode

// The system colour a form starts with (button face), as the original stored it.
constexpr int32_t kSystemButtonFace = static_cast<int32_t>(0x8000000F);

class Form {
public:
  Form(int windowNumber, FormStyle style = {});
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  int Number() const { return m_number; }  // 0..214; -1 for the main frame
  const FormStyle& style() const { return m_style; }
  // True from Load until Unload; an unloaded form is a dead object that only waits to be
  // destroyed: its methods do nothing and the next form<F>() gives a fresh one.
  bool isLoaded() const { return m_loaded; }

  // Enters the registry and fires Form_Load (once). form<F>() calls it.
  void Load();
  void Show();
  void ShowModal();
  void Hide();
  // QueryUnload and Unload with UnloadMode::FormCode. Returns false when a handler cancelled.
  bool Unload() { return requestUnload(UnloadMode::FormCode, false); }
  // Unload that no handler can stop (reset, shutdown); the events still run.
  void forceUnload(int unloadMode = UnloadMode::FormCode) { requestUnload(unloadMode, true); }
  // True from ShowModal until it returns, also while the modal driver plays the user's part.
  bool isModal() const { return m_modalShowing; }
  // What the close box and Alt+F4 do: they press the window's own way out, so that leaving by
  // the frame stores, asks and clears what the window's button does, never a bare unload. A
  // disabled way out keeps the window, as its button would. A window without one goes through
  // Form_QueryUnload with UnloadMode::FormControlMenu.
  void pressCloseBox();
  // The way out: for a window that asks, its negative answer (see asksWithNegativeAnswer); else
  // the button given to setWayOut; else the first shown button of the window captioned Cancel,
  // else Close, else OK (access-key marks aside); nullptr for a window without one.
  PushButton* wayOutButton() const;
  // A window that asks a question (create, delete, replace, save, apply pending changes): the
  // close box, Alt+F4 and Esc press `no` (Do Not Create, No ...), so that closing it never
  // answers yes. nullptr: the question has no negative answer, and the frame leaves the window in place.
  void asksWithNegativeAnswer(PushButton* no);
  bool asks() const { return m_asks; }
  // The button that leaves the window where its captions do not tell (W56's Done once its Cancel
  // has nothing left to cancel); nullptr goes back to the captions. A window that asks keeps its no.
  void setWayOut(PushButton* button) { m_wayOut = button; }

  std::string Caption() const;
  void setCaption(const std::string& caption);

  // Outer rectangle in twips (see the head of this file).
  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void setLeft(int twips) { Move(twips, m_top, m_width, m_height); }
  void setTop(int twips) { Move(m_left, twips, m_width, m_height); }
  void setWidth(int twips) { Move(m_left, m_top, twips, m_height); }
  void setHeight(int twips) { Move(m_left, m_top, m_width, twips); }
  // Width and height below 0 keep the current size. A size outside the limits below is clamped.
  void Move(int left, int top, int width = -1, int height = -1);
  // The size the window was designed at: its client area, in twips. The outer size becomes that
  // plus the frame the window gets; before a top-level window is shown its frame is not known,
  // and the one the window system gave the last framed window of its kind stands in for it. As
  // long as neither the program nor the user sets that width or height again, the client keeps
  // the designed size when the window's own frame turns out different, and a size limit set to
  // the built width or height follows it: the controls were laid out in the client area, and a
  // caption taller than expected must not push the bottom row out of the window.
  void setDesignedSize(int clientWidth, int clientHeight);
  // The client size last given to setDesignedSize, in twips; 0 by 0 for a window never given one.
  int DesignedClientWidth() const { return m_designedClientWidth; }
  int DesignedClientHeight() const { return m_designedClientHeight; }
  // Inner size in twips: the client area that controls sit in.
  int ScaleWidth() const;
  int ScaleHeight() const;

  // Limits of the outer size in twips, 0 = no limit. The user cannot drag outside them and a
  // size set in code is clamped to them.
  void setSizeLimits(int minWidth, int minHeight, int maxWidth = 0, int maxHeight = 0);
  int MinWidth() const { return m_minWidth; }
  int MinHeight() const { return m_minHeight; }
  int MaxWidth() const { return m_maxWidth; }
  int MaxHeight() const { return m_maxHeight; }

  bool KeyPreview = false;  // the form sees KeyDown/KeyPress before the control with the focus

  bool Visible() const;
  void setVisible(bool visible);
  // A shown top-level window taken out of sight while it stays shown to the program: Visible,
  // and a modal window keeps waiting. It stands in for placing a window far off the screen,
  // which window managers undo by pulling the window back to the screen's edge. It comes back
  // with setOutOfSight(false), Show or ShowModal; Hide and Unload end it too.
  void setOutOfSight(bool away);
  // 0 brings the window in front of its siblings, 1 sends it behind them.
  void ZOrder(int position = 0);
  // Activates the window (Form_Activate when it was not the active form).
  void SetFocus();
  bool isActive() const;

  int32_t BackColor() const { return m_backColor; }
  void setBackColor(int32_t colour);

  // The widget controls are placed in (twips from its top-left corner).
  QWidget* client() const { return m_client; }
  // The outer window: the QMdiSubWindow of an MDI child, else the top-level widget.
  QWidget* window() const { return m_window; }

protected:
  // The events of the original forms. Each runs through fireEvent.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}

  // For MdiFrame, which builds its own QMainWindow: the constructor builds no window, and
  // adoptWindow hands over the outer window and the client widget.
  struct FrameTag {};
  explicit Form(FrameTag);
  void adoptWindow(QWidget* window, QWidget* client);

private:
  friend class FormRegistry;
  friend class FormWindowFilter;
  friend class FormKeyFilter;
  friend class FormActivation;
  friend class MdiFrame;

  void buildWindow();
  void installFilters();
  bool requestUnload(int unloadMode, bool force);
  void destroyWindow();
  // Leaves the modal stack and announces the end of the modal showing, once.
  void endModalShowing();
  void applyGeometry();
  void syncGeometryFromWindow();
  QRect outerPixels() const;
  void checkResize();
  void showWindow();
  void checkFrameArrived();
  QMargins expectedFrame() const;
  QMargins knownFrame() const;
  void followFrame();
  void fireActivate();
  void fireDeactivate();
  void fireKeyDown(int& keyCode, int shift);
  void fireKeyPress(int& keyAscii);
  static void userActivated(Form* form);
  void beginCall() { ++m_busy; }
  void endCall();

  int m_number;
  FormStyle m_style;
  bool m_loaded = false;
  bool m_dead = false;             // unloaded: waits for destruction
  bool m_destroyPending = false;   // unloaded while one of its own methods was running
  bool m_shownOnce = false;
  bool m_unloading = false;        // inside requestUnload
  bool m_applyingGeometry = false;
  bool m_outOfSight = false;       // shown, its native window hidden (setOutOfSight)
  bool m_modalShowing = false;     // inside ShowModal
  bool m_asks = false;             // asks a question: the frame presses m_negativeAnswer
  PushButton* m_negativeAnswer = nullptr;  // owned by the window's controls
  PushButton* m_wayOut = nullptr;          // setWayOut's button, owned by the window's controls
  bool m_awaitingFrame = false;    // shown before the window manager told its frame
  int m_busy = 0;
  QPointer<QWidget> m_window;
  QPointer<QWidget> m_client;
  QPointer<QMdiSubWindow> m_subWindow;
  FormWindowFilter* m_filter = nullptr;
  QEventLoop* m_modalLoop = nullptr;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
  int m_minWidth = 0;
  int m_minHeight = 0;
  int m_maxWidth = 0;
  int m_maxHeight = 0;
  int m_lastScaleWidth = -1;
  int m_lastScaleHeight = -1;
  QMargins m_appliedMargins;  // frame margins of a top-level window when it was last placed
  bool m_designedWidth = false;   // the width is still the designed client width plus the frame
  bool m_designedHeight = false;  // the same for the height
  QMargins m_designFrame;         // pixels; the frame the designed size was made outer with
  int m_designedClientWidth = 0;   // twips, as given to setDesignedSize
  int m_designedClientHeight = 0;  // twips
  int32_t m_backColor = kSystemButtonFace;
};

