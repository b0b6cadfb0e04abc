#pragma once
// The set-up steps that the SV Manager panels of the plot SVs share: before a panel is shown it
// marks the current choice of every setting it offers, so that its handlers find it in that
// state. In a group of buttons the current one is disabled and the others enabled; in the
// header option pair the checked option is yellow on black. Every step sets its controls with
// change events suppressed, so no handler runs while a panel is being set up.

#include <cstdint>
#include <span>

class CheckBox;
class Option3D;
class PushButton;

// Checks "Header Inside Plot" for a nonzero flag, else "Header Outside Plot", and draws the
// checked one yellow on black; the Outside option is first given the system button colours.
void m017MarkHeaderOption(Option3D& insideOption, Option3D& outsideOption, int16_t headerInside);
// Based mode (0) marks Based, any other value Free.
void m017MarkBasedFree(PushButton& basedButton, PushButton& freeButton, int16_t freeMode);
// The six square buttons of a bar-width or bin-size row: look preset 4, all enabled.
void m017StyleButtonRow(std::span<PushButton* const> row);
// Disables the current button of the row, white on black. An option outside the row (only a
// damaged cube holds one) marks the last button; the option marked is returned.
int16_t m017MarkButtonInRow(std::span<PushButton* const> row, int16_t option);
// The "Display brushed records" check box shows the stored choice (0 or 1).
void m017SetBrushedCheck(CheckBox& brushedCheck, int16_t showBrushed);
