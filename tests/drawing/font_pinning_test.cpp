// The program draws its texts with the same font files whatever other fonts a machine has. The
// worst case is a second font under the very family name the program uses (a newer release of
// the Liberation fonts installs exactly that); the test makes one by renaming serif faces to
// "Liberation Sans" in a font folder of its own, then runs the golden-picture test in a child
// process that sees that folder, and a child of the same executable must still match the picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/core/fonts.h"

namespace {

namespace fs = std::filesystem;

// A font configuration of the machine with one more font folder, whose faces all call themselves
// "Liberation Sans".
std::string impostorConfig(const std::string& fontFolder) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<fontconfig>\n  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
         "  <dir>" + fontFolder + "</dir>\n"
         "  <match target=\"scan\"><test name=\"file\" compare=\"contains\"><string>" + fontFolder +
         "</string></test><edit name=\"family\" mode=\"assign_replace\"><string>Liberation Sans</string></edit>"
         // and the newest release of it, so that an unpinned configuration would prefer it
         "<edit name=\"fontversion\" mode=\"assign\"><int>2147483647</int></edit>"
         "<edit name=\"postscriptname\" mode=\"assign\"><string>LiberationSans-Regular</string></edit></match>\n"
         "</fontconfig>\n";
}

TEST(FontPinning, AnotherFontUnderTheSameFamilyNameChangesNoPixel) {
  const fs::path serif = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
  if (!fs::exists(serif)) GTEST_SKIP() << "the Liberation fonts are not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path root = dir.path().toStdString();
  const fs::path fonts = root / "impostor";
  fs::create_directories(fonts);
  for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
    fs::copy_file(serif.parent_path() / ("LiberationSerif-" + std::string(face) + ".ttf"),
                  fonts / ("Impostor-" + std::string(face) + ".ttf"));
  const fs::path config = root / "machine.conf";
  std::ofstream(config) << impostorConfig(fonts.string());

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("FONTCONFIG_FILE", QString::fromStdString(config.string()));
  env.remove("MORVANE_BASE_FONTCONFIG");
  env.insert("XDG_CACHE_HOME", QString::fromStdString((root / "cache").string()));
  QProcess child;
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=ScatterCell.MatchesTheGoldenPicture"});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  // The child did draw with a configuration that holds the impostor beneath the pinned one.
  std::ifstream written(root / "cache" / "morvane" / "fonts.conf");
  const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find(config.string()), std::string::npos);
}

TEST(FontPinning, ConfigurationPinsTheStandInFamiliesToTheirFolder) {
  const std::string text = pinnedFontConfig("/fonts/liberation", "/etc/fonts/fonts.conf");
  EXPECT_NE(text.find("<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"), std::string::npos);
  EXPECT_NE(text.find("<dir>/fonts/liberation</dir>"), std::string::npos);
  for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
    EXPECT_NE(text.find(std::string("<patelt name=\"family\"><string>") + family), std::string::npos)
        << family;
  EXPECT_EQ(substituteFamily("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(substituteFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(substituteFamily("Courier New"), "Liberation Mono");
  EXPECT_EQ(substituteFamily("Arial Narrow"), "Liberation Sans Narrow");
}

}  // namespace
