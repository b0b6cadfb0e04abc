#include "shell/stamps.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

std::string timeStampOf(double serial) { return vbFormatDate(serial, "hhmmss"); }

std::string rawDateOf(double serial) { return vbFormatDate(serial, "mm-dd-yyyy"); }

// The stamp is taken from fixed positions of the mm-dd-yyyy text: year, then month, then day.
std::string dateStampOfRawDate(const std::string& rawDate) {
  return Mid(rawDate, 7, 4) + Mid(rawDate, 1, 2) + Mid(rawDate, 4, 2);
}

void m001TimeStamp(std::string& text) { text = timeStampOf(vbNow()); }

void m001DateStamp(std::string& text, std::string& rawDate) {
  rawDate = rawDateOf(vbNow());
  text = dateStampOfRawDate(rawDate);
}
