#pragma once
// What the Z-space windows show alike: W117 and W173 are the same picture of the Z space under
// the Z measure and its range; W118, W175 and W176 name the Z measure in a bar; W112 and W114
// plot the entire Z space or the current slice.

#include <memory>
#include <string>

class Form;
class OptionButton;
class Panel3D;
class PictureBox;
class QWidget;

// " Z = " and the Z measure's name.
std::string zMeasureCaption();
// The start and end of the Z range, formatted as numbers are shown.
void zRangeTexts(std::string& start, std::string& end);

// The message and status bars along the top, and the base panel with the Z-space picture below
// them: white, bold italic Times New Roman.
void newZSpaceParts(QWidget* container, std::unique_ptr<Panel3D>& messageBar, std::unique_ptr<Panel3D>& statusBar,
                    std::unique_ptr<Panel3D>& basePanel, std::unique_ptr<PictureBox>& picture);
// The window's height for a picture whose panel ends 4725 twips down its inside.
void fitZSpaceWindowHeight(Form& window);

// "Entire Z Space" at (`left`, `entireTop`), then "Current Slice" at (`left`, `currentTop`), in
// bold Arial 8.4.
void newZScopeOptions(QWidget* container, int left, int entireTop, int currentTop,
                      std::unique_ptr<OptionButton>& entire, std::unique_ptr<OptionButton>& current);
