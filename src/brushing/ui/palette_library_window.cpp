/*
 * Runs five palette library windows with one class, where a layout record supplies the sizes and
 * the palette kind selects the loading, drawing and saving code. Opening a window fills it, places
 * it and then shows it modally. Fill loads the palette in use and looks for it in the library;
 * picking, deleting or undoing then changes the palette in use, redraws the strip and ends in
 * storeAndRefresh. The selected row and the list's scroll geometry are globals shared by the five
 * windows, so each fill must set them anew.
 */
#include "brushing/ui/palette_library_window.h"

#include <algorithm>
#include <cmath>

#include "brushing/palette_drawers.h"
#include "brushing/separation_defaults.h"
#include "brushing/ui/form041_scatter_plot_display.h"
#include "brushing/ui/palette_store.h"
#include "platform/controls/label.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/push_button.h"
#include "platform/controls/scroll_bar.h"
#include "platform/core/screen.h"
#include "platform/forms/form_registry.h"
#include "platform/picture/picture_box.h"
#include "platform/picture/shape_controls.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/modal_stack.h"
#include "shell/suppress_events.h"
#include "shell/ui/button_presets.h"
#include "shell/ui/error_reporter.h"
#include "shell/ui/help_windows.h"
#include "shell/ui/window_parts.h"
#include "workspaces/sv_procedures.h"
#include "workspaces/ui/redraw_current_sv.h"

namespace {

// In each of these layouts the legend height and the list top differ by 1890, the legend's own
// top: 1365 and 3255 here. The list thus begins where the legend ends, and the two numbers must
// change together.
constexpr PaletteWindowLayout kForm054Layout{54, " W54-M  Data Area Palettes", "Form054", PaletteKind::DataArea,
                                             3612, 810, 1890, 1365, 3255, 3120, 1515, 1920,
                                             &ControlRecord::DataAreaPalettesHeight};
constexpr PaletteWindowLayout kForm078Layout{78, " W78-M  Univariate Palettes", "Form078", PaletteKind::Univariate,
                                             3612, 840, 2655, 1170, 3060, 3120, 2265, 1920,
                                             &ControlRecord::UnivariatePalettesHeight};
// The sunflower rows are eleven swatches wide (to 3165), so its list and window are wider.
constexpr PaletteWindowLayout kForm096Layout{96, " W96-M  Sunflower Palettes", "Form096", PaletteKind::Sunflower,
                                             3732, 810, 3165, 1365, 3255, 3195, 2775, 3195,
                                             &ControlRecord::SunflowerPalettesHeight};
constexpr PaletteWindowLayout kForm097Layout{97, " W97-M  Separation Palettes", "Form097", PaletteKind::Separation,
                                             3612, 810, 2655, 570, 2460, 3120, 2265, 1920,
                                             &ControlRecord::SeparationPalettesHeight};
constexpr PaletteWindowLayout kForm102Layout{102, " W102-M Brush Symbol Palettes", "Form102",
                                             PaletteKind::BrushSymbol, 3612, 810, 1125, 780, 2670, 3120, 750, 1155,
                                             &ControlRecord::BrushSymbolPalettesHeight};

constexpr int kPaletteMarkerLeft = 375;
constexpr int kPaletteMarkerHeight = 210;
constexpr int32_t kPaletteMarkerColour = 0xC0C0C0;
constexpr int kPaletteScrollBarWidth = 255;

// A picture box as the palette drawers see it. The strip's picture maps the strip's units onto
// its inner size, so that the strip fills it whatever the border takes.
class PaletteBoxCanvas : public PaletteCanvas {
public:
  explicit PaletteBoxCanvas(PictureBox& box, float sx = 1, float sy = 1) : m_box(box), m_sx(sx), m_sy(sy) {}
  void Cls() override { m_box.Cls(); }
  // The colour stays set on the picture box for the boxes drawn after it, so a drawer sets it
  // before each change of swatch.
  void setFillColor(int32_t colour) override {
    m_box.setFillStyle(0);
    m_box.setFillColor(colour);
  }
  void Box(float x1, float y1, float x2, float y2, int32_t colour) override {
    m_box.Line(x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy, colour, PictureBox::Box::B);
  }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override {
    m_box.Line(x1 * m_sx, y1 * m_sy, x2 * m_sx, y2 * m_sy, colour);
  }
  void PrintAt(float x, float y, const std::string& text) override {
    m_box.setCurrentX(x * m_sx);
    m_box.setCurrentY(y * m_sy);
    m_box.Print(text);
  }
  // Widths are returned in the drawer's units, the reverse of the scaling in PrintAt. At a scale
  // of 0.5 a text 100 wide in the box reports 200, and an offset worked out from that comes back
  // to 100 when printed.
  float TextWidth(const std::string& text) const override { return m_box.TextWidth(text) / m_sx; }

private:
  PictureBox& m_box;
  float m_sx, m_sy;
};

// Goes through the procedure table, and only for a visible window, so that storing a palette does
// not bring up a display window that is not in use.
void refreshIfShowing(int windowNumber, SVProc procedure) {
  if (FormRegistry::isVisible(windowNumber)) runSVProcedure(procedure);
}

// Beside the display window that opens the library, moved back onto the screen near its edges.
void placeBesideOpener(PaletteLibraryWindow& w, const Form& opener) {
  // The height is the one CloseButton_Click last left in the control record, reached through the
  // layout's member pointer, so each window remembers its own.
  const int height = int(gControl.*w.Layout().HeightField);
  int left = opener.Left() + 1170;
  // The 240 is only a margin for the test; a window that fails it is set flush with the screen
  // edge. On a screen 15360 wide, a window 3612 wide wanted at 13170 would reach 17022 with the
  // margin, so it goes to 11748.
  if (left + w.Width() + 240 > Screen::Width()) left = Screen::Width() - w.Width();
  int top = opener.Top() + 705;
  if (top + height + 240 > Screen::Height()) top = Screen::Height() - height;
  w.Move(left, top, w.Width(), height);
}

// Uses the given position as it stands, without fitting it to the screen; width and height come
// from the window and the control record as above.
void placeAt(PaletteLibraryWindow& w, int left, int top) {
  w.Move(left, top, w.Width(), int(gControl.*w.Layout().HeightField));
}

}  // namespace

