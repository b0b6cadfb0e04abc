/*
 * Recognises texts that mean a number or a date but are written in a way the import does not read,
 * and puts into words what reading a file met. A text goes from unreadNotationOf through
 * notationsOf, which strips signs, currencies and units from its ends, to numberCoreNotations,
 * which judges the digits left; what was set aside is kept as bits that unreadNotationWords turns
 * into a sentence. The counting functions gather values by column, and the adding ones join a
 * later stretch of lines to an earlier one, so stretches must be joined in file order.
 * valueNoteLines and valueNoteSummary then walk the same ValueNotes, one for full sentences and
 * one for the short parts of a message bar.
 */
#include "import/value_notes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

#include "import/file_reading.h"
#include "import/text_sample.h"
#include "import/variable_types.h"
#include "platform/runtime/ansi.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "shell/std_date.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// Changes the letters a to z only; every other byte stays, so the bytes of a UTF-8 letter are not
// broken.
std::string upperAscii(std::string_view t) {
  std::string u(t);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

std::string_view trimmed(std::string_view t) { return trimBlanks(t); }

// Both signs are three bytes long in UTF-8, which notationsOf counts on when it removes one from
// the front of a text.
constexpr std::string_view kEnDash = "\xE2\x80\x93";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";
// The minus sign as a line of a UTF-8 file reads: Windows-1252 has no byte for it, so its code.
constexpr std::string_view kMinusSignCode = "<U+2212>";

// A character a cube has no byte for, as the lines read it ("<U+20B9>"): its code point, 0 for
// none, and the code's length.
char32_t codedCharacterAt(std::string_view t, size_t i, size_t& length) {
  length = 0;
  // `i` may be the text's size, where substr gives an empty view, but not more: substr throws past
  // the end.
  if (t.substr(i, 3) != "<U+") return 0;
  char32_t c = 0;
  size_t k = i + 3;
  // Reads at most six hexadecimal digits; `| 0x20` makes a capital A to F small, so that one
  // subtraction serves both. "<U+20B9>" gives 0x20B9 and, with its closing mark, a length of 8.
  for (; k < t.size() && k < i + 9 && std::isxdigit(static_cast<unsigned char>(t[k])); ++k)
    c = c * 16 + char32_t(std::isdigit(static_cast<unsigned char>(t[k])) ? t[k] - '0' : (t[k] | 0x20) - 'a' + 10);
  // A code has four digits at least and ends in ">". Otherwise `length` stays 0, which is how a
  // caller tells that nothing was matched.
  if (k - i - 3 < 4 || k >= t.size() || t[k] != '>') return 0;
  length = k + 1 - i;
  return c;
}

// The length of a currency sign at `i` ("$", the cent, pound, currency and yen signs, and the
// signs of the Unicode block of currency signs: euro, rupee, won, ruble ...), 0 for none.
size_t currencySignAt(std::string_view t, size_t i) {
  if (i >= t.size()) return 0;
  // Gives 0 past the end, so a sign cut off at the end of the text matches nothing and needs no
  // length check of its own.
  const auto byte = [&](size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
  if (t[i] == '$') return 1;
  // The signs Windows-1252 lacks (the rupee, the won ...) read as their codes.
  if (size_t n = 0; codedCharacterAt(t, i, n) >= 0x20A0 && codedCharacterAt(t, i, n) <= 0x20C0) return n;
  // U+00A2 to U+00A5, each two bytes: C2 and then A2 to A5.
  if (byte(i) == 0xC2 && byte(i + 1) >= 0xA2 && byte(i + 1) <= 0xA5) return 2;
  // U+20A0 to U+20C0 run from E2 82 A0 to E2 83 80 in UTF-8, so the third byte has a lower bound
  // after 82 and an upper one after 83. The euro sign, E2 82 AC, falls in the first half.
  if (byte(i) == 0xE2 && ((byte(i + 1) == 0x82 && byte(i + 2) >= 0xA0) || (byte(i + 1) == 0x83 && byte(i + 2) <= 0x80)))
    return 3;
  return 0;
}
size_t currencySignEnding(std::string_view t) {
  // Tries each length a sign can have: one to three bytes as a character, eight or nine as a code
  // of four or five digits. The sign found must be just as long as the tail tried, so that it ends
  // where the text ends. For a text ending in the euro sign, tails of one and two bytes match
  // nothing and the tail of three does.
  for (const size_t n : {size_t(1), size_t(2), size_t(3), size_t(8), size_t(9)})
    if (t.size() >= n && currencySignAt(t, t.size() - n) == n) return n;
  return 0;
}

// A blank between groups of digits: a space, a no-break space, a narrow no-break space or a thin
// space, as French and other European writers group them; and an apostrophe, as the Swiss do.
size_t blankAt(std::string_view t, size_t i) {
  // The result is the blank's length in bytes, so a caller can step over it: 1 for a space, 2 for
  // a no-break space, 3 for the narrow and thin ones, more for a code.
  if (i < t.size() && t[i] == ' ') return 1;
  if (t.substr(i).starts_with("\xC2\xA0")) return 2;
  if (t.substr(i).starts_with("\xE2\x80\xAF") || t.substr(i).starts_with("\xE2\x80\x89")) return 3;
  // The narrow no-break and thin spaces as a UTF-8 file's lines read them.
  if (size_t n = 0; codedCharacterAt(t, i, n) == 0x202F || codedCharacterAt(t, i, n) == 0x2009) return n;
  return 0;
}
// The length of a comparison mark at the start of `t`: "<", ">", "<=", ">=", "~", and the signs
// less-than-or-equal, greater-than-or-equal and almost-equal (as UTF-8, or as the codes a line
// keeps for them); 0 for none.
size_t comparisonMarkAt(std::string_view t) {
  // Codes are looked at first because they begin with "<" themselves: "<U+2264>5" would otherwise
  // read as "less than" before "U+2264>5". A code of another character, such as a currency sign,
  // gives 0 here and is left for the other tests.
  if (size_t n = 0; const char32_t code = codedCharacterAt(t, 0, n))
    return code == 0x2264 || code == 0x2265 || code == 0x2248 ? n : 0;
  // The marks of two characters come before those of one, or "<=5" would leave "=5" behind, which
  // is no number.
  if (t.starts_with("<=") || t.starts_with(">=")) return 2;
  if (t.starts_with("\xE2\x89\xA4") || t.starts_with("\xE2\x89\xA5") || t.starts_with("\xE2\x89\x88")) return 3;
  return !t.empty() && (t.front() == '<' || t.front() == '>' || t.front() == '~') ? 1 : 0;
}

// The micro, degree, superscript two and three signs of a unit (µg, °C, m²), two bytes in UTF-8.
bool unitSign(std::string_view two) {
  return two == "\xC2\xB5" || two == "\xC2\xB0" || two == "\xC2\xB2" || two == "\xC2\xB3";
}

// A unit's symbol as it is typed right after the digits, without a blank ("5mg", "12.5kg",
// "3mmol/L", "37°C", "20m2"): each part between "/" a base unit with or without a decimal prefix,
// or a unit of its own; a word that is none ("12abc") is no unit there.
bool isUnitSymbol(std::string_view word) {
  static constexpr std::string_view kBases[] = {"g", "l", "L", "m", "s", "mol", "Hz", "W", "V", "Pa", "J", "t"};
  static constexpr std::string_view kWhole[] = {"h", "min", "\xC2\xB0" "C", "\xC2\xB0" "F", "\xC2\xB0", "ppm", "ppb",
                                                "IU", "U", "lb", "lbs", "oz", "in", "ft", "mi", "mph", "kcal", "cal",
                                                "bar", "mmHg", "kWh", "yr", "yrs", "wk", "d"};
  // Goes once more when `from` equals the word's size, so that an empty word or one ending in "/"
  // yields an empty part, which is no unit and makes the answer false. `from` is then moved past
  // the size and the loop ends.
  for (size_t from = 0; from <= word.size();) {
    const size_t slash = std::min(word.find('/', from), word.size());
    std::string_view part = word.substr(from, slash - from);
    from = slash + 1;
    // A square or a cube says nothing about the unit itself: "m2" is looked up as "m". The sign
    // takes two bytes, the digit one, and a digit standing alone is kept.
    if (part.ends_with("\xC2\xB2") || part.ends_with("\xC2\xB3")) part.remove_suffix(2);
    else if (part.size() > 1 && (part.back() == '2' || part.back() == '3')) part.remove_suffix(1);
    const auto in = [&](std::string_view p, const auto& list) { return std::find(std::begin(list), std::end(list), p) != std::end(list); };
    // Whole symbols are tried before prefixes, so that "min" is found as it stands. "mmol/L"
    // passes in two turns: "mmol" is no symbol of either list, but "m" before "mol" is a prefix
    // before a base, and "L" is a base.
    if (in(part, kWhole) || in(part, kBases)) continue;
    // A decimal prefix: kilo, mega, milli, micro (as UTF-8 or "u"), nano, centi, deci.
    const size_t prefix = part.starts_with("\xC2\xB5") ? 2 : part.size() > 1 && std::string_view("kMmunpcd").find(part[0]) != std::string_view::npos ? 1 : 0;
    // Only a base unit takes a prefix. One part that fails makes the whole word no unit, whatever
    // the others are.
    if (prefix == 0 || !in(part.substr(prefix), kBases)) return false;
  }
  return true;
}

// A word after a number that writes no unit: a month ("2019 Jan"), a time's half of the day.
bool wordIsNoUnit(std::string_view word) {
  // The whole word must match, in capitals or small letters: "Mar" and "PM" are no units, while a
  // longer word that only begins so is not held back here.
  std::string lower(word);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  static constexpr std::string_view kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug",
                                                 "sep", "sept", "oct", "nov", "dec", "january", "february",
                                                 "march", "april", "june", "july", "august", "september",
                                                 "october", "november", "december", "am", "pm"};
  return std::find(std::begin(kMonths), std::end(kMonths), lower) != std::end(kMonths);
}

// The length of a unit that ends `t` after its number ("5 mg", "12.5kg", "3 mmol/L", "37 °C",
// "20 m2"): letters and the signs above, "/" between them, a last 2 or 3 after a small letter; at
// most twelve bytes. After a blank any such word but a month's name ("5 tablets"); right after
// the digits a unit's symbol alone. 0 for none.
size_t unitEnding(std::string_view t) {
  size_t start = t.size();
  // The loop below stops at a digit, so the 2 or 3 of "m2" is taken first. The small letter before
  // it keeps the last digit of a plain number such as "12" out.
  if (start >= 2 && (t[start - 1] == '2' || t[start - 1] == '3') && t[start - 2] >= 'a' && t[start - 2] <= 'z') --start;
  bool letter = false;
  // Walks back from the end over letters and unit signs. For "5 mg" it takes "g" and "m" and stops
  // at the blank, with `start` on the "m". A word longer than the limit leaves a letter in front
  // of `start`, and the last test then refuses it.
  while (start > 0 && t.size() - start < 12) {
    const char c = t[start - 1];
    if (start >= 2 && unitSign(t.substr(start - 2, 2))) {
      start -= 2;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      --start;
    } else if (c == '/' && letter) {
      // A slash counts only when a letter stands somewhere to its right, as in "mmol/L"; "5/"
      // therefore ends in no unit.
      --start;
      continue;
    } else {
      break;
    }
    letter = true;
  }
  while (start < t.size() && t[start] == '/') ++start;
  // Without a letter there is no unit, and with `start` at 0 the text has nothing before the unit
  // that could be its number.
  if (!letter || start == 0 || start >= t.size()) return 0;
  const char before = t[start - 1];
  // 0xA0 is the last byte of a no-break space in UTF-8, so "37", a no-break space and a unit count
  // as parted by a blank too.
  const bool afterBlank = before == ' ' || static_cast<unsigned char>(before) == 0xA0;
  // After a blank nearly any word passes, as in "5 tablets", but "2019 Jan" does not. Right after
  // a digit the word must be a known symbol: "12.5kg" passes and "12abc" does not, which keeps
  // codes and ids from reading as numbers with units.
  if (afterBlank ? wordIsNoUnit(t.substr(start)) : !isDigitChar(before) || !isUnitSymbol(t.substr(start))) return 0;
  return t.size() - start;
}

// Matches the typewriter apostrophe, one byte, and the curly one, U+2019, three bytes. It is apart
// from blankAt so that each way of grouping gets its own notation and wording.
size_t apostropheAt(std::string_view t, size_t i) {
  if (i < t.size() && t[i] == '\'') return 1;
  if (t.substr(i).starts_with("\xE2\x80\x99")) return 3;
  return 0;
}
std::string_view trimmedOfBlanks(std::string_view t) {
  // Taking away one kind of blank can bare another, so the ends are looked at again until nothing
  // more comes off. Each further turn has made the text shorter, so the loop ends.
  for (;;) {
    t = trimmed(t);
    if (const size_t n = blankAt(t, 0); n > 1) {
      t.remove_prefix(n);
      continue;
    }
    if (t.ends_with("\xC2\xA0")) t.remove_suffix(2);
    else if (t.ends_with("\xE2\x80\xAF") || t.ends_with("\xE2\x80\x89")) t.remove_suffix(3);
    else return t;
  }
}

// Groups of digits apart by `grouping`, the last of three, the first of one to three and those
// between of two or three, and not all of three (12,34,567): then `decimal` and a fraction, or
// nothing, after them.
bool unevenGroups(std::string_view t, char grouping, char decimal) {
  // Starts with one empty group that the first digits fill; each grouping mark opens the next.
  // "12,34,567" gives groups of 2, 2 and 3.
  std::vector<size_t> groups{0};
  size_t i = 0;
  for (; i < t.size() && t[i] != decimal; ++i) {
    if (isDigitChar(t[i])) ++groups.back();
    else if (t[i] == grouping) groups.push_back(0);
    else return false;
  }
  // At least two groups, a first one of one to three digits and a last one of three: "1,23" is not
  // taken for a grouped number.
  if (groups.size() < 2 || groups.front() < 1 || groups.front() > 3 || groups.back() != 3) return false;
  bool allThree = true;
  for (size_t k = 1; k + 1 < groups.size(); ++k) {
    if (groups[k] != 2 && groups[k] != 3) return false;
    allThree = allThree && groups[k] == 3;
  }
  // Groups all of three are the common notation and not this one. "12,345" has no group between
  // its first and last, so `allThree` is still true and it is refused here as well.
  if (allThree) return false;
  if (i == t.size()) return true;
  // Past the decimal mark only digits may follow: a second mark there makes it no number.
  for (++i; i < t.size(); ++i)
    if (!isDigitChar(t[i])) return false;
  return true;
}

// The digits of a number with whatever separates them set aside: blanks or apostrophes between
// groups of three, "," and "." in any of the ways numbers are written, an exponent after "E" or
// "D". The notations found that the import does not read; nothing when it is no number so.
std::optional<uint16_t> numberCoreNotations(std::string_view t) {
  // An empty result means no number at all, while 0 means a number with nothing unusual in it;
  // callers must keep the two apart. In "1 234,50" the blank closes a group of 1, the comma closes
  // one of 3, `bare` becomes "1234,50", and the notation reported is the blanks between groups.
  uint16_t notations = 0;
  std::string bare;  // the digits with "," and "." kept, the exponent after "E"
  size_t i = 0;
  std::vector<size_t> groups;  // the digits between blanks or apostrophes
  size_t group = 0;
  bool groupClosed = false;  // a mark after the last blank ends its group ("1 234,50")
  bool any = false;
  while (i < t.size()) {
    const char c = t[i];
    if (isDigitChar(c)) {
      bare.push_back(c);
      if (!groupClosed) ++group;
      any = true;
      ++i;
      continue;
    }
    size_t n = 0;
    if (c == ',' || c == '.') {
      // A mark with no digit after it stops the scan. "12," is then left with an unread end, and
      // the check that the whole text was used refuses it.
      if (i + 1 >= t.size() || !isDigitChar(t[i + 1])) break;
      bare.push_back(c);
      // After a blank or apostrophe has parted groups, a mark ends the counting, so that the
      // digits of the fraction do not make the last group too long. Before any such blank the
      // digits go on counting as one group.
      groupClosed = !groups.empty();
      ++i;
      continue;
    }
    if ((n = blankAt(t, i)) != 0 || (n = apostropheAt(t, i)) != 0) {
      // A blank or apostrophe must have digits on both sides and may not stand in the fraction:
      // "1,5 000" has its comma before any blank and fails later, while "1 234,50 000" fails here.
      if (group == 0 || groupClosed || i + n >= t.size() || !isDigitChar(t[i + n])) return std::nullopt;
      notations |= blankAt(t, i) != 0 ? kBlankGroupsNotation : kApostropheGroupsNotation;
      groups.push_back(group);
      group = 0;
      i += n;
      continue;
    }
    break;
  }
  if (!any) return std::nullopt;
  if (!groups.empty()) {
    // Set aside only between groups of three: "12 34" is two numbers, not one.
    groups.push_back(group);
    // The first group may be shorter than three digits but not longer, and each later one must
    // have three: "1 234 567" passes, "1234 567" does not.
    if (groups.front() > 3) return std::nullopt;
    for (size_t k = 1; k < groups.size(); ++k)
      if (groups[k] != 3) return std::nullopt;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    // "D" is noted and written as "E" in `bare`, so that the tests below see one form: "1.5D+03"
    // becomes "1.5E+03". An exponent without digits makes the text no number.
    if (t[i] == 'd' || t[i] == 'D') notations |= kFortranExponentNotation;
    bare.push_back('E');
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) bare.push_back(t[i++]);
    size_t digits = 0;
    while (i < t.size() && isDigitChar(t[i])) bare.push_back(t[i++]), ++digits;
    if (digits == 0) return std::nullopt;
  }
  // The digits, marks and exponent must take up the whole text; any other character left over
  // makes it no number.
  if (i != t.size()) return std::nullopt;
  // A decimal comma is the reason only where nothing else is; "1,234" is one, as the column's
  // reading counts it (a comma the import reads only as a decimal mark).
  const uint16_t decimalComma = notations != 0 ? notations : uint16_t(kDecimalCommaNotation);
  // The order decides what is said. A number the import reads as it stands comes first, a decimal
  // comma second, grouped numbers next, and uneven groups last, since the other tests are
  // stricter. Each test is made on `bare`, without the blanks and apostrophes.
  if (isImportNumber(bare)) return notations;
  if (isImportNumber(bare, ',')) return decimalComma;
  if (isNumberWithMarks(bare, {'.', ','})) return notations;
  if (isNumberWithMarks(bare, {',', '.'})) return decimalComma;
  if (unevenGroups(bare, ',', '.') || unevenGroups(bare, '.', ',')) return uint16_t(notations | kUnevenGroupsNotation);
  return std::nullopt;
}

