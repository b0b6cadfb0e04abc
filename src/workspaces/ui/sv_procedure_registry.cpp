/*
 * Binds procedure names to functions, so that the SV tables can run steps of the cube, import and
 * subset code without calling it directly. Registration is grouped by subsystem and started from
 * one function. It has to happen before the first SV start, because a step finds its function
 * through these names.
 */
#include "workspaces/ui/sv_procedure_registry.h"

#include "cube/cube_state.h"
#include "cube/temp_cube.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form058_cube_information.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "import/text_sample.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form140_create_cube.h"
#include "import/variable_types.h"
#include "subsets/subset_definitions.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "workspaces/sv_procedures.h"

namespace {
// The steps of the SV starts whose procedures exist before their SV's windows do.
void registerWorkspaceSVProcedures() {
  // A lambda without captures stands in where the step is a single assignment.
  registerSVProcedure("m002SelectFirstVariable", [] { gSelectedVariable = 1; });
  registerSVProcedure("m007ProcessTempCube", &m007ProcessTempCube);
}

// These fill the windows of the Select Cube SV; the order in which they run comes from the SV's
// step table, not from the order here.
void registerSelectCubeSVProcedures() {
  registerSVProcedure("m007InitForm079", &m007InitForm079);
  registerSVProcedure("m007StartUpForm013", &m007StartUpForm013);
  registerSVProcedure("m007InitForm009", &m007InitForm009);
  registerSVProcedure("m007InitForm010", &m007InitForm010);
  registerSVProcedure("m007InitForm008", &m007InitForm008);
  registerSVProcedure("m007InitForm058", &m007InitForm058);
}

// Mixes window set-up with steps that build the variable arrays or reset a mode.
void registerCreateCubeSVProcedures() {
  registerSVProcedure("m002InitForm140Buttons", &m002InitForm140Buttons);
  registerSVProcedure("m002StartUpForm001", &m002StartUpForm001);
  // A new SV start guesses the delimiter of the text file afresh.
  registerSVProcedure("m002InitForm003", [] { m002InitForm003(true); });
  registerSVProcedure("m002BuildVariableNameArray", &m002BuildVariableNameArray);
  registerSVProcedure("m002BuildVariableTypeArray", &m002BuildVariableTypeArray);
  registerSVProcedure("m002InitForm004", &m002InitForm004);
  registerSVProcedure("m002RepeatVariableTypeOff", [] { gRepeatMode = 0; });
}

void registerSubsetsSVProcedures() {
  registerSVProcedure("m031EnableSubsetButtons", &m031EnableSubsetButtons);
  registerSVProcedure("m031InitForm153", [] {
    // The list opens on the active subset until the user picks another.
    if (gSelectedSubset < 1) gSelectedSubset = gActiveSubset < 1 ? int16_t(1) : gActiveSubset;
    // The selection has to be settled before the list is filled. With none selected and subset 3
    // active it becomes 3, with none active either it becomes 1, and an existing selection of 2 is
    // kept.
    m031InitForm153();
  });
  // The record data procedures are registered by their own subsystem.
  registerRecordDataSVProcedures();
}
}  // namespace

// A new subsystem's procedures are reached once its registration function is called from here.
void registerSVProcedures() {
  registerWorkspaceSVProcedures();
  registerSelectCubeSVProcedures();
  registerCreateCubeSVProcedures();
  registerSubsetsSVProcedures();
  // Each subsystem's own registration goes below.
}
