#pragma once
// Fonts by their Windows names. The program asks for "Arial", "Times New Roman", "Courier New" and
// "MS Sans Serif"; one table maps each onto a Liberation face, which has the metrics of the first
// three, so that a label measures the same on screen and in a metafile as on the original
// platform. The faces are pinned to one folder of font files (pinFonts), so that the same text
// draws the same pixels whatever other fonts the machine has.

#include <QFont>
#include <QString>
#include <string>

struct FontSpec {
  QString Name = "MS Sans Serif";  // the Windows face name the program uses
  double Size = 8.25;              // points, may be fractional (8.4)
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
};

// The installed family that stands in for a Windows face name; a name the table does not know is
// asked for as it is.
QString substituteFamily(const QString& windowsName);

// The point size the stand-in face is drawn at for a Windows face name and size: the size itself,
// except for faces whose stand-in runs wider than the original at the same size.
double standInPointSize(const QString& windowsName, double size);

// A QFont for the font, sized in points at the screen's logical DPI.
QFont makeFont(const FontSpec& spec);

// Before the application object exists: makes the font configuration take the stand-in families
// only from the files of the Liberation package (other packages, such as a newer Liberation
// release, install fonts under the same family names with other glyphs) and makes them the
// generic sans-serif, serif and monospace faces. The rest of the machine's fonts stay available
// for characters the Liberation faces lack. The configuration is written into `cacheFolder`
// (empty: the user's cache folder). Returns false, changing nothing, when the Liberation files
// are not installed.
bool pinFonts(const std::string& cacheFolder = {});

// The configuration text that pinFonts writes: the machine's own configuration `baseConfig` (an
// empty text: none) included, the families of `fontFolder` preferred and taken from there only.
std::string pinnedFontConfig(const std::string& fontFolder, const std::string& baseConfig);
