// Every fuzzer dictionary of the project (tests/<folder>/fuzz/*.dict) loads as libFuzzer loads one:
// libFuzzer refuses the whole file at its first line it cannot parse, before it runs any input,
// and drops an entry longer than its longest word without a word. The fuzzers build only with
// clang, so the normal run checks their dictionaries by the same rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// libFuzzer's longest dictionary word: a longer entry is passed over.
constexpr size_t kLongestWord = 64;

// The C locale's classes, which libFuzzer's parser uses.
bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isPrintable(unsigned char c) { return c >= 0x20 && c < 0x7F; }
bool isHexDigit(unsigned char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// The bytes of one entry line (an optional name, then the word in double quotes, blanks either
// side), or nothing where libFuzzer refuses it. Inside the quotes a byte is printable or white
// space, and a backslash begins \\, \" or \x and two hex digits, nothing else.
std::optional<std::string> entryBytes(const std::string& line) {
  size_t left = 0;
  size_t right = line.size();
  while (left < right && isSpace(static_cast<unsigned char>(line[left]))) ++left;
  while (right > left && isSpace(static_cast<unsigned char>(line[right - 1]))) --right;
  // The closing quote ends the line, and an opening one comes before it with a byte between.
  if (right - left < 3 || line[right - 1] != '"') return std::nullopt;
  size_t open = left;
  while (open + 2 < right && line[open] != '"') ++open;
  if (open + 2 >= right) return std::nullopt;
  std::string bytes;
  for (size_t k = open + 1; k < right - 1; ++k) {
    const auto c = static_cast<unsigned char>(line[k]);
    if (!isPrintable(c) && !isSpace(c)) return std::nullopt;
    if (c != '\\') {
      bytes.push_back(char(c));
      continue;
    }
    if (k + 1 < right - 1 && (line[k + 1] == '\\' || line[k + 1] == '"')) {
      bytes.push_back(line[++k]);
    } else if (k + 3 < right - 1 && line[k + 1] == 'x' && isHexDigit(static_cast<unsigned char>(line[k + 2])) &&
               isHexDigit(static_cast<unsigned char>(line[k + 3]))) {
      bytes.push_back(char(std::stoi(line.substr(k + 2, 2), nullptr, 16)));
      k += 3;
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

struct DictionaryFault {
  int line = 0;  // 0 for none
  std::string why;
};

// The first line of a dictionary's text that keeps libFuzzer from loading it, or an entry it
// would drop; blank lines and lines whose first byte after blanks is # are passed over.
DictionaryFault firstFault(const std::string& text) {
  if (text.empty()) return {1, "the file is empty, which libFuzzer takes for one that does not exist"};
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    size_t first = 0;
    while (first < line.size() && isSpace(static_cast<unsigned char>(line[first]))) ++first;
    if (first == line.size() || line[first] == '#') continue;
    const std::optional<std::string> bytes = entryBytes(line);
    if (!bytes) return {number, "libFuzzer cannot parse it: " + line};
    if (bytes->size() > kLongestWord)
      return {number, "its word of " + std::to_string(bytes->size()) + " bytes is longer than libFuzzer takes"};
  }
  return {};
}

struct EntryCase {
  const char* name;
  const char* line;
  std::optional<std::string> bytes;
};

// The parser's rules on single lines, so that a dictionary passing it is one libFuzzer loads.
const EntryCase kEntryCases[] = {
    {"PlainWord", R"("NA")", "NA"},
    {"NamedWord", R"(kw1="NULL")", "NULL"},
    {"BlanksAround", "  \";\"  \r", ";"},
    {"HexEscape", R"("\x09\x0d\x0A")", "\t\r\n"},
    {"QuoteAndBackslash", R"("\"\\")", "\"\\"},
    {"BlankInside", R"(" PM")", " PM"},
    {"TabEscapeRefused", R"("!Series_title\t")", std::nullopt},
    {"NewLineEscapeRefused", R"("\n")", std::nullopt},
    {"OctalRefused", R"("\000")", std::nullopt},
    {"ShortHexRefused", R"("\x9")", std::nullopt},
    {"CommentAfterRefused", R"("ra"  # Uses: 12)", std::nullopt},
    {"UnquotedRefused", "NA", std::nullopt},
    {"OnlyClosingQuoteRefused", R"(ab")", std::nullopt},
    {"EmptyWordRefused", R"("")", std::nullopt},
    {"RawByteRefused", "\"\xc3\xa9\"", std::nullopt},
};

class FuzzDictionaryEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(FuzzDictionaryEntry, ParsesAsLibFuzzerDoes) {
  const EntryCase& c = GetParam();
  EXPECT_EQ(entryBytes(c.line), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Lines, FuzzDictionaryEntry, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzDictionaries, FaultNamesItsLine) {
  EXPECT_EQ(firstFault("# tokens\n\n\",\"\n\"\\x22\"\n").line, 0);
  EXPECT_EQ(firstFault("# tokens\n\",\"\n\"a\\t\"\n\";\"\n").line, 3);
  EXPECT_EQ(firstFault("\"" + std::string(kLongestWord + 1, 'a') + "\"\n").line, 1);
  EXPECT_EQ(firstFault("").line, 1);
}

TEST(FuzzDictionaries, EveryOneLoads) {
  namespace fs = std::filesystem;
  const fs::path tests = fs::path(MORVANE_SOURCE_DIR) / "tests";
  std::vector<fs::path> dictionaries;
  for (const fs::directory_entry& folder : fs::directory_iterator(tests)) {
    const fs::path fuzz = folder.path() / "fuzz";
    if (!fs::is_directory(fuzz)) continue;
    for (const fs::directory_entry& file : fs::directory_iterator(fuzz))
      if (file.path().extension() == ".dict") dictionaries.push_back(file.path());
  }
  ASSERT_FALSE(dictionaries.empty()) << "no fuzzer dictionary under " << tests;
  for (const fs::path& path : dictionaries) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const DictionaryFault fault = firstFault(text);
    EXPECT_EQ(fault.line, 0) << path.string() << ", line " << fault.line << ": " << fault.why;
  }
}

}  // namespace
