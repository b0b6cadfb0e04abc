#include "partitions/ui/diagram_windows.h"

#include "partitions/diagrams/concentric_rings.h"
#include "partitions/diagrams/curved_dividers.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/diagrams/diagram_frame.h"
#include "partitions/diagrams/parallel_bands.h"
#include "partitions/diagrams/sectors.h"
#include "partitions/ui/form206_diagram_1.h"
#include "partitions/ui/form208_diagram_2.h"
#include "partitions/ui/form209_diagram_3.h"
#include "partitions/ui/form210_diagram_4.h"
#include "workspaces/sv_procedures.h"

void installDiagramWindows() {
  registerSVProcedure("m046SaveDiagram", [] { m046SaveDiagram(); });
  registerSVProcedure("m048SaveDiagram", [] { m048SaveDiagram(); });
  registerSVProcedure("m045SaveDiagram", [] { m045SaveDiagram(); });
  registerSVProcedure("m047SaveDiagram", [] { m047SaveDiagram(); });
  registerSVProcedure("m046InitForm206", [] { m046InitForm206(); });
  registerSVProcedure("m048InitForm208", [] { m048InitForm208(); });
  registerSVProcedure("m045InitForm209", [] { m045InitForm209(); });
  registerSVProcedure("m047InitForm210", [] { m047InitForm210(); });
  registerSVProcedure("m046DrawDividers", [] { m046DrawDividers(); });
  registerSVProcedure("m048DrawBands", [] { m048DrawBands(); });
  registerSVProcedure("m045DrawRings", [] { m045DrawRings(); });
  registerSVProcedure("m047DrawSectors", [] { m047DrawSectors(); });
}
