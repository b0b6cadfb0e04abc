#include "platform/core/fonts.h"

#include <QFontDatabase>

QString substituteFamily(const QString& windowsName) {
  const QString n = windowsName.trimmed().toLower();
  if (n == "arial" || n == "ms sans serif" || n == "microsoft sans serif" || n == "tahoma" ||
      n == "verdana" || n == "helvetica" || n == "segoe ui")
    return "Liberation Sans";
  if (n == "times new roman" || n == "times" || n == "ms serif")
    return "Liberation Serif";
  if (n == "courier new" || n == "courier")
    return "Liberation Mono";
  if (n.startsWith("arial narrow")) return "Liberation Sans Narrow";
  return windowsName;
}

double standInPointSize(const QString& windowsName, double size) {
  if (size <= 0) size = 8.25;
  const QString n = windowsName.trimmed().toLower();
  if (n != "ms sans serif") return size;
  // Its small sizes all drew with one bitmap face (13-pixel cells at 96 DPI), narrower than the
  // Liberation face at the same size: 10 pixels of Liberation Sans match its widths best, so
  // captions and messages that filled their controls still fit.
  if (size < 9.5) return 7.5;
  return size * (7.5 / 8.25);
}

QFont makeFont(const FontSpec& spec) {
  QFont f(substituteFamily(spec.Name));
  f.setPointSizeF(standInPointSize(spec.Name, spec.Size));
  f.setBold(spec.Bold);
  f.setItalic(spec.Italic);
  f.setUnderline(spec.Underline);
  f.setStrikeOut(spec.Strikethrough);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}
