#include "cube/cube_loading.h"

#include <unistd.h>

#include <cstdlib>
#include <new>
#include <optional>

#include "brushing/separation_defaults.h"
#include "cube/cube_file.h"
#include "cube/cube_state.h"
#include "cube/release_conversion.h"
#include "cube/temp_cube.h"
#include "partitions/diagrams/diagram_defaults.h"
#include "partitions/partition_state.h"
#include "platform/runtime/errors.h"
#include "plots/arrays/array_defaults.h"
#include "plots/quantile-arrays/quantile_array_defaults.h"
#include "plots/sunflower/sunflower_defaults.h"
#include "plots/zspace/zspace_state.h"
#include "records/record_file.h"
#include "shell/control_file.h"
#include "shell/error_state.h"
#include "shell/sampling.h"
#include "shell/locator.h"
#include "subsets/record_list_state.h"

std::string gCubeFolder;
std::string gCubeFilePath;
int16_t gCubeFileNumber = 0;
std::string gOpenCubeFilePath;
std::string gReadOnlyCubePath;
std::string gReadOnlyCubeFolder;
int16_t gNoCubeOpen = 1;
VbArray<float> gMeasureMinimums;
VbArray<float> gMeasureMaximums;
uint64_t gCubeHeaderLengthOnDisk = 0;
int16_t gCubeWasConverted = 0;
void (*gStartReadCube)() = &m007LockedReadCube;
void (*gCubeLoadingStatus)(int16_t, const std::string&) = nullptr;
void (*gAfterCloseCube)() = nullptr;
bool (*gCubeWriteProbe)(RecordFile&) = &cubeWriteProbe;
bool (*gCubeFolderWriteProbe)(const std::string&) = &cubeFolderWriteProbe;

namespace {

RecordFile gOpenCube;

// The file being loaded, held apart from the open cube until its record has been read whole.
struct PendingLoad {
  RecordFile file;
  std::string path;            // the file read (a read-only cube's copy)
  std::string readOnlyPath;    // the read-only cube behind the copy, else ""
  std::string readOnlyFolder;
  std::optional<RuntimeError> failure;  // what stopped the read, for m007LoadCube
};
PendingLoad gPending;

void status(int16_t panel, const std::string& text) {
  if (gCubeLoadingStatus) gCubeLoadingStatus(panel, text);
}

void cancelPendingLoad() {
  gPending.file.close();
  gPending.path.clear();
  gPending.readOnlyPath.clear();
  gPending.readOnlyFolder.clear();
}

// The new file becomes the open cube: only now is the previous one let go.
void commitPendingLoad() {
  gOpenCube.close();
  gOpenCube = std::move(gPending.file);
  gRecordNoArraySample = 0;
  gCubeFileNumber = 1;
  gOpenCubeFilePath = gPending.path;
  gReadOnlyCubePath = gPending.readOnlyPath;
  gReadOnlyCubeFolder = gPending.readOnlyFolder;
  gNoCubeOpen = 0;
  cancelPendingLoad();
}

}  // namespace

RecordFile& openCubeFile() { return gOpenCube; }

std::string laterReleaseMessage() {
  return " This cube can only be read by a later release of Morvane";
}
std::string invalidReleaseMessage(int16_t n) {
  return " This cube has invalid Version-Release = " + std::to_string(n);
}

