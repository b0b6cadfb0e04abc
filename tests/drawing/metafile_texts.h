#pragma once
// What a drawing writes as text, read back from the metafile it draws into: the metafile stands in
// as the recording target of the tests that look for the labels a plot writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "emf_records.h"

// The text records, in order, of what `draw` writes into a metafile of the given size (twips):
// each holds its text, its reference point and its text cell's bounds.
template <class Draw>
std::vector<EmfRecord> textRecordsDrawnInMetafile(float width, float height, Draw&& draw) {
  ClassMetafile m;
  m009CreateMetafile(m, 0, 0, int32_t(width), int32_t(height), "");
  draw(m);
  m009CloseMetafile(m);
  std::vector<char> bytes;
  EXPECT_TRUE(gdi::GetEnhMetaFileBits(m.mhMeta, bytes));
  m009DeleteMetafile(m);
  return ofType(emfRecords(bytes), U_EMR_EXTTEXTOUTW);
}

// The texts (UTF-8), in order, of what `draw` writes into a metafile of the given size (twips).
template <class Draw>
std::vector<std::string> textsDrawnInMetafile(float width, float height, Draw&& draw) {
  std::vector<std::string> texts;
  for (const EmfRecord& r : textRecordsDrawnInMetafile(width, height, draw)) texts.push_back(utf8TextOf(r));
  return texts;
}
