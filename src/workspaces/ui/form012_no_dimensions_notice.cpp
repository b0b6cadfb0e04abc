/*
 * Builds a captioned notice whose frame has no control box, so closing it is left to code.
 */
#include "workspaces/ui/form012_no_dimensions_notice.h"

#include "platform/controls/panel3d.h"
#include "shell/ui/window_parts.h"

Form012::Form012()
    : Form(12, FormStyle{.Kind = FormKind::FixedBorder,
                         .MdiChild = true,
                         .ControlBox = false,
                         .MinButton = false,
                         .MaxButton = false,
                         .ShowInTaskbar = false}) {
  setCaption(" W12  Notice");
  // Provisional position: the SV's start places it at 240, 240.
  Move(0, 0, 4680, 1584);
  Message = std::make_unique<Panel3D>(client());
  Message->Move(120, 120, 4455, 1335);
  Message->setFont(boldFont("Arial", 12));
  Message->setCaption("There is no Dimension specified for this Cube. This SV is meaningless.");
}

// Defined here because unique_ptr needs the complete Panel3D, which the header only
// forward-declares.
Form012::~Form012() = default;
