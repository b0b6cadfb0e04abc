#pragma once
// The rules of the petal parameters as the Sunflower Petals window takes them from its boxes:
// the lower limit and the maximum petals are refused outside their ranges, the observations per
// petal are corrected (a typed count is cut to 150,000, raised to its minimum) and then pushed up
// so that each degree counts at least twice the records of the one before.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Lower limit (1..5) or maximum petals (6..12) from a box's text; nullopt when refused, with the
// message for the message bar in `message`. The value is rounded halves to even.
std::optional<int16_t> sunflowerRangedBox(const std::string& text, int16_t low, int16_t high, std::string& message);
// An observations-per-petal box: non-numeric text gives the minimum.
int32_t sunflowerObsBox(const std::string& text, int32_t minimum);
// Raises levels 3, 4 and 5 to at least twice the one before (no 150,000 cap here).
void sunflowerChainObs(std::array<int32_t, 4>& obs);
