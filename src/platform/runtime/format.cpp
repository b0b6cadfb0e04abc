/*
 * Turns numbers and date serials into text by a pattern. A number pattern is split into tokens,
 * sorted into whole, fraction and exponent parts, and kept in a cache for later calls. The value
 * is first written in decimal with 15 or 7 significant digits, and all further rounding is done on
 * those decimal digits. Patterns made only of placeholders then take a quick path, the others are
 * filled token by token; both must give the same digits, so a change to rounding or padding in one
 * belongs in the other too. Date patterns use none of this: they are split into fields, the
 * meaning of "m" is settled from its neighbours, and then the fields are written.
 */
#include "platform/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/dates.h"
#include "platform/runtime/number_text.h"

namespace {

// A non-negative number in decimal: 0.d1d2d3... x 10^exponent, without leading or trailing
// zeros; no digits means zero.
struct DecimalDigits {
  // Characters '0' to '9', leading digit first; the first one is not '0' unless the number is zero
  // and the string empty.
  std::string digits;
  // Says where the point lies, counted from before the first digit: 123.45 is "12345" with
  // exponent 3, and 0.05 is "5" with exponent -1.
  int exponent = 0;
};

// Trailing zeros can go without touching the exponent, because it counts from the left: "1200"
// with exponent 4 becomes "12" with exponent 4.
void stripTrailingZeros(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  // Zero has this one form, so code that loops up to the exponent writes no digits for it.
  if (number.digits.empty()) number.exponent = 0;
}

// Needs a finite magnitude that is not negative. Cutting to the significant digits here removes
// the binary tail before the pattern rounds: 1.005 is stored slightly too low, but with 15 digits
// it becomes "1005" with exponent 1, so that "0.00" gives 1.01.
DecimalDigits decimalDigits(double magnitude, int significantDigits) {
  DecimalDigits number;
  if (magnitude == 0) return number;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significantDigits - 1);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') number.digits += c;
  }
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + 1);
  // from_chars accepts a minus sign but no plus sign, so a "+" has to be stepped over.
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // Scientific form has one digit before the point and this form has none: 1234.5 is written as
  // 1.2345e+03 and becomes exponent 4.
  number.exponent = exponent + 1;
  stripTrailingZeros(number);
  return number;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundToDigits(DecimalDigits& number, int keep) {
  if (keep >= static_cast<int>(number.digits.size())) return;
  // The first digit lies more than one place beyond the last one kept, so the value rounds to
  // zero: 0.004 to one decimal has exponent -2 and keep -1. With keep 0 the first digit still
  // decides: 0.06 becomes 0.1.
  if (keep < 0) {
    number = {};
    return;
  }
  // Must be read before the resize drops the digit.
  const bool up = number.digits[static_cast<size_t>(keep)] >= '5';
  number.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') {
      number.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++number.digits[static_cast<size_t>(i)];
    } else {
      // The carry ran out at the left: 9.96 to one decimal keeps "99", which becomes "1" with the
      // exponent raised from 1 to 2, that is 10. With keep 0 there was no digit to raise, and the
      // same step applies.
      number.digits = "1";
      ++number.exponent;
    }
  }
  stripTrailingZeros(number);
}

// The digit of weight 10^(exponent - 1 - index), i.e. digits[index] with zeros around.
char digitAt(const DecimalDigits& number, int index) {
  // Negative indexes are the zeros between the point and the first digit: 0.05 has exponent -1, so
  // its first decimal asks for index -1 and its second for index 0.
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<size_t>(index)];
}

enum class TokenKind { Zero, Hash, Point, Comma, Exponent, Literal };

struct Token {
  TokenKind kind;
  std::string text;  // the literal, or "E+"/"e-" of an exponent
};

bool isPlaceholder(const Token& token) {
  return token.kind == TokenKind::Zero || token.kind == TokenKind::Hash;
}

