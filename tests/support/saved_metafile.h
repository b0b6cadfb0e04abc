#pragma once
// A window's plot saved as a metafile file the way the Create Metafile window saves it, at a size
// of the test's own, and read back: the file is removed again. gMetafileExportFailure says why
// the bytes are empty.

#include <QDir>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/metafile_export.h"
#include "shell/locator.h"

inline std::vector<char> saveMetafileBytes(int16_t windowNumber, float pictureWidth, float pictureHeight,
                                           float metafileWidth, float metafileHeight) {
  m019SetMetafileSource(windowNumber, pictureWidth, pictureHeight);
  const std::string path =
      QDir::temp().filePath(QString("morvane_w%1_test.emf").arg(windowNumber)).toStdString();
  gMetafileDrawWindowNumber = windowNumber;
  gMetafileWidth = metafileWidth;
  gMetafileHeight = metafileHeight;
  gOutputFilePath = path;
  m009SaveMetafile();
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::remove(path.c_str());
  return bytes;
}