bool readsAsDate(std::string_view t) {
  // Starts at 0 and is set to 1 by the check when the text is a standard date. Failing that, a
  // date in any of the three orders counts, whichever order the column itself uses: the question
  // is only whether the text means a date.
  int16_t standard = 0;
  m002CheckForStdDate(t, standard);
  return standard == 1 || isImportDate(t, DateOrder::MonthFirst) || isImportDate(t, DateOrder::DayFirst) ||
         isImportDate(t, DateOrder::YearFirst);
}

// A date and time with "+01:00", "-0500" or "+01" after the time: the date and time without it read.
bool dateWithUtcOffset(std::string_view t) {
  // Looks for the last sign, since the date may hold "-" as well. In "2019-01-25 10:00+01:00" it
  // is the "+", with the offset "01:00" after it and the date and time before it.
  const size_t sign = t.find_last_of("+-");
  if (sign == std::string_view::npos || sign == 0) return false;
  const std::string_view offset = t.substr(sign + 1);
  const std::string_view before = t.substr(0, sign);
  // Without a time before the sign there is no offset: in "2019-01-25" the last "-" belongs to the
  // date, and what stands before it holds no ":".
  if (before.find(':') == std::string_view::npos) return false;
  size_t digits = 0;
  for (char c : offset) {
    if (isDigitChar(c))
      ++digits;
    else if (c != ':')
      return false;
  }
  // Hours alone or hours and minutes, colons not counted: "+01" has two digits, "+01:00" and
  // "-0500" four.
  if (digits != 2 && digits != 4) return false;
  return readsAsDate(trimmed(before));
}