// Point and comma are special only before the first point and the exponent; later ones are plain
// text. "#,##0.0 kg" gives Hash, Comma, Hash, Hash, Zero, Point, Zero and one literal " kg".
std::vector<Token> tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  bool seenPoint = false;
  bool seenExponent = false;
  // Neighbouring literals are merged into one token, whether they were quoted, escaped or bare.
  auto literal = [&tokens](std::string_view text) {
    if (!tokens.empty() && tokens.back().kind == TokenKind::Literal) {
      tokens.back().text += text;
    } else {
      tokens.push_back({TokenKind::Literal, std::string(text)});
    }
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '0') {
      tokens.push_back({TokenKind::Zero, {}});
    } else if (c == '#') {
      tokens.push_back({TokenKind::Hash, {}});
    } else if (c == '.' && !seenPoint && !seenExponent) {
      seenPoint = true;
      tokens.push_back({TokenKind::Point, {}});
    } else if (c == ',' && !seenPoint && !seenExponent) {
      tokens.push_back({TokenKind::Comma, {}});
    } else if ((c == 'E' || c == 'e') && !seenExponent && i + 2 < pattern.size() &&
               (pattern[i + 1] == '+' || pattern[i + 1] == '-') &&
               (pattern[i + 2] == '0' || pattern[i + 2] == '#')) {
      // An "E" counts as an exponent only with a sign and a placeholder behind it, so the letter
      // in an ordinary word stays text.
      seenExponent = true;
      tokens.push_back({TokenKind::Exponent, std::string(pattern.substr(i, 2))});
      // Steps over the sign; the placeholder after it is still to be read as a token of its own.
      ++i;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      // The escaped character is taken as text even if it is a placeholder or a quote. A backslash
      // that ends the pattern has nothing to escape and is itself text.
      literal(pattern.substr(++i, 1));
    } else if (c == '"') {
      const size_t end = pattern.find('"', i + 1);
      // A quote that is not closed runs to the end of the pattern.
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      literal(pattern.substr(i + 1, stop - i - 1));
      i = stop;
    } else {
      literal(pattern.substr(i, 1));
    }
  }
  return tokens;
}

std::string groupThousands(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits still to come are a multiple of three: "1234567" gets one
    // before index 1 and one before index 4.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// Writes the whole-number part: the placeholders take the digits from the right, one each, and
// the leftmost placeholder takes all that remain; literals stand where they are. With grouping a
// digit carries the comma that follows it.
std::string fillWholePart(const std::vector<Token>& tokens, std::string digits, bool grouping) {
  int minimumDigits = 0;
  int placeholders = 0;
  bool zeroSeen = false;
  for (const Token& token : tokens) {
    if (!isPlaceholder(token)) continue;
    ++placeholders;
    zeroSeen = zeroSeen || token.kind == TokenKind::Zero;
    // Every placeholder from the first "0" on demands a digit, a "#" included: "0##" writes 5 as
    // "005".
    if (zeroSeen) ++minimumDigits;
  }
  // Padding comes before grouping, so that the commas also fall among the added zeros: "0,000"
  // writes 5 as "0,005".
  if (static_cast<int>(digits.size()) < minimumDigits) {
    digits.insert(0, static_cast<size_t>(minimumDigits) - digits.size(), '0');
  }
  std::vector<std::string> units;
  const std::string text = grouping ? groupThousands(digits) : digits;
  for (char c : text) {
    // Grouped text begins with a digit, so there is a unit to attach the comma to. "1,234" gives
    // the units "1,", "2", "3" and "4".
    if (c == ',') units.back() += c;
    else units.emplace_back(1, c);
  }
  std::vector<std::string> pieces;  // right to left
  int placeholdersLeft = placeholders;
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    if (token->kind == TokenKind::Literal) {
      pieces.push_back(token->text);
    } else if (isPlaceholder(*token)) {
      --placeholdersLeft;
      std::string piece;
      // The first condition gives each placeholder one digit, the second lets the leftmost take
      // the rest: "00-00" writes 1234 as "12-34" and 12345 as "123-45". A placeholder that finds
      // no digits left writes nothing.
      while (!units.empty() && (piece.empty() || placeholdersLeft == 0)) {
        piece.insert(0, units.back());
        units.pop_back();
      }
      pieces.push_back(piece);
    }
  }
  std::string result;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) result += *piece;
  return result;
}

