#pragma once
// A slide added at the end of a cube's list, as the Slides window adds one, without its store:
// the cube's view as it stands, under the next identifier, described `description`. The tests of
// two programs on one cube add it on either side.

#include <string>

#include "cube/cube_record.h"

inline SlideRecord& appendSlideInMemory(CubeRecord& c, const std::string& description) {
  SlideRecord slide;
  slide.Head.Id = ++c.Header.LastSlideId;
  slide.Head.Description = description;
  slide.Head.Description.resize(SlideHeadRecord::kDescriptionBytes, ' ');
  slide.Head.SVName.assign(SlideHeadRecord::kSVNameBytes, ' ');
  slide.Header = c.Header;
  const int16_t n = ++c.Header.SlideCount;
  c.Slides.ReDimPreserve(1, n);
  c.Slides(n) = slide;
  return c.Slides(n);
}