// The notations of a text that is no number or date the import reads, if it means one: what
// stands before and after its digits (signs, parentheses, currency signs and codes, a percent
// sign) is set aside, then what stands between them (numberCoreNotations).
std::optional<UnreadNumberText> notationsOf(std::string_view t, bool commasAllowed) {
  UnreadNumberText unread;
  t = trimmed(t);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
    const std::string_view inner = trimmed(t.substr(1, t.size() - 2));
    // Kept in a variable because the answer is used twice: as one of the ways the quoted text can
    // be read, and as the mark that lets the message speak of dates.
    const bool date = readsAsDate(inner);
    // A spreadsheet quotes the numbers that hold its delimiter: grouped ones ("1,234").
    if (isImportNumber(inner) || date || isInfinityText(inner) || isNumberWithMarks(inner, {'.', ','}) ||
        (commasAllowed && (isImportNumber(inner, ',') || isNumberWithMarks(inner, {',', '.'}) ||
                           isNumberWithMarks(inner, {',', kBlankGrouping})))) {
      // Returns with this one bit alone, since the quotes are all that keeps such a text from
      // being read. unreadNotationWords relies on that and looks at this bit first.
      unread.notations = kQuotedNotation;
      unread.date = date;
      return unread;
    }
    // The text inside is not read even without its quotes, so the quotes are not the reason: the
    // search goes on inside, and "5 mg" in quotes is reported for its unit.
    t = inner;
  }
  // Tested before the signs and units are taken off, since those steps are for numbers; a match
  // ends the search with the date mark set.
  if (dateWithUtcOffset(t)) {
    unread.notations = kUtcOffsetNotation;
    unread.date = true;
    return unread;
  }
  uint16_t notations = 0;
  bool sign = false;
  // Takes one thing off the front in each turn, as they may stand in several orders. "($1,234.50)"
  // loses its parentheses and then its "$", and "1,234.50" is left with both bits set. Eight turns
  // bound the work on a long run of signs.
  for (int k = 0; k < 8 && !t.empty(); ++k) {
    t = trimmedOfBlanks(t);
    // Blanks alone in parentheses or after a sign ("( )"): nothing is left to look at.
    if (t.empty()) break;
    // A comparison mark is taken once and only before a sign: "<-5" is a number below a limit,
    // "-<5" is none. The mark itself is kept for the message.
    if (const size_t n = notations & kComparisonNotation || sign ? 0 : comparisonMarkAt(t); n != 0) {
      notations |= kComparisonNotation;
      unread.comparison.assign(t.substr(0, n));
      t.remove_prefix(n);
    } else if (t.size() >= 3 && t.front() == '(' && t.back() == ')') {
      notations |= kParenthesesNotation;
      t = t.substr(1, t.size() - 2);
    } else if (!sign && (t.front() == '+' || t.front() == '-')) {
      // `sign` is shared with the loop for the end of the text, so a number has one sign in all:
      // "--5" and "-5-" are refused. A plain "+" or "-" sets no bit, since it is not unusual.
      sign = true;
      t.remove_prefix(1);
    } else if (!sign && (t.starts_with(kEnDash) || t.starts_with(kMinusSign) || t.starts_with(kMinusSignCode))) {
      sign = true;
      // A dash used as a minus is noted. It is taken off by its own length: three bytes as a
      // character, more when the line holds it as a code.
      notations |= kDashAsMinusNotation;
      t.remove_prefix(t.starts_with(kMinusSignCode) ? kMinusSignCode.size() : 3);
    } else if (const size_t n = currencySignAt(t, 0); n != 0) {
      notations |= kCurrencySignNotation;
      t.remove_prefix(n);
    } else if (t.size() > 3 && isCurrencyCode(t.substr(0, 3)) && !isDigitChar(t[3]) && (t[3] < 'A' || t[3] > 'Z')) {
      // Reached only when neither a digit nor a capital follows the code: "EUR 5" is an amount,
      // while "CAD123" may be an id and is left as text.
      notations |= kCurrencyCodeNotation;
      unread.currencyCode.assign(t.substr(0, 3));
      t.remove_prefix(3);
    } else {
      break;
    }
  }
  // The same from the end. Each test asks that something be left before what it takes, so "%" or
  // "-" alone is no number. Currency codes come before units, because after a blank "EUR" would
  // pass as a unit.
  for (int k = 0; k < 8 && !t.empty(); ++k) {
    t = trimmedOfBlanks(t);
    if (t.size() >= 2 && t.back() == '%') {
      notations |= kPercentNotation;
      t.remove_suffix(1);
    } else if (const size_t n = currencySignEnding(t); n != 0 && t.size() > n) {
      notations |= kCurrencySignNotation;
      t.remove_suffix(n);
    } else if (t.size() > 3 && isCurrencyCode(t.substr(t.size() - 3)) &&
               (t[t.size() - 4] < 'A' || t[t.size() - 4] > 'Z')) {
      notations |= kCurrencyCodeNotation;
      // A code already found before the number is the one the message names; one at the end fills
      // the place only if it is empty.
      if (unread.currencyCode.empty()) unread.currencyCode.assign(t.substr(t.size() - 3));
      t.remove_suffix(3);
    } else if (!sign && t.size() >= 2 && t.back() == '-') {
      sign = true;
      notations |= kMinusAfterNotation;
      t.remove_suffix(1);
    } else if (const size_t n = notations & kUnitNotation ? 0 : unitEnding(t); n != 0) {
      // One unit at most is taken, so "5 mg daily" loses "daily" and is then refused for the "mg"
      // still behind the 5. The unit is kept as written for the message.
      notations |= kUnitNotation;
      unread.unit.assign(t.substr(t.size() - n));
      t.remove_suffix(n);
    } else {
      break;
    }
  }
  if (t.empty()) return std::nullopt;
  // What is left after both ends are stripped must be a number in some notation. For "<5 mg" it is
  // "5", which adds no bit of its own, and the result holds the comparison and the unit.
  const std::optional<uint16_t> core = numberCoreNotations(t);
  if (!core) return std::nullopt;
  notations |= *core;
  // A decimal comma is said only where nothing else was set aside.
  if (notations != kDecimalCommaNotation) notations &= uint16_t(~kDecimalCommaNotation);
  // A number read as it stands (a sign, digits, the marks the import reads) is no notation.
  if (notations == 0) return std::nullopt;
  unread.notations = notations;
  return unread;
}

}  // namespace

bool readsAsImportDate(std::string_view text) { return readsAsDate(text); }

bool isInfinityText(std::string_view text) {
  std::string_view t = trimBlanks(text);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  // Only "inf" (3) and "infinity" (8), after one sign at most, can match, so any other length is
  // turned away before a copy is made. Capitals and small letters are alike: "-Inf" is infinite.
  if (t.size() != 3 && t.size() != 8) return false;
  const std::string u = upperAscii(t);
  return u == "INF" || u == "INFINITY";
}

