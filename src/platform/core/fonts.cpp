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

QFont makeFont(const FontSpec& spec) {
  QFont f(substituteFamily(spec.Name));
  f.setPointSizeF(spec.Size > 0 ? spec.Size : 8.25);
  f.setBold(spec.Bold);
  f.setItalic(spec.Italic);
  f.setUnderline(spec.Underline);
  f.setStrikeOut(spec.Strikethrough);
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}
