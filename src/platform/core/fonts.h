#pragma once
// Fonts by their Windows names. The program asks for "Arial", "Times New Roman", "Courier New" and
// "MS Sans Serif"; the Liberation fonts have the same metrics as the first three, so a label
// measures the same on screen and in a metafile as on the original platform.

#include <QFont>
#include <QString>

struct FontSpec {
  QString Name = "MS Sans Serif";  // the Windows face name the program uses
  double Size = 8.25;              // points, may be fractional (8.4)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
};

// The installed family that stands in for a Windows face name.
QString substituteFamily(const QString& windowsName);

// The point size the stand-in face is drawn at for a Windows face name and size: the size itself,
// except for faces whose stand-in runs wider than the original at the same size.
double standInPointSize(const QString& windowsName, double size);

// A QFont for the font, sized in points at the screen's logical DPI.
QFont makeFont(const FontSpec& spec);