std::optional<UnreadNumberText> unreadNotationOf(std::string_view text, bool commasAllowed) {
  // The text is kept as the file writes it but for the blanks around it, with its quotes, signs
  // and unit, so that a message can show it. The line is not known here and stays for the caller
  // to set.
  const std::string_view t = trimBlanks(text);
  std::optional<UnreadNumberText> unread = notationsOf(t, commasAllowed);
  if (unread) unread->text.assign(t);
  return unread;
}

bool isCurrencyCode(std::string_view text) {
  static constexpr std::string_view kCodes[] = {"EUR", "USD", "GBP", "CHF", "JPY", "CNY", "INR", "CAD", "AUD",
                                                "NZD", "SEK", "NOK", "DKK", "PLN", "CZK", "HUF", "RUB", "BRL",
                                                "MXN", "ZAR", "KRW", "TRY", "HKD", "SGD", "ILS", "RON", "BGN"};
  // Capitals only: "eur" is not a code. The length test spares the search for other texts.
  return text.size() == 3 && std::find(std::begin(kCodes), std::end(kCodes), text) != std::end(kCodes);
}

std::optional<UnreadNumberText> unreadNumbersOfCounts(const NotationCounts& counts, bool commasAllowed) {
  // More than half of the counted texts must be numbers or dates, read or not. With 10 counted, 5
  // such texts give 10 <= 10 and no report; 6 give 12 and one. A column of words with a few odd
  // numbers is text by right and is not reported.
  if (counts.unread == 0 || counts.firstLine == 0 || (counts.read + counts.unread) * 2 <= counts.counted)
    return std::nullopt;
  // The notation is worked out again from the text kept, since the counts hold only the text and
  // its line. It can come out empty, and then there is nothing to report.
  std::optional<UnreadNumberText> first = unreadNotationOf(counts.firstText, commasAllowed);
  if (!first) return std::nullopt;
  first->line = counts.firstLine;
  // Said only where the comma is the sole reason: other texts of the column write a point, so the
  // two marks contradict each other.
  first->besidePoints = first->notations == kDecimalCommaNotation && counts.points;
  // Decimal commas alone, in a file that reads them: the column is text by the user's choice,
  // unless a later text is in another notation, which is why.
  if (first->notations == kDecimalCommaNotation && commasAllowed && !counts.points) {
    // No other notation was met, so nothing explains the column beyond the user's own choice and
    // nothing is said. Otherwise the report moves to that later text, and its line goes with it.
    if (counts.otherLine == 0) return std::nullopt;
    first = unreadNotationOf(counts.otherText, commasAllowed);
    if (!first) return std::nullopt;
    first->line = counts.otherLine;
  }
  return first;
}

std::optional<UnreadNumberText> unreadNumbersOf(int16_t variable) {
  // A variable outside 1 to gVariableCount has no column, and one that is not of the character
  // type is not read as text; both give nothing, so callers may ask for any number.
  if (variable < 1 || variable > gVariableCount || gVariableTypes(variable) != kCharacterType) return std::nullopt;
  return currentFileReading().column(variable).unreadNumbers;
}

std::string unreadNumbersMessage(const UnreadNumberText& unread) {
  return unread.date ? " Read as text, not as dates" : " Read as text, not as numbers";
}

// Quotes, a UTC offset and a decimal comma each get a sentence of their own, for notationsOf gives
// each of them alone. Any other set is joined from the table: parentheses and a currency sign
// become "is a number in parentheses, as accounts write a negative one and with a currency sign,
// which is not read".
std::string unreadNotationWords(const UnreadNumberText& unread) {
  std::string what;
  if (unread.notations & kQuotedNotation) {
    what = "is a number or date in double quotes";
  } else if (unread.notations & kUtcOffsetNotation) {
    what = "is a date and time with a UTC offset after the time, which is not read";
  } else if (unread.notations == kDecimalCommaNotation) {
    what = unread.besidePoints
               ? "writes \",\" as the decimal mark where other texts of the column write \".\", which is not read"
               : "writes \",\" as the decimal mark, which is read only in a file split by \";\", tab or \",\" "
                 "whose column writes every number so";
  } else {
    // Each thing set aside to find the number, in the order they stand around and in it.
    const std::pair<uint16_t, std::string> kWords[] = {
        {kComparisonNotation, "after the comparison mark \"" + unread.comparison + "\""},
        {kParenthesesNotation, "in parentheses, as accounts write a negative one"},
        {kDashAsMinusNotation, "after a dash in place of the minus sign"},
        {kCurrencySignNotation, "with a currency sign"},
        {kCurrencyCodeNotation, "with the currency code \"" + unread.currencyCode + "\""},
        {kBlankGroupsNotation, "with blanks between groups of its digits"},
        {kApostropheGroupsNotation, "with \"'\" between groups of its digits"},
        {kUnevenGroupsNotation, "with groups of its digits that are not all of three"},
        {kFortranExponentNotation, "with \"D\" before its exponent, as Fortran writes it"},
        {kPercentNotation, "with a percent sign"},
        {kMinusAfterNotation, "with its minus sign after it"},
        {kUnitNotation, "with the unit \"" + unread.unit + "\""},
    };
    std::vector<std::string> said;
    // The order of the table, not that of the bits, is the order of the words. A bit left out of
    // the table would be dropped from the sentence without notice.
    for (const auto& [bit, words] : kWords)
      if (unread.notations & bit) said.push_back(words);
    what = "is a number";
    // The first takes a blank, the last " and ", those between a comma: three words read "a, b and
    // c", a single one just follows "is a number".
    for (size_t k = 0; k < said.size(); ++k) what += (k == 0 ? " " : k + 1 == said.size() ? " and " : ", ") + said[k];
    what += ", which is not read";
  }
  return what;
}

std::string unreadNumbersReason(const UnreadNumberText& unread) {
  const std::string what = unreadNotationWords(unread);
  // A text in quotes is shown as the file writes it, its quotes being those of the message.
  const bool quoted = unread.text.size() >= 2 && unread.text.front() == '"' && unread.text.back() == '"';
  std::string reason = (quoted ? unread.text : "\"" + unread.text + "\"") + " (line " + vbFormat(unread.line, "#,###,##0") + ") " + what +
                       ": most texts of the column are numbers or dates, and it is read as text";
  // The advice must be one that works: Remove Quotes is offered for a quoted text only where
  // `removeQuotesReads` says it helps, and else the reason it would not is given. The last case is
  // a text in another notation, with quoted numbers beside it that the option would read.
  if ((unread.notations & kQuotedNotation) && unread.removeQuotesReads)
    reason += "; tick Remove Quotes (--remove-quotes) to read them";
  else if (unread.notations & kQuotedNotation)
    reason += "; its numbers in quotes write their marks in more than one way, so that Remove Quotes would not "
              "read them all";
  else if (unread.quotedBeside)
    reason += "; tick Remove Quotes (--remove-quotes) to read its other numbers, which are in double quotes";
  return reason;
}

std::string unreadNumbersNoteLine(int16_t variable, const UnreadNumberText& unread) {
  // A number outside the variables gives an empty name and not a read past the names. A name that
  // already has its quotes from the file is not given a second pair.
  const std::string name = variable >= 1 && variable <= gVariableCount ? gVariableNames(variable) : std::string();
  const std::string quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"' ? name : "\"" + name + "\"";
  return quoted + " (column " + vbFormat(variable, "##,##0") + "): " + unreadNumbersReason(unread);
}

void fieldsWithTabsAsBlanks(std::string_view line, char delimiter, std::vector<int16_t>& fields) {
  // The result holds field numbers from 0, rising, each once however many tabs the field has;
  // comparing with the last one entered is enough, as the fields come in order. With "," as
  // delimiter, a tab in the first field and one inside the quotes of the second give 0 and 1.
  fields.clear();
  int16_t field = 0;
  bool quoted = false;
  bool opening = true;  // blanks alone so far: a quote here opens a quoted field
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Two quotes inside a quoted field stand for one and do not close it, so the second is
      // stepped over. Delimiters inside quotes do not count, as the `continue` below passes by
      // that test.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') ++i;
      else if (c == '"') quoted = false;
      else if (c == '\t' && (fields.empty() || fields.back() != field)) fields.push_back(field);
      continue;
    }
    // Tested before the tab, so that in a file split by tabs an unquoted tab starts a new field
    // and only tabs inside quotes are noted.
    if (c == delimiter) {
      // A line may hold more delimiters than a field number counts: past the last one, no field
      // is a column, and the count is not to wrap round onto the first.
      if (field == INT16_MAX) return;
      ++field, opening = true;
    } else if (c == '"' && opening) {
      // A quote opens a field only at its start. In a field such as 5" pipe the quote is part of
      // the text, and the next delimiter still ends it.
      quoted = true, opening = false;
    } else if (c == '\t') {
      // Outside quotes a tab is a delimiter or a blank, which may still come before a quote.
      if (fields.empty() || fields.back() != field) fields.push_back(field);
    } else if (c != ' ') {
      opening = false;
    }
  }
}

