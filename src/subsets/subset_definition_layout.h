#pragma once
// The picture of a subset definition: every subset a box holding its definition as coloured words
// on one line, a boolean subset a box holding its two operands' boxes one above the other with
// AND or OR between them, a region a box of one to three axis lines. The layout is computed here
// as frames and words in twips; the definition window draws them.
//
// Boxes are numbered in pre-order (a boolean box, then its left operand's boxes, then its right
// operand's), the outermost box first. The table grows as needed, so a deep definition is never
// cut short.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct DefinitionBox {
  float Left = 0, Top = 0, Width = 0, Height = 0;  // twips
  int16_t Not = 0;  // 1 = a negated boolean box: red frame and "NOT" outside on the right
};

struct DefinitionWord {
  float X = 0, Y = 0;  // twips, top-left of the text
  int32_t Colour = 0;
  std::string Text;
};

struct DefinitionPicture {
  std::vector<DefinitionBox> Boxes;  // in pre-order; Frames lists those that get a frame
  std::vector<int> Frames;           // indexes into Boxes, in drawing order
  std::vector<DefinitionWord> Words;
  float MaxRight = 0;   // twips; the extent the scroll bars compare with the viewport
  float MaxBottom = 0;
  float Width = 0;      // twips; the picture size
  float Height = 0;
  bool Drawn = false;   // false for a kind that has no picture
};

constexpr int32_t kDefinitionNotColour = 0x0000C0;
constexpr int32_t kDefinitionNameColour = 0xFF0000;
constexpr int32_t kDefinitionOperatorColour = 0x00C000;
constexpr int32_t kDefinitionConnectorColour = 0x000000;
constexpr int32_t kDefinitionFrameColour = 0x808080;

using DefinitionTextWidth = std::function<float(const std::string&)>;

// Lays out the definition of subset `subset` of gCube (1 = "Universal Set").
DefinitionPicture layoutSubsetDefinition(int16_t subset, const DefinitionTextWidth& textWidth,
                                         float textHeight);
