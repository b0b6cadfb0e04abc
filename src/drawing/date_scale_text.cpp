/*
 * Turns a scale value or an undashed date text into dashed text.
 */
#include "drawing/date_scale_text.h"

#include <optional>

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"

void m008ScaleValueToDateText(const std::string& firstDate, float value, std::string& dateText) {
  dateText.clear();
  std::string digits;
  // Dashes go first, so 2020-03-01 and 20200301 give the same base year.
  for (const char c : firstDate)
    if (c != '-') digits += c;
  const std::optional<double> first = serialOfStandardDateText(digits);
  if (!first) return;
  const std::optional<CivilDate> d = dateOfDateMeasureValue(value, Year(*first));
  if (!d) return;
  dateText = vbFormat(d->year, "0000") + "-" + vbFormat(d->month, "00") + "-" + vbFormat(d->day, "00");
}

void m008DashDateText(std::string& text) {
  // A shorter text stays as it is; characters past the eighth are dropped.
  if (text.size() < 8) return;
  text = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
}
