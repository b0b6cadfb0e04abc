#pragma once
// The palette library windows W54 Data Area, W78 Univariate, W96 Sunflower, W97 Separation and
// W102 Brush Symbol Palettes: one window, its kind as data. Each shows the kind's current
// palette, its library as a scrolled list with the default palette as row 0, and lets the user
// pick a palette (applied to the cube and the plots at once), undo picks, add the current
// palette and delete library palettes. They are modal, so one is open at a time.

#include <memory>
#include <string>

#include "brushing/palette_library.h"
#include "platform/forms/form.h"
#include "shell/control_record.h"

class Label;
class Panel3D;
class PictureBox;
class PushButton;
class ShapeControl;
class VScrollBar;

// What sets one library window apart from the others. Places in twips.
struct PaletteWindowLayout {
  int Number;                          // window number
  const char* Caption;
  const char* FormName;                // in the list of open modal windows
  PaletteKind Kind;
  int WindowWidth;                     // the window keeps this width
  int Label1Top;
  int StripWidth;                      // Pic3: the current palette's strip
  int LegendHeight;                    // Pic4
  int ListTop;                         // Pic1, the visible part of the list, and the scroll bar
  int ListWidth;
  int MarkerWidth;                     // PMarker
  float PickLimit;                     // presses right of it in the list do nothing
  float ControlRecord::*HeightField;   // where Close keeps the window's height
};

class PaletteLibraryWindow : public Form {
public:
  explicit PaletteLibraryWindow(const PaletteWindowLayout& layout);
  ~PaletteLibraryWindow() override;

  const PaletteWindowLayout& Layout() const { return m_layout; }
  PaletteKind Kind() const { return m_layout.Kind; }

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> CloseButton, HelpButton, AddButton, UndoButton, DeleteButton;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<PictureBox> Pic3, Pic4, Pic1, Pic2;
  std::unique_ptr<ShapeControl> PMarker;
  std::unique_ptr<VScrollBar> VScroll;

  // The set-up: the window rebuilt from the current state (its m018InitFormNNN).
  void Fill();

  void Pic2_MouseDown(int button, int shift, float x, float y);
  void AddButton_Click();
  void UndoButton_Click();
  void DeleteButton_Click();
  void VScroll_Change();
  void CloseButton_Click();
  void HelpButton_Click();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
  void loadCurrentPalette();
  // Stores the current palette where the kind keeps it, redraws the plots and refills the
  // display window that shows the colours, when that one is showing.
  void storeAndRefresh();
  void drawStrip();
  void drawList();
  void moveMarker(int16_t row);
  void showLibraryWriteFailure(const std::string& description);

  PaletteWindowLayout m_layout;
  int m_fixedHeight = 0;  // twips of the window that are not the list area
};

class Form054 : public PaletteLibraryWindow {
public:
  Form054();
};
class Form078 : public PaletteLibraryWindow {
public:
  Form078();
};
class Form096 : public PaletteLibraryWindow {
public:
  Form096();
};
class Form097 : public PaletteLibraryWindow {
public:
  Form097();
};
class Form102 : public PaletteLibraryWindow {
public:
  Form102();
};

// The set-ups, each loading its window when needed; none shows it.
void m018InitForm054();
void m018InitForm078();
void m018InitForm096();
void m018InitForm097();
void m018InitForm102();

// The openers' Palettes buttons: set up, place and show modal. W54, W78 and W96 open beside
// their display window (kept on the screen) at the height the user left them; W54 works for
// the palette kind of its opener where the SV has none ("Sca" from W41, "Den" from W80).
void m018OpenForm054(const Form& opener, const std::string& openerKind);
void m018OpenForm078(const Form& opener);
void m018OpenForm096(const Form& opener);
void m018OpenForm097();
void m018OpenForm102();

// Registers the windows' procedures ("m018OpenForm054" opens W54 from W41). Start-up calls it.
void installPaletteWindows();
