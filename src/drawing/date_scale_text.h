#pragma once
// Date texts of the scales of date measures. A date measure's values count years from 1 January
// of its first date's year by the stored rule of the run-time's dates (a month 1/12, a day 1/365).

#include <string>

// The date a scale value stands for, as yyyy-mm-dd: the inverse of the stored rule, so the value of
// a record's date reads back as that date. `firstDate` is the measure's first date (yyyymmdd, or
// with dashes); its year is the base year. A first date that does not read as a date, or a value
// with no date, gives an empty text.
void m008ScaleValueToDateText(const std::string& firstDate, float value, std::string& dateText);
// An eight-character date text yyyymmdd becomes yyyy-mm-dd.
void m008DashDateText(std::string& text);
