// The window tests' precompiled header: the program's Qt classes and GoogleTest.
#pragma once
#include "qt_pch.h"
#include <gtest/gtest.h>
