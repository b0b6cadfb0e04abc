#pragma once
// Date texts of the scales of date measures. A date measure's values count years from its first
// date: the measure's minimum stands for that date and one unit is 365 days.

#include <string>

// The date of a scale value: baseDate (yyyy-mm-dd) plus (value - minimum) x 365 days, rounded
// half to even, as yyyy-mm-dd. A base that does not read as a date gives an empty text.
void m008ScaleValueToDateText(float minimum, const std::string& baseDate, float value, std::string& dateText);
// An eight-character date text yyyymmdd becomes yyyy-mm-dd.
void m008DashDateText(std::string& text);
