#pragma once
// W117 Z-Space of the Z-Space Exploration SV: the Z measure, its range, and the Z-space picture
// with the current slice.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;
class PushButton;

class Form117 : public Form {
public:
  Form117();
  ~Form117() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar, BasePanel;
  std::unique_ptr<PictureBox> Pic1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();

protected:
  void Form_Load() override;
};

// Loads W117 if needed and fills it; does not show it.
void m024InitForm117();
// Only the picture, after a change of the current slice.
void m024DrawForm117Picture();
