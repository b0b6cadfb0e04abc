#pragma once
// The texts a user gives the cube, each with the rule by which every box that stores it checks
// it first (storedText): how long it may be, whether it keeps its lines and its outer blanks.

#include "cube/cube_record.h"
#include "platform/runtime/stored_text.h"

// The longest name the import makes: a header field cut to 150 characters and " . . ." added.
// A name box holds at least that much, so that an imported name can be edited whole.
constexpr int32_t kLongestImportedName = 150 + 6;
// A text of variable length is stored with a 16-bit byte count.
constexpr int32_t kTextFieldBytes = 65535;

// Dimension and measure names, in W8, W9, W145 and W202.
constexpr StoredTextRule kNameText{.maxCharacters = kLongestImportedName};
// A measure's unit, in W57 and W145: short, it stands beside numbers.
constexpr StoredTextRule kUnitText{.maxCharacters = 24};
// Descriptions of dimensions and measures, and subset names.
constexpr StoredTextRule kDescriptionText{.maxCharacters = kTextFieldBytes};
constexpr StoredTextRule kSubsetNameText{.maxCharacters = kTextFieldBytes};
// A part of a partition built by values (W199): its name labels a small box of the diagrams.
constexpr StoredTextRule kPartNameText{.maxCharacters = 12};
// A part of a measure diagram (W116): it becomes a value of the new dimension.
constexpr StoredTextRule kValueText{.maxCharacters = kTextFieldBytes};
// A slide's description lies in a field of fixed length.
constexpr StoredTextRule kSlideDescriptionText{
    .maxCharacters = int32_t(SlideHeadRecord::kDescriptionBytes)};
// The cube's notes are stored trimmed, a slide's notes as typed; both keep their lines.
constexpr StoredTextRule kCubeNotesText{.maxCharacters = kTextFieldBytes, .lines = true};
constexpr StoredTextRule kSlideNotesText{.maxCharacters = kTextFieldBytes, .lines = true,
                                         .trim = false};
