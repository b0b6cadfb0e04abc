#pragma once
// W166 Defined Range: the base and fixed measure and the ranges that the magnification box
// covers, following every drag; without a box, the ranges the plot runs over now.

#include "shell/ui/defined_range_window.h"

class Form166 : public DefinedRangeWindow {
public:
  Form166();
  ~Form166() override;
};

constexpr const char* kForm166Caption = " W166  Defined Range";

// Fills W166 (loading it, not showing it).
void m019InitForm166();
