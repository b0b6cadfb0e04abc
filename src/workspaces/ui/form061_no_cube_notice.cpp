#include "workspaces/ui/form061_no_cube_notice.h"

#include "platform/controls/panel3d.h"
#include "shell/ui/window_parts.h"

Form061::Form061()
    : Form(61, FormStyle{.Kind = FormKind::FixedBorder,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W61  Notice");
  Move(0, 0, 4680, 1584);
  Message = std::make_unique<Panel3D>(client());
  Message->Move(120, 120, 4455, 1335);
  Message->setFont(boldFont("Arial", 12));
  Message->setCaption("There is no Cube selected. Go to Select Cube SV to select one, or go to Create Cube SV to create one.");
}

Form061::~Form061() = default;
