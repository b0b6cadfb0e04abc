#pragma once
// W173 Z-Space of the Z-Space Slice Array SV: the Z measure, its range, and the Z-space picture
// with the current slice. Nothing in it reacts to the user.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;
class PictureBox;

class Form173 : public Form {
public:
  Form173();
  ~Form173() override;

  std::unique_ptr<Panel3D> MessageBar, StatusBar, BasePanel;
  std::unique_ptr<PictureBox> Pic1;

protected:
  void Form_Load() override;
};

// Loads W173 if needed and fills it; does not show it.
void m036InitForm173();
// Only the picture, after a change of the current slice.
void m036DrawForm173Picture();
