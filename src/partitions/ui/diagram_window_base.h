#pragma once
// The two shapes of window that every divider diagram has: its diagram window (a child of the
// Partition Measures SV) and its modal Size Region window. Each kind's window adds its own
// entries and pads to these.

#include <memory>

#include "partitions/ui/diagram_window_parts.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "shell/ui/pending_text.h"

struct CubeHeaderRecord;

class DiagramWindow : public Form, public PendingTextBoxes {
public:
  // `kind` 1..4 is the diagram the window acts on; `refillWindow` fills it with the kind's values.
  DiagramWindow(int number, const std::string& caption, int clientHeight, int16_t kind,
                void (*refillWindow)());
  ~DiagramWindow() override;
  std::unique_ptr<PushButton> DefaultButton;
  std::unique_ptr<PushButton> EqualButton;
  std::unique_ptr<PushButton> HelpButton;
  DiagramPartsOptions Options;  // SSFrame1 with CPX(0), CPX(1)
  std::unique_ptr<Label> PreviousLabel;
  std::unique_ptr<Panel3D> BaseMeasPanel;
  std::unique_ptr<Panel3D> FixedMeasPanel;
  std::unique_ptr<PushButton> SizeButton;
  std::unique_ptr<Label> SelectedLabel;
  std::unique_ptr<Label> PartColor;
  std::unique_ptr<Label> SelectedRegionLabel;
  std::unique_ptr<PushButton> DummyButton;
  // The entry pairs below the selected region: box and its label.
  std::unique_ptr<TextBox> Text1, Text2, Text3;
  std::unique_ptr<Label> Label1, Label2, Label3;
  std::unique_ptr<PictureBox> DragOne, DragTwo, DragThree;
  std::unique_ptr<Label> LabelCurvature;
  // The kind's common fill (buttons, options, selected region, measure panels) and its
  // `count` of dividers, rings or sectors in Text1. True when the entries take new values, that
  // is while new parts are computed.
  bool fillCommonAndCount(int16_t count);
  // `rotation` shown in Text2 in degrees.
  void showRotation(float rotation, bool editable);
  // "Use Previous Parts" (0) or "Compute New Parts" (1) chosen: previous parts keep the measures
  // they were computed on, the window is refilled and the plot drawn again.
  void CPX_Click(int index);
  virtual void EqualButton_Click() = 0;
  virtual void DefaultButton_Click() = 0;
  virtual void SizeButton_Click() = 0;

protected:
  // The course of an event on a bar pad up to the kind's own change: a press with the left button
  // while new parts are computed starts the drag (`dragging` 1), runs `atPress` and notes the
  // pointer; a move or the release of the drag paints the bar up to (barRight, barBottom). True
  // when the kind's change is to follow, that is for a move or the release of a drag.
  bool followBarPadDrag(PictureBox& box, int event, int button, float x, int16_t& dragging,
                        bool newParts, float barRight, float barBottom,
                        const std::function<void()>& atPress);
  DiagramPadDrag m_drag;
  std::unique_ptr<TextBox>& entry(int which);
  // Entry box `which` (Text1..Text3) with its label: typing marks it pending, a key goes to
  // `onKeyDown`.
  void addEntry(int which, const std::string& caption, int top,
                const std::function<void(int& keyCode, int shift)>& onKeyDown, int labelLeft = 600);
  std::unique_ptr<PictureBox> addPad(const std::string& name, int top);
  // Enter in Text1, handled as `action`: the typed count held within [least, most], whole, shown
  // with the pending colour cleared and handed to `useCount`; then the plot is drawn again.
  void enterCount(int keyCode, const std::string& action, float least, float most,
                  void (*useCount)(int16_t count));
  // Enter in Text2: the typed degrees held within +-limit, shown with the pending colour cleared
  // and kept in `degrees` and (in radians) `rotation`; then `afterRotation` runs and the plot is
  // drawn again.
  void enterRotation(int keyCode, float limit, float& rotation, void (*afterRotation)());
  // A move of the rotation pad: `rotation` turned from `atPress` by the drag, held within
  // +-limit, and shown.
  void followRotationPad(float atPress, float limit, float& rotation);
  // The defaults of diagram `kind` (1..4) restored by the diagrams' owner, then `afterDefaults`
  // when given, the window refilled and the plot drawn again.
  void restoreDefaults(int16_t kind, void (*afterDefaults)() = nullptr);
  // The kind's Size Region window refilled by `refillSizeWindow` and shown modal where it last
  // stood.
  template <class SizeWindow>
  void showSizeWindow(void (*refillSizeWindow)()) {
    showSizeWindow(refillSizeWindow, []() -> Form& { return form<SizeWindow>(); });
  }
  void showSizeWindow(void (*refillSizeWindow)(), Form& (*loadSizeWindow)());

private:
  int16_t m_kind;
  void (*m_refillWindow)();
};

