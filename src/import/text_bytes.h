#pragma once
// Whether a file is text at all. A file picked by mistake (raw numbers, a compressed or archived
// file, a Fortran binary) holds bytes that no text holds, most often within its first few; read
// as lines, it would give a cube of byte soup or a refusal for the wrong cause. Such bytes are
// control bytes other than tab, CR, LF and form feed (isControlNotText), and zero bytes that make
// no UTF-16 text: UTF-16 without its mark writes a zero byte beside each letter of ASCII, never
// two side by side (U+0000 is no character of a text). A UTF-16 file read by its mark is judged by
// its units, and one that ends inside a unit is cut short. The import refuses such a file on
// every road, naming the offset of the first such byte; the check runs over the bytes each road
// reads anyway, in the same pass.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/filesystem.h"

struct TextFault {
  enum class Kind : uint8_t {
    ControlByte,  // a control byte no text holds
    ZeroBytes,    // two zero bytes side by side
    Utf16Unit,    // in a UTF-16 file: a unit that is a control character no text holds
    Utf16Cut,     // a UTF-16 file whose last byte is half a unit
  };
  Kind kind = Kind::ControlByte;
  uint64_t offset = 0;  // in the file, its first byte 0
  uint32_t code = 0;    // the control byte, or the unit
  bool operator==(const TextFault&) const = default;
};

// The first byte of `bytes` that no text holds, npos when there is none. `bytes` are whole lines
// (a line end is never a zero byte, so two zero bytes side by side lie in one line): one line, or
// a block of them. Sixteen bytes at a time where the processor allows, as it runs over every byte
// of an import.
size_t firstByteNotText(std::string_view bytes);
// The fault that byte `at` of `bytes` is, the first of them lying at file offset `place`.
TextFault textFaultAt(std::string_view bytes, size_t at, uint64_t place);
// What a reader of a UTF-16 file met of no text so far: a unit first, else a cut end.
std::optional<TextFault> utf16FaultOf(const FileSystem::TextFileReader& reader);

// How a text file's bytes beyond ASCII are read, decided once for the whole file: as UTF-8, a
// line that is not UTF-8 read as Windows-1252 (a stray byte of another program), or every line
// as Windows-1252. A Windows-1252 letter before a sign or a no-break space ("\xC9\xAE" for "É®")
// happens to be UTF-8 too ("ɮ"), so a line alone cannot tell; the file's other letters can.
enum class FileEncoding : uint8_t { Utf8, Windows1252 };

// The runs of bytes beyond ASCII (each one unbroken by an ASCII byte: a word's accented letters)
// of a file's lines, those that are UTF-8 and those that are not, counted as the file is read.
// The file is Windows-1252 where most of its runs are not UTF-8: a UTF-8 file holds few that are
// not, and Windows-1252 text few that happen to be. A tie, and a file without such runs, is UTF-8.
struct EncodingTally {
  int64_t utf8Runs = 0;
  int64_t otherRuns = 0;
  // Lines beyond ASCII whose bytes are all UTF-8: the lines each encoding reads otherwise.
  int32_t utf8Lines = 0;
  // The first line with a run that is not UTF-8, and the first of its fields beyond ASCII, as
  // the file writes it; the same of the first line whose bytes are all UTF-8.
  int32_t firstOtherLine = 0;
  std::string firstOtherField;
  int32_t firstUtf8Line = 0;
  std::string firstUtf8Field;

  FileEncoding encoding() const { return otherRuns > utf8Runs ? FileEncoding::Windows1252 : FileEncoding::Utf8; }
  // The tally of the lines after those counted here, added.
  void addLater(const EncodingTally& later);
  bool operator==(const EncodingTally&) const = default;
};

// The runs of one line's bytes beyond ASCII: how many are UTF-8, how many are not.
struct LineRuns {
  int32_t utf8 = 0;
  int32_t other = 0;
};
LineRuns runsBeyondAscii(std::string_view bytes);

// The refusal in a few words, with a leading blank and without the file named (namingTextFile
// names it): " Not a text file (byte 0x1F at offset 0)".
std::string textFaultReason(const TextFault& fault);
