#pragma once
// W107 and W108: a status bar over a fixed picture on which the Functions SV draws a quantile
// plot (the selected measure in W107, the pending defined measure in W108).

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;

class FunctionsPlotWindow : public Form {
public:
  FunctionsPlotWindow(int number, const char* caption);
  ~FunctionsPlotWindow() override;

  std::unique_ptr<Panel3D> StatusBar, BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<PushButton> DummyButton;
};