// The layout is copied into m_layout because the legend may have to grow. Later code must take the
// legend height and list top from the copy, as the constant layout keeps the original numbers.
PaletteLibraryWindow::PaletteLibraryWindow(const PaletteWindowLayout& layout)
    : Form(layout.Number, FormStyle{.Kind = FormKind::Sizable, .MdiChild = false, .ControlBox = false,
                                    .MinButton = false, .MaxButton = false}),
      m_layout(layout) {
  setCaption(layout.Caption);
  const int inner = layout.ListWidth + kPaletteScrollBarWidth;  // from the left margin to the right one
  // The height is made of the list top, a list area of 1500 and a gap of 75 below it.
  Move(0, 0, layout.WindowWidth, int(layout.ListTop + 75 + 1500));
  QWidget* c = client();
  MessageBar = newBar(c, "MessageBar", 60, 60, inner);
  CloseButton = newButton(c, "", "&Close", 60, 375, 975);
  HelpButton = newButton(c, "", "?", 60 + inner - 375, 375, 375);
  Label1 = std::make_unique<Label>(c);
  Label1->setCaption("Current Palette");
  Label1->Move(60, layout.Label1Top, 1500, 210);
  Pic3 = std::make_unique<PictureBox>(c);
  Pic3->Move(60, 1020, layout.StripWidth, 255);
  Pic3->setFont(boldFont("Arial", 9));
  AddButton = newButton(c, "", "&Add", 60, 1395, 975);
  UndoButton = newButton(c, "", "&Undo", 1140, 1395, 975);
  DeleteButton = newButton(c, "", "&Delete", 2460, 1395, 975);
  Pic4 = std::make_unique<PictureBox>(c);
  Pic4->Move(60, 1890, inner, layout.LegendHeight);
  Pic4->setBackColor(0xFFFFFF);
  Pic4->setForeColor(0x404040);
  Pic4->setFont(boldFont("Arial", 8.4));
  Pic4->setFillStyle(0);
  // The legend's row of slot numbers ends a text line below the band's top; where the picture's
  // border leaves less, the picture grows and the list and the window with it.
  const int legendNeeds = int(std::ceil(paletteLegendHeight(layout.Kind, Pic4->TextHeight("0")))) +
                          (Pic4->Height() - int(Pic4->ScaleHeight()));
  // Legend height and list top grow by the same amount to keep them adjoining: a legend that needs
  // 1400 where 1365 was planned moves a list top of 3255 to 3290.
  if (legendNeeds > layout.LegendHeight) {
    const int grow = legendNeeds - layout.LegendHeight;
    m_layout.LegendHeight += grow;
    m_layout.ListTop += grow;
    Pic4->setHeight(m_layout.LegendHeight);
    Move(0, 0, layout.WindowWidth, int(m_layout.ListTop + 75 + 1500));
  }
  // Pic1 is the fixed opening and Pic2, its child, holds the whole list; scrolling moves Pic2
  // inside Pic1. The marker is a child of Pic2, so it travels with its row.
  Pic1 = std::make_unique<PictureBox>(c);
  Pic1->setBorderStyle(0);
  Pic1->Move(60, m_layout.ListTop, layout.ListWidth, 1500);
  Pic2 = std::make_unique<PictureBox>(Pic1->widget());
  Pic2->setBorderStyle(0);
  Pic2->Move(0, 0, layout.ListWidth, 315);
  Pic2->setFont(boldFont("Arial", 9));
  PMarker = std::make_unique<ShapeControl>(Pic2->widget());
  PMarker->setBorderColor(kPaletteMarkerColour);
  PMarker->setBorderWidth(3);
  PMarker->Move(kPaletteMarkerLeft, 30, layout.MarkerWidth, kPaletteMarkerHeight);
  PMarker->setVisible(false);
  VScroll = std::make_unique<VScrollBar>(c);
  VScroll->Move(60 + layout.ListWidth, m_layout.ListTop, kPaletteScrollBarWidth, 1500);
  VScroll->setMin(0);
  // The scroll range is the same for every list length. Values are converted to a list position by
  // paletteListTopForValue, so the steps are shares of the range, a hundredth and a tenth, and not
  // numbers of rows.
  VScroll->setMax(kPaletteScrollMax);
  VScroll->setSmallChange(kPaletteScrollMax / 100);
  VScroll->setLargeChange(kPaletteScrollMax / 10);

  Pic2->onMouseDown = [this](int b, int s, float x, float y) { Pic2_MouseDown(b, s, x, y); };
  AddButton->Click = [this] { AddButton_Click(); };
  UndoButton->Click = [this] { UndoButton_Click(); };
  DeleteButton->Click = [this] { DeleteButton_Click(); };
  // Both events lead to one handler, so the list follows the thumb during a drag as well as after
  // it.
  VScroll->Change = [this] { VScroll_Change(); };
  VScroll->Scroll = [this] { VScroll_Change(); };
  CloseButton->Click = [this] { CloseButton_Click(); };
  HelpButton->Click = [this] { HelpButton_Click(); };
}

