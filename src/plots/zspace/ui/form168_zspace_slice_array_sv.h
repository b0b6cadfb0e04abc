#pragma once
// W168 SV manager of the Z-Space Slice Array SV: the panel of W87 with the grid shapes offered
// for the slice array's cells.

#include <memory>

#include "plots/zspace/ui/zspace_manager_panel.h"

class ListGrid;

class Form168 : public ZSpaceManagerPanel {
public:
  Form168();
  ~Form168() override;

  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<ListGrid> List1;

  void List1_Click();

protected:
  bool sliceArraySV() const override { return true; }
  HeaderPlace headerPlace() const override;
  void relayOutPlot() override;
  std::string helpCaption() const override { return " W168  Z-Space Slice Array"; }
};

// Loads W168 if needed and fills it; does not show it.
void m036InitForm168();
