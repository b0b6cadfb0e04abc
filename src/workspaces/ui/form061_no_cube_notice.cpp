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
  // The client is sized for the panel with its 120 twips on every side: a window of the outer
  // size alone loses the frame's share at the bottom, where the message's last line then sits on
  // the edge.
  setDesignedSize(120 + 4455 + 120, 120 + 1335 + 120);
  Message = std::make_unique<Panel3D>(client());
  Message->Move(120, 120, 4455, 1335);
  Message->setFont(boldFont("Arial", 12));
  Message->setCaption("There is no Cube selected. Go to Select Cube SV to select one, or go to Create Cube SV to create one.");
}

Form061::~Form061() = default;