PaletteLibraryWindow::~PaletteLibraryWindow() = default;

Form054::Form054() : PaletteLibraryWindow(kForm054Layout) {}
Form078::Form078() : PaletteLibraryWindow(kForm078Layout) {}
Form096::Form096() : PaletteLibraryWindow(kForm096Layout) {}
Form097::Form097() : PaletteLibraryWindow(kForm097Layout) {}
Form102::Form102() : PaletteLibraryWindow(kForm102Layout) {}

void PaletteLibraryWindow::Form_Load() {
  // This is the height of everything but the list area: the frame, the part above the list and the
  // gap below it. A value other than zero also tells Form_Resize that the window has loaded.
  m_fixedHeight = Height() - ScaleHeight() + (m_layout.ListTop + 75);
  // The window keeps its width and cannot be made lower than it loaded.
  setSizeLimits(Width(), Height(), Width(), 0);
  // The matching pop is in Form_QueryUnload and must use the same name, or the stack of modal
  // windows would no longer agree with what is open.
  m005PushModalForm(m_layout.FormName);
}

void PaletteLibraryWindow::Form_QueryUnload(int&, int) {
  m001CloseShellHelp();
  m005PopModalForm(m_layout.FormName);
}

// Brings the palette in use for this kind into the shared palette state. Fill relies on it before
// it searches the library or draws the strip.
void PaletteLibraryWindow::loadCurrentPalette() {
  switch (m_layout.Kind) {
    case PaletteKind::DataArea:
    case PaletteKind::Univariate: m018ApplyPaletteByKind(); break;
    case PaletteKind::Sunflower: loadSunflowerPalette(); break;
    case PaletteKind::Separation: loadSeparationPalette(); break;
    case PaletteKind::BrushSymbol: m018SetBrushColours(); break;
  }
}

