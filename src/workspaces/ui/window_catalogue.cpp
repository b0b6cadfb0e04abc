#include "workspaces/ui/window_catalogue.h"

#include <algorithm>
#include <array>

#include "brushing/ui/form031_brush_symbol.h"
#include "brushing/ui/form060_brush_subsets.h"
#include "brushing/ui/form090_scatter_plot.h"
#include "brushing/ui/form098_base_measure.h"
#include "brushing/ui/form124_brushing_svm.h"
#include "brushing/ui/form150_defined_brush.h"
#include "brushing/ui/palette_library_window.h"
#include "cube/ui/form002_select_cube_file_for_importing_subsets.h"
#include "cube/ui/form008_measures.h"
#include "cube/ui/form009_dimensions.h"
#include "cube/ui/form010_values.h"
#include "cube/ui/form013_select_cube_file.h"
#include "cube/ui/form016_cube_notes.h"
#include "cube/ui/form055_select_subsets_for_import.h"
#include "cube/ui/form057_units.h"
#include "cube/ui/form058_cube_information.h"
#include "cube/ui/form074_slide_notes.h"
#include "cube/ui/form079_select_cube_sv_manager.h"
#include "cube/ui/form083_save_read_only_cube.h"
#include "cube/ui/form111_save_read_only_copy.h"
#include "cube/ui/form128_slide_notes.h"
#include "drawing/ui/form037_create_metafile.h"
#include "drawing/ui/form088_create_metafile.h"
#include "drawing/ui/form146_assign_scale.h"
#include "import/ui/form001_select_text_file.h"
#include "import/ui/form003_text_file.h"
#include "import/ui/form004_variables.h"
#include "import/ui/form005_select_variables.h"
#include "import/ui/form006_name_cube.h"
#include "import/ui/form007_dimensions_and_measures.h"
#include "import/ui/form056_build_cube.h"
#include "import/ui/form140_create_cube.h"
#include "platform/forms/form_registry.h"
#include "measures/ui/form062_invalid_data.h"
#include "measures/ui/form105_measures.h"
#include "measures/ui/form106_define_function.h"
#include "measures/ui/form107_selected_measure.h"
#include "measures/ui/form108_defined_measure.h"
#include "measures/ui/form144_functions_sv_manager.h"
#include "measures/ui/form120_dependencies.h"
#include "measures/ui/form145_add_measure.h"
#include "plots/arrays/ui/form015_separation_array_sv.h"
#include "plots/arrays/ui/form042_dimensions.h"
#include "plots/arrays/ui/form049_values.h"
#include "plots/arrays/ui/form125_base_measure.h"
#include "plots/arrays/ui/form162_separation_array.h"
#include "plots/arrays/ui/form167_dimension_array_sv.h"
#include "plots/arrays/ui/form170_dimensions.h"
#include "plots/arrays/ui/form171_dimension_array.h"
#include "plots/arrays/ui/form187_subset_array_sv.h"
#include "plots/arrays/ui/form189_select_subsets.h"
#include "plots/arrays/ui/form190_subset_array.h"
#include "plots/magnify/ui/form092_base_measure.h"
#include "plots/magnify/ui/form100_magnification_svm.h"
#include "plots/magnify/ui/form101_scatter_plot.h"
#include "plots/magnify/ui/form166_defined_range.h"
#include "plots/sunflower/ui/form084_sunflower_plot.h"
#include "plots/sunflower/ui/form085_sv_manager.h"
#include "plots/sunflower/ui/form121_sunflower_petals.h"
#include "plots/matrix/ui/form036_measures.h"
#include "plots/matrix/ui/form038_scatter_plot_matrix.h"
#include "plots/matrix/ui/form039_virtual_plot_matrix.h"
#include "plots/matrix/ui/form072_sv_manager.h"
#include "plots/matrix/ui/form073_select_2_measures.h"
#include "plots/matrix/ui/form130_virtual_scatter_plot_matrix.h"
#include "plots/matrix/ui/form172_free_scatter_plots.h"
#include "plots/quantile-arrays/ui/form017_sv_manager.h"
#include "plots/quantile-arrays/ui/form033_order_the_array.h"
#include "plots/quantile-arrays/ui/form113_select_measures.h"
#include "plots/quantile-arrays/ui/form148_values.h"
#include "plots/quantile-arrays/ui/form174_quantile_separation_array.h"
#include "plots/quantile-arrays/ui/form181_quantile_measure_array.h"
#include "plots/quantile/ui/form018_univariate_plot_display.h"
#include "plots/quantile/ui/form063_sv_manager.h"
#include "plots/quantile/ui/form065_quantile_measure.h"
#include "plots/quantile/ui/form067_quantile_plot.h"
#include "plots/quantile/ui/form068_histogram.h"
#include "plots/quantile/ui/form104_univariate_range.h"
#include "plots/quantile/ui/form151_quantile_demonstration.h"
#include "plots/scatter/ui/form021_base_measure.h"
#include "plots/scatter/ui/form022_fixed_measure.h"
#include "plots/scatter/ui/form023_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form024_scatter_plot.h"
#include "plots/scatter/ui/form025_double_scatter_plot.h"
#include "plots/scatter/ui/form026_base_measure.h"
#include "plots/scatter/ui/form027_fixed_measure.h"
#include "plots/scatter/ui/form028_running_measure.h"
#include "plots/scatter/ui/form029_virtual_scatter_plot_matrix.h"
#include "plots/scatter/ui/form030_left_measures.h"
#include "plots/scatter/ui/form034_right_measures.h"
#include "plots/scatter/ui/form035_selected_record.h"
#include "plots/scatter/ui/form041_scatter_plot_display.h"
#include "plots/scatter/ui/form070_sv_manager.h"
#include "plots/scatter/ui/form071_sv_manager.h"
#include "plots/scatter/ui/form122_base_measure.h"
#include "plots/scatter/ui/form123_fixed_measure.h"
#include "plots/scatter/ui/form192_running_measure.h"
#include "plots/scatter-scatter/ui/form191_sv_manager.h"
#include "plots/scatter-scatter/ui/form193_scatter_scatter_plot.h"
#include "plots/zspace/ui/form064_slice_array.h"
#include "plots/zspace/ui/form087_zspace_exploration_sv.h"
#include "plots/zspace/ui/form112_three_d_scatter_plot.h"
#include "plots/zspace/ui/form114_xy_plane.h"
#include "plots/zspace/ui/form117_z_space.h"
#include "plots/zspace/ui/form118_select_slice.h"
#include "plots/zspace/ui/form168_zspace_slice_array_sv.h"
#include "plots/zspace/ui/form173_z_space.h"
#include "plots/zspace/ui/form175_intervals.h"
#include "plots/zspace/ui/form176_select_interval.h"
#include "plots/zspace/ui/form177_z_measure.h"
#include "plots/zspace/ui/form184_three_d_display.h"
#include "shell/ui/form000_help.h"
#include "shell/ui/form014_error_notification.h"
#include "shell/ui/form051_processing.h"
#include "shell/ui/form052_pending_changes.h"
#include "shell/ui/form053_please_confirm_delete.h"
#include "shell/ui/form214_saved_locations.h"
#include "subsets/ui/form043_define_boolean_subset.h"
#include "subsets/ui/form044_confirm_delete_subset.h"
#include "subsets/ui/form045_change_subset_warning.h"
#include "subsets/ui/form046_measures.h"
#include "subsets/ui/form047_dimensions.h"
#include "subsets/ui/form048_subset_record_data.h"
#include "subsets/ui/form059_extract_text_file.h"
#include "subsets/ui/form126_confirm_create.h"
#include "subsets/ui/form149_dependencies.h"
#include "subsets/ui/form152_subsets_svm.h"
#include "subsets/ui/form153_cube_subsets.h"
#include "subsets/ui/form154_subset_type.h"
#include "subsets/ui/form155_select_left_field.h"
#include "subsets/ui/form156_define_dimension_predicate.h"
#include "subsets/ui/form157_define_measure_predicate.h"
#include "subsets/ui/form158_subset_definition.h"
#include "subsets/ui/form159_active_subset_and_brush.h"
#include "subsets/ui/form182_create_index_set.h"
#include "subsets/ui/form185_confirm_delete_slides.h"
#include "subsets/ui/form163_change_measure_predicate.h"
#include "subsets/ui/form164_change_dimension_predicate.h"
#include "subsets/ui/form165_change_boolean_subset.h"
#include "workspaces/ui/form012_no_dimensions_notice.h"
#include "workspaces/ui/form061_no_cube_notice.h"
#include "workspaces/ui/form091_sampling_options.h"
#include "workspaces/ui/form103_cube_slides.h"
#include "workspaces/ui/form119_sv_window_list.h"

