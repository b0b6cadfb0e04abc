/*
 * Takes the control record through its life on disk: created on a first run, read back later, made
 * anew when damaged, with paths the record cannot hold kept beside it. The work runs through
 * globals: m001OpenControlFile fills gControl and sets gFirstRun and the gError variables,
 * writeControlRecord writes gControl to the open file, and closeControlFile ends the round. Tests
 * that check reading clear or reopen the record in between. The remaining tests cover helpers for
 * fixed-length text, stored keys and bounded arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "control_test_support.h"
#include "platform/runtime/errors.h"
#include "shell/control_file.h"
#include "shell/control_record.h"
#include "shell/error_report_text.h"
#include "shell/saved_locations.h"
#include "platform/runtime/text.h"

using namespace control_test;

namespace {

class ControlFileTest : public TemporaryAccount {};

// Precondition: text is no longer than length, as the unsigned subtraction would otherwise wrap to
// a huge count. Both are counted in bytes.
std::string padded(const std::string& text, size_t length) { return text + std::string(length - text.size(), ' '); }

// A field added or resized without adjusting kControlRecordBytes shows up here.
TEST(ControlRecordLayoutTest, EncodesToThePinnedSize) {
  EXPECT_EQ(encodeControlRecord(ControlRecord{}).size(), kControlRecordBytes);
}

TEST_F(ControlFileTest, FirstRunCreatesTheRecordWithItsDefaults) {
  // Set before opening, because the new record takes its main window from it: the 14400 and 10800
  // found at offsets 74 and 78 are three quarters of these two numbers.
  setScreenSizeForNewControlRecord(19200, 14400);
  m001OpenControlFile();
  // Opening records a failure in globals and does not throw, so the flag has to be checked before
  // anything else is believed.
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gFirstRun, 1);
  EXPECT_EQ(gControlFilePath, controlFilePath());

  // The bytes are read at fixed offsets and not through the record's own decoder, so a moved field
  // is noticed even when encoder and decoder still agree with each other.
  const std::vector<uint8_t> b = readBytes(controlFilePath());
  ASSERT_EQ(b.size(), 13986u);
  EXPECT_EQ(b[0], 0xF5);
  EXPECT_EQ(b[1], 0xF4);
  EXPECT_EQ(b[2], 0x8D);
  EXPECT_EQ(b[3], 0x21);
  EXPECT_EQ(i16At(b, 4), 3);
  EXPECT_EQ(i16At(b, 6), 3);
  EXPECT_EQ(i16At(b, 8), 66);
  // Date and time change with each run, so just their form is checked: eight digits and six
  // digits.
  const std::string date = textAt(b, 10, 8), time = textAt(b, 18, 6);
  EXPECT_EQ(date.find_first_not_of("0123456789"), std::string::npos) << date;
  EXPECT_EQ(time.find_first_not_of("0123456789"), std::string::npos) << time;
  EXPECT_EQ(textAt(b, 24, 40), padded("CreateCube", 40));
  EXPECT_EQ(i16At(b, 64), 2);
  EXPECT_EQ(f32At(b, 66), 240.0f);
  EXPECT_EQ(f32At(b, 70), 240.0f);
  EXPECT_EQ(f32At(b, 74), 14400.0f);
  EXPECT_EQ(f32At(b, 78), 10800.0f);
  EXPECT_EQ(textAt(b, 82, 300), std::string(300, ' '));
  EXPECT_EQ(textAt(b, 382, 300), std::string(300, ' '));
  const std::string myCubes = documentsFolder + "/My Cubes";
  EXPECT_EQ(textAt(b, 682, 300), padded(myCubes + "/", 300));
  EXPECT_EQ(textAt(b, 982, 300), padded(myCubes + "/Weather Data.CUBE", 300));
  EXPECT_EQ(textAt(b, 1282, 600), std::string(600, ' '));
  // A few default rectangles written by the layouts of all SVs.
  EXPECT_EQ(f32At(b, leftOffset(33)), 2190.0f);
  EXPECT_EQ(f32At(b, topOffset(33)), 5070.0f);
  EXPECT_EQ(f32At(b, widthOffset(33)), 4575.0f);
  EXPECT_EQ(f32At(b, heightOffset(33)), 3930.0f);
  EXPECT_EQ(f32At(b, leftOffset(140)), 120.0f);
  EXPECT_EQ(f32At(b, widthOffset(140)), 0.0f);
  EXPECT_EQ(f32At(b, leftOffset(600)), 0.0f);
  // Role slots are filled at every start, not when the record is created.
  EXPECT_EQ(i16At(b, slotWindowNumberOffset(401)), 0);
  EXPECT_EQ(i16At(b, hiddenOffset(23)), 0);
  EXPECT_EQ(f32At(b, 13886), 9630.0f);
  EXPECT_EQ(f32At(b, 13890), 9210.0f);
  EXPECT_EQ(f32At(b, 13894), 4830.0f);
  EXPECT_EQ(f32At(b, 13898), 2610.0f);
  EXPECT_EQ(f32At(b, 13902), 13710.0f);
  EXPECT_EQ(f32At(b, 13914), 2610.0f);
  EXPECT_EQ(f32At(b, 13918), 5400.0f);
  EXPECT_EQ(f32At(b, 13926), 4590.0f);
  EXPECT_EQ(f32At(b, 13930), 4620.0f);
  EXPECT_EQ(f32At(b, 13934), 5205.0f);
  EXPECT_EQ(f32At(b, 13938), 2715.0f);
  EXPECT_EQ(f32At(b, 13942), 0.0f);
}

TEST_F(ControlFileTest, SampleCubeMakesTheScatterPlotTheFirstSV) {
  // The cube has to be there before the record is created, since the first SV is chosen then.
  // Three bytes are enough, so the choice does not depend on a readable cube.
  writeBytes(documentsFolder + "/My Cubes/Weather Data.CUBE", {1, 2, 3});
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(textAt(readBytes(controlFilePath()), 24, 40), padded("SingleScatterPlot", 40));
}

TEST_F(ControlFileTest, ExistingFileIsReadAsItIsAndKeepsItsTail) {
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0);
  // Differs from the "CreateCube" of a new record, so a file wrongly made anew at the next opening
  // would show.
  gControl.CurrentSVName = fixedLengthText("Brushing", kControlSVNameLength);
  gControl.MainWindowState = 0;
  gControl.WindowLeft(24) = 1234;
  gControl.WindowHidden(39) = 1;
  gControl.Reserved4 = 7.5f;
  writeControlRecord();
  closeControlFile();

  // Another build's version words and a tail behind the record are no reason to re-create it.
  std::vector<uint8_t> b = readBytes(controlFilePath());
  // Byte 8 is the low byte of the 16-bit Build, which changes from 66 to 99.
  b[8] = 99;
  b.insert(b.end(), {'t', 'a', 'i', 'l'});
  writeBytes(controlFilePath(), b);

  // Emptied so that the values checked below have to come from the file.
  gControl = ControlRecord{};
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0);
  EXPECT_EQ(gFirstRun, 0);
  EXPECT_EQ(gControl.Build, 99);
  EXPECT_EQ(gControl.CurrentSVName, padded("Brushing", 40));
  EXPECT_EQ(gControl.MainWindowState, 0);
  EXPECT_EQ(gControl.WindowLeft(24), 1234.0f);
  EXPECT_EQ(gControl.WindowHidden(39), 1);
  EXPECT_EQ(gControl.Reserved4, 7.5f);

  gControl.MainWindowLeft = 480;
  // The record is written over its old place and the file is not cut, which leaves 13986 + 4 =
  // 13990 bytes with the tail in place.
  writeControlRecord();
  b = readBytes(controlFilePath());
  ASSERT_EQ(b.size(), 13990u);
  EXPECT_EQ(f32At(b, 66), 480.0f);
  EXPECT_EQ(textAt(b, 13986, 4), "tail");
}

struct DamagedCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

// Gives a file with a valid signature and filler behind it, so that a refusal has to come from the
// length. total must be at least 4 for the copy to fit.
std::vector<uint8_t> signatureThen(size_t total) {
  std::vector<uint8_t> b(total, 0x7F);
  const uint8_t sig[] = {0xF5, 0xF4, 0x8D, 0x21};
  std::copy(sig, sig + 4, b.begin());
  return b;
}

class ControlFileDamagedTest : public TemporaryAccount,
                               public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(ControlFileDamagedTest, IsMadeAnewAsOnAFirstRun) {
  writeBytes(controlFilePath(), GetParam().bytes);
  m001OpenControlFile();
  ASSERT_EQ(gErrorOccurred, 0) << gErrorDescription;
  EXPECT_EQ(gFirstRun, 1);
  EXPECT_EQ(gControl.Magic, kControlMagic);
  EXPECT_EQ(gControl.CurrentSVName, padded("CreateCube", 40));
  const std::vector<uint8_t> b = readBytes(controlFilePath());
  // A shorter file grows to the record's 13986 bytes, while the one of 20000 bytes keeps its
  // length and has the record written over its beginning.
  EXPECT_EQ(b.size(), std::max<size_t>(13986, GetParam().bytes.size()));
  EXPECT_EQ(b[0], 0xF5);
  EXPECT_EQ(i16At(b, 64), 2);
  EXPECT_EQ(f32At(b, leftOffset(33)), 2190.0f);
}

// The cases separate the two reasons for starting anew: ZeroSignature has the right length and the
// wrong first bytes, SignatureOnly and OneByteShort the right first bytes and too little length.
// The names become part of the test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ControlFileDamagedTest,
    ::testing::Values(DamagedCase{"Empty", {}}, DamagedCase{"ThreeBytes", {0xF5, 0xF4, 0x8D}},
                      DamagedCase{"ZeroSignature", std::vector<uint8_t>(13986, 0)},
                      DamagedCase{"SignatureOnly", signatureThen(4)},
                      DamagedCase{"OneByteShort", signatureThen(13985)},
                      DamagedCase{"OtherFileLonger", std::vector<uint8_t>(20000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlFileTest, ImpossibleRectanglesReadAsUnwrittenSlots) {
  m001OpenControlFile();
  // A float field can carry NaN and infinity to disk and back. Each bad value is replaced by 0 on
  // its own: WindowTop(10) keeps its 555 although WindowLeft of the same slot is reset.
  gControl.WindowLeft(10) = std::numeric_limits<float>::quiet_NaN();
  gControl.WindowHeight(600) = std::numeric_limits<float>::infinity();
  gControl.MainWindowWidth = -std::numeric_limits<float>::infinity();
  gControl.WindowTop(10) = 555;
  writeControlRecord();
  closeControlFile();
  m001OpenControlFile();
  ASSERT_EQ(gFirstRun, 0);
  EXPECT_EQ(gControl.WindowLeft(10), 0.0f);
  EXPECT_EQ(gControl.WindowHeight(600), 0.0f);
  EXPECT_EQ(gControl.MainWindowWidth, 0.0f);
  EXPECT_EQ(gControl.WindowTop(10), 555.0f);
}

TEST_F(ControlFileTest, LongPathIsStoredCutToItsField) {
  m001OpenControlFile();
  gControl.CubeFilePath = "/" + std::string(400, 'c');
  writeControlRecord();
  const std::vector<uint8_t> b = readBytes(controlFilePath());
  ASSERT_EQ(b.size(), 13986u);
  // Of 401 characters the first 300 are stored, and the blank at offset 1282, where the next field
  // begins, shows that nothing ran over.
  EXPECT_EQ(textAt(b, 982, 300), "/" + std::string(299, 'c'));
  EXPECT_EQ(b[1282], ' ');
}

// A path the record cannot hold (too long for its 300 bytes, or with characters Windows-1252 has
// not) is kept whole in a small UTF-8 side entry beside the record and is whole again at the next
// start; a path the record holds needs none.
TEST_F(ControlFileTest, PathsTheRecordCannotHoldAreRememberedBesideIt) {
  struct Case {
    const char* name;
    std::string path;
    bool sideEntry;
  };
  // Long has 1 + 339 + 5 = 345 characters, more than the field's 300. WesternLetters needs no side
  // entry, because ö, é and € all exist in Windows-1252.
  const Case cases[] = {
      {"Ordinary", "/home/anna/My Cubes/Rain.CUBE", false},
      {"WesternLetters", "/home/bj\xC3\xB6rn/Caf\xC3\xA9 \xE2\x82\xAC/Rain.CUBE", false},
      {"Long", "/" + std::string(339, 'c') + ".CUBE", true},
      {"Chinese", "/home/anna/\xE6\x9D\xB1\xE4\xBA\xAC/Rain.CUBE", true},
      {"LongAndChinese", "/" + std::string(320, 'd') + "/\xE6\x9D\xB1.CUBE", true},
  };
  const std::string side = settingsFolder() + "/66/ControlPaths.txt";
  for (const Case& c : cases) {
    closeControlFile();
    // Removed between cases, or an entry left by the case before would make the existence check
    // meaningless.
    std::filesystem::remove(side);
    m001OpenControlFile();
    ASSERT_EQ(gErrorOccurred, 0) << c.name;
    gControl.CubeFilePath = controlPathField(c.path);
    // A second field gets a path of the same kind, so the side entry has to keep several fields
    // apart.
    gControl.TextFolder = controlPathField(c.path + "-text/");
    writeControlRecord();
    EXPECT_EQ(std::filesystem::exists(side), c.sideEntry) << c.name;
    closeControlFile();
    gControl = ControlRecord{};
    m001OpenControlFile();
    ASSERT_EQ(gFirstRun, 0) << c.name;
    EXPECT_EQ(Trim(gControl.CubeFilePath), c.path) << c.name;
    EXPECT_EQ(Trim(gControl.TextFolder), c.path + "-text/") << c.name;
  }
}

// Every path the settings files keep from outside the program (the six path fields of the
// control record, the folders of the saved-locations list) comes back at the next start as the
// very path it was, or not at all: never as the path of another file. A path with a line break
// and characters Windows-1252 has not ("new\n?.CUBE" in the record) is the one neither the record
// nor its side entry can keep.
TEST_F(ControlFileTest, APathComesBackAsItWasOrNotAtAll) {
  enum class Store { ControlRecord, SavedLocations };
  struct Place {
    const char* name;
    Store store;
    // A pointer to member lets one loop body write and read whichever path field the row names. It
    // is null for SavedLocations, whose branch does not touch it.
    std::string ControlRecord::*field;  // for the control record
  };
  const Place places[] = {
      {"TextFolder", Store::ControlRecord, &ControlRecord::TextFolder},
      {"TextFilePath", Store::ControlRecord, &ControlRecord::TextFilePath},
      {"CubeFolder", Store::ControlRecord, &ControlRecord::CubeFolder},
      {"CubeFilePath", Store::ControlRecord, &ControlRecord::CubeFilePath},
      {"MetafileFolder", Store::ControlRecord, &ControlRecord::MetafileFolder},
      {"MetafilePath", Store::ControlRecord, &ControlRecord::MetafilePath},
      {"SavedLocations", Store::SavedLocations, nullptr},
  };
  struct Path {
    const char* name;
    std::string path;
    bool keptByControlRecord;
    bool keptBySavedLocations;
  };
  // The two stores fail on different paths. The control record holds up to 300 Windows-1252
  // characters, line breaks included, and hands other paths to a side entry with one line per
  // field, so a path that needs the side entry and has a line break is lost. The saved locations
  // take long paths and line breaks, but not characters outside Windows-1252.
  const Path paths[] = {
      {"Ordinary", "/home/anna/My Cubes/Rain.CUBE", true, true},
      {"LineBreak", "/home/anna/new\nRain.CUBE", true, true},
      {"NoWindows1252Byte", "/home/anna/\xE6\x9D\xB1/Rain.CUBE", true, false},
      {"LineBreakAndNoWindows1252Byte", "/home/anna/new\n\xE6\x9D\xB1.CUBE", false, false},
      {"LineBreakAndLong", "/" + std::string(320, 'd') + "/new\nRain.CUBE", false, true},
  };
  const std::string savedLocationsFile = m029GetSavedLocationsPath();
  for (const Place& place : places) {
    for (const Path& p : paths) {
      SCOPED_TRACE(std::string(place.name) + ", " + p.name);
      if (place.store == Store::ControlRecord) {
        closeControlFile();
        std::filesystem::remove(settingsFolder() + "/66/ControlPaths.txt");
        m001OpenControlFile();
        ASSERT_EQ(gErrorOccurred, 0);
        gControl.*place.field = controlPathField(p.path);
        writeControlRecord();
        // For the rest of the run the program still knows the path.
        EXPECT_EQ(Trim(gControl.*place.field), p.path);
        // An empty reason means that the path can be stored, so the answer given to the user has
        // to match what the reopening below finds.
        EXPECT_EQ(controlPathNotStoredReason(p.path).empty(), p.keptByControlRecord);
        closeControlFile();
        gControl = ControlRecord{};
        m001OpenControlFile();
        ASSERT_EQ(gFirstRun, 0);
        EXPECT_EQ(Trim(gControl.*place.field), p.keptByControlRecord ? p.path : "");
      } else {
        // Starting without a list means that it holds this one path afterwards, or nothing.
        std::filesystem::remove(savedLocationsFile);
        const SavedLocationsOpening opening = savedLocationsOpening(p.path);
        EXPECT_EQ(opening.addEnabled, p.keptBySavedLocations);
        EXPECT_EQ(opening.message, p.keptBySavedLocations ? "" : kFolderNotStorableMessage);
        // Called even when adding is disabled: a path that cannot be stored must leave the list
        // unchanged whatever the caller does.
        const SavedLocationAddition addition = addSavedLocation(p.path);
        std::vector<std::string> list;
        int16_t count = 0;
        m002ReadSavedLocations(list, count);
        // The number of entries is taken from count, so the list is brought to that length before
        // the comparison.
        list.resize(size_t(count));
        EXPECT_EQ(list, p.keptBySavedLocations ? std::vector<std::string>{p.path} : std::vector<std::string>{});
        EXPECT_EQ(addition.list, list);
      }
    }
  }
}

TEST_F(ControlFileTest, ASideEntryGivesWayToAPathWrittenSince) {
  const std::string chinese = "/home/anna/\xE6\x9D\xB1\xE4\xBA\xAC/Rain.CUBE";
  m001OpenControlFile();
  gControl.CubeFilePath = controlPathField(chinese);
  writeControlRecord();
  closeControlFile();
  // Another copy of the program, that knows no side entry, stored another cube since.
  std::vector<uint8_t> b = readBytes(controlFilePath());
  // "/home/anna/Other.CUBE" has 21 characters, so the blanks bring the text to exactly the 300
  // bytes copied over the field at offset 982.
  const std::string other = "/home/anna/Other.CUBE" + std::string(300 - 21, ' ');
  std::memcpy(b.data() + 982, other.data(), 300);
  writeBytes(controlFilePath(), b);
  // The side entry still names the older path, but the record's field no longer matches it, so the
  // field wins.
  m001OpenControlFile();
  EXPECT_EQ(Trim(gControl.CubeFilePath), "/home/anna/Other.CUBE");
}

TEST(ControlPathSideTextTest, NamesOnlyTheFieldsThatDoNotFit) {
  ControlRecord r;
  r.CubeFilePath = controlPathField("/a/\xE6\x9D\xB1.CUBE");
  r.MetafilePath = controlPathField("/b/plot.emf");
  r.TextFilePath = controlPathField("/" + std::string(300, 't'));
  // The lines follow the order of the fields and not of the assignments above, and MetafilePath is
  // left out because the record can hold it.
  EXPECT_EQ(controlPathSideText(r),
            "TextFilePath=/" + std::string(300, 't') + "\nCubeFilePath=/a/\xE6\x9D\xB1.CUBE\n");
  ControlRecord back;
  // These are the forms the record itself would give back: one path cut to 300 characters, the
  // other with a question mark for the character it cannot hold. Restoring replaces both with the
  // whole paths and passes over an unknown name and a line without an equals sign.
  back.TextFilePath = fixedLengthText("/" + std::string(299, 't'), 300);
  back.CubeFilePath = fixedLengthText("/a/?.CUBE", 300);
  restoreControlPathsFromSideText(back, controlPathSideText(r) + "Unknown=/x\nno equals sign\n");
  EXPECT_EQ(Trim(back.TextFilePath), "/" + std::string(300, 't'));
  EXPECT_EQ(Trim(back.CubeFilePath), "/a/\xE6\x9D\xB1.CUBE");
}

TEST_F(ControlFileTest, UnlocatableFolderIsRecordedNotRaised) {
  // Without a data folder the path of the control file cannot even be formed. The source names the
  // function that met the error, the action the one that was being carried out, and no file is
  // left open.
  dataFolder.clear();
  m001OpenControlFile();
  EXPECT_EQ(gErrorOccurred, 1);
  EXPECT_EQ(gErrorNumber, 14002);
  EXPECT_EQ(gErrorSource, "m029GetLocalAppDataFolder");
  EXPECT_EQ(gErrorDescription, "User's local application data folder could not be located");
  EXPECT_EQ(gErrorAction, "m001OpenControlFile");
  EXPECT_FALSE(controlFileIsOpen());
}

TEST_F(ControlFileTest, UnopenableFileIsRecordedNotRaised) {
  std::filesystem::create_directories(controlFilePath());  // a folder where the file should be
  m001OpenControlFile();
  EXPECT_EQ(gErrorOccurred, 1);
  // The number is required to be set but not pinned to a value.
  EXPECT_NE(gErrorNumber, 0);
  EXPECT_FALSE(gErrorDescription.empty());
  // The user is told which file: the failure is the control file's, not the settings folder's.
  EXPECT_EQ(gCurrentProcName, "m001OpenControlFile");
  EXPECT_EQ(errorDescriptionNamingFile(gErrorDescription, gErrorSource),
            gErrorDescription + ": " + controlFilePath());
}

TEST_F(ControlFileTest, WritingWithoutAnOpenFileRaisesBadFileNumber) {
  // Here the error reaches the caller as an exception, unlike in m001OpenControlFile, which
  // records its failures in globals.
  try {
    writeControlRecord();
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 52);
  }
}

// Length is counted in characters: "été" has five bytes but three characters, so one blank is
// added to reach 4.
TEST(FixedLengthTextTest, CutsAndPadsByCharacters) {
  EXPECT_EQ(fixedLengthText("ab", 4), "ab  ");
  EXPECT_EQ(fixedLengthText("abcdef", 4), "abcd");
  EXPECT_EQ(fixedLengthText("\xC3\xA9t\xC3\xA9", 4), "\xC3\xA9t\xC3\xA9 ");  // "été": 3 characters
}

TEST(KnownSVKeyTest, UnknownKeysStartTheSelectCubeSV) {
  const std::vector<std::string> keys = {"CreateCube", "SelectCube", "Brushing"};
  struct Row {
    const char* stored;
    const char* expected;
  };
  // Blanks around the stored key are ignored, as the record pads it to 40 characters. Beyond that
  // the match is exact: another case, a longer word or an empty text falls back to "SelectCube".
  const Row rows[] = {{"Brushing", "Brushing"},
                      {"Brushing                                ", "Brushing"},
                      {"  CreateCube", "CreateCube"},
                      {"brushing", "SelectCube"},
                      {"", "SelectCube"},
                      {"Nonsense", "SelectCube"},
                      {"Brushing2", "SelectCube"}};
  for (const Row& row : rows)
    EXPECT_EQ(knownSVKeyOrSelectCube(row.stored, keys), row.expected) << "stored \"" << row.stored << '"';
}

TEST(FixedArrayTest, IndexesByItsBoundsAndRefusesOthers) {
  // Indexes run from 1 to 600, with item 1 at the front of the storage and item 600 at the back.
  // The indexes just outside, 0 and 601, raise error 9 instead of reaching neighbouring memory.
  SlotSingles a;
  a(1) = 1;
  a(600) = 600;
  EXPECT_EQ(a.items.front(), 1.0f);
  EXPECT_EQ(a.items.back(), 600.0f);
  for (int bad : {0, 601, -1}) {
    try {
      a(bad) = 0;
      ADD_FAILURE() << "index " << bad << " accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number, 9) << "index " << bad;
    }
  }
}

}  // namespace
