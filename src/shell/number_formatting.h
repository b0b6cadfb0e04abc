#pragma once
// Short number texts whose digits follow the value's magnitude, and the cutting of a label to a
// width. Plot scales, header blocks, subset descriptions and range entries all show numbers
// through these two formatters, so a value reads the same in every window.

#include <functional>
#include <string>
#include <string_view>

// Large values shortened with "K", "M", "G" and "T" (45678 gives "45.7K"); tiny and huge values in
// the exponent form. Thresholds are compared in single precision.
void m001FormatNumber(float value, std::string& text);

// Thousands grouped instead of suffixes (12345.6 gives "12,346"); outside 0.001 .. 999999 the
// exponent form with three decimals.
void m001FormatNumber2(float value, std::string& text);

// Width of a text in twips with the drawing target's current font. Stands in for the drawing
// target itself until the drawing interface exists; the caller binds its target's measurement.
using TextWidthInTwips = std::function<float(std::string_view text)>;

// Cuts the text from the right until its width is below the limit (twips), never below two
// characters; no ellipsis is added. A text of fewer than two characters is left as it is.
void m001FitTextToWidth(const TextWidthInTwips& textWidth, std::string& text, float limit);
