#pragma once
// W177 Z-Measure, W178 X-Measure and W179 Y-Measure of the Z-Space Exploration SV: the cube's
// measures with the one in use selected; a click makes another the measure of that role.

#include <memory>

#include "platform/forms/form.h"
#include "shell/ui/window_parts.h"

class ListGrid;
class PushButton;

class ZSpaceMeasureWindow : public Form {
public:
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void fill();

protected:
  // role 0 Z, 1 X, 2 Y
  ZSpaceMeasureWindow(int windowNumber, int role, const char* localCaption, const char* basedCaption);
  ~ZSpaceMeasureWindow() override;
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_role;
  const char* m_localCaption;
  const char* m_basedCaption;
  SizeMargins m_margins;
};

class Form177 : public ZSpaceMeasureWindow {
public:
  Form177();
};
class Form178 : public ZSpaceMeasureWindow {
public:
  Form178();
};
class Form179 : public ZSpaceMeasureWindow {
public:
  Form179();
};

// Load the window if needed and fill it; do not show it.
void m024InitForm177();
void m024InitForm178();
void m024InitForm179();
