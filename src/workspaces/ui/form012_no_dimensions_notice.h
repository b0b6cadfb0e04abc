#pragma once
// W12 Notice: stands alone in place of an SV's windows when the dimension SVs start on a cube without dimensions. The SV's start shows it at
// (240, 240); the SV's close unloads it.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;

class Form012 : public Form {
public:
  Form012();
  ~Form012() override;

  std::unique_ptr<Panel3D> Message;  // the notice's text
};
