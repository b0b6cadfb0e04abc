#pragma once
// W58 Cube Information: the open cube's file name in the caption, its numbers of records,
// measures and dimensions, and its notes.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class Panel3D;

class Form058 : public Form {
public:
  Form058();
  ~Form058() override;

  std::unique_ptr<Panel3D> StatusBar1;  // records
  std::unique_ptr<Panel3D> StatusBar2;  // measures
  std::unique_ptr<Panel3D> StatusBar3;  // dimensions
  std::unique_ptr<Panel3D> Notes;

protected:
  void Form_Load() override;
  void Form_Resize() override;

private:
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

// Fills W58 (loading it) from the open cube, or shows the no-cube state.
void m007InitForm058();