class SizeRegionWindow : public Form, public PendingTextBoxes {
public:
  SizeRegionWindow(int number, const std::string& caption, int clientHeight, int listTop);
  ~SizeRegionWindow() override;
  std::unique_ptr<PushButton> CloseButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar2;
  std::unique_ptr<TextBox> Text3;
  std::unique_ptr<Label> UnitLabel;
  std::unique_ptr<Label> SpacingLabel;
  std::unique_ptr<PictureBox> DragPad;
  std::unique_ptr<Label> CenterLabel;
  std::unique_ptr<PictureBox> CenterPad;
  std::unique_ptr<Label> RotateLabel;
  std::unique_ptr<PictureBox> RotatePad;
  std::unique_ptr<ListGrid> List2;
  std::unique_ptr<ListGrid> List1;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  virtual void List1_Click() = 0;
  // The region list again with the record counts the last drawing of W109 made, the same rows
  // selected and scrolled as they stand.
  virtual void showRegionCounts() = 0;
  // Pads: 1 spacing or sector angle, 2 rotation (RotatePad), 3 centre (CenterPad); event 0 down,
  // 1 move, 2 up.
  virtual void Pad_Mouse(int pad, int event, int button, float x, float y) = 0;
  // " Size " and the name of the kind's `part` in the status bar (no name for a part out of range).
  void showSizedPart(int16_t kind, int16_t part);
  // The Close and Help buttons in their styles.
  void styleButtons();

protected:
  // The spacing entry (a key goes to `onKeyDown`), the spacing and centre pads and, with
  // `withRotation`, the rotation pad in their places, each pad sent to Pad_Mouse.
  void addSizeRegionPads(bool withRotation,
                         const std::function<void(int& keyCode, int shift)>& onKeyDown);
  // Each pad given (null for none) sent to Pad_Mouse under its number.
  void routePads(PictureBox* one, PictureBox* two, PictureBox* three);
  // A click on the region list: the row's part (rows start at `firstPart`) becomes the kind's
  // selected region, in W204's parts list too, and the diagram window and this one are refilled.
  void chooseListedRegion(int16_t kind, int16_t firstPart, void (*refillDiagramWindow)(),
                          void (*refillSizeWindow)());
  // The course of a pad event up to the kind's own change (pad 3 is the centre pad): a press with
  // the left button while new parts are computed starts the drag (`dragging` 1), notes the pointer
  // and the centre (twips) and runs `atPress`; a move or the release of the drag paints the pad,
  // a bar up to `barRight` (the released centre pad is cleared instead). True when the kind's
  // change is to follow, that is for a move or the release of a drag.
  bool followPadDrag(PictureBox& box, int pad, int event, int button, float x, float y,
                     int16_t& dragging, bool newParts, float barRight, float centreX,
                     float centreY, const std::function<void()>& atPress);
  DiagramPadDrag m_drag;
  float m_centreX = 0, m_centreY = 0;  // the diagram's centre at the press, twips
  int m_number;
  int m_minHeight;
  int m_heightBand;
  int m_widthAllowance = 0;
  int m_heightAllowance = 0;
  std::string m_modalName;
  // The region list of parts first..last of `kind` filled again with `selectedPart`'s row
  // selected, scrolled as it stood.
  void refillRegionList(int16_t kind, int16_t first, int16_t last, int16_t selectedPart);
  // The list's height follows the window; bars above it keep their width.
  virtual void resizeBars(int width);
  void closeStoringPlace();
};

// The Size Region window that is open, if any, lists the counts of W109's last drawing.
void showOpenSizeRegionCounts();

// The colour strip (List2) of the Size Region window `W`, when it is open: one row for each of
// parts first..last of `kind`.
template <class W>
void fillOpenColourStrip(int16_t kind, int16_t first, int16_t last) {
  if (W* w = FormRegistry::findType<W>()) fillDiagramColourStrip(*w->List2, kind, first, last);
}