// The palette is saved before anything is redrawn, so windows that read the stored settings get
// the new one. The separation kind refreshes W66 and W76 instead of the current SV.
void PaletteLibraryWindow::storeAndRefresh() {
  switch (m_layout.Kind) {
    case PaletteKind::DataArea:
      m018SaveCurrentPalette();
      m018RedrawCurrentSV();
      // The display window that opened the library is the one showing; a hidden one is not
      // loaded for this, since its fill would store settings of its own.
      if (FormRegistry::isVisible(41)) m018InitForm041();
      else if (FormRegistry::isVisible(18)) runSVProcedure(SVProc::m014InitForm018);
      else refreshIfShowing(80, SVProc::m016InitForm080);
      break;
    case PaletteKind::Univariate:
      m018SaveUnivariatePalette();
      m018RedrawCurrentSV();
      refreshIfShowing(18, SVProc::m014InitForm018);
      break;
    case PaletteKind::Sunflower:
      m018SaveSunflowerPalette();
      m018RedrawCurrentSV();
      refreshIfShowing(77, SVProc::m016InitForm077);
      break;
    case PaletteKind::Separation:
      m018ApplySeparationPalette();
      refreshIfShowing(66, SVProc::m018InitForm066);
      refreshIfShowing(76, SVProc::m018InitForm076);
      break;
    case PaletteKind::BrushSymbol:
      m018SaveBrushSymbolPalette();
      m018RedrawCurrentSV();
      refreshIfShowing(31, SVProc::m018InitForm031);
      break;
  }
}

void PaletteLibraryWindow::drawStrip() {
  // The factors stretch the strip to the picture's inner size. If a strip ends at 1890 and the
  // border leaves 1860, the horizontal factor is about 0.984, and the last swatch still ends at
  // the inner edge.
  PaletteBoxCanvas canvas(*Pic3, Pic3->ScaleWidth() / paletteStripEnd(m_layout.Kind),
                          Pic3->ScaleHeight() / kPaletteRowHeight);
  drawPaletteStrip(m_layout.Kind, canvas);
}

void PaletteLibraryWindow::drawList() {
  PaletteBoxCanvas canvas(*Pic2);
  drawPaletteList(m_layout.Kind, canvas);
}

// Rows count from 0, so row 0 puts the marker at 30 and each further row adds one row height.
// DeleteButton_Click relies on the same spacing when it moves the marker up.
void PaletteLibraryWindow::moveMarker(int16_t row) {
  PMarker->Move(kPaletteMarkerLeft, int(kPaletteRowHeight) * row + 30, m_layout.MarkerWidth, kPaletteMarkerHeight);
}

void PaletteLibraryWindow::showLibraryWriteFailure(const std::string& description) {
  showWarning(*MessageBar, " Palettes file not written: " + description);
}

void PaletteLibraryWindow::Fill() {
  // Builds the procedure name from the form name without its first four letters: Form054 gives
  // m018InitForm054.
  gCurrentProcName = "m018InitForm" + std::string(m_layout.FormName).substr(4);
  m001StyleButton6(*HelpButton);
  m001StyleButton1(*CloseButton);
  m001StyleButton5(*AddButton);
  m001StyleButton5(*UndoButton);
  m001StyleButton5(*DeleteButton);
  // A fill starts with nothing to undo and with scrolling off; the last step turns scrolling on if
  // the list proves taller than its area.
  UndoButton->setEnabled(false);
  VScroll->setEnabled(false);
  Pic2->Cls();
  clearMessageBar(*MessageBar);
  PaletteBoxCanvas legend(*Pic4);
  drawPaletteLegend(m_layout.Kind, legend);
  loadCurrentPalette();
  // A negative result means the palette in use is not in the library, which is the case where Add
  // is offered. Row 0 can be selected but not deleted, so Delete needs a row of 1 or more.
  gSelectedPalette = findPalette(m_layout.Kind);
  DeleteButton->setEnabled(gSelectedPalette > 0);
  if (gSelectedPalette < 0) {
    PMarker->setVisible(false);
    AddButton->setEnabled(true);
  } else {
    moveMarker(gSelectedPalette);
    PMarker->setVisible(true);
    AddButton->setEnabled(false);
  }
  showNotice(*MessageBar, paletteLibraryMessage(gSelectedPalette));
  drawStrip();
  // The geometry must be set before the picture is sized and the list drawn, because the picture
  // height and the list height used below are globals.
  setPaletteListGeometry(m_layout.Kind);
  Pic2->setHeight(int(gPaletteListPictureHeight));
  drawList();
  gPaletteListAreaHeight = float(Pic1->Height());
  if (gPaletteListHeight > gPaletteListAreaHeight) VScroll->setEnabled(true);
}