std::string codedTextsNoteLine(const ValueCount& texts, const std::string& quotedName) {
  // Only there because the conversion reports through it whether it put in a code; the line shows
  // the converted text either way.
  bool coded = false;
  return vbFormat(texts.count, "#,###,###,##0") + (texts.count == 1 ? " value of " : " values of ") + quotedName +
         (texts.count == 1 ? " holds" : " hold") + " characters a cube has no byte for (first: line " +
         vbFormat(texts.firstLine, "#,###,###,##0") + ", column " + vbFormat(texts.column, "##,##0") + ", \"" + texts.first +
         "\"): each such character is kept as its code (\"" + utf8WithCodesAnsiLacks(texts.first, coded) +
         "\"), so that texts that differ stay apart";
}

MessagePart codedTextsPart(int32_t count, const std::string& quotedName) {
  // The three pieces are what stands before the name, the name, and what follows.
  // showFittedWarning may cut the name to fit a narrow bar, so the count stays out of it.
  return {" " + vbFormat(count, "#,###,###,##0") + (count == 1 ? " text of " : " texts of "), quotedName,
          " with characters kept as codes"};
}

std::string zeroBytesNoteLine(int32_t count, const std::string& quotedName, int16_t column, int32_t firstLine) {
  // Gives the place but not the text, which is the one thing that could not be shown as the file
  // has it.
  return vbFormat(count, "#,###,###,##0") + (count == 1 ? " value of " : " values of ") + quotedName +
         (count == 1 ? " holds" : " hold") + " a zero byte (first: line " + vbFormat(firstLine, "#,###,###,##0") +
         ", column " + vbFormat(column, "##,##0") + "): read as \"?\"";
}

void countValue(std::vector<ValueCount>& counts, int16_t column, int32_t line, std::string_view text) {
  // One entry for each column. The entry made at the first value keeps that line and text for the
  // message; later values only add to the count.
  auto it = std::find_if(counts.begin(), counts.end(), [&](const ValueCount& v) { return v.column == column; });
  // Starts with a count and a last line of 0, so the first value passes the test below and is
  // counted there, lines being numbered from 1.
  if (it == counts.end()) it = counts.insert(counts.end(), {column, 0, line, 0, std::string(trimBlanks(text))});
  // A field read both as a dimension and as a measure is one value: count it once.
  if (it->lastLine == line) return;
  // Only the latest line is remembered, so the values of a column must come line by line:
  // returning to an earlier line would count it again.
  it->lastLine = line;
  ++it->count;
}

void addValueCounts(std::vector<ValueCount>& counts, const std::vector<ValueCount>& later) {
  for (const ValueCount& v : later) {
    auto it = std::find_if(counts.begin(), counts.end(), [&](const ValueCount& u) { return u.column == v.column; });
    if (it == counts.end()) {
      counts.push_back(v);
    } else {
      it->count += v.count;
      it->lastLine = v.lastLine;
    }
  }
}

namespace {
// `one` and `many` bring their own leading blank; the number is written with its thousands parted.
// Zero takes the plural.
std::string countText(int32_t n, const std::string& one, const std::string& many) {
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? one : many);
}
std::string lineText(int32_t n) { return vbFormat(n, "#,###,###,##0"); }
}  // namespace

void TrimmedTexts::note(std::string_view label, std::string_view written, int32_t line) {
  // Looks the label up by its view first, so that a string is made only for a label not met
  // before; a file repeats the same few labels many times.
  auto it = labels.find(label);
  if (it == labels.end()) it = labels.emplace(std::string(label), TrimmedLabel{}).first;
  TrimmedLabel& l = it->second;
  // `label` is `written` without its outer blanks, so equal lengths mean that none were removed.
  // Such a writing is remembered by a flag alone and not counted.
  if (written.size() == label.size()) {
    l.plain = true;
    return;
  }
  ++l.count;
  if (l.firstLine == 0) {
    l.firstLine = line;
    l.first.assign(written);
  } else if (l.other.empty() && written != l.first) {
    l.other.assign(written);
  }
}

void TrimmedTexts::add(const TrimmedTexts& later) {
  for (const auto& [label, from] : later.labels) {
    // Makes an empty entry where the earlier lines did not have the label, so the steps below
    // serve new and known labels alike.
    TrimmedLabel& to = labels[label];
    to.plain = to.plain || from.plain;
    to.count += from.count;
    // The later lines wrote this label without blanks only: the flag and the count are joined
    // already, and there is no text to take over.
    if (from.firstLine == 0) continue;
    // The earlier lines had no writing with blanks, so the later ones supply the first line and
    // its texts. Otherwise the earlier first line stands, and only a missing second writing is
    // filled from the later ones, if it differs from the first.
    if (to.firstLine == 0) {
      const std::string other = to.other;
      to.firstLine = from.firstLine, to.first = from.first, to.other = from.other;
      if (to.other.empty() && !other.empty() && other != to.first) to.other = other;
    } else if (to.other.empty()) {
      if (from.first != to.first) to.other = from.first;
      else if (from.other != to.first) to.other = from.other;
    }
  }
}

std::optional<TextsMadeOne> textsMadeOneOf(const TrimmedTexts& texts, int16_t column) {
  TextsMadeOne made;
  made.column = column;
  for (const auto& [label, l] : texts.labels) {
    // Blanks cut from a text matter only if that joined it to another: the label must also be
    // written plainly or in a second way. A label always written with the same blanks lost nothing
    // and is passed over.
    if (l.count == 0 || (!l.plain && l.other.empty())) continue;
    made.count += l.count;
    // The lowest line of all labels gives the example, so the message does not depend on the order
    // in which the labels are stored. The text set against it is the plain one where there is one.
    if (made.firstLine == 0 || l.firstLine < made.firstLine) {
      made.firstLine = l.firstLine;
      made.first = l.first;
      made.other = l.plain ? label : l.other;
      made.label = label;
    }
  }
  if (made.count == 0) return std::nullopt;
  return made;
}

std::string textsMadeOneNoteLine(const TextsMadeOne& made, const std::string& quotedName) {
  // The count is of the values that had blanks to remove; those written plainly with the same
  // label are not in it.
  const int32_t n = made.count;
  return vbFormat(n, "#,###,###,##0") + (n == 1 ? " value of " : " values of ") + quotedName +
         (n == 1 ? " was" : " were") + " written with blanks at the start or end and became one with a text written " +
         "otherwise (first: line " + vbFormat(made.firstLine, "#,###,###,##0") + ", column " +
         vbFormat(made.column, "##,##0") + ", \"" + made.first + "\" and \"" + made.other + "\", both read as \"" +
         made.label + "\"): blanks at the start and end of a text are removed, in quotes too, so that texts that differ " +
         "only in them are one value";
}

MessagePart textsMadeOnePart(const TextsMadeOne& made, const std::string& quotedName) {
  const int32_t n = made.count;
  return {" " + vbFormat(n, "#,###,###,##0") + (n == 1 ? " text of " : " texts of "), quotedName,
          " made one by blanks cut"};
}

bool isLogicalText(std::string_view text) {
  // Exact spellings only: all capitals, one capital or all small. "T", "F" and "tRUE" are texts
  // like any other.
  return text == "TRUE" || text == "FALSE" || text == "True" || text == "False" || text == "true" || text == "false";
}

