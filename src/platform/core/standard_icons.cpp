#include "platform/core/standard_icons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <map>

namespace {

class StandardIconStyle : public QProxyStyle {
public:
  explicit StandardIconStyle(const QString& key) : QProxyStyle(key) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    // An icon asked for with an option may depend on it (its state, its size); those are made
    // each time, as before.
    if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
    auto found = m_icons.find(icon);
    if (found == m_icons.end())
      found = m_icons.emplace(icon, QProxyStyle::standardIcon(icon, nullptr, widget)).first;
    return found->second;
  }

private:
  mutable std::map<StandardPixmap, QIcon> m_icons;
};

}  // namespace

void keepStandardIcons() {
  if (dynamic_cast<StandardIconStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new StandardIconStyle(QApplication::style()->name()));
}
