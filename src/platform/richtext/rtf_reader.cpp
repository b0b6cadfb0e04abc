/*
 * Turns the bytes of a rich-text file into a Document in one forward pass. Reader::step takes one
 * byte, brace or backslash sequence at a time: control words change the current State, while text
 * bytes go through textByte and textChar into the runs of the paragraph being built, which
 * finishParagraph moves into the document. A "{" saves the State and a "}" brings it back, so
 * formatting and the choice of destination end with their group. The same pass collects the font
 * and colour tables, which the lookups at the end read by number.
 */
#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_set>

namespace rtf {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1. The five unassigned
// bytes keep their C1 code points, as the Windows conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t fromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

// Surrogates and values above U+10FFFF have no UTF-8 form and are written as U+FFFD, so the output
// stays well-formed whatever the caller passes. U+20AC takes the three-byte branch and gives E2 82
// AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text is never shown.
const std::unordered_set<std::string_view>& skippedDestinations() {
  // Built once, on the first call. The views point at string literals, so they stay valid for the
  // whole run.
  static const std::unordered_set<std::string_view> words = {
      "info", "stylesheet", "pict", "header", "headerl", "headerr", "headerf", "footer",
      "footerl", "footerr", "footerf", "footnote", "fldinst", "object", "objdata", "xe", "tc",
      "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "themedata",
      "colorschememapping", "latentstyles", "datastore", "filetbl", "bkmkstart", "bkmkend",
      "nonshppict", "author", "operator", "title", "subject", "comment", "doccomm", "keywords",
      "company", "template", "xmlnstbl", "shp", "shpinst", "sp", "annotation", "atnid",
      "atnauthor", "pn", "pntext", "pntxta", "pntxtb", "falt", "panose", "fname"};
  return words;
}

// Where text goes at the moment: into paragraphs, into a font name, into the colour table, or
// nowhere.
enum class Destination { Text, FontTable, ColourTable, Skip };

// Everything a group restores when it closes. Data that must outlive a group, such as the pending
// paragraph or the font name, is kept in Reader instead.
struct State {
  CharFormat Char;
  ParaFormat Para;
  Destination Dest = Destination::Text;
  int UnicodeSkip = 1;  // \uc: fallback characters after each \u
};

// Group nesting beyond this depth shares the innermost state, so a file of a million "{" cannot
// exhaust memory; such nesting never occurs in a real document.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxWordLength = 32;

// Serves one parse: run moves the document out at its end. The input is held as a view, so the
// bytes must stay alive until run returns.
class Reader {
public:
  explicit Reader(std::string_view bytes) : m_in(bytes) {}

  Document run() {
    while (m_pos < m_in.size()) step();
    // Stores a font name that the input broke off before its ";" or "}". Without one the name is
    // empty and the call does nothing.
    finishFontEntry();
    if (!m_para.Runs.empty()) finishParagraph();
    return std::move(m_doc);
  }

private:
  void step() {
    const char c = m_in[m_pos++];
    switch (c) {
      case '{':
        // Fallback characters are not counted across a brace, so a group that ends early cannot
        // swallow text that follows it.
        m_skipChars = 0;
        openGroup();
        return;
      case '}':
        m_skipChars = 0;
        closeGroup();
        return;
      case '\\':
        controlSequence();
        return;
      case '\r':
      case '\n':
        // Raw line breaks only wrap the source; they are neither text nor fallback characters.
        return;
      default:
        if (consumeFallback()) return;
        textByte(static_cast<unsigned char>(c));
    }
  }

  void openGroup() {
    // The 513th open "{" is only counted, not saved. Its contents go on changing the state of
    // level 512, and its "}" lowers the count again, so the outer groups still pair up.
    if (m_stack.size() >= kMaxDepth) {
      ++m_overflowDepth;
      return;
    }
    m_stack.push_back(m_state);
  }

  void closeGroup() {
    // Counted groups are the innermost ones, so they must close before a saved state is taken off
    // the stack.
    if (m_overflowDepth > 0) {
      --m_overflowDepth;
      return;
    }
    if (m_stack.empty()) return;  // a stray "}": nothing to close
    // Must run before the state is restored: an entry such as "{\f1 Arial}" without ";" is only
    // recognised while the destination is still the font table.
    if (m_state.Dest == Destination::FontTable) finishFontEntry();
    m_state = m_stack.back();
    m_stack.pop_back();
  }