// Each text only turns flags on, so the order of the texts does not matter. A text sets one flag
// of each pair: quoted or bare, logical or other.
void BareNaWriting::note(std::string_view text, bool quoted) {
  (quoted ? quotedTexts : bareTexts) = true;
  (isLogicalText(text) ? logicals : otherTexts) = true;
  // Two capital letters from A to Z make a code such as "DE". One text of any other form marks the
  // column as not being codes alone, and nothing takes that back.
  if (!(text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z')) nonCodes = true;
}

void BareNaWriting::add(const BareNaWriting& later) {
  // Every flag is joined by "or", so parts of a column may be added in any order, and a flag seen
  // in one part holds for the whole.
  quotedTexts = quotedTexts || later.quotedTexts;
  bareTexts = bareTexts || later.bareTexts;
  logicals = logicals || later.logicals;
  otherTexts = otherTexts || later.otherTexts;
  nonCodes = nonCodes || later.nonCodes;
  naMostOfColumn = naMostOfColumn || later.naMostOfColumn;
  naBesideOtherNa = naBesideOtherNa || later.naBesideOtherNa;
  missingOtherwise = missingOtherwise || later.missingOtherwise;
  quotedNa = quotedNa || later.quotedNa;
}

BareNaReading bareNaReading(const BareNaWriting& writing) {
  // The first test that holds decides, so their order is part of the rule. Bare DE and FR beside
  // NA make the column one of codes and NA a value; one more text such as Berlin sets `nonCodes`,
  // and NA is then missing unless the column writes its missing texts in another way.
  if (writing.logicals && !writing.otherTexts) return BareNaReading::MissingBesideLogicals;
  // All texts quoted and NA not: the writer quotes its texts, so a bare NA is no text. One bare
  // text of another kind in the column is enough to undo this.
  if (writing.quotedTexts && !writing.bareTexts) return BareNaReading::MissingBesideQuotedTexts;
  // A writer that quotes its text NA (readr) writes a missing one bare.
  if (writing.bareTexts && writing.quotedNa) return BareNaReading::MissingBesideBareTexts;
  // Texts written bare that are all two capital letters are codes, Namibia's among them; any other
  // bare text (a column of NA alone too) makes a bare NA the writer's missing text.
  // NA that is most of the column is no country among them.
  if (writing.bareTexts && !writing.nonCodes && !writing.naMostOfColumn && !writing.naBesideOtherNa)
    return BareNaReading::ValueAmongCodes;
  // A column that writes its missing texts otherwise writes NA for a text of its own.
  if (writing.missingOtherwise) return BareNaReading::ValueBesideOtherMissing;
  // What no test above settles is taken as missing, a column without any other text included.
  return BareNaReading::MissingBesideBareTexts;
}

bool bareNullIsMissing(int32_t bareNa, BareNaReading naReading, int32_t backslashN) {
  // NULL is missing only where the column has no other mark for it. A single \N makes NULL a
  // value, and so does a bare NA read as missing; a bare NA kept as a value does not count against
  // it.
  return backslashN == 0 && !(bareNa > 0 && bareNaIsMissing(naReading));
}

namespace {
std::string bareMarkPlace(const ValueCount& marks) {
  return "(first: line " + lineText(marks.firstLine) + ", column " + vbFormat(marks.column, "##,##0") + ", \"" +
         marks.first + "\")";
}
// Ends with the verb in the number that fits the count, so each sentence built on it must go on
// from "is" or "are".
std::string bareMarkCount(const ValueCount& marks, const std::string& quotedName) {
  return countText(marks.count, " value", " values") + " of " + quotedName + (marks.count == 1 ? " is" : " are");
}
}  // namespace

// The reading only picks the words here; whether the values were stored as missing was settled
// before. Each case must say the same as bareNaReading's result, since the user learns from this
// line alone what became of the NA.
std::string bareNaNoteLine(const ValueCount& bare, BareNaReading reading, const std::string& quotedName) {
  const std::string place = bareMarkPlace(bare);
  std::string what;
  switch (reading) {
    case BareNaReading::MissingBesideLogicals:
      what = " NA in a column of TRUE and FALSE, as R writes a missing logical " + place + ": stored as missing";
      break;
    case BareNaReading::MissingBesideQuotedTexts:
      what = " NA written without quotes in a column whose texts are all quoted, as R writes a missing text " + place +
             ": stored as missing; a quoted \"NA\" stays a value";
      break;
    case BareNaReading::ValueAmongCodes:
      what = " NA in a column whose other texts are all two capital letters, as country codes write Namibia " + place +
             ": kept as the value \"NA\"; where it stands for a missing text, write it as an empty field";
      break;
    case BareNaReading::ValueBesideOtherMissing:
      what = " NA in a column that writes its missing texts otherwise, as empty fields, \".\" or \\N " + place +
             ": kept as the value \"NA\"";
      break;
    case BareNaReading::ValueBesideFileMark:
      what = " NA in a file whose number columns write their missing values otherwise and never NA, as a database's "
             "export writes NULL or \\N " + place + ": kept as the value \"NA\" (North America, Namibia)";
      break;
    // Serves MissingBesideBareTexts, the usual answer of bareNaReading, and any reading without a
    // case of its own.
    default:
      what = " NA written without quotes, as R's readr and write.table and a spreadsheet's save write a missing text " +
             place + ": stored as missing; a quoted \"NA\" stays a value";
      break;
  }
  return bareMarkCount(bare, quotedName) + what;
}

MessagePart bareNaPart(int32_t count, const std::string& quotedName, BareNaReading reading) {
  // Of the reading only missing or kept shows here, which lets the summary pass one kept reading
  // for all of them.
  return {" " + countText(count, " NA of ", " NAs of "), quotedName,
          bareNaIsMissing(reading) ? " missing" : " kept as a value"};
}

std::string quotedNaNoteLine(const ValueCount& quoted, bool missing, const std::string& quotedName) {
  const std::string place = "(first: line " + lineText(quoted.firstLine) + ", column " + vbFormat(quoted.column, "##,##0") +
                            ", " + textInQuotes(quoted.first) + ")";
  return bareMarkCount(quoted, quotedName) +
         (missing ? " \"NA\" in double quotes in a file whose number columns write their missing values so, as a "
                    "spreadsheet's save quoting every text cell and pandas' QUOTE_NONNUMERIC write a missing value " +
                        place + ": stored as missing"
                  : " \"NA\" in double quotes in a file whose number columns write no \"NA\" in quotes, as R writes "
                    "Namibia's code " +
                        place + ": kept as the value \"NA\"; where it stands for a missing text, write it as an empty "
                                "field");
}

MessagePart quotedNaPart(int32_t count, bool missing, const std::string& quotedName) {
  return {" " + countText(count, " \"NA\" of ", " \"NA\" of "), quotedName, missing ? " missing" : " kept as a value"};
}

std::string bareNullNoteLine(const ValueCount& nulls, bool missing, const std::string& quotedName) {
  // The two sentences differ in more than the ending: each gives the reason from
  // bareNullIsMissing, whether the column has another mark for its missing texts.
  return bareMarkCount(nulls, quotedName) +
         (missing ? " NULL written without quotes, as a database's batch output writes a missing value " + bareMarkPlace(nulls) +
                        ": stored as missing, the column writing no NA or \\N for its missing texts; a quoted \"NULL\" "
                        "stays a value"
                  : " NULL in a column that writes NA or \\N for its missing texts " + bareMarkPlace(nulls) +
                        ": kept as the value \"NULL\"");
}

MessagePart bareNullPart(int32_t count, bool missing, const std::string& quotedName) {
  return {" " + countText(count, " NULL of ", " NULLs of "), quotedName, missing ? " missing" : " kept as a value"};
}

void noteNumberMissingText(ValueNotes& notes, std::string_view text) {
  const std::string_view t = trimBlanks(text);
  // Keeps each text once, without its outer blanks and in the order met. The marks are few, so a
  // plain search does.
  if (std::find(notes.numberMissingTexts.begin(), notes.numberMissingTexts.end(), t) == notes.numberMissingTexts.end())
    notes.numberMissingTexts.emplace_back(t);
}

void countTextMark(std::vector<ValueCount>& counts, int16_t column, int32_t line, std::string_view text) {
  const std::string_view t = trimBlanks(text);
  // Like countValue, but an entry belongs to a column and a text: a column with both "?" and "x"
  // as marks has two entries, each with its own count and first line. `first` is thus the key as
  // well as the example, and must be compared after trimming.
  auto it = std::find_if(counts.begin(), counts.end(), [&](const ValueCount& v) { return v.column == column && v.first == t; });
  if (it == counts.end()) it = counts.insert(counts.end(), {column, 0, line, 0, std::string(t)});
  // A field looked at twice on one line, as a dimension and as a measure, is counted once.
  if (it->lastLine == line) return;
  it->lastLine = line;
  ++it->count;
}

std::string textMarksNoteLine(const ValueCount& marks, const std::string& quotedName) {
  return missingSignNoteLine(MissingSign::NumbersWriteIt, quotedName, marks.count, marks.firstLine, marks.column,
                             marks.first, {});
}

MessagePart textMarksPart(const ValueCount& marks, const std::string& quotedName) {
  return {" " + countText(marks.count, " ", " ") + textInQuotes(marks.first) + " of ", quotedName, " missing"};
}

std::string backslashNNoteLine(const ValueCount& marks, const std::string& quotedName) {
  return bareMarkCount(marks, quotedName) + " \\N, as PostgreSQL's COPY and MariaDB's exports write a missing value " +
         bareMarkPlace(marks) + ": stored as missing";
}

MessagePart backslashNPart(int32_t count, const std::string& quotedName) {
  return {" " + countText(count, " \\N of ", " \\N of "), quotedName, " missing"};
}

// Gives the lines in a fixed order, none for a kind that was not met, so an empty result means
// there is nothing to say. `nameOf` must give the name ready for a sentence, with its quotes,
// since it is set in as it comes. What is said here and in valueNoteSummary must be kept in step.
std::vector<std::string> valueNoteLines(const ValueNotes& notes, std::string (*nameOf)(int16_t column)) {
  std::vector<std::string> lines;
  for (const int16_t column : notes.brokenUtf16Names)
    lines.push_back("The name of column " + vbFormat(column, "##,##0") + " (" + nameOf(column) +
                    ") holds a broken UTF-16 character: read as \"?\"");
  if (notes.bangLines > 0)
    lines.push_back(countText(notes.bangLines, " line", " lines") + " among the records " +
                    (notes.bangLines == 1 ? "begins" : "begin") + " with \"!\" as the lines above them do (first: line " +
                    lineText(notes.firstBangLine) + ", " + textInQuotes(notes.firstBangText) +
                    "), as GEO's series matrix ends its table: passed over, no record");
  if (notes.emptyRecords > 0)
    lines.push_back(countText(notes.emptyRecords, " line has", " lines have") + " no value in any field (first: line " +
                    lineText(notes.firstEmptyRecord) + "): each is a record whose every value is missing");
  // Shows the text as it was kept for the first value. The notes that give another form of it, or
  // none, write their place themselves.
  auto place = [](const ValueCount& v) {
    return "(first: line " + lineText(v.firstLine) + ", column " + vbFormat(v.column, "##,##0") + ", \"" + v.first +
           "\")";
  };
  for (const ValueCount& v : notes.missingTexts)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") " + place(v) + ": stored as invalid");
  for (const ValueCount& v : notes.missingDates)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " NA or its kin (NA, NaN, N/A, NULL, #N/A, \\N, \".\", \"-\") " + place(v) + ": stored as missing");
  for (const ValueCount& v : notes.bareNaBesideQuotedTexts)
    lines.push_back(bareNaNoteLine(v, BareNaReading::MissingBesideQuotedTexts, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNaBesideLogicals)
    lines.push_back(bareNaNoteLine(v, BareNaReading::MissingBesideLogicals, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNaBesideBareTexts)
    lines.push_back(bareNaNoteLine(v, BareNaReading::MissingBesideBareTexts, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNaAmongCodes)
    lines.push_back(bareNaNoteLine(v, BareNaReading::ValueAmongCodes, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNaBesideOtherMissing)
    lines.push_back(bareNaNoteLine(v, BareNaReading::ValueBesideOtherMissing, nameOf(v.column)));
  // This one ends with the way to have NA read as missing, built from the marks the file was
  // judged by, since here the whole file decided and not the column.
  for (const ValueCount& v : notes.bareNaBesideFileMark)
    lines.push_back(bareNaNoteLine(v, BareNaReading::ValueBesideFileMark, nameOf(v.column)) +
                    "; to read it as missing, " + missingWayWith(notes.judgedMarks, "NA"));
  for (const ValueCount& v : notes.bareNullByFileMark)
    lines.push_back(missingSignNoteLine(MissingSign::FileMark, nameOf(v.column), v.count, v.firstLine, v.column, v.first,
                                        notes.judgedMarks));
  for (const ValueNotes::WriterMarks& w : notes.writerMarks)
    lines.push_back(missingSignNoteLine(w.sign, nameOf(w.marks.column), w.marks.count, w.marks.firstLine,
                                        w.marks.column, w.marks.first, notes.judgedMarks));
  // Says once which marks the user gave; the lines after it then count, column by column, the
  // values that matched them.
  if (notes.missingChoice.given) lines.push_back(missingMarksChoiceLine(notes.missingChoice));
  for (const ValueCount& v : notes.listedMissing)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " written as a missing mark given " + place(v) + ": stored as missing");
  for (const ValueCount& v : notes.quotedNaMissing) lines.push_back(quotedNaNoteLine(v, true, nameOf(v.column)));
  for (const ValueCount& v : notes.quotedNaKept) lines.push_back(quotedNaNoteLine(v, false, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNullMissing) lines.push_back(bareNullNoteLine(v, true, nameOf(v.column)));
  for (const ValueCount& v : notes.bareNullKept) lines.push_back(bareNullNoteLine(v, false, nameOf(v.column)));
  for (const ValueCount& v : notes.backslashN) lines.push_back(backslashNNoteLine(v, nameOf(v.column)));
  for (const ValueCount& v : notes.textMarksMissing) lines.push_back(textMarksNoteLine(v, nameOf(v.column)));
  for (const ValueCount& v : notes.missingMarks)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " " + textInQuotes(v.first) + ", the column's one mark beside its numbers, read as its mark for a missing number " +
                    "(first: line " + lineText(v.firstLine) + ", column " + vbFormat(v.column, "##,##0") + "): stored as missing");
  for (const ValueCount& v : notes.infinities)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " infinite " + place(v) + ": a cube holds no infinity, stored as invalid");
  for (const ValueCount& v : notes.tinyNumbers)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " is" : " are") +
                    " nearer to zero than single precision holds " + place(v) +
                    ": stored as 0, or rounded to fewer digits");
  // The columns in `valuesMadeOne` are passed over here and get their own line at the end, so that
  // one loss is not told twice.
  for (const ValueCount& v : notes.roundedNumbers) {
    // A measure said to hold one value for all its numbers says this already.
    if (std::any_of(notes.valuesMadeOne.begin(), notes.valuesMadeOne.end(),
                    [&](const ValueNotes::ValuesMadeOne& m) { return m.column == v.column; }))
      continue;
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " has" : " have") +
                    " more digits than single precision holds " + place(v) +
                    ": stored rounded in the measure, where numbers that differ only in those digits (long ids) become "
                    "one value; a dimension of the column keeps each number as written");
  }
  for (const ValueCount& v : notes.zeroBytes) lines.push_back(zeroBytesNoteLine(v.count, nameOf(v.column), v.column, v.firstLine));
  for (const ValueCount& v : notes.brokenUtf16)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " holds" : " hold") +
                    " a broken UTF-16 character (first: line " + lineText(v.firstLine) + ", column " +
                    vbFormat(v.column, "##,##0") + "): read as \"?\"");
  for (const ValueCount& v : notes.codedTexts) lines.push_back(codedTextsNoteLine(v, nameOf(v.column)));
  for (const ValueCount& v : notes.zerosBeforeDigits) {
    // Reads the text with a decimal point and, only if that gives no label, with a decimal comma,
    // so that the line can show the written number beside the label it shares with others.
    std::string label = numberLabelOfText(v.first, '.');
    if (label.empty()) label = numberLabelOfText(v.first, ',');
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " writes" : " write") +
                    " zeros before " + (v.count == 1 ? "its" : "their") + " digits " + place(v) +
                    ": a Numeric dimension labels each number by its value, so that \"" + v.first + "\" and \"" + label +
                    "\" are one value; where they are codes, choose Character for the column in the Variables window to keep them as "
                    "written");
  }
  // A column used both as a dimension and as a measure has its zeros in both lists. The
  // dimension's line above has told of them, so the measure's is left out.
  for (const ValueCount& v : notes.zerosBeforeMeasureDigits) {
    if (std::any_of(notes.zerosBeforeDigits.begin(), notes.zerosBeforeDigits.end(),
                    [&](const ValueCount& d) { return d.column == v.column; }))
      continue;
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " writes" : " write") +
                    " zeros before " + (v.count == 1 ? "its" : "their") + " digits " + place(v) +
                    ": the measure stores each as its number, \"" + v.first + "\" as " + numberLabelOfText(v.first, '.') +
                    ", the zeros dropped; where they are codes (ids, ZIP codes), choose Character for the column in the "
                    "Variables window to keep them as written, which a Numeric dimension (--dimension) does not, labelling "
                    "each by its value");
  }
  for (const ValueCount& v : notes.tabsAsBlanks)
    lines.push_back(countText(v.count, " value", " values") + " of " + nameOf(v.column) + (v.count == 1 ? " holds" : " hold") +
                    " a tab (first: line " + lineText(v.firstLine) + ", column " + vbFormat(v.column, "##,##0") +
                    ", read as " + textInQuotes(v.first) +
                    "): a tab in a text is read as a blank, the program's lists parting their cells by tabs, so that "
                    "texts that differ only in a tab and a blank are one value");
  for (const ValueCount& v : notes.textAfterQuotes)
    lines.push_back(countText(v.count, " field", " fields") + " of " + nameOf(v.column) + (v.count == 1 ? " goes" : " go") +
                    " on after " + (v.count == 1 ? "its" : "their") + " closing quote (first: line " + lineText(v.firstLine) +
                    ", column " + vbFormat(v.column, "##,##0") + ", written " + textInQuotes(v.first) +
                    "): read on to the delimiter, the text after the quote kept; a quote inside a quoted text is one where "
                    "it is written \"\", or \\\" in a file that writes no \"\"");
  for (const ValueCount& v : notes.backslashEnds)
    lines.push_back(countText(v.count, " field", " fields") + " of " + nameOf(v.column) + (v.count == 1 ? " ends" : " end") +
                    " in a backslash, as R writes a text that does (first: line " + lineText(v.firstLine) + ", column " +
                    vbFormat(v.column, "##,##0") + ", written " + textInQuotes(v.first) +
                    "): the \\\" after it is the closing quote, a delimiter or the line's end following it where the field "
                    "read on would not close");
  for (const TextsMadeOne& made : notes.textsMadeOne) lines.push_back(textsMadeOneNoteLine(made, nameOf(made.column)));
  if (notes.notUtf8Lines > 0)
    lines.push_back(countText(notes.notUtf8Lines, " line holds", " lines hold") +
                    " bytes that are not UTF-8 (first: line " + lineText(notes.firstNotUtf8Line) + ", \"" +
                    notes.firstNotUtf8Text +
                    "\"): read as Windows-1252, the code page of Western Windows; a file saved in another code page, "
                    "as DOS programs save, reads with other letters: save it as UTF-8");
  // A line of 0 means the file was not read so as a whole. The sentence changes with what was
  // found: "most of its" where some letters are UTF-8, and a second example where a line's bytes
  // would also pass as UTF-8.
  if (const ValueNotes::Windows1252File& file = notes.windows1252; file.line > 0)
    lines.push_back(std::string("The file is read as Windows-1252, the code page of Western Windows: ") +
                    (file.someUtf8 ? "most of its" : "its") + " letters beyond ASCII are not UTF-8 (first: line " +
                    lineText(file.line) + ", \"" + file.text + "\")" +
                    (file.utf8LookingLine > 0 ? ", so every line is read so, those whose bytes happen to be UTF-8 too (first: line " +
                                                    lineText(file.utf8LookingLine) + ", \"" + file.utf8LookingText + "\")"
                                              : std::string()) +
                    "; a file saved in another code page, as DOS programs save, reads with other letters: save it as UTF-8");
  for (const ValueNotes::UnreadNumbers& u : notes.unreadNumbers) lines.push_back(unreadNumbersNoteLine(u.column, u.first));
  // Single precision has 24 binary digits: 16777217 is stored as 16777216, so long ids that differ
  // only at their end can all become one. Two of the numbers are shown as written in the file and
  // then the one value kept, widened to double only to be put into text.
  for (const ValueNotes::ValuesMadeOne& m : notes.valuesMadeOne)
    lines.push_back(nameOf(m.column) + " (column " + vbFormat(m.column, "##,##0") +
                    "): its numbers differ only in digits single precision does not hold (" + numberLabelText(m.first) +
                    " and " + numberLabelText(m.other) + " are two of them): all are stored as one value, " +
                    numberLabelText(double(m.stored)));
  return lines;
}