bool cubeWriteProbe(RecordFile& file) {
  if (file.isReadOnly()) return false;
  const int32_t magic = kCubeMagic;
  try {
    file.rewriteHeader({reinterpret_cast<const uint8_t*>(&magic), 4}, 4);
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

bool cubeFolderWriteProbe(const std::string& folder) {
  std::string pattern = (folder.empty() ? std::string(".") : folder) + "/.write-probe.XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(pattern.c_str());
  return true;
}

void m007OpenCubeFile(const std::string& path, RecordFile& file, CubeHeaderRecord& header,
                      int16_t& status, std::string& message) {
  m004CheckCubeFile(path, status, message);
  if (status >= 1) return;
  try {
    file = RecordFile::open(path, RecordFile::Access::ReadWrite);
  } catch (const RuntimeError& e) {
    if (e.Number != ErrorNumber::PermissionDenied) throw;
    file = RecordFile::open(path, RecordFile::Access::ReadOnly);
  }
  // Every release begins with the signature, the version and the release; only a release-33
  // file has the rest of this header.
  header = CubeHeaderRecord{};
  if (file.size() >= 8) {
    file.read([&](RecordReader& r) {
      header.Magic = r.readI32("Magic");
      header.Version = r.readI16("Version");
      header.Release = r.readI16("Release");
    });
  }
  if (file.size() < 8 || header.Magic != kCubeMagic) {
    status = 1;
    message = " NOT a Cube File";
    file.close();
    return;
  }
  const bool current = 10 * header.Version + header.Release == 33;
  if (current) file.read([&](RecordReader& r) { header = readCubeHeader(r); });
  if (!gCubeWriteProbe(file)) status = 2;
  // An older release is converted into a new file beside it: where none can be made, the cube is
  // opened as a read-only one is, and its copy in the temporary-cube folder is converted instead.
  if (status == 0 && !current && !gCubeFolderWriteProbe(path.substr(0, path.find_last_of('/') + 1)))
    status = 2;
}

void m007ConvertCubeRelease(int16_t versionRelease, int16_t& status, std::string& message) {
  gCurrentProcName = "m007ConvertCubeRelease";
  RecordFile& file = gPending.file.isOpen() ? gPending.file : gOpenCube;
  CubeRecord converted;
  runReleaseChain(file, versionRelease, status, message, converted);
  gCurrentProcName = "m007ConvertCubeRelease";
  if (status >= 1 || gErrorOccurred) {
    // The steps set working settings as they went; the cube still open gets its own back.
    if (gNoCubeOpen == 0) {
      m007CopyCubeSettings();
      m007GetSeparationSettings();
    }
    return;
  }
  // The file now holds the converted cube, which opens as after a read of it.
  gCube = std::move(converted);
  gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
  if (gPending.file.isOpen()) commitPendingLoad();
  m007CopyCubeSettings();
  m007GetSeparationSettings();
  gCubeWasConverted = 1;
}

void m007LoadCube(int16_t& status, std::string& message) {
  gCurrentProcName = "m007LoadCube";
  gErrorOccurred = 0;
  gCubeWasConverted = 0;
  status = 1;
  if (gCubeFolder.empty() || gCubeFilePath.empty()) return;
  status = 0;
  try {
    cancelPendingLoad();
    CubeHeaderRecord header;
    m007OpenCubeFile(gCubeFilePath, gPending.file, header, status, message);
    if (status == 0) {
      gPending.path = gCubeFilePath;
    } else if (status == 2) {
      m007CreateTempCube(gCubeFilePath, gPending.file, header, status, message,
                         gPending.readOnlyPath, gPending.readOnlyFolder);
      if (status == -1) gPending.path = gCubeFilePath;
    }
    if (status == 1) {
      cancelPendingLoad();
      return;
    }
    const int16_t n = int16_t(10 * header.Version + header.Release);
    if (n > 33) {
      status = 1;
      message = laterReleaseMessage();
      cancelPendingLoad();
      return;
    }
    if (n != 33) {
      // The chain converts in memory and replaces the file once; the converted cube is then in
      // gCube and its file is the open cube; a read-only cube's copy keeps its status -1.
      int16_t converted = status;
      m007ConvertCubeRelease(n, converted, message);
      gCurrentProcName = "m007LoadCube";
      if (gErrorOccurred) {
        cancelPendingLoad();
        status = 0;
        return;
      }
      if (converted >= 1) {
        status = converted;
        cancelPendingLoad();
        return;
      }
    } else {
      gPending.failure.reset();
      gStartReadCube();
      gCurrentProcName = "m007LoadCube";
      if (gPending.failure) {
        // A half-read cube is never used: the previous cube is still the open one.
        const RuntimeError failure = *gPending.failure;
        gPending.failure.reset();
        cancelPendingLoad();
        throw failure;
      }
      if (gPending.file.isOpen()) {  // the read never ran (the operation was not started)
        cancelPendingLoad();
        raiseError(ErrorNumber::InvalidProcedureCall, "The cube was not read", "m007LoadCube");
      }
    }
    gZIntervalsStale = 1;
    gThreeDPlotStale = 1;
    gRecordDataMeasureCount = 1;
    gRecordDataMeasures.ReDim(1, 1);
    gRecordDataMeasures(1) = 1;
    if (gDimensionCount > 0) {
      gRecordDataDimensionCount = 1;
      gRecordDataDimensions.ReDim(1, 1);
      gRecordDataDimensions(1) = 1;
    } else {
      gRecordDataDimensionCount = 0;
      gRecordDataDimensions.Erase();
    }
  } catch (const RuntimeError& e) {
    cancelPendingLoad();
    int16_t translated = 0;
    m004FileErrorText(e.Number, translated, message);
    if (translated != 0) {
      status = translated;
      return;
    }
    status = 0;
    gErrorOccurred = 1;
    gErrorAction = " m007LoadCube";
    gErrorDescription = e.Description;
    gErrorNumber = e.Number;
    gErrorSource = e.Source;
  } catch (const std::bad_alloc&) {
    cancelPendingLoad();
    status = 0;
    gErrorOccurred = 1;
    gErrorAction = " m007LoadCube";
    gErrorDescription = "Out of memory";
    gErrorNumber = ErrorNumber::OutOfMemory;
    gErrorSource = "m007LoadCube";
  }
}

void m007LockedReadCube() {
  gCurrentProcName = "m007LockedReadCube";
  try {
    RecordFile& file = gPending.file.isOpen() ? gPending.file : gOpenCube;
    std::string last, folder;
    m004SplitPath(file.path(), last, folder);
    status(0, " Read Cube \"" + last + "\"");
    status(1, "");
    status(2, "");
    // The reader gives every array the bounds stored in front of it and checks them against the
    // header's counts; on any failure gCube is left as it was.
    readCubeFile(file, gCube);
    gCubeHeaderLengthOnDisk = cubeHeaderLength(gCube.Header);
    if (gPending.file.isOpen()) commitPendingLoad();
    CubeHeaderRecord& h = gCube.Header;
    h.Diagram1NewParts = 1;
    h.Diagram2NewParts = 1;
    h.Diagram3NewParts = 1;
    h.Diagram4NewParts = 1;
    m007CopyCubeSettings();
    m007GetSeparationSettings();
    if (gPartitionValueCount > 0) gPartitionValueParts = gCube.PartitionValueParts;
    if (gPartitionPartCount > 0) gPartitionPartNames = gCube.PartitionPartNames;
  } catch (const RuntimeError& e) {
    gPending.failure = e;
  } catch (const std::bad_alloc&) {
    gPending.failure = RuntimeError(ErrorNumber::OutOfMemory, "Out of memory", "m007LockedReadCube");
  }
}

void m007CopyCubeSettings() {
  gCurrentProcName = "m007CopyCubeSettings";
  const CubeHeaderRecord& h = gCube.Header;
  const int16_t S = h.SubsetCount;
  gRecordCount = h.RecordCount;
  gMeasureCount = h.MeasureCount;
  gDimensionCount = h.DimensionCount;
  gMaxValueCount = h.MaxValueCount;
  gSlideCount = h.SlideCount;
  gSingleMeasureCube = h.MeasureCount == 1 ? 1 : 0;
  gSelectedRecordNo = 1;

  gSeparationDimension = h.SeparationDimension;
  gScaleMode = h.ScaleMode;
  gBaseMeasure = h.BaseMeasure;
  gFixedMeasure = h.FixedMeasure;
  gRunningMeasure = h.RunningMeasure;
  gBaseVertical = h.BaseVertical;
  gActiveSubset = h.ActiveSubset > S ? int16_t(1) : h.ActiveSubset;
  gBrushSubset = h.BrushSubset > S ? int16_t(0) : h.BrushSubset;
  gUniArrayDimension = h.UniArrayDimension;
  gMatrixMeasureCount = h.MatrixMeasureCount;
  gMatrixMeasures = h.MatrixMeasures;

  gPetalLowerLimit = h.PetalLowerLimit;
  gMaxPetals = h.MaxPetals;
  gObsPerPetal2 = h.ObsPerPetal2;
  gObsPerPetal3 = h.ObsPerPetal3;
  gObsPerPetal4 = h.ObsPerPetal4;
  gObsPerPetal5 = h.ObsPerPetal5;
  gSunflowerLevel1BinColour = h.SunflowerLevel1BinColour;
  gSunflowerLevel2BinColour = h.SunflowerLevel2BinColour;
  gSunflowerLevel3BinColour = h.SunflowerLevel3BinColour;
  gSunflowerLevel4BinColour = h.SunflowerLevel4BinColour;
  gSunflowerLevel5BinColour = h.SunflowerLevel5BinColour;
  gSunflowerLevel1PetalColour = h.SunflowerLevel1PetalColour;
  gSunflowerLevel2PetalColour = h.SunflowerLevel2PetalColour;
  gSunflowerLevel3PetalColour = h.SunflowerLevel3PetalColour;
  gSunflowerLevel4PetalColour = h.SunflowerLevel4PetalColour;
  gSunflowerLevel5PetalColour = h.SunflowerLevel5PetalColour;
  gSunflowerBoundaryColour = h.SunflowerBoundaryColour;

  gPartitionDimension = h.PartitionDimension;
  gPartitionPartCount = h.PartitionPartCount;
  gPartitionSelectedPart = h.PartitionSelectedPart;
  gPartitionSelectedPartName = h.PartitionSelectedPartName;
  gPartitionValueCount = h.PartitionValueCount;

  gCurrentDiagram = h.CurrentDiagram;
  m001SetSampleSize();

  status(1, " Dimension Cube");
  status(2, "");
}

void m007GetSeparationSettings() {
  gCurrentProcName = "m007GetSeparationSettings";
  if (gDimensionCount > 0) {
    m018GetSeparationData(gSeparationDimension);
    m033GetSepArrayData(gSeparationDimension);
    m015GetUniArrayData(gUniArrayDimension);
  } else {
    gSeparatedValueCount = 0;
    gSepArrayCellCount = 0;
    gUniArrayCellCount = 0;
  }
  m007GetMinMaxMeasures();
}

void m007GetMinMaxMeasures() {
  gCurrentProcName = "m007GetMinMaxMeasures";
  if (gMeasureCount < 1) {
    gMeasureMinimums.Erase();
    gMeasureMaximums.Erase();
    return;
  }
  gMeasureMinimums.ReDim(1, gMeasureCount);
  gMeasureMaximums.ReDim(1, gMeasureCount);
  for (int16_t m = 1; m <= gMeasureCount; ++m) {
    gMeasureMinimums(m) = gCube.MeasureMinimums(m);
    gMeasureMaximums(m) = gCube.MeasureMaximums(m);
  }
}

void m007CloseCube() {
  gCurrentProcName = "m007CloseCube";
  gOpenCube.close();
  m007ProcessTempCube();
  gCurrentProcName = "m007CloseCube";
  // A copy saved through the read-only check is open under a new file: it is let go as well.
  gOpenCube.close();
  gCubeFileNumber = 0;
  gOpenCubeFilePath.clear();
  gCubeFolder.clear();
  gCubeFilePath.clear();
  gReadOnlyCubePath.clear();
  gReadOnlyCubeFolder.clear();
  gControl.CubeFilePath.clear();  // stored blank-padded
  if (controlFileIsOpen()) writeControlRecord();
  gNoCubeOpen = 1;
  if (gAfterCloseCube) gAfterCloseCube();
}