void PaletteLibraryWindow::Pic2_MouseDown(int, int, float x, float y) {
  // Presses to the right of the swatches or above the first row are ignored.
  if (x > m_layout.PickLimit || y < 0) return;
  const int32_t row = int32_t(std::floor(y / kPaletteRowHeight));
  const PaletteKind kind = m_layout.Kind;
  // Row 0 is not part of the library count, so a count of 3 accepts rows 0 to 3 and the empty
  // space below them is ignored.
  if (row > paletteKindState(kind).LibraryCount) return;
  runHandler(this, "Select Palette", [&] {
    const int16_t n = int16_t(row);
    moveMarker(n);
    PMarker->setVisible(true);
    // Only a palette that is not in the library needs keeping, as a listed one can be picked
    // again. This must happen before takePalette replaces it, and the test must read the selection
    // before it is changed; further picks then leave the kept palette alone.
    if (gSelectedPalette < 0) {
      keepUndoPalette(kind);
      UndoButton->setEnabled(true);
    }
    gSelectedPalette = n;
    takePalette(kind, n);
    DeleteButton->setEnabled(n >= 1);
    drawStrip();
    showNotice(*MessageBar, paletteLibraryMessage(n));
    storeAndRefresh();
  });
}

void PaletteLibraryWindow::AddButton_Click() {
  runHandler(this, "Add Palette", [&] {
    // A failed write is caught here and shown in the message bar instead of reaching runHandler.
    // The return matters, since Fill would clear the message at once.
    try {
      addCurrentPalette(m_layout.Kind);
    } catch (const RuntimeError& e) {
      showLibraryWriteFailure(e.Description);
      return;
    }
    // A full fill searches the library again, so the added palette is found, marked and no longer
    // offered for adding.
    Fill();
  });
}

void PaletteLibraryWindow::DeleteButton_Click() {
  const PaletteKind kind = m_layout.Kind;
  // Row 0 and a palette outside the library have nothing to delete.
  if (gSelectedPalette < 1) return;
  runHandler(this, "Delete Palette", [&] {
    try {
      deleteLibraryPalette(kind, gSelectedPalette);
    } catch (const RuntimeError& e) {
      showLibraryWriteFailure(e.Description);
      return;
    }
    const int16_t count = paletteKindState(kind).LibraryCount;
    // The selection keeps its row number, so the palette that follows takes the place of the
    // deleted one. Only deleting the last row moves it up: with row 3 of 3 deleted the count is 2
    // and row 2 is selected, and deleting the only entry leaves row 0.
    if (gSelectedPalette > count) {
      gSelectedPalette = count;
      PMarker->setTop(PMarker->Top() - int(kPaletteRowHeight));
    }
    drawList();
    // The palette now under the marker becomes the one in use, and storeAndRefresh below saves it
    // as such.
    takePalette(kind, gSelectedPalette);
    drawStrip();
    showNotice(*MessageBar, paletteLibraryMessage(gSelectedPalette));
    if (count == 0) DeleteButton->setEnabled(false);
    storeAndRefresh();
  });
}

// Returns to the palette kept by the first pick. That palette has no row, hence the message for
// -1, the hidden marker and the disabled Delete; Undo itself is used up until another palette is
// kept.
void PaletteLibraryWindow::UndoButton_Click() {
  runHandler(this, "Undo Palette", [&] {
    restoreUndoPalette(m_layout.Kind);
    drawStrip();
    showNotice(*MessageBar, paletteLibraryMessage(-1));
    PMarker->setVisible(false);
    UndoButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    storeAndRefresh();
  });
}

void PaletteLibraryWindow::VScroll_Change() {
  // The exact position is kept as a fraction in the global, and only the picture's top is rounded
  // to a whole number.
  gPaletteListTop = paletteListTopForValue(VScroll->Value());
  Pic2->setTop(int(std::lround(gPaletteListTop)));
}

