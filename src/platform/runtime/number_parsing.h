#pragma once
// Reading numbers from text, in one fixed form whatever the user's locale: "." is the decimal
// separator and "," groups thousands.

#include <optional>
#include <string_view>

// Val: the number at the start of a text. Blanks, tabs and line breaks are skipped wherever they
// stand ("1 2 3" gives 123), reading stops at the first character that cannot continue a number,
// and a text without a number gives 0. Accepts a sign, decimals, an exponent written with E or D
// ("1.5D3"), and "&H" hexadecimal or "&O" octal whole numbers; a hexadecimal or octal value up to
// &HFFFF is read as a 16-bit Integer (so "&HFFFF" gives -1), a larger one as a 32-bit Long.
// A number beyond the range of a Double raises error 6 "Overflow".
double vbVal(std::string_view text);

// The whole text as a number, as the original's conversion of a text to a number (CDbl) accepted
// it: surrounding blanks and tabs, one sign in front or behind ("5-" is -5) or parentheses for a
// negative value ("(5)"), digits with "," between digits of the whole part ("1,234"), an optional
// fraction and an exponent with E or D, or "&H"/"&O" whole numbers. No value for an empty text,
// any other character, or a magnitude beyond the range of a Double.
std::optional<double> parseNumber(std::string_view text);

// IsNumeric: the text converts to a number by parseNumber.
bool isNumeric(std::string_view text);

// CDbl and CSng of a text: error 13 "Type mismatch" when it is no number, error 6 "Overflow" when
// it does not fit a Single.
double CDbl(std::string_view text);
float CSng(std::string_view text);
