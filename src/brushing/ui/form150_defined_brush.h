#pragma once
// W150 Defined Brush: the measures of the Brushing SV's plot and, while the box is shown, its
// bounds in their units.

#include <functional>

#include "shell/ui/defined_range_window.h"

class Form150 : public DefinedRangeWindow {
public:
  Form150();
  ~Form150() override;
};

constexpr const char* kForm150Caption = " W150  Defined Brush";

void m018InitForm150();
// What opens W150 again as `shown` stands, once the windows were made again after a store: the
// measures named from the cube, and the bounds it showed where the box it showed them for is
// hidden now (a Create or an Update hides it and leaves the bounds), as a plain store leaves it.
std::function<void()> keepForm150Open(Form& shown);