  // After \uN the next N characters are the fallback for readers without Unicode: drop them.
  bool consumeFallback() {
    if (m_skipChars <= 0) return false;
    --m_skipChars;
    return true;
  }

  // Called with m_pos just behind the backslash. Letters form a control word with an optional
  // number; anything else is a symbol of one character. A backslash at the very end of the input
  // is dropped.
  void controlSequence() {
    if (m_pos >= m_in.size()) return;
    const char c = m_in[m_pos];
    if (!isLetter(c)) {
      ++m_pos;
      controlSymbol(c);
      return;
    }
    const std::size_t start = m_pos;
    while (m_pos < m_in.size() && isLetter(m_in[m_pos])) ++m_pos;
    std::string_view word = m_in.substr(start, m_pos - start);
    if (word.size() > kMaxWordLength) word = {};  // no such word: read past it and ignore it
    bool hasParam = false;
    int param = 0;
    // A "-" is consumed even when no digit follows; the word then counts as having no parameter.
    if (m_pos < m_in.size() && (m_in[m_pos] == '-' || isDigit(m_in[m_pos]))) {
      bool negative = false;
      if (m_in[m_pos] == '-') {
        negative = true;
        ++m_pos;
      }
      long long value = 0;
      while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
        // Further digits are read but no longer added, so the value cannot overflow: a long row of
        // nines stops at 999999999999 and is then clamped to 2147483647.
        if (value < 100000000000LL) value = value * 10 + (m_in[m_pos] - '0');
        ++m_pos;
        hasParam = true;
      }
      if (negative) value = -value;
      param = static_cast<int>(std::clamp<long long>(value, -2147483647LL, 2147483647LL));
    }
    if (m_pos < m_in.size() && m_in[m_pos] == ' ') ++m_pos;  // the delimiter belongs to the word
    // Comes before the checks for fallback and destination, because the data may contain braces or
    // backslashes that would upset the nesting even inside a skipped group.
    if (word == "bin") {
      // Raw binary data follows; it never counts as text.
      const std::size_t n = hasParam && param > 0 ? static_cast<std::size_t>(param) : 0;
      // The length is cut to what is left, so m_pos never passes the end of the input.
      m_pos += std::min(n, m_in.size() - m_pos);
      return;
    }
    if (consumeFallback()) return;
    controlWord(word, hasParam, param);
  }