// Each part begins with its own blank, so ";" alone joins them: " 3 infinities; 2 numbers too near
// 0". showFittedWarning compares this text with what it shows to learn whether anything was cut,
// so its own joining must use the same mark.
std::string joinedMessage(const std::vector<MessagePart>& parts) {
  std::string text;
  for (const MessagePart& part : parts) text += (text.empty() ? "" : ";") + part.text();
  return text;
}

// The order of the parts is their rank: showFittedWarning drops parts from the end when the bar is
// narrow, so what is added first is seen longest. Some kinds are summed over the columns, others
// give a part for each column with its name.
std::vector<MessagePart> valueNoteSummary(const ValueNotes& notes) {
  std::vector<MessagePart> parts;
  // Adds the counts of all columns, for the kinds told without a column's name. One line with such
  // a value in two columns counts twice, as two values.
  auto total = [](const std::vector<ValueCount>& counts) {
    int32_t n = 0;
    for (const ValueCount& v : counts) n += v.count;
    return n;
  };
  // Puts the whole text before the name and leaves the name empty, so a narrow bar has nothing in
  // it to cut and can only leave the part out.
  auto words = [&](const std::string& text) { parts.push_back({" " + text, "", ""}); };
  // A column's name as the bar quotes it: the part a narrow bar shortens.
  auto quoted = [](int16_t column) {
    const std::string name = column >= 1 && column <= gVariableCount ? gVariableNames(column) : std::string();
    return name.size() >= 2 && name.front() == '"' ? name : "\"" + name + "\"";
  };
  if (notes.bangLines > 0) words(countText(notes.bangLines, " \"!\" line", " \"!\" lines") + " passed over");
  if (notes.emptyRecords > 0) words(countText(notes.emptyRecords, " record", " records") + " without values");
  // Counted by the type of the fields that hold them, since a text column's NA is said apart, by
  // column: a number's is stored as invalid, a date's as missing.
  if (const int32_t n = total(notes.missingTexts); n > 0)
    words(countText(n, " NA text in a Numeric field", " NA texts in Numeric fields"));
  if (const int32_t n = total(notes.missingDates); n > 0)
    words(countText(n, " NA text in a Date field", " NA texts in Date fields"));
  for (const std::vector<ValueCount>* bare :
       {&notes.bareNaBesideQuotedTexts, &notes.bareNaBesideLogicals, &notes.bareNaBesideBareTexts})
    for (const ValueCount& v : *bare)
      parts.push_back(bareNaPart(v.count, quoted(v.column)));
  // These three were kept for different reasons, but the short form says only "kept as a value",
  // so one reading stands for all; the reason is told in valueNoteLines.
  for (const std::vector<ValueCount>* kept :
       {&notes.bareNaAmongCodes, &notes.bareNaBesideOtherMissing, &notes.bareNaBesideFileMark})
    for (const ValueCount& v : *kept)
      parts.push_back(bareNaPart(v.count, quoted(v.column), BareNaReading::ValueAmongCodes));
  for (const ValueCount& v : notes.bareNullByFileMark) parts.push_back(bareNullPart(v.count, true, quoted(v.column)));
  for (const ValueNotes::WriterMarks& w : notes.writerMarks)
    parts.push_back({" " + vbFormat(w.marks.count, "#,###,###,##0") + " " + textInQuotes(w.marks.first) + " of ",
                     quoted(w.marks.column), missingBySign(w.sign) ? " missing" : " kept as a value"});
  if (notes.missingChoice.given) words("missing marks as given");
  for (const ValueCount& v : notes.quotedNaMissing) parts.push_back(quotedNaPart(v.count, true, quoted(v.column)));
  for (const ValueCount& v : notes.quotedNaKept) parts.push_back(quotedNaPart(v.count, false, quoted(v.column)));
  for (const ValueCount& v : notes.bareNullMissing) parts.push_back(bareNullPart(v.count, true, quoted(v.column)));
  for (const ValueCount& v : notes.bareNullKept) parts.push_back(bareNullPart(v.count, false, quoted(v.column)));
  for (const ValueCount& v : notes.backslashN) parts.push_back(backslashNPart(v.count, quoted(v.column)));
  for (const ValueCount& v : notes.textMarksMissing) parts.push_back(textMarksPart(v, quoted(v.column)));
  // The mark itself stands in the place of the name here, and the column is not given.
  for (const ValueCount& v : notes.missingMarks)
    parts.push_back({" " + vbFormat(v.count, "#,###,###,##0") + " ", textInQuotes(v.first),
                     v.count == 1 ? " mark missing" : " marks missing"});
  if (const int32_t n = total(notes.infinities); n > 0) words(countText(n, " infinity", " infinities"));
  if (const int32_t n = total(notes.tinyNumbers); n > 0) words(countText(n, " number", " numbers") + " too near 0");
  // Left out as soon as any column has become one value: the stronger message further down then
  // stands for the loss of digits.
  if (const int32_t n = total(notes.roundedNumbers); n > 0 && notes.valuesMadeOne.empty())
    words(countText(n, " number", " numbers") + " rounded to single precision");
  // Three different causes with one visible result, so they are added up: a zero byte, a broken
  // character in a value and one in a column's name.
  if (const int32_t n = total(notes.zeroBytes) + total(notes.brokenUtf16) + int32_t(notes.brokenUtf16Names.size()); n > 0)
    words(countText(n, " text", " texts") + " with \"?\"");
  for (const ValueCount& v : notes.codedTexts) parts.push_back(codedTextsPart(v.count, quoted(v.column)));
  for (const ValueCount& v : notes.zerosBeforeDigits)
    parts.push_back({" " + countText(v.count, " number of ", " numbers of "), quoted(v.column), " without leading zeros"});
  // The same rule as in valueNoteLines: a column already told of as a dimension is not told of
  // again as a measure.
  for (const ValueCount& v : notes.zerosBeforeMeasureDigits)
    if (std::none_of(notes.zerosBeforeDigits.begin(), notes.zerosBeforeDigits.end(),
                     [&](const ValueCount& d) { return d.column == v.column; }))
      parts.push_back({" " + countText(v.count, " number of ", " numbers of "), quoted(v.column), " without leading zeros"});
  for (const ValueCount& v : notes.tabsAsBlanks)
    parts.push_back({" " + countText(v.count, " text of ", " texts of "), quoted(v.column), " with tabs read as blanks"});
  for (const ValueCount& v : notes.textAfterQuotes)
    parts.push_back({" " + countText(v.count, " text of ", " texts of "), quoted(v.column), " going on after a quote"});
  for (const TextsMadeOne& made : notes.textsMadeOne) parts.push_back(textsMadeOnePart(made, quoted(made.column)));
  if (notes.notUtf8Lines > 0) words(countText(notes.notUtf8Lines, " line", " lines") + " read as Windows-1252");
  if (notes.windows1252.line > 0) words("file read as Windows-1252");
  for (const ValueNotes::ValuesMadeOne& m : notes.valuesMadeOne)
    parts.push_back({" ", quoted(m.column), " all one value in single precision"});
  for (const ValueNotes::UnreadNumbers& u : notes.unreadNumbers)
    parts.push_back({" ", quoted(u.column), u.first.date ? " read as text, not dates" : " read as text, not numbers"});
  return parts;
}

// Asks every variable in turn, but unreadNumbersOf answers for text columns only. The first three
// columns get a full line and the rest are counted: with five such columns the last line is "2
// more columns are read as text so". An empty result means no column was read as text for its
// notation.
std::vector<std::string> unreadNumbersRefusalLines() {
  std::vector<std::string> lines;
  int32_t more = 0;
  for (int16_t v = 1; v <= gVariableCount; ++v) {
    const std::optional<UnreadNumberText> unread = unreadNumbersOf(v);
    if (!unread) continue;
    if (lines.size() < 3)
      lines.push_back(unreadNumbersNoteLine(v, *unread));
    else
      ++more;
  }
  if (more > 0) lines.push_back(countText(more, " more column is", " more columns are") + " read as text so");
  return lines;
}
