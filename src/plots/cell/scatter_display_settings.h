#pragma once
// The scatter display block of the open cube's header has one owner: the plots and windows read
// it here and change it only through the setters, which store the header at once, as W41 always
// did; the caller then redraws its SV. A cube opened, built, converted or a slide applied needs
// no copying: the block is read where it is stored.

#include <array>
#include <cstdint>

#include "cube/cube_header_record.h"

const ScatterDisplayBlock& scatterDisplaySettings();  // gCube.Header.ScatterDisplay

void setScatterSymbolType(int16_t type);  // 0 solid circle, 1 open circle
void setScatterSymbolSize(int16_t size);  // 0 small, 1 medium, 2 large, 3 pixel
void setShowUnits(int16_t show);          // not 0: axis titles carry the measure's unit
void setShowJitterMark(int16_t show);     // not 0: titles of jittered measures carry "((J))"

// The six colour roles, in the order of W41's role buttons and of the data-area palette.
enum class ScatterColourRole { Data, Border, Back, Margin, Fore, Edge };
constexpr int kScatterColourRoles = 6;

int16_t scatterRoleColour(const ScatterDisplayBlock& display, ScatterColourRole role);
void setScatterRoleColour(ScatterColourRole role, int16_t code);
// All six at once (a palette applied), in role order, with one store of the header.
void setScatterRoleColours(const std::array<int16_t, kScatterColourRoles>& codes);
