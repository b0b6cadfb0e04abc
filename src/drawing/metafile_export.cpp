#include "drawing/metafile_export.h"

#include <map>
#include <optional>
#include <utility>

#include "drawing/class_metafile.h"
#include "drawing/drawing_interface.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "shell/error_state.h"
#include "shell/locator.h"
#include "shell/processing_codes.h"
#include "shell/screen_metrics.h"

int16_t gMetafileWindowNumber = 0;
int16_t gMetafileDrawWindowNumber = 0;
float gMetafileBaseWidth = 0;
float gMetafileAspectRatio = 1;
float gOnScreenPlotWidth = 0;
float gOnScreenPlotHeight = 0;
float gMetafileWidth = 0;
float gMetafileHeight = 0;
int16_t gMetafileUnit = 0;
std::string gMetafileUnitText = " inches";
float gMetafileShownWidth = 0;
float gMetafileShownHeight = 0;
std::string gMetafileFolder;
std::string gMetafilePath;
std::string gMetafileExportFailure;

namespace {
constexpr int32_t kSquareEnds = 256;
constexpr const char* kNotMade = " The metafile was not made";

// Function-local so that no global object needs a constructor at start-up.
std::map<int16_t, MetafilePlot>& plots() {
  static std::map<int16_t, MetafilePlot> table;
  return table;
}

// Gives a picture-size pair the metafile's size for the drawing and its own values back on
// every way out, so that a failed drawing cannot leave the screen's geometry in metafile units.
class PictureSizeSwap {
public:
  PictureSizeSwap(float& width, float& height, float newWidth, float newHeight)
      : m_width(width), m_height(height), m_keptWidth(width), m_keptHeight(height) {
    width = newWidth;
    height = newHeight;
  }
  ~PictureSizeSwap() {
    m_width = m_keptWidth;
    m_height = m_keptHeight;
  }
  PictureSizeSwap(const PictureSizeSwap&) = delete;
  PictureSizeSwap& operator=(const PictureSizeSwap&) = delete;

private:
  float& m_width;
  float& m_height;
  float m_keptWidth;
  float m_keptHeight;
};

// Closes and frees the metafile of an export however the export ends; an error in the drawing
// would otherwise leave its device context open.
class MetafileRelease {
public:
  explicit MetafileRelease(ClassMetafile& object) : m_object(object) {}
  ~MetafileRelease() { m_object.DeleteMetafile(); }
  MetafileRelease(const MetafileRelease&) = delete;
  MetafileRelease& operator=(const MetafileRelease&) = delete;

private:
  ClassMetafile& m_object;
};

// The metafile is one pixel wider and higher than the picture it holds.
int32_t metafileExtent(float pictureTwips) { return m009Nearest(pictureTwips + gTwipsPerPixel); }

void deleteQuietly(const std::string& path) {
  try {
    if (FileSystem::fileExists(path)) FileSystem::deleteFile(path);
  } catch (const RuntimeError&) {
    // A leftover hidden file is no reason to hide the real outcome from the user.
  }
}
}  // namespace

void registerMetafilePlot(MetafilePlot plot) {
  const int16_t windowNumber = plot.WindowNumber;
  const int16_t code = plot.ClipboardCode;
  plots()[windowNumber] = std::move(plot);
  if (code != 0) registerProcessingProcedure(code, [windowNumber] { m019MetafileToClipboard(windowNumber); });
  registerProcessingProcedure(opSaveMetafile, &m009SaveMetafile);
}

void unregisterMetafilePlot(int16_t windowNumber) {
  auto it = plots().find(windowNumber);
  if (it == plots().end()) return;
  if (it->second.ClipboardCode != 0) unregisterProcessingProcedure(it->second.ClipboardCode);
  plots().erase(it);
}

const MetafilePlot* metafilePlot(int16_t windowNumber) {
  auto it = plots().find(windowNumber);
  return it == plots().end() ? nullptr : &it->second;
}

void m019SetMetafileSource(int16_t windowNumber, float pictureWidth, float pictureHeight) {
  gMetafileWindowNumber = windowNumber;
  gMetafileDrawWindowNumber = windowNumber;
  gMetafileBaseWidth = pictureWidth;
  gMetafileAspectRatio = pictureHeight > 0 ? pictureWidth / pictureHeight : 1.0f;
  gOnScreenPlotWidth = pictureWidth;
  gOnScreenPlotHeight = pictureHeight;
}

void m019ComputeMetafileSize() {
  gMetafileWidth = gMetafileBaseWidth;
  gMetafileHeight = gMetafileAspectRatio != 0 ? gMetafileWidth / gMetafileAspectRatio : 0;
  const float inchesWide = gMetafileWidth / 1440.0f;
  const float inchesHigh = gMetafileHeight / 1440.0f;
  if (gMetafileUnit == 1) {
    gMetafileShownWidth = inchesWide * 2.54f;
    gMetafileShownHeight = inchesHigh * 2.54f;
    gMetafileUnitText = " cm";
  } else {
    gMetafileShownWidth = inchesWide;
    gMetafileShownHeight = inchesHigh;
    gMetafileUnitText = " inches";
  }
}

