// Precompiled once and reused by every Qt target of the program: the Qt classes that the platform
// layer's headers bring into nearly every window file, and the standard headers most files use.
// Kept narrow on purpose: the umbrella headers (<QtWidgets> ...) make a header ten times the size,
// which every compile then has to map and read.
#pragma once
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
