/*
 * Binds the shared Z-space manager panel to the X-Y plane, so that a new layout from the panel
 * also draws W114 again.
 */
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"

#include "cube/cube_state.h"
#include "platform/forms/form_registry.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "shell/error_state.h"
#include "drawing/header_places.h"

Form087::Form087() : ZSpaceManagerPanel(87, " W87  Z-Space Exploration SVm", 4230) {}

HeaderPlace Form087::headerPlace() const { return HeaderPlace::ZSpace; }

// The layout comes first because it forgets the old plot and clears the picture; in the other
// order the new drawing would be lost.
void Form087::relayOutPlot() {
  m024ResizeForm114();
  m024InitForm114();
}

void m024InitForm087() {
  gCurrentProcName = "m024InitForm087";
  form<Form087>().fillPanel();
}