// Writes the fraction: the placeholders take the digits from the left; zeros at the "#" places
// after the last "0" are left out.
std::string fillFraction(const std::vector<Token>& tokens, std::string digits) {
  // The place of the last "0", counting "#" places before it: for the fraction "0##" it is 1, so
  // "500" shrinks to "5" and "520" to "52".
  size_t minimumDigits = 0;
  size_t index = 0;
  for (const Token& token : tokens) {
    if (!isPlaceholder(token)) continue;
    ++index;
    if (token.kind == TokenKind::Zero) minimumDigits = index;
  }
  while (digits.size() > minimumDigits && digits.back() == '0') digits.pop_back();
  std::string result;
  size_t next = 0;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Literal) {
      // A literal is written even where the digits before it were dropped: "0.0# m" gives "1.5 m"
      // for 1.5.
      result += token.text;
    } else if (isPlaceholder(token) && next < digits.size()) {
      result += digits[next++];
    }
  }
  return result;
}

// A pattern split once into what formatting needs: the program formats millions of numbers
// with a handful of patterns, and splitting the text again for each would cost more than the
// number itself.
struct CompiledPattern {
  // The whole pattern in order, read only when it has no placeholder and comes back as text.
  std::vector<Token> tokens;
  std::vector<Token> whole;
  std::vector<Token> fraction;
  std::vector<Token> exponentPart;
  // The letter as the pattern writes it, then the sign; empty means there is no exponent.
  std::string exponentMarker;
  bool hasPoint = false;
  bool grouping = false;
  // Counts the placeholders of all three parts.
  int placeholderCount = 0;
  int fractionDigits = 0;
  int wholePlaces = 1;            // mantissa digits of an exponent pattern (at least one)
  int minimumExponentDigits = 0;
  // Placeholders and at most a point only ("##0", "#,##0", "0.00", "#0.0"): the digits are the
  // text, so they are written without placing them token by token.
  bool plain = false;
  int minimumWholeDigits = 0;     // "0" places of the whole part, counted from the first "0"
  int minimumFractionDigits = 0;  // up to the last "0" place of the fraction
};

// The order of the tests sorts the tokens: after the exponent marker everything belongs to the
// exponent, else after the point to the fraction, else to the whole part. "0.00E+00" gives one
// whole, two fraction and two exponent placeholders.
CompiledPattern compilePattern(std::string_view pattern) {
  CompiledPattern c;
  c.tokens = tokenize(pattern);
  for (const Token& token : c.tokens) {
    if (isPlaceholder(token)) ++c.placeholderCount;
    if (token.kind == TokenKind::Point) {
      c.hasPoint = true;
    } else if (token.kind == TokenKind::Exponent) {
      c.exponentMarker = token.text;
    } else if (!c.exponentMarker.empty()) {
      c.exponentPart.push_back(token);
    } else if (c.hasPoint) {
      c.fraction.push_back(token);
    } else if (token.kind == TokenKind::Comma) {
      // Only the presence of a comma counts; it leaves no token, so its position has no effect.
      c.grouping = true;
    } else {
      c.whole.push_back(token);
    }
  }
  c.fractionDigits = static_cast<int>(std::count_if(c.fraction.begin(), c.fraction.end(), isPlaceholder));
  c.wholePlaces = std::max<int>(1, static_cast<int>(std::count_if(c.whole.begin(), c.whole.end(), isPlaceholder)));
  for (const Token& token : c.exponentPart)
    if (token.kind == TokenKind::Zero) ++c.minimumExponentDigits;
  // An empty part passes too, so ".00" is plain, and a comma does not prevent it. One literal is
  // enough to send the pattern the general way.
  c.plain = c.exponentMarker.empty() && c.placeholderCount > 0 &&
            std::all_of(c.whole.begin(), c.whole.end(), isPlaceholder) &&
            std::all_of(c.fraction.begin(), c.fraction.end(), isPlaceholder);
  bool zeroSeen = false;
  for (const Token& token : c.whole) {
    zeroSeen = zeroSeen || token.kind == TokenKind::Zero;
    if (zeroSeen) ++c.minimumWholeDigits;
  }
  for (size_t i = 0; i < c.fraction.size(); ++i)
    if (c.fraction[i].kind == TokenKind::Zero) c.minimumFractionDigits = static_cast<int>(i) + 1;
  return c;
}

