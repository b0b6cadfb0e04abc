#include "import/text_sample.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/ansi.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/text.h"

std::string gTextFilePath;

VbArray<std::string> gSampleLines;
int16_t gSampleLineCount = 0;
int16_t gDelimiterChoice = 0;
std::string gDelimiter = ",";
int16_t gRemoveQuotes = 0;
VbArray2<std::string> gSampleFields;
VbArray<int16_t> gSampleFieldCounts;
int16_t gSampleColumnCount = 0;
int16_t gSelectedVariable = 1;

SampleDriveKind (*gSampleDriveKindOf)(const std::string& path) = nullptr;

char delimiterOfChoice(int16_t choice) {
  switch (choice) {
    case 1: return ';';
    case 2:
    case 3: return '|';
    default: return ',';
  }
}

const char* delimiterNameOfChoice(int16_t choice) {
  switch (choice) {
    case 1: return "Semicolon";
    case 2: return "Tab";
    case 3: return "Pipe";
    default: return "Comma";
  }
}

int16_t guessDelimiterChoice(std::string_view firstLine) {
  if (firstLine.find('|') != std::string_view::npos) return 2;
  if (firstLine.find(';') != std::string_view::npos) return 1;
  return 0;
}

void prepareDelimitedLine(std::string& line, bool removeQuotes) {
  for (char& c : line) {
    if (c == '\t')
      c = '|';
    else if (removeQuotes && c == '"')
      c = ' ';
  }
}

void splitPreparedLine(std::string_view line, char delimiter, std::vector<std::string_view>& fields) {
  fields.clear();
  if (line.empty()) return;
  const char* p = line.data();
  const char* end = p + line.size();
  for (;;) {
    const char* stop = static_cast<const char*>(std::memchr(p, delimiter, size_t(end - p)));
    if (!stop) {
      fields.emplace_back(p, size_t(end - p));
      return;
    }
    fields.emplace_back(p, size_t(stop - p));
    p = stop + 1;
  }
}

std::vector<std::string> m002SplitLine(std::string_view line) {
  std::string prepared(line);
  prepareDelimitedLine(prepared, gRemoveQuotes == 1);
  std::vector<std::string_view> views;
  splitPreparedLine(prepared, gDelimiter.empty() ? ',' : gDelimiter[0], views);
  return {views.begin(), views.end()};
}

void m002FileNotFound(const std::string& path, int16_t& status, std::string& message) {
  status = 1;
  message = " File not found: " + path;
  const SampleDriveKind kind = gSampleDriveKindOf ? gSampleDriveKindOf(path) : SampleDriveKind::Fixed;
  if (kind == SampleDriveKind::Removable) {
    status = 2;
    message = " File not found: is correct removable drive inserted?";
  } else if (kind == SampleDriveKind::CdRom) {
    status = 2;
    message = " File not found: is correct CD inserted?";
  }
}

void m002ReadTextSample(const std::string& path, int16_t& status, std::string& message) {
  status = 0;
  message.clear();
  gSampleLineCount = 0;
  gSampleLines.ReDim(0, kMaxSampleLines - 1);
  if (!FileSystem::fileExists(path)) {
    m002FileNotFound(path, status, message);
    return;
  }
  try {
    FileSystem::TextFileReader reader(path);
    std::string raw;
    int16_t count = 0;
    while (count < kMaxSampleLines && reader.readLine(raw)) {
      // One byte is one character in the file's code page, so the limit is measured here.
      std::string line = raw.size() > size_t(kMaxSampleLineLength) ? std::string() : utf8FromAnsi(raw);
      std::replace(line.begin(), line.end(), '\t', '|');
      gSampleLines(count) = std::move(line);
      ++count;
    }
    gSampleLineCount = count;
  } catch (const RuntimeError&) {
    gSampleLines.ReDim(0, kMaxSampleLines - 1);
    gSampleLineCount = 0;
    status = 2;
    message = " This file could not be read";
    return;
  }
  if (gSampleLineCount == 0) {
    status = 4;
    message = " No text data records";
  }
}

void m002ReadTextRecords(const std::string& path, int16_t& status, std::string& message,
                         bool guessDelimiter) {
  if (path.empty()) {
    gSampleLineCount = 0;
    gSampleLines.ReDim(0, kMaxSampleLines - 1);
    status = 1;
    message = " No text file specified";
    return;
  }
  m002ReadTextSample(path, status, message);
  if (status == 0 && guessDelimiter) {
    gDelimiterChoice = guessDelimiterChoice(gSampleLines(0));
    gDelimiter = std::string(1, delimiterOfChoice(gDelimiterChoice));
  }
}

void m002ParseSample() {
  gSampleFields.ReDim(1, kMaxSampleFields, 1, kMaxSampleLines);
  gSampleFieldCounts.ReDim(1, kMaxSampleLines);
  gSampleColumnCount = 0;
  const char delimiter = gDelimiter.empty() ? ',' : gDelimiter[0];
  std::vector<std::string_view> fields;
  std::string prepared;
  for (int16_t i = 1; i <= gSampleLineCount; ++i) {
    prepared = gSampleLines(i - 1);
    prepareDelimitedLine(prepared, gRemoveQuotes == 1);
    splitPreparedLine(prepared, delimiter, fields);
    const int16_t count = int16_t(std::min<size_t>(fields.size(), size_t(kMaxSampleFields)));
    gSampleFieldCounts(i) = count;
    if (count == 0) continue;
    gSampleColumnCount = std::max(gSampleColumnCount, count);
    for (int16_t l = 1; l <= count; ++l) {
      std::string text(trimBlanks(fields[size_t(l - 1)]));
      if (i == 1 && Len(text) > kMaxHeaderFieldLength) text = Left(text, kMaxHeaderFieldLength) + " . . .";
      gSampleFields(l, i) = std::move(text);
    }
  }
}