void PaletteLibraryWindow::Form_Resize() {
  // Nothing is laid out before Form_Load has set the fixed height, which keeps size changes made
  // during construction out of this code.
  if (gSuppressEvents == 1 || m_fixedHeight == 0) return;
  // The frame is known only once the window is shown: the fixed height follows it.
  m_fixedHeight = Height() - ScaleHeight() + (m_layout.ListTop + 75);
  // Each step is guarded on its own, so an error in one does not stop the later ones. With a list
  // top of 3255 and an inner height of 4830, the area is 4830 - 3255 - 75 = 1500.
  ignoringErrors([&] { gPaletteListAreaHeight = float(Height() - m_fixedHeight); });
  ignoringErrors([&] {
    // A window lower than its fixed part would give a negative area, so the controls get 0 at the
    // least.
    const int area = std::max(0, int(gPaletteListAreaHeight));
    Pic1->setHeight(area);
    VScroll->setHeight(area);
  });
  ignoringErrors([&] { VScroll->setEnabled(gPaletteListHeight > gPaletteListAreaHeight); });
  int32_t value = 0;
  // The scroll value is worked out again from where the list stands, so a change of height keeps
  // the position as far as the new area permits.
  ignoringErrors([&] { value = paletteScrollValueForTop(); });
  ignoringErrors([&] {
    // Setting the value only when it differs avoids a needless change event; the list top is set
    // below in either case.
    if (VScroll->Value() != value) VScroll->setValue(value);
  });
  ignoringErrors([&] {
    gPaletteListTop = paletteListTopForValue(value);
    Pic2->setTop(int(std::lround(gPaletteListTop)));
  });
  // The final word on scrolling uses the height Pic1 really has, not the computed area.
  ignoringErrors([&] { VScroll->setEnabled(!(float(Pic1->Height()) >= gPaletteListHeight)); });
}

void PaletteLibraryWindow::CloseButton_Click() {
  // A failed write of the control file is reported (and takes the window down); the height is
  // kept in memory for the next opening either way.
  runHandler(this, "Close", [&] {
    gControl.*m_layout.HeightField = float(Height());
    writeControlRecord();
  });
  // The handler may already have taken the window down after a failed write, so it is unloaded
  // only if it is still loaded.
  if (isLoaded()) Unload();
}

void PaletteLibraryWindow::HelpButton_Click() { m001ShowShellHelp(int16_t(m_layout.Number), Caption()); }

void m018InitForm054() { form<Form054>().Fill(); }
void m018InitForm078() { form<Form078>().Fill(); }
void m018InitForm096() { form<Form096>().Fill(); }
void m018InitForm097() { form<Form097>().Fill(); }
void m018InitForm102() { form<Form102>().Fill(); }

void m018OpenForm054(const Form& opener, const std::string& openerKind) {
  // The opener kind is set before the fill, so that code run by the fill sees the present opener
  // and not the previous one.
  gPaletteOpenerKind = openerKind;
  m018InitForm054();
  Form054& w = form<Form054>();
  // Placing comes before ShowModal, which returns only when the window is closed.
  placeBesideOpener(w, opener);
  w.ShowModal();
}

void m018OpenForm078(const Form& opener) {
  gPaletteOpenerKind = "Uni";
  m018InitForm078();
  Form078& w = form<Form078>();
  placeBesideOpener(w, opener);
  w.ShowModal();
}

void m018OpenForm096(const Form& opener) {
  m018InitForm096();
  Form096& w = form<Form096>();
  placeBesideOpener(w, opener);
  w.ShowModal();
}

void m018OpenForm097() {
  m018InitForm097();
  Form097& w = form<Form097>();
  placeAt(w, 330, 3240);
  w.ShowModal();
}

void m018OpenForm102() {
  m018InitForm102();
  Form102& w = form<Form102>();
  placeAt(w, 1980, 3240);
  w.ShowModal();
}

void installPaletteWindows() {
  // Registers the fills of all five windows in the procedure table, but an opener only for W54.
  // That opener needs W41 to stand beside and does nothing while W41 does not exist.
  installSVProcedure(SVProc::m018OpenForm054, [] {
    if (Form041* opener = FormRegistry::findType<Form041>()) m018OpenForm054(*opener, "Sca");
  });
  installSVProcedure(SVProc::m018InitForm054, [] { m018InitForm054(); });
  installSVProcedure(SVProc::m018InitForm078, [] { m018InitForm078(); });
  installSVProcedure(SVProc::m018InitForm096, [] { m018InitForm096(); });
  installSVProcedure(SVProc::m018InitForm097, [] { m018InitForm097(); });
  installSVProcedure(SVProc::m018InitForm102, [] { m018InitForm102(); });
}