// The compiled form of a pattern, kept for the patterns met so far (a few dozen at most; should a
// caller build patterns without end, the oldest are simply compiled again).
const CompiledPattern& compiledPattern(std::string_view pattern) {
  struct Entry {
    std::string pattern;
    CompiledPattern compiled;
  };
  // Each entry is allocated by itself, so a returned reference survives growth of the vector. It
  // ends when its entry is dropped for a new pattern, so use it at once and do not store it.
  static std::vector<std::unique_ptr<Entry>> cache;
  for (const auto& entry : cache)
    if (entry->pattern == pattern) return entry->compiled;
  // The entry at the front is the one compiled first, however often it has been used since.
  if (cache.size() >= 64) cache.erase(cache.begin());
  cache.push_back(std::make_unique<Entry>(Entry{std::string(pattern), compilePattern(pattern)}));
  return cache.back()->compiled;
}

// A plain pattern: the same digits, rounding and zeros as the general way below (decimalDigits,
// roundToDigits, fillWholePart, fillFraction), worked in a small buffer without a string per step.
std::string formatPlain(double value, const CompiledPattern& c, int significantDigits) {
  char digits[40];  // the significant digits, leading digit first; a carry may add one
  int count = 0;
  int exponent = 0;  // value = 0.digits x 10^exponent
  const double magnitude = std::fabs(value);
  if (magnitude != 0) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                       significantDigits - 1);
    const char* p = buffer;
    for (; p < written.ptr && *p != 'e'; ++p)
      if (*p != '.') digits[count++] = *p;
    int e = 0;
    if (p < written.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), written.ptr, e);
    exponent = e + 1;
    while (count > 0 && digits[count - 1] == '0') --count;
    // Rounding half away from zero on the first digit not kept.
    const int keep = exponent + c.fractionDigits;
    // The same steps as roundToDigits: 999.95 with "0.0" has exponent 3 and keep 4, the carry runs
    // through all four nines, and "1" with exponent 4 is written as 1000.0.
    if (keep < count) {
      if (keep < 0) {
        count = 0;
      } else {
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
          int i = count - 1;
          while (i >= 0 && digits[i] == '9') digits[i--] = '0';
          if (i >= 0) {
            ++digits[i];
          } else {
            digits[0] = '1';
            count = 1;
            ++exponent;
          }
        }
        while (count > 0 && digits[count - 1] == '0') --count;
      }
    }
    if (count == 0) exponent = 0;
  }
  auto digitAtIndex = [&](int index) { return index >= 0 && index < count ? digits[index] : '0'; };

  std::string result;
  result.reserve(32);
  // Tested after rounding, so that -0.04 with "0.0" gives "0.0" and no minus sign.
  if (value < 0 && count > 0) result += '-';
  // A value below one has no whole digits: 0.5 gives ".5" with "#.0", and the "0" of "0.0" adds
  // the zero by padding.
  const int wholeCount = std::max(exponent, 0);
  const int padded = std::max(wholeCount, c.minimumWholeDigits);
  for (int i = 0; i < padded; ++i) {
    // Placeholders alone: every digit in order, a comma before each group of three.
    if (c.grouping && i > 0 && (padded - i) % 3 == 0) result += ',';
    // First the padding zeros, then the number's own digits. Stripped zeros come back through
    // digitAtIndex: 1200 is held as "12" with exponent 4, and indexes 2 and 3 give '0'.
    result += i < padded - wholeCount ? '0' : digitAtIndex(i - (padded - wholeCount));
  }
  // The point stays even when no decimals follow: 5 with "0.##" gives "5.".
  if (c.hasPoint) result += '.';
  int fractionKept = c.fractionDigits;
  while (fractionKept > c.minimumFractionDigits && digitAtIndex(exponent + fractionKept - 1) == '0') --fractionKept;
  for (int i = 0; i < fractionKept; ++i) result += digitAtIndex(exponent + i);
  return result;
}

