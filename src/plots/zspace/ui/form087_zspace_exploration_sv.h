#pragma once
// W87 SV manager of the Z-Space Exploration SV.

#include "plots/zspace/ui/zspace_manager_panel.h"

class Form087 : public ZSpaceManagerPanel {
public:
  Form087();

protected:
  bool sliceArraySV() const override { return false; }
  HeaderPlace headerPlace() const override;
  void relayOutPlot() override;
  std::string helpCaption() const override { return " W87  Z-Space Exploration"; }
};

// Loads W87 if needed and fills it; does not show it.
void m024InitForm087();
