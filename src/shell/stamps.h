#pragma once
// The date and time stamps that every writer of a new or converted file stores in its head, and
// that the error report puts into its file names.

#include <string>

// The local time of day on the 24-hour clock as six digits, hhmmss (09:30:05 gives "093005").
void m001TimeStamp(std::string& text);

// The local date as eight digits, yyyymmdd; rawDate receives the system date text mm-dd-yyyy
// from which the stamp is built (the notes of a new cube show it).
void m001DateStamp(std::string& text, std::string& rawDate);

// The same texts for a given moment (a Date serial), so that the stamps can be checked.
std::string timeStampOf(double serial);
std::string rawDateOf(double serial);
std::string dateStampOfRawDate(const std::string& rawDate);
