// Precompiled for every Qt library of the program: the headers that nearly every window uses.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
