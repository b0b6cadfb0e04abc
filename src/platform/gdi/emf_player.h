#pragma once
// Plays an enhanced metafile's records back onto an image, through the same image device
// context a picture box draws with. It reads the records this program writes (objects, lines,
// boxes, ellipses, polygons, pixels, text, mapping); others are skipped. It gives the PNG that
// goes on the clipboard beside a metafile, and lets a test compare a metafile with the screen.

#include <QImage>
#include <vector>

namespace gdi {

// The picture the metafile's frame describes, at the pixel size of its reference device, on
// white. A null image when the bytes are not an enhanced metafile.
QImage renderEnhancedMetafile(const std::vector<char>& bytes);

// Plays the records onto an existing image at 1:1 device pixels. False when the bytes are not a
// sound enhanced metafile (a broken record stops the playback there).
bool playEnhancedMetafile(const std::vector<char>& bytes, QImage& image);

}  // namespace gdi