  void controlSymbol(char c) {
    switch (c) {
      case '\'': {
        // Two hex digits; an escape cut short drops the digit it has.
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size() && hexDigit(m_in[m_pos]) >= 0) {
          value = value * 16 + hexDigit(m_in[m_pos++]);
          ++digits;
        }
        // A broken escape returns before the fallback check, so it does not use up one of the
        // characters to skip.
        if (digits < 2) return;
        if (consumeFallback()) return;
        textByte(static_cast<unsigned char>(value));
        return;
      }
      case '*':
        // The whole group is ignored, whatever word follows. The previous destination comes back
        // when the group closes.
        m_state.Dest = Destination::Skip;
        return;
      case '\r':
      case '\n':
        if (consumeFallback()) return;
        // An escaped line break ends the paragraph just as \par does.
        controlWord("par", false, 0);
        return;
      default:
        break;
    }
    // Each remaining symbol counts as one fallback character, including those that show nothing.
    if (consumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        textChar(static_cast<unsigned char>(c));
        return;
      case '~':
        textChar(0x00A0);
        return;
      case '_':
        textChar(0x2011);
        return;
      case '\t':
        textChar('\t');
        return;
      default:
        return;  // \- (optional hyphen), \| and the rest show nothing
    }
  }

  void controlWord(std::string_view w, bool hasParam, int param) {
    // A switch without a number turns on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParam || param != 0;
    // No word can leave a skipped destination; only the closing brace of its group does.
    if (m_state.Dest == Destination::Skip) return;
    // Must come before the font-table branch: words such as \panose and \falt occur inside font
    // entries, and their text would otherwise join the font name.
    if (skippedDestinations().count(w)) {
      m_state.Dest = Destination::Skip;
      return;
    }
    if (w == "fonttbl") {
      m_state.Dest = Destination::FontTable;
      m_fontName.clear();
      return;
    }
    if (w == "colortbl") {
      m_state.Dest = Destination::ColourTable;
      m_red = m_green = m_blue = 0;
      m_colourHasValue = false;
      return;
    }
    if (m_state.Dest == Destination::FontTable) {
      if (w == "f") {
        // The previous name is stored first, because finishFontEntry files it under m_fontNumber,
        // which the next line changes.
        finishFontEntry();
        m_fontNumber = param;
      }
      return;
    }
    if (m_state.Dest == Destination::ColourTable) {
      // Keeps each component within its own byte when textByte packs the three into one colour
      // value.
      const int component = std::clamp(param, 0, 255);
      int* target = w == "red" ? &m_red : w == "green" ? &m_green : w == "blue" ? &m_blue : nullptr;
      if (target) {
        *target = component;
        m_colourHasValue = true;
      }
      return;
    }

    CharFormat& ch = m_state.Char;
    ParaFormat& pa = m_state.Para;
    if (w == "par" || w == "page" || w == "row" || w == "sect") finishParagraph();
    else if (w == "line") textChar('\n');
    else if (w == "tab" || w == "cell") textChar('\t');
    else if (w == "b") ch.Bold = on;
    else if (w == "i") ch.Italic = on;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash") ch.Underline = on;
    else if (w == "ulnone") ch.Underline = false;
    else if (w == "fs") ch.SizeHalfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
    else if (w == "f") ch.Font = param;
    else if (w == "cf") ch.Colour = std::max(param, 0);
    else if (w == "plain") ch = defaultChar();
    else if (w == "pard") pa = ParaFormat{};
    else if (w == "ql") pa.Align = Alignment::Left;
    else if (w == "qc") pa.Align = Alignment::Centre;
    else if (w == "qr") pa.Align = Alignment::Right;
    else if (w == "qj") pa.Align = Alignment::Justify;
    else if (w == "li") pa.LeftIndent = clampTwips(param);
    else if (w == "ri") pa.RightIndent = clampTwips(param);
    else if (w == "fi") pa.FirstIndent = clampTwips(param);
    else if (w == "sb") pa.SpaceBefore = std::max(0, clampTwips(param));
    else if (w == "sa") pa.SpaceAfter = std::max(0, clampTwips(param));
    else if (w == "deff") {
      // Kept in the document as well, so that a later \plain returns to this font and not to font
      // 0.
      m_doc.DefaultFont = param;
      ch.Font = param;
    } else if (w == "uc") m_state.UnicodeSkip = std::clamp(param, 0, 16);
    else if (w == "u") unicodeChar(param);
    else if (w == "emdash") textChar(0x2014);
    else if (w == "endash") textChar(0x2013);
    else if (w == "bullet") textChar(0x2022);
    else if (w == "lquote") textChar(0x2018);
    else if (w == "rquote") textChar(0x2019);
    else if (w == "ldblquote") textChar(0x201C);
    else if (w == "rdblquote") textChar(0x201D);
    else if (w == "emspace") textChar(0x2003);
    else if (w == "enspace") textChar(0x2002);
    // every other word (\rtf1, \ansi, \viewkind, ...) changes nothing that is shown
  }

  static int clampTwips(int v) { return std::clamp(v, -31680, 31680); }  // 22 inches either way

  CharFormat defaultChar() const {
    CharFormat c;
    c.Font = m_doc.DefaultFont;
    return c;
  }

  void unicodeChar(int param) {
    // The value is a signed 16-bit number: characters above 32767 are written negative.
    const char32_t u = param < -32768 || param > 65535
                           ? 0xFFFD
                           : static_cast<char32_t>(param < 0 ? param + 65536 : param);
    m_skipChars = m_state.UnicodeSkip;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (m_highSurrogate) textChar(0xFFFD);
      m_highSurrogate = u;
      return;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) {
      if (m_highSurrogate) {
        const char32_t cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (u - 0xDC00);
        // Cleared before textChar, which would take a waiting half for an unpaired one and write
        // an extra U+FFFD.
        m_highSurrogate = 0;
        textChar(cp);
      } else {
        textChar(0xFFFD);
      }
      return;
    }
    textChar(u);
  }

  // Takes plain bytes and \'xx escapes alike, so accented letters work in font names too. Bytes of
  // a skipped destination fall through to textChar, which drops them.
  void textByte(unsigned char byte) {
    if (m_state.Dest == Destination::FontTable) {
      if (byte == ';') finishFontEntry();
      else if (byte >= 0x20) appendUtf8(m_fontName, fromCp1252(byte));
      return;
    }
    if (m_state.Dest == Destination::ColourTable) {
      if (byte == ';') {
        // A ";" closes an entry, and its position is the index \cf uses. "\red255\green128\blue0;"
        // gives 255 + 256 * 128 = 33023; a bare ";" gives kAutoColour.
        m_doc.Colours.push_back(m_colourHasValue ? m_red + 256 * m_green + 65536 * m_blue
                                                 : kAutoColour);
        m_red = m_green = m_blue = 0;
        m_colourHasValue = false;
      }
      return;
    }
    if (byte == '\t') {
      textChar('\t');
      return;
    }
    if (byte < 0x20) return;
    textChar(fromCp1252(byte));
  }

  void textChar(char32_t cp) {
    if (m_state.Dest != Destination::Text) return;
    if (m_highSurrogate) {  // a high surrogate without its partner
      // Cleared before the nested call, which therefore cannot nest again. When cp is itself
      // U+FFFD, that one character stands for the lost half as well.
      m_highSurrogate = 0;
      if (cp != 0xFFFD) textChar(0xFFFD);
    }
    // Text in an unchanged format extends the last run; a new run starts only where the format
    // really differs, so switching bold on and off again without text between leaves no trace.
    if (m_para.Runs.empty() || !(m_para.Runs.back().Format == m_state.Char))
      m_para.Runs.push_back(Run{{}, m_state.Char});
    appendUtf8(m_para.Runs.back().Text, cp);
  }

  void finishParagraph() {
    if (m_state.Dest != Destination::Text) return;
    // The paragraph takes the format in force where it ends, so a \qc anywhere before its \par
    // centres all of it.
    m_para.Format = m_state.Para;
    // A \par with no text before it stores a paragraph without runs, which keeps blank lines.
    m_doc.Paragraphs.push_back(std::move(m_para));
    m_para = Paragraph{};
  }

  // Stores the collected name, without surrounding blanks, under m_fontNumber. An empty or blank
  // name is ignored, so the several callers may call it again for the same entry. A repeated
  // number replaces the earlier name.
  void finishFontEntry() {
    std::string name = m_fontName;
    m_fontName.clear();
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    m_doc.Fonts[m_fontNumber] = name;
  }

  std::string_view m_in;
  std::size_t m_pos = 0;
  Document m_doc;
  Paragraph m_para;
  State m_state;
  std::vector<State> m_stack;
  std::size_t m_overflowDepth = 0;
  int m_skipChars = 0;
  // 0 means that no half is waiting.
  char32_t m_highSurrogate = 0;
  int m_fontNumber = 0;
  std::string m_fontName;
  int m_red = 0, m_green = 0, m_blue = 0;
  // Tells an entry of \red0\green0\blue0, which is black, from an empty one.
  bool m_colourHasValue = false;
};

}  // namespace

std::string Document::plainText() const {
  std::string out;
  for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
    // Stands between paragraphs only, so the last one adds no line break. A \line inside a run is
    // also "\n" and looks the same here.
    if (i > 0) out += '\n';
    for (const Run& r : Paragraphs[i].Runs) out += r.Text;
  }
  return out;
}

std::string Document::fontName(int number) const {
  const auto it = Fonts.find(number);
  return it == Fonts.end() ? std::string() : it->second;
}

int32_t Document::colour(int index) const {
  if (index < 0 || index >= static_cast<int>(Colours.size())) return kAutoColour;
  return Colours[static_cast<std::size_t>(index)];
}

bool looksLikeRtf(std::string_view bytes) {
  std::size_t i = 0;
  // A byte-order mark or blank lines before the header are tolerated.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' ||
                              bytes[i] == '\t'))
    ++i;
  // The position is at most the size, so substr cannot throw; shorter input simply does not match.
  return bytes.substr(i, 5) == "{\\rtf";
}

// The result owns its strings, so the bytes need to live only for the call.
Document parse(std::string_view bytes) { return Reader(bytes).run(); }

}  // namespace rtf
