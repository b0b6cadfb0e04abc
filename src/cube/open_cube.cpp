/*
 * Defines the one set of globals that describes the open cube, starting in the no-cube state, and
 * tells a cube file from any other by its signature.
 */
#include "cube/open_cube.h"

#include "records/record_file.h"

std::string gCubeFolder;
std::string gCubeFilePath;
int16_t gCubeFileNumber = 0;
std::string gOpenCubeFilePath;
std::string gReadOnlyCubePath;
std::string gReadOnlyCubeFolder;
int16_t gNoCubeOpen = 1;
uint64_t gCubeHeaderLengthOnDisk = 0;
uint64_t gCubeMeasureValuesOffsetOnDisk = 0;
uint64_t gCubeHeaderDigestOnDisk = 0;
uint64_t gCubeFileLengthOnDisk = 0;
int64_t gCubeFileStampOnDisk = 0;

namespace {
RecordFile gOpenCubeRecordFile;
}  // namespace

RecordFile& openCubeFile() { return gOpenCubeRecordFile; }

void checkCubeSignature(RecordFile& file, CubeHeaderRecord& header, int16_t& status,
                        std::string& message) {
  header = CubeHeaderRecord{};
  // The three fields take 4 + 2 + 2 = 8 bytes, so a 7-byte file skips the read and is refused
  // below.
  if (file.size() >= 8) {
    file.read([&](RecordReader& r) {
      header.Magic = r.readI32("Magic");
      header.Version = r.readI16("Version");
      header.Release = r.readI16("Release");
    });
  }
  // The size is tested again because a short file leaves Magic at its default, which says nothing
  // about the file.
  if (file.size() < 8 || header.Magic != kCubeMagic) {
    status = 1;
    message = " NOT a Cube File";
    file.close();
  }
}
