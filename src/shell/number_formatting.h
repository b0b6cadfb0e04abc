#pragma once
// Short number texts whose digits follow the value's magnitude, and the cutting of a label to a
// width. Plot scales, header blocks, subset descriptions and range entries all show numbers
// through these two formatters, so a value reads the same in every window.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Large values shortened with "K", "M", "G" and "T" (45678 gives "45.7K"); tiny and huge values in
// the exponent form. Thresholds are compared in single precision.
void m001FormatNumber(float value, std::string& text);

// The class of m001FormatNumber's text for a value: the pattern, suffix and sign it writes with
// (NaN, the infinities and zero each a class of their own). Within a class the texts differ only
// in their digits and in how many there are, and that count never falls as the value moves away
// from zero, except for the tiny exponent form, whose exponent loses digits as the value grows.
int16_t m001NumberTextClass(float value);

// Gathers, from many values, the few whose texts are the longest m001FormatNumber writes for any
// of them: per class the values nearest to and farthest from zero. A list that shows millions of
// values fits its column to these few texts instead of formatting every value. The widest text
// is not the text of the smallest or largest value: "0.123" is wider than "999".
class WidestNumberTexts {
public:
  void add(float value);
  // The texts of the gathered values with every digit written as `digit`: given the widest
  // digit of a font, no added value's text is wider in that font than the widest of these.
  std::vector<std::string> texts(char digit) const;

private:
  struct Extremes {
    bool seen = false;
    float nearest = 0, farthest = 0;  // the values of least and greatest magnitude
    float smallest = 0, largest = 0;  // their magnitudes
  };
  std::array<Extremes, 64> m_classes{};
};

// Thousands grouped instead of suffixes (12345.6 gives "12,346"); outside 0.001 .. 999999 the
// exponent form with three decimals.
void m001FormatNumber2(float value, std::string& text);

// The text of a box bound that selects the records the bound does. A lower bound keeps the values
// from it up, an upper bound those up to it; `below` and `above` are the data values next to the
// bound on either side of that cut (for a lower bound the largest value under it and the
// smallest value from it up; for an upper bound the largest value up to it and the smallest above
// it; -/+infinity where there is none). A text read back as a Single must make the same cut, so
// that "41.1 <= x" never stands for a bound a little above 41.1 that leaves the 41.1s out. The
// usual text is kept when it makes that cut; otherwise the shortest text that does.
enum class BoundSide : int8_t { Lower, Upper };
std::string boundTextMakingTheCut(float bound, BoundSide side, float below, float above, std::string usual);

// A number text of either formatter above read back as a Single (grouping commas dropped, a "K",
// "M", "G" or "T" suffix multiplied out); none for a text of another form.
bool readFormattedNumber(std::string_view text, float& value);

// The text with every digit written as `digit`: given a font's widest digit, the widest text
// that a number of the same form can have in that font.
std::string withDigitsAs(std::string text, char digit);

// Width of a text in twips with the drawing target's current font. Stands in for the drawing
// target itself until the drawing interface exists; the caller binds its target's measurement.
using TextWidthInTwips = std::function<float(std::string_view text)>;

// Cuts the text from the right until its width is below the limit (twips), never below two
// characters; no ellipsis is added. A text of fewer than two characters is left as it is.
void m001FitTextToWidth(const TextWidthInTwips& textWidth, std::string& text, float limit);

// A name in a title that is wider than the limit (twips): cut from the right and ended with "…",
// so that it reads as cut and not as another, shorter name; a name that fits stays whole, and so
// does a name of one character. At least one character stands before the mark.
void fitNameToWidth(const TextWidthInTwips& textWidth, std::string& text, float limit);
