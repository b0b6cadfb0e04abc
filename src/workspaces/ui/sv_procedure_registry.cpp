#include "workspaces/ui/sv_procedure_registry.h"

#include "cube/temp_cube.h"
#include "import/text_sample.h"
#include "workspaces/sv_procedures.h"

namespace {
// The steps of the SV starts whose procedures exist before their SV's windows do.
void registerWorkspaceSVProcedures() {
  registerSVProcedure("m002SelectFirstVariable", [] { gSelectedVariable = 1; });
  registerSVProcedure("m007ProcessTempCube", &m007ProcessTempCube);
}
}  // namespace

void registerSVProcedures() {
  registerWorkspaceSVProcedures();
  // Each subsystem's own registration goes below.
}
