/*
 * Reads and changes the scatter display block in the open cube's header. Setters of one value go
 * through store, which saves the header after each change, and roleField maps a colour role to its
 * field for reading and writing alike.
 */
#include "plots/cell/scatter_display_settings.h"

#include "cube/cube_saving.h"
#include "cube/cube_state.h"

namespace {

ScatterDisplayBlock& stored() { return gCube.Header.ScatterDisplay; }

// The role's field of a block, const or not.
template <class Block>
auto& roleField(Block& d, ScatterColourRole role) {
  switch (role) {
    case ScatterColourRole::Data: return d.ScatterDataColour;
    case ScatterColourRole::Border: return d.ScatterBorderColour;
    case ScatterColourRole::Back: return d.ScatterBackColour;
    case ScatterColourRole::Margin: return d.ScatterMarginColour;
    case ScatterColourRole::Fore: return d.ScatterForeColour;
    // Edge leaves the switch for the return below, which also gives every other value a valid
    // field.
    case ScatterColourRole::Edge: break;
  }
  return d.ScatterEdgeColour;
}

// The field must belong to the stored block, because the header is what gets saved.
void store(int16_t& field, int16_t value) {
  field = value;
  saveCubeHeader();
}

}  // namespace

const ScatterDisplayBlock& scatterDisplaySettings() { return gCube.Header.ScatterDisplay; }

void setScatterSymbolType(int16_t type) { store(stored().ScatterSymbolType, type); }
void setScatterSymbolSize(int16_t size) { store(stored().ScatterSymbolSize, size); }
void setShowUnits(int16_t show) { store(stored().ShowUnits, show); }
void setShowJitterMark(int16_t show) { store(stored().ShowJitterMark, show); }

int16_t scatterRoleColour(const ScatterDisplayBlock& display, ScatterColourRole role) {
  return roleField(display, role);
}

void setScatterRoleColour(ScatterColourRole role, int16_t code) { store(roleField(stored(), role), code); }

void setScatterRoleColours(const std::array<int16_t, kScatterColourRoles>& codes) {
  // The index is the role's enum value: codes[0] is Data, codes[5] Edge. Going through store would
  // save six times.
  for (int i = 0; i < kScatterColourRoles; ++i) roleField(stored(), ScatterColourRole(i)) = codes[size_t(i)];
  saveCubeHeader();
}