void m019ChangeMetafileUnit(int16_t unit) {
  gMetafileUnit = unit;
  const float factor = unit == 1 ? 2.54f : 0.3937f;
  gMetafileShownWidth *= factor;
  gMetafileShownHeight *= factor;
  gMetafileUnitText = unit == 1 ? " cm" : " inches";
}

std::string m019ShownSizeText(float shownValue) { return vbFormat(shownValue, "#0.00") + gMetafileUnitText; }

std::string m019MetafileExportRefusal(int16_t windowNumber) {
  const MetafilePlot* plot = metafilePlot(windowNumber);
  if (!plot) return " This window has no metafile export";
  return plot->Refusal ? plot->Refusal() : std::string();
}

void m019MetafileToClipboard(int16_t windowNumber) {
  gMetafileExportFailure.clear();
  const MetafilePlot* row = metafilePlot(windowNumber);
  if (!row) {
    gMetafileExportFailure = " This window has no metafile export";
    return;
  }
  const MetafilePlot plot = *row;  // the drawing may register windows of its own
  gCurrentProcName = plot.ClipboardProcedure;
  if (plot.StepBefore) plot.StepBefore();

  ClassMetafile object;
  MetafileRelease release(object);
  {
    std::optional<PictureSizeSwap> swap;
    int32_t xMax = 0;
    int32_t yMax = 0;
    if (plot.PictureWidth && plot.PictureHeight) {
      swap.emplace(*plot.PictureWidth, *plot.PictureHeight, gMetafileWidth, gMetafileHeight);
      xMax = metafileExtent(*plot.PictureWidth);
      yMax = metafileExtent(*plot.PictureHeight);
    } else {
      xMax = metafileExtent(plot.OwnPictureWidth ? plot.OwnPictureWidth() : gMetafileWidth);
      yMax = metafileExtent(plot.OwnPictureHeight ? plot.OwnPictureHeight() : gMetafileHeight);
    }
    m009CreateMetafile(object, 0, 0, xMax, yMax, "");
    object.SetLineCap(kSquareEnds);
    gCancelRequested = 0;
    plot.Draw(object);
  }
  // Esc during the drawing: a part of the picture is no picture; the clipboard keeps what it had.
  if (gCancelRequested == 1) {
    gMetafileExportFailure = kNotMade;
    return;
  }
  m009CloseMetafile(object);
  if (object.mhMeta == 0) {
    gMetafileExportFailure = " The metafile could not be completed";
    return;
  }
  if (!m009PutClipboard(object, windowNumber))
    gMetafileExportFailure = " The Clipboard could not be opened: nothing was copied";
}

void m009SaveMetafile() {
  gCurrentProcName = "m009SaveMetafile";
  gMetafileExportFailure.clear();
  const MetafilePlot* row = metafilePlot(gMetafileDrawWindowNumber);
  if (!row) {
    gMetafileExportFailure = " This window has no metafile export";
    return;
  }
  const MetafilePlot plot = *row;
  const std::string target = gOutputFilePath;
  std::string name, folder;
  m004SplitPath(target, name, folder);
  // Hidden (a leading ".") so that the locator never lists a picture that is not finished.
  const std::string partial = FileSystem::temporaryFileName(folder, ".mrv", ".emf.part");

  ClassMetafile object;
  {
    MetafileRelease release(object);
    try {
      m009CreateMetafile(object, 0, 0, metafileExtent(gMetafileWidth), metafileExtent(gMetafileHeight), partial);
    } catch (const RuntimeError& e) {
      if (e.Number != 1) throw;
      // The folder was writable when the name was verified; it may have gone since. The user
      // gets the real file's name, not the hidden one.
      gMetafileExportFailure = " Cannot create metafile " + target;
      return;
    }
    try {
      object.SetLineCap(kSquareEnds);
      gCancelRequested = 0;
      plot.Draw(object);
      // Esc during the drawing: the hidden file goes, and the user's name is never written.
      if (gCancelRequested == 1) {
        object.DeleteMetafile();
        deleteQuietly(partial);
        gMetafileExportFailure = kNotMade;
        return;
      }
      m009CloseMetafile(object);
    } catch (...) {
      object.DeleteMetafile();
      deleteQuietly(partial);
      throw;
    }
    if (object.mhMeta == 0) {
      deleteQuietly(partial);
      gMetafileExportFailure = " The metafile could not be written to \"" + target + "\"";
      return;
    }
  }
  try {
    FileSystem::renameFile(partial, target, true);
  } catch (const RuntimeError&) {
    deleteQuietly(partial);
    gMetafileExportFailure = " The metafile could not be written to \"" + target + "\"";
  }
}
