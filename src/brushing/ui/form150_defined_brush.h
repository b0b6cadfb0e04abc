#pragma once
// W150 Defined Brush: the measures of the Brushing SV's plot and, while the box is shown, its
// bounds in their units.

#include "shell/ui/defined_range_window.h"

class Form150 : public DefinedRangeWindow {
public:
  Form150();
  ~Form150() override;
};

constexpr const char* kForm150Caption = " W150  Defined Brush";

void m018InitForm150();
