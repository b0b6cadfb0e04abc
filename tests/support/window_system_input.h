#pragma once
// Input as the window system delivers it. A key: the shortcut map sees it first (an enabled
// button's access key clicks there), and only a key no shortcut took goes to the widget with the
// focus. The close box: a close request to the top-level window (Alt+F4 under a window manager
// is the same request).

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

inline void pressKeyAsUser(QWidget* focus, int key, Qt::KeyboardModifiers modifiers,
                           const QString& text = QString()) {
  if (qt_sendShortcutOverrideEvent(focus, 0, key, modifiers, text, false, 1)) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(focus, &press);
}

inline void pressCloseBoxOf(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
}

// Alt+F4 where the user is: at the widget with the focus, else at the window.
inline void pressAltF4(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  pressKeyAsUser(focus ? focus : window, Qt::Key_F4, Qt::AltModifier);
}
