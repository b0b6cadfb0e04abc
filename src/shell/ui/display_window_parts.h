#pragma once
// The parts that the plot display windows (W18, W41, W77, W80) are built from: the message bar
// and the button row above the settings, and the colour grid below them with the frame that
// marks the chosen colour's cell.

#include <memory>

class Form;
class Panel3D;
class PictureBox;
class PushButton;
class QWidget;
class ShapeControl;

// The message bar across the top (blank), Palettes, Close and ? below it, and the Dummy button
// off the window that takes the focus from a clicked control.
void newDisplayWindowHead(QWidget* container, std::unique_ptr<Panel3D>& messageBar,
                          std::unique_ptr<PushButton>& palettes, std::unique_ptr<PushButton>& close,
                          std::unique_ptr<PushButton>& help, std::unique_ptr<PushButton>& dummy);

// A colour role's button, 1215 twips wide at (`left`, `top`), and right of it the swatch that
// shows the role's colour.
void newColourRole(QWidget* container, const char* caption, int left, int top, std::unique_ptr<PushButton>& button,
                   std::unique_ptr<Panel3D>& swatch);

// The borderless picture the colour grid is drawn on, at (60, `top`), and the frame over one
// cell of 420 x 420 twips, its line 3 pixels wide; the caller gives the frame its colour or ink.
void newColourGridPicture(QWidget* container, int top, int width, int height,
                          std::unique_ptr<PictureBox>& grid, std::unique_ptr<ShapeControl>& frame);

// Close: the window's place is kept in the current SV's `slot`; in an SV that keeps none
// (`slot` 0), the control record is written instead.
void closeDisplayWindow(Form& window, int slot);