// Takes the cases in order: no pattern, no finite value, no placeholder, plain pattern, and last
// the token by token way.
std::string formatNumber(double value, std::string_view pattern, int significantDigits) {
  if (pattern.empty()) {
    // Seven digits or fewer marks a value that came from a float, so the cast back loses nothing.
    return significantDigits <= 7 ? singleToText(static_cast<float>(value))
                                  : doubleToText(value);
  }
  // Must come before any digit work: to_chars writes these values as words without an exponent,
  // and the code below would have none to parse.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  const CompiledPattern& c = compiledPattern(pattern);
  // The pattern itself is the result, without its quotes and backslashes; neither the value nor
  // its sign appears.
  if (c.placeholderCount == 0) {
    std::string result;
    for (const Token& token : c.tokens) {
      if (token.kind == TokenKind::Literal) result += token.text;
      if (token.kind == TokenKind::Point) result += '.';
      if (token.kind == TokenKind::Comma) result += ',';
    }
    return result;
  }

  if (c.plain) return formatPlain(value, c, significantDigits);
  const int fractionDigits = c.fractionDigits;
  DecimalDigits number = decimalDigits(std::fabs(value), significantDigits);
  std::string wholeDigits;
  std::string fractionText;
  std::string exponentText;

  if (c.exponentMarker.empty()) {
    // The whole digits plus the decimals make the count to keep: 12.345 with two decimals has
    // exponent 2, keeps 4 and becomes 12.35. The loops below read the exponent again, because a
    // carry may have raised it.
    roundToDigits(number, number.exponent + fractionDigits);
    for (int i = 0; i < number.exponent; ++i) wholeDigits += digitAt(number, i);
    for (int i = 0; i < fractionDigits; ++i) fractionText += digitAt(number, number.exponent + i);
  } else {
    const int wholePlaces = c.wholePlaces;
    int exponent = 0;
    // Zero skips this and keeps exponent 0 with no whole digits; the "0" places supply them, so
    // "0.00E+00" gives 0.00E+00.
    if (!number.digits.empty()) {
      // Rounding comes before the exponent is worked out, because a carry changes it: 9.996 with
      // "0.00E+00" becomes 1.00E+01.
      roundToDigits(number, wholePlaces + fractionDigits);
      // All whole places are filled, so more places mean a smaller exponent: 12345 is 1.23E+04
      // with "0.00E+00" and 12.3E+03 with "00.0E+00".
      exponent = number.exponent - wholePlaces;
      for (int i = 0; i < wholePlaces; ++i) wholeDigits += digitAt(number, i);
    }
    for (int i = 0; i < fractionDigits; ++i) {
      fractionText += number.digits.empty() ? '0' : digitAt(number, wholePlaces + i);
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < c.minimumExponentDigits) {
      digits.insert(0, static_cast<size_t>(c.minimumExponentDigits) - digits.size(), '0');
    }
    exponentText = c.exponentMarker.substr(0, 1);
    // A negative exponent shows its sign under either marker; a plus sign is written only for
    // "E+".
    if (exponent < 0) exponentText += '-';
    else if (c.exponentMarker[1] == '+') exponentText += '+';
    exponentText += digits;
    // The placeholders here have only set the minimum width, so literals of the exponent part
    // follow after all its digits.
    for (const Token& token : c.exponentPart) {
      if (token.kind == TokenKind::Literal) exponentText += token.text;
    }
  }

  std::string result;
  // The sign goes before everything, a leading literal included: -5 with "$0" gives "-$5". A value
  // rounded to zero has no digits left and gets no sign.
  if (value < 0 && !number.digits.empty()) result += '-';
  result += fillWholePart(c.whole, wholeDigits, c.grouping);
  if (c.hasPoint) result += '.';
  result += fillFraction(c.fraction, fractionText);
  result += exponentText;
  return result;
}

// Pads to at least two digits; a longer number is not cut.
std::string twoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

}  // namespace

std::string vbFormat(double value, std::string_view pattern) {
  // With 15 digits the noise of double arithmetic disappears: 0.1 + 0.2 is formatted as 0.3.
  return formatNumber(value, pattern, 15);
}

std::string vbFormat(float value, std::string_view pattern) {
  // A widened float carries digits it never had: 0.1f is 0.100000001490116 as a double, and ten
  // decimals would show 0.1000000015. Seven digits cut that tail, and also select the float text
  // for an empty pattern.
  return formatNumber(static_cast<double>(value), pattern, 7);
}

