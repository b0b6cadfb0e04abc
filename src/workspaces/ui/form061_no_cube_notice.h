#pragma once
// W61 Notice: stands alone in place of an SV's windows when the SVs that need an open cube start with no cube. The SV's start shows it at
// (240, 240); the SV's close unloads it.

#include <memory>

#include "platform/forms/form.h"

class Panel3D;

class Form061 : public Form {
public:
  Form061();
  ~Form061() override;

  std::unique_ptr<Panel3D> Message;  // the notice's text
};