namespace {
template <class F>
Form& loadForm() {
  return form<F>();
}

// Sorted by window number.
constexpr std::array kCatalogue = {
    WindowCatalogueRow{0, &loadForm<Form000>},
    WindowCatalogueRow{1, &loadForm<Form001>},
    WindowCatalogueRow{2, &loadForm<Form002>},
    WindowCatalogueRow{3, &loadForm<Form003>},
    WindowCatalogueRow{4, &loadForm<Form004>},
    WindowCatalogueRow{5, &loadForm<Form005>},
    WindowCatalogueRow{6, &loadForm<Form006>},
    WindowCatalogueRow{7, &loadForm<Form007>},
    WindowCatalogueRow{8, &loadForm<Form008>},
    WindowCatalogueRow{9, &loadForm<Form009>},
    WindowCatalogueRow{10, &loadForm<Form010>},
    WindowCatalogueRow{12, &loadForm<Form012>},
    WindowCatalogueRow{13, &loadForm<Form013>},
    WindowCatalogueRow{14, &loadForm<Form014>},
    WindowCatalogueRow{15, &loadForm<Form015>},
    WindowCatalogueRow{16, &loadForm<Form016>},
    WindowCatalogueRow{17, &loadForm<Form017>},
    WindowCatalogueRow{18, &loadForm<Form018>},
    WindowCatalogueRow{21, &loadForm<Form021>},
    WindowCatalogueRow{22, &loadForm<Form022>},
    WindowCatalogueRow{23, &loadForm<Form023>},
    WindowCatalogueRow{24, &loadForm<Form024>},
    WindowCatalogueRow{25, &loadForm<Form025>},
    WindowCatalogueRow{26, &loadForm<Form026>},
    WindowCatalogueRow{27, &loadForm<Form027>},
    WindowCatalogueRow{28, &loadForm<Form028>},
    WindowCatalogueRow{29, &loadForm<Form029>},
    WindowCatalogueRow{30, &loadForm<Form030>},
    WindowCatalogueRow{31, &loadForm<Form031>},
    WindowCatalogueRow{33, &loadForm<Form033>},
    WindowCatalogueRow{34, &loadForm<Form034>},
    WindowCatalogueRow{35, &loadForm<Form035>},
    WindowCatalogueRow{36, &loadForm<Form036>},
    WindowCatalogueRow{37, &loadForm<Form037>},
    WindowCatalogueRow{38, &loadForm<Form038>},
    WindowCatalogueRow{39, &loadForm<Form039>},
    WindowCatalogueRow{41, &loadForm<Form041>},
    WindowCatalogueRow{42, &loadForm<Form042>},
    WindowCatalogueRow{43, &loadForm<Form043>},
    WindowCatalogueRow{44, &loadForm<Form044>},
    WindowCatalogueRow{45, &loadForm<Form045>},
    WindowCatalogueRow{46, &loadForm<Form046>},
    WindowCatalogueRow{47, &loadForm<Form047>},
    WindowCatalogueRow{48, &loadForm<Form048>},
    WindowCatalogueRow{49, &loadForm<Form049>},
    WindowCatalogueRow{51, &loadForm<Form051>},
    WindowCatalogueRow{52, &loadForm<Form052>},
    WindowCatalogueRow{53, &loadForm<Form053>},
    WindowCatalogueRow{54, &loadForm<Form054>},
    WindowCatalogueRow{55, &loadForm<Form055>},
    WindowCatalogueRow{56, &loadForm<Form056>},
    WindowCatalogueRow{57, &loadForm<Form057>},
    WindowCatalogueRow{58, &loadForm<Form058>},
    WindowCatalogueRow{59, &loadForm<Form059>},
    WindowCatalogueRow{60, &loadForm<Form060>},
    WindowCatalogueRow{61, &loadForm<Form061>},
    WindowCatalogueRow{62, &loadForm<Form062>},
    WindowCatalogueRow{63, &loadForm<Form063>},
    WindowCatalogueRow{64, &loadForm<Form064>},
    WindowCatalogueRow{65, &loadForm<Form065>},
    WindowCatalogueRow{67, &loadForm<Form067>},
    WindowCatalogueRow{68, &loadForm<Form068>},
    WindowCatalogueRow{69, &loadForm<Form069>},
    WindowCatalogueRow{70, &loadForm<Form070>},
    WindowCatalogueRow{71, &loadForm<Form071>},
    WindowCatalogueRow{72, &loadForm<Form072>},
    WindowCatalogueRow{73, &loadForm<Form073>},
    WindowCatalogueRow{74, &loadForm<Form074>},
    WindowCatalogueRow{78, &loadForm<Form078>},
    WindowCatalogueRow{79, &loadForm<Form079>},
    WindowCatalogueRow{83, &loadForm<Form083>},
    WindowCatalogueRow{84, &loadForm<Form084>},
    WindowCatalogueRow{85, &loadForm<Form085>},
    WindowCatalogueRow{87, &loadForm<Form087>},
    WindowCatalogueRow{88, &loadForm<Form088>},
    WindowCatalogueRow{90, &loadForm<Form090>},
    WindowCatalogueRow{91, &loadForm<Form091>},
    WindowCatalogueRow{92, &loadForm<Form092>},
    WindowCatalogueRow{93, &loadForm<Form093>},
    WindowCatalogueRow{96, &loadForm<Form096>},
    WindowCatalogueRow{97, &loadForm<Form097>},
    WindowCatalogueRow{98, &loadForm<Form098>},
    WindowCatalogueRow{99, &loadForm<Form099>},
    WindowCatalogueRow{100, &loadForm<Form100>},
    WindowCatalogueRow{101, &loadForm<Form101>},
    WindowCatalogueRow{102, &loadForm<Form102>},
    WindowCatalogueRow{103, &loadForm<Form103>},
    WindowCatalogueRow{104, &loadForm<Form104>},
    WindowCatalogueRow{105, &loadForm<Form105>},
    WindowCatalogueRow{106, &loadForm<Form106>},
    WindowCatalogueRow{107, &loadForm<Form107>},
    WindowCatalogueRow{108, &loadForm<Form108>},
    WindowCatalogueRow{111, &loadForm<Form111>},
    WindowCatalogueRow{112, &loadForm<Form112>},
    WindowCatalogueRow{113, &loadForm<Form113>},
    WindowCatalogueRow{114, &loadForm<Form114>},
    WindowCatalogueRow{117, &loadForm<Form117>},
    WindowCatalogueRow{118, &loadForm<Form118>},
    WindowCatalogueRow{119, &loadForm<Form119>},
    WindowCatalogueRow{120, &loadForm<Form120>},
    WindowCatalogueRow{121, &loadForm<Form121>},
    WindowCatalogueRow{122, &loadForm<Form122>},
    WindowCatalogueRow{123, &loadForm<Form123>},
    WindowCatalogueRow{124, &loadForm<Form124>},
    WindowCatalogueRow{125, &loadForm<Form125>},
    WindowCatalogueRow{126, &loadForm<Form126>},
    WindowCatalogueRow{127, &loadForm<Form127>},
    WindowCatalogueRow{128, &loadForm<Form128>},
    WindowCatalogueRow{130, &loadForm<Form130>},
    WindowCatalogueRow{132, &loadForm<Form132>},
    WindowCatalogueRow{140, &loadForm<Form140>},
    WindowCatalogueRow{144, &loadForm<Form144>},
    WindowCatalogueRow{145, &loadForm<Form145>},
    WindowCatalogueRow{146, &loadForm<Form146>},
    WindowCatalogueRow{148, &loadForm<Form148>},
    WindowCatalogueRow{149, &loadForm<Form149>},
    WindowCatalogueRow{150, &loadForm<Form150>},
    WindowCatalogueRow{151, &loadForm<Form151>},
    WindowCatalogueRow{152, &loadForm<Form152>},
    WindowCatalogueRow{153, &loadForm<Form153>},
    WindowCatalogueRow{154, &loadForm<Form154>},
    WindowCatalogueRow{155, &loadForm<Form155>},
    WindowCatalogueRow{156, &loadForm<Form156>},
    WindowCatalogueRow{157, &loadForm<Form157>},
    WindowCatalogueRow{158, &loadForm<Form158>},
    WindowCatalogueRow{159, &loadForm<Form159>},
    WindowCatalogueRow{162, &loadForm<Form162>},
    WindowCatalogueRow{163, &loadForm<Form163>},
    WindowCatalogueRow{164, &loadForm<Form164>},
    WindowCatalogueRow{165, &loadForm<Form165>},
    WindowCatalogueRow{166, &loadForm<Form166>},
    WindowCatalogueRow{167, &loadForm<Form167>},
    WindowCatalogueRow{168, &loadForm<Form168>},
    WindowCatalogueRow{169, &loadForm<Form169>},
    WindowCatalogueRow{170, &loadForm<Form170>},
    WindowCatalogueRow{171, &loadForm<Form171>},
    WindowCatalogueRow{172, &loadForm<Form172>},
    WindowCatalogueRow{173, &loadForm<Form173>},
    WindowCatalogueRow{174, &loadForm<Form174>},
    WindowCatalogueRow{175, &loadForm<Form175>},
    WindowCatalogueRow{176, &loadForm<Form176>},
    WindowCatalogueRow{177, &loadForm<Form177>},
    WindowCatalogueRow{178, &loadForm<Form178>},
    WindowCatalogueRow{179, &loadForm<Form179>},
    WindowCatalogueRow{181, &loadForm<Form181>},
    WindowCatalogueRow{182, &loadForm<Form182>},
    WindowCatalogueRow{184, &loadForm<Form184>},
    WindowCatalogueRow{185, &loadForm<Form185>},
    WindowCatalogueRow{187, &loadForm<Form187>},
    WindowCatalogueRow{189, &loadForm<Form189>},
    WindowCatalogueRow{190, &loadForm<Form190>},
    WindowCatalogueRow{191, &loadForm<Form191>},
    WindowCatalogueRow{192, &loadForm<Form192>},
    WindowCatalogueRow{193, &loadForm<Form193>},
    WindowCatalogueRow{214, &loadForm<Form214>},
};

const WindowCatalogueRow* findRow(int windowNumber) {
  const auto* it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                [&](const WindowCatalogueRow& row) {
                                  return row.windowNumber == windowNumber;
                                });
  return it == kCatalogue.end() ? nullptr : &*it;
}

ExtraWindows gExtra;

bool extraHas(int windowNumber) { return gExtra.has && gExtra.load && gExtra.has(windowNumber); }
}  // namespace

void setExtraWindows(ExtraWindows extra) { gExtra = extra; }

std::span<const WindowCatalogueRow> windowCatalogue() { return kCatalogue; }

bool windowIsBuilt(int windowNumber) {
  return findRow(windowNumber) != nullptr || extraHas(windowNumber);
}

Form* loadWindow(int windowNumber) {
  if (const WindowCatalogueRow* row = findRow(windowNumber)) return &row->load();
  return extraHas(windowNumber) ? &gExtra.load(windowNumber) : nullptr;
}
