#pragma once
// The settings a new cube starts with, each group of fields set by one routine that takes the
// header it fills: the build of a new cube sets them all (setNewCubeDefaults), the conversion of
// an older release sets the groups that release lacked, and a test sets what it needs, so that a
// default is written in one place.

#include "cube/cube_header_record.h"

// The record counts are in `header` already; the settings of the plot kinds come from their own
// default routines (the cube events), not from here.
void setNewCubeDefaults(CubeHeaderRecord& header);

// The signature, version, release and build this program writes.
void setCubeIdentity(CubeHeaderRecord& header);
// The cube opens in the Single Scatter Plot SV, separated by dimension 1, the base measure across.
void setStartingViewDefaults(CubeHeaderRecord& header);
// The Double Scatter plots' free pairs: base and fixed on the left, base and running on the right.
void setDoubleScatterPairsFromChoices(CubeHeaderRecord& header);
// The Double Sunflower plots' free pairs as the Double Scatter plots'.
void setDoubleSunflowerPairsFromScatter(CubeHeaderRecord& header);
// Show Others Yes, Show Solo No.
void setSeparationShowDefaults(CubeHeaderRecord& header);
// The Universal Subset (subset 1) active and the last identifier given.
void setSubsetListDefaults(CubeHeaderRecord& header);
// The subset the lists select when the cube is opened: the Universal Subset.
void setSelectedSubsetDefault(CubeHeaderRecord& header);
// No slides.
void setNoSlides(CubeHeaderRecord& header);
// No slides and no index sets, no slide identifier given yet, the univariate plots on the
// choices' measure rather than a local one.
void setEmptyListDefaults(CubeHeaderRecord& header);
// The brush symbol (a square) and its Data, Inside and Border colours.
void setBrushSymbolDefaults(CubeHeaderRecord& header);
// The univariate plots on measure 1, the Q Separation Array on dimension 1.
void setQuantileChoiceDefaults(CubeHeaderRecord& header);
// The univariate plots' colours but the data colour (setUnivariateSymbolDefaults sets it).
void setUnivariateColourDefaults(CubeHeaderRecord& header);
// The univariate symbol: solid, large, in the data colour.
void setUnivariateSymbolDefaults(CubeHeaderRecord& header);
// Cube scale mode, no sampling, no unit or jitter marks in the titles.
void setScaleSampleAndTitleDefaults(CubeHeaderRecord& header);
// The box plots without adjacent values or outside data.
void setBoxPlotDefaults(CubeHeaderRecord& header);
