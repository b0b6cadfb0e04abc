#pragma once
// How a separated plot shows its groups — Show Solo and Show Others, the block of the open cube's
// header — has one owner: the plots read the options here and W41 changes them only through the
// setters, which store the header at once; the caller then redraws its SV.

#include <cstdint>

#include "cube/cube_header_record.h"

const SeparationShowBlock& separationShowSettings();  // gCube.Header.SeparationShow

// 0 Yes: only the selected separated value is drawn; 1 No: every group.
int16_t showSoloOption();
// 0 Yes: the records of no separated value are drawn as the Others; 1 No. Solo hides the Others,
// so while Show Solo is Yes this reads 1, whatever is stored beside it.
int16_t showOthersOption();

void setShowSoloOption(int16_t option);
void setShowOthersOption(int16_t option);

// Where Solo and Others cannot apply, both are No for the drawing and for W41, and nothing is
// stored: in a view whose cells each show one separated value (the Separation Array), and while
// nothing is separated (a cube without dimensions, or no value chosen): no separation, no Solo.
bool separationShowForced(bool cellsShowOneValue);
// The options a drawing uses and W41 shows: the stored ones read as above, or No and No where
// they are forced.
SeparationShowBlock separationShowInForce(bool cellsShowOneValue);
