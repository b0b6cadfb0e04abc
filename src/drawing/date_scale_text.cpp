#include "drawing/date_scale_text.h"

#include <cmath>

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

void m008ScaleValueToDateText(float minimum, const std::string& baseDate, float value, std::string& dateText) {
  const std::optional<double> base = parseDate(baseDate);
  const float years = toSingle(double(value) - double(minimum));
  const double days = roundHalfEven(double(toSingle(double(years) * 365.0)));
  const double serial = base ? *base + days : 0;
  // A day beyond the calendar (a broken first date, a huge value) has no text.
  if (!base || !std::isfinite(serial) || serial < serialOfDate(100, 1, 1) || serial > serialOfDate(9999, 12, 31)) {
    dateText.clear();
    return;
  }
  const CivilDate d = dateOfSerial(std::floor(serial));
  dateText = vbFormat(d.year, "0000") + "-" + vbFormat(d.month, "00") + "-" + vbFormat(d.day, "00");
}

void m008DashDateText(std::string& text) {
  if (text.size() < 8) return;
  text = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
}
