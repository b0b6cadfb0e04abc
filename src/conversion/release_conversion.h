#pragma once
// Conversion of cube files of the releases 21, 22, 23, 31 and 32 to the current release 33, step
// by step: 21 to 22, 22 to 23, 23 to 31, 31 to 32, 32 to 33.
//
// The whole chain runs in memory: each step takes the record of its release (read from the file
// by the first step) and builds the record of the next. Only when every step has succeeded and
// the release-33 record has passed the checks of the current reader is the file replaced, at once
// and atomically. A chain that fails anywhere leaves the file byte for byte as it was, so that a
// file never holds one layout stamped with another release.
//
// A cube without subsets (releases 21 to 32 allowed it) is given the Universal Subset when the
// current subset record first appears (step 23 to 31 and any later entry point), so that the
// identifier look-ups of the later steps and the current reader find subset 1.

#include <cstdint>
#include <string>
#include <vector>

#include "cube/cube_record.h"
#include "cube/old_release_records.h"
#include "records/record_file.h"

// ---- the steps as record builders (they set working settings as the owners' defaults do) ----

CubeRecord22 m021BuildSSSMoving21To22(CubeRecord21& old);
CubeRecord23 m026BuildSSAMoving22To23(CubeRecord22& old);
CubeRecord31 m032BuildSSBMoving23To31(CubeRecord23& old);
CubeRecord32 m039BuildCCCMoving31To32(CubeRecord31& old);
CubeRecord m042BuildCCCMoving32To33(CubeRecord32& old);

// One SubsetRecord21 into a SubsetRecord22 with empty region bounds.
SubsetRecord22 m021ConvertSubsetRecord21To22(const SubsetRecord21& old);

// ---- the chain over an open file ----

// Step 21 to 22, run directly; status 7..11 and a message for a translated file error, any other
// failure sets gErrorOccurred with the action " m021Convert21To22".
void m021Convert21To22(int16_t& status, std::string& message);
// The later steps run as Processing-window operations 37, 40, 50 and 56 (gRunConversionOperation).
void m026Convert22To23(int16_t& status, std::string& message);
void m032Convert23To31(int16_t& status, std::string& message);
void m039Convert31To32(int16_t& status, std::string& message);
void m042Convert32To33(int16_t& status, std::string& message);
// The workers the Processing window runs; a failure is kept for the entry procedure, it never
// escapes into the window.
void m026LockedConvert22To23();
void m032LockedConvert23To31();
void m039LockedConvert31To32();
void m042LockedConvert32To33();

// How an entry procedure runs its worker: the windows put the Processing window here; without
// windows the worker of the operation code runs at once.
extern void (*gRunConversionOperation)(int16_t operation);
void runConversionWorker(int16_t operation);

// Tests: the options of the final replacement of the file (a write failing on the Nth call).
extern SaveOptions gReleaseConversionSaveOptions;

// Runs the steps from `versionRelease` on over `file`, then replaces the file with the release-33
// record, which it leaves in `converted`. Status 1 and a message for a number that is no release;
// 7..11 and a message for a translated file error; gErrorOccurred = 1 with the error globals set
// for any other failure (a damaged file). The file is untouched unless the status is 0 and
// gErrorOccurred is 0.
void runReleaseChain(RecordFile& file, int16_t versionRelease, int16_t& status,
                     std::string& message, CubeRecord& converted);

// Sets gRunReleaseChain of the cube loader to runReleaseChain.
void installReleaseConversion();

// W13's notice after a conversion.
std::string convertedReleaseNotice();