// Works in three passes, because what "m" means depends on fields to its right that must be split
// off first.
std::string vbFormatDate(double serial, std::string_view pattern) {
  enum class Field { None, Year4, Year2, DayOfYear, Month, Month2, Day, Day2, Hour, Hour2,
                     Minute, Minute2, Second, Second2 };
  struct Part {
    Field field = Field::None;
    std::string literal;
  };
  std::vector<Part> parts;
  for (size_t i = 0; i < pattern.size();) {
    // Setting this bit lowers ASCII letters. It may change other characters, so a literal is
    // copied from the pattern and not from here.
    const char c = static_cast<char>(pattern[i] | 0x20);  // fields ignore case
    size_t run = 1;
    while (i + run < pattern.size() && static_cast<char>(pattern[i + run] | 0x20) == c) ++run;
    Part part;
    // How many characters this part uses up; the rest of a longer run is read as a new part.
    size_t used = std::min<size_t>(run, 2);
    switch (c) {
      case 'y':
        if (run >= 4) {
          part.field = Field::Year4;
          used = 4;
        } else {
          part.field = run >= 2 ? Field::Year2 : Field::DayOfYear;
        }
        break;
      case 'm': part.field = run >= 2 ? Field::Month2 : Field::Month; break;
      case 'd': part.field = run >= 2 ? Field::Day2 : Field::Day; break;
      case 'h': part.field = run >= 2 ? Field::Hour2 : Field::Hour; break;
      // "n" means minutes wherever it stands, with no look at its neighbours.
      case 'n': part.field = run >= 2 ? Field::Minute2 : Field::Minute; break;
      case 's': part.field = run >= 2 ? Field::Second2 : Field::Second; break;
      default:
        used = 1;
        part.literal = std::string(1, pattern[i]);
        break;
    }
    parts.push_back(part);
    i += used;
  }
  // "m" means minutes right after an hour or right before seconds, literals between ignored.
  auto neighbourField = [&parts](size_t at, int direction) {
    // The index is signed so that a walk to the left can pass below 0 and end the loop.
    for (auto j = static_cast<std::ptrdiff_t>(at) + direction;
         j >= 0 && j < static_cast<std::ptrdiff_t>(parts.size()); j += direction) {
      if (parts[static_cast<size_t>(j)].field != Field::None) {
        return parts[static_cast<size_t>(j)].field;
      }
    }
    return Field::None;
  };
  // In "dd/mm/yyyy hh:mm" the first "mm" stands between day and year and stays the month, while
  // the second follows an hour and becomes minutes. In "mm:ss" the seconds behind it decide.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].field != Field::Month && parts[i].field != Field::Month2) continue;
    const Field before = neighbourField(i, -1);
    const Field after = neighbourField(i, 1);
    if (before == Field::Hour || before == Field::Hour2 || after == Field::Second ||
        after == Field::Second2) {
      parts[i].field = parts[i].field == Field::Month ? Field::Minute : Field::Minute2;
    }
  }

  // Date fields come from this value, while the time fields below are taken from the serial
  // itself.
  const CivilDate date = dateOfSerial(serial);
  std::string result;
  for (const Part& part : parts) {
    switch (part.field) {
      case Field::None: result += part.literal; break;
      case Field::Year4: {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d", date.year);
        result += buffer;
        break;
      }
      case Field::Year2: result += twoDigits(date.year % 100); break;
      case Field::DayOfYear: {
        const double first = serialOfDate(date.year, 1, 1);
        const double day = serialOfDate(date.year, date.month, date.day);
        // Days since 1 January, plus one because that day counts as 1: 1 February is 31 days later
        // and gives 32.
        result += std::to_string(static_cast<int>(day - first) + 1);
        break;
      }
      case Field::Month: result += std::to_string(date.month); break;
      case Field::Month2: result += twoDigits(date.month); break;
      case Field::Day: result += std::to_string(date.day); break;
      case Field::Day2: result += twoDigits(date.day); break;
      case Field::Hour: result += std::to_string(Hour(serial)); break;
      case Field::Hour2: result += twoDigits(Hour(serial)); break;
      case Field::Minute: result += std::to_string(Minute(serial)); break;
      case Field::Minute2: result += twoDigits(Minute(serial)); break;
      case Field::Second: result += std::to_string(Second(serial)); break;
      case Field::Second2: result += twoDigits(Second(serial)); break;
    }
  }
  return result;
}
