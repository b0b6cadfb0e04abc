/*
 * Computes the picture of a subset definition by walking the definition from the outermost subset
 * down and placing boxes and words in one shared picture. A placing method receives the index of a
 * box that already exists, fills it in and returns the right edge its surroundings must leave room
 * for. Boolean and region boxes learn their size only after their contents are placed, so sizes
 * flow from the inside out. Frames, the NOT beside a box and the bottom extent come last, from the
 * finished boxes. Atomic subsets pass through the global unpacked value list on the way.
 */
#include "subsets/subset_definition_layout.h"

#include <algorithm>

#include "cube/cube_state.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "shell/number_formatting.h"
#include "subsets/subset_definitions.h"
#include "subsets/subset_operations.h"

namespace {
constexpr float kMargin = 90;

class Layout {
public:
  Layout(const DefinitionTextWidth& width, float textHeight) : m_width(width), m_th(textHeight) {}

  DefinitionPicture p;

  // Hands out an index, not a reference, because a later call may move the whole table when it
  // grows.
  int newBox() {
    p.Boxes.emplace_back();
    return int(p.Boxes.size()) - 1;
  }

  struct Segment {
    std::string Text;
    int32_t Colour;
  };

  // Every word is followed by a gap of 60, which also forms the right padding. With left 60 and
  // one word 500 wide, the word stands at 120, the box is 620 wide (60 to 680) and 770 is
  // returned, so the margin to an enclosing box is already in the result.
  float lineBox(int box, float left, float top, const std::vector<Segment>& segments) {
    p.Boxes[size_t(box)].Left = left;
    p.Boxes[size_t(box)].Top = top;
    float x = left + 60;
    const float y = top + 30;
    for (const Segment& s : segments) {
      p.Words.push_back({x, y, s.Colour, s.Text});
      x += m_width(s.Text) + 60;
    }
    DefinitionBox& b = p.Boxes[size_t(box)];
    b.Width = x - left;
    b.Height = 30 + m_th + 30;
    // An atomic subset shows its NOT as the first word of the line, so its box carries no flag and
    // gets no second one outside.
    b.Not = 0;
    const float right = x + kMargin;
    p.MaxRight = std::max(p.MaxRight, right);
    return right;
  }

  std::vector<Segment> atomicSegments(int16_t number) {
    const SubsetRecord& s = gCube.Subsets.at(number);
    // The unpacker works on globals: the string and the count must both be set before the call.
    // They keep this subset's values afterwards, so a caller cannot rely on what they held before.
    gPackedValueString = gCube.SubsetValueStrings.at(number);
    gSubsetValueCount = s.AtomicValueCount;
    m012UnPackSubsetValueString();
    std::vector<Segment> out;
    if (s.AtomicNot == 1) out.push_back({"NOT", kDefinitionNotColour});
    bool quoted = false;
    if (s.AtomicClass == 1) {
      out.push_back({gCube.DimensionNames.at(s.AtomicDimension), kDefinitionNameColour});
      // Only values of a dimension with a nonzero data type are quoted; bounds on a measure stand
      // bare.
      quoted = gCube.DimensionDataTypes.at(s.AtomicDimension) != 0;
    } else {
      out.push_back({gCube.MeasureNames.at(s.AtomicMeasure), kDefinitionNameColour});
    }
    static const char* const kWords[] = {"IN", "BETWEEN", "LESS THAN", "GREATER THAN"};
    // Keeps a damaged operator inside the word table: 7 reads as GREATER THAN, -1 as IN.
    const int16_t op = std::clamp<int16_t>(s.AtomicOperator, 0, 3);
    out.push_back({kWords[op], kDefinitionOperatorColour});
    auto value = [&](int32_t i) {
      // With a count of 0 the unpacker leaves the previous subset's values in place, so the count
      // decides, not the array; a missing value shows as empty text.
      const std::string v = i <= gSubsetValueCount ? gSubsetValues.at(i) : std::string();
      return quoted ? "\"" + v + "\"" : v;
    };
    const int32_t n = s.AtomicValueCount;
    if (op == 0) {
      // Up to 25 values are listed in full; from 26 on, the first 20 and "etc." stand for the
      // list.
      const int32_t shown = n >= 26 ? 20 : n;
      std::string joined;
      for (int32_t i = 1; i <= shown; ++i) joined += (i > 1 ? ",  " : "") + value(i);
      if (n >= 26) joined += ",  etc.";
      out.push_back({joined, kDefinitionConnectorColour});
    } else if (op == 1) {
      out.push_back({value(1), kDefinitionConnectorColour});
      out.push_back({"AND", kDefinitionOperatorColour});
      out.push_back({value(2), kDefinitionConnectorColour});
    } else {
      out.push_back({value(1), kDefinitionConnectorColour});
    }
    return out;
  }

  std::vector<Segment> axisSegments(int16_t measure, float low, float high, bool shared) {
    std::string lo = singleToText(low);
    std::string hi = singleToText(high);
    // Regions of one or two axes take their bound texts from the common number format, those of
    // three axes from the plain conversion; either text then goes through boxBoundText, whose
    // result is shown.
    if (shared) {
      m001FormatNumber(low, lo);
      m001FormatNumber(high, hi);
    }
    lo = boxBoundText(gCube, measure, low, BoundSide::Lower, std::move(lo));
    hi = boxBoundText(gCube, measure, high, BoundSide::Upper, std::move(hi));
    return {{gCube.MeasureNames.at(measure), kDefinitionNameColour},
            {"BETWEEN", kDefinitionOperatorColour},
            {lo, kDefinitionConnectorColour},
            {"AND", kDefinitionOperatorColour},
            {hi, kDefinitionConnectorColour}};
  }

  static std::string indexSetText(int16_t id) {
    return "Index Set \"INDEX-" + vbFormat(id, "####0") + "\"";
  }

  // Boxes stacked one above the other inside box `box`, joined by the word; returns right edge.
  float stackBox(int box, float x, float y, int16_t notFlag, const std::string& word,
                 const std::vector<std::function<float(int, float, float)>>& parts) {
    p.Boxes[size_t(box)].Left = x;
    p.Boxes[size_t(box)].Top = y;
    p.Boxes[size_t(box)].Not = notFlag;
    // innerY is where the next part goes, while height adds up the same steps for the box. With y
    // 60, text height 200 and two one-line parts 260 high, the parts start at 150 and 670, the
    // word stands at 440, and the height is 960, ending 90 below the second part.
    float innerY = y + kMargin;
    float right = 0;
    float height = kMargin;
    for (size_t k = 0; k < parts.size(); ++k) {
      if (k > 0) {
        p.Words.push_back({x + kMargin, innerY, kDefinitionConnectorColour, word});
        innerY += m_th + 30;
        height += m_th + 30;
      }
      // The inner box is created just before its part is laid out, which gives the pre-order
      // numbering.
      const int inner = newBox();
      right = std::max(right, parts[k](inner, x + kMargin, innerY));
      const float h = p.Boxes[size_t(inner)].Height;
      innerY += h + 30;
      // The gap of 30 counts between parts only; after the last one the margin below takes its
      // place.
      height += h + (k + 1 < parts.size() ? 30 : 0);
    }
    height += kMargin;
    // Fetched only now, since the boxes created in the loop may have moved the table and left an
    // earlier reference dangling.
    DefinitionBox& b = p.Boxes[size_t(box)];
    b.Width = right - x;
    b.Height = height;
    // The frame ends at x plus the width; what is added from here on is room outside it, for the
    // gap of 60 and the NOT that frames() puts there. A nested level adds 30 more.
    if (notFlag == 1) right += m_width("NOT");
    right += 60;
    if (m_depth > 1) right += 30;
    p.MaxRight = std::max(p.MaxRight, right);
    return right;
  }

  float regionBox(int box, int16_t number, float x, float y) {
    const SubsetRecord& s = gCube.Subsets.at(number);
    auto axis = [&](int16_t m, float lo, float hi, bool shared) {
      // Captures the axis by value, because stackBox calls it only when it knows the position.
      return [this, m, lo, hi, shared](int b, float bx, float by) {
        return lineBox(b, bx, by, axisSegments(m, lo, hi, shared));
      };
    };
    if (s.RegionType == 1)
      return lineBox(box, x, y, axisSegments(s.RegionXMeasure, s.RegionXLow, s.RegionXHigh, true));
    if (s.RegionType == 2)
      return stackBox(box, x, y, 0, "AND",
                      {axis(s.RegionXMeasure, s.RegionXLow, s.RegionXHigh, true),
                       axis(s.RegionYMeasure, s.RegionYLow, s.RegionYHigh, true)});
    return stackBox(box, x, y, 0, "AND",
                    {axis(s.RegionXMeasure, s.RegionXLow, s.RegionXHigh, false),
                     axis(s.RegionYMeasure, s.RegionYLow, s.RegionYHigh, false),
                     axis(s.RegionZMeasure, s.RegionZLow, s.RegionZHigh, false)});
  }

  // Any operand by its kind; a ring of boolean subsets (a damaged cube) stops at a depth
  // beyond the subset count instead of recursing without end. A boolean subset is opened once
  // per picture: where the definition names it again it stands as its name. A web of boolean
  // subsets (S(k) = S(k-1) AND S(k-2)) names the lower ones ever more often, and opened at every
  // mention a web 40 deep would be a hundred million boxes.
  float operandBox(int box, int16_t number, float x, float y) {
    const SubsetRecord& s = gCube.Subsets.at(number);
    switch (s.Kind) {
      case 1:
        return lineBox(box, x, y, atomicSegments(number));
      case 2:
        if (m_depth > gCube.Header.SubsetCount) return lineBox(box, x, y, {{". . .", 0}});
        if (laidOut(number)) return lineBox(box, x, y, {{subsetIdText(number), kDefinitionNameColour}});
        return booleanBox(box, number, x, y);
      case 3:
        return regionBox(box, number, x, y);
      case 4:
        return lineBox(box, x, y, {{indexSetText(s.Id), kDefinitionNameColour}});
      default:
        return lineBox(box, x, y, {{subsetIdText(number), kDefinitionNameColour}});
    }
  }

  float booleanBox(int box, int16_t number, float x, float y) {
    const SubsetRecord s = gCube.Subsets.at(number);
    // Marked before the operands are laid out, so a subset that names itself, directly or through
    // others, meets its own mark and appears as a name.
    markLaidOut(number);
    auto operand = [this](int16_t n) {
      return [this, n](int b, float bx, float by) {
        const bool nested = gCube.Subsets.at(n).Kind == 2;
        // Raised only while a boolean operand is laid out and lowered again after it, so the right
        // operand starts from the same depth as the left.
        if (nested) ++m_depth;
        const float r = operandBox(b, n, bx, by);
        if (nested) --m_depth;
        return r;
      };
    };
    return stackBox(box, x, y, s.BooleanNot, s.BooleanOperator == 0 ? "AND" : "OR",
                    {operand(s.BooleanLeft), operand(s.BooleanRight)});
  }

  static std::string subsetIdText(int16_t number) {
    const SubsetRecord& s = gCube.Subsets.at(number);
    return m031GetSubsetPrefix(s) + vbFormat(s.Id, "###0");
  }

  // Must run after the layout, when sizes are final: it centres NOT on the height of a negated box
  // and is the one place that sets MaxBottom. Without `all` only the outermost box is framed.
  void frames(bool all) {
    const size_t n = all ? p.Boxes.size() : std::min<size_t>(1, p.Boxes.size());
    for (size_t i = 0; i < n; ++i) {
      const DefinitionBox& b = p.Boxes[i];
      p.Frames.push_back(int(i));
      if (b.Not == 1) {
        const float left = b.Left + b.Width + 60;
        p.Words.push_back({left, b.Top + b.Height / 2 - m_th / 2, kDefinitionNotColour, "NOT"});
        p.MaxRight = std::max(p.MaxRight, left + m_width("NOT"));
      }
      p.MaxBottom = std::max(p.MaxBottom, b.Top + b.Height);
    }
  }

  int m_depth = 1;

private:
  bool laidOut(int16_t number) const {
    return number >= 1 && size_t(number) < m_laidOut.size() && m_laidOut[size_t(number)] != 0;
  }
  void markLaidOut(int16_t number) {
    // One cell more than the subset count, so that the subset number is the index and cell 0 stays
    // unused.
    if (m_laidOut.empty()) m_laidOut.assign(size_t(std::max<int16_t>(gCube.Header.SubsetCount, 0)) + 1, 0);
    if (number >= 1 && size_t(number) < m_laidOut.size()) m_laidOut[size_t(number)] = 1;
  }

  std::vector<uint8_t> m_laidOut;  // by subset number: 1 once its boolean box is in the picture
  // Held by reference: the caller's width function must outlive the Layout.
  const DefinitionTextWidth& m_width;
  float m_th;
};
}  // namespace

DefinitionPicture layoutSubsetDefinition(int16_t subset, const DefinitionTextWidth& textWidth,
                                         float textHeight) {
  Layout l(textWidth, textHeight);
  DefinitionPicture& p = l.p;
  if (subset < 1 || subset > gCube.Header.SubsetCount) return p;
  const SubsetRecord& s = gCube.Subsets.at(subset);
  bool all = false;
  // Tested before the kind, so subset 1 gets its fixed text whatever its record holds.
  if (subset == 1) {
    l.lineBox(l.newBox(), 60, 60, {{"Universal Set", kDefinitionNameColour}});
  } else if (s.Kind == 1) {
    l.lineBox(l.newBox(), 60, 60, l.atomicSegments(subset));
  } else if (s.Kind == 2) {
    l.booleanBox(l.newBox(), subset, 60, 60);
    all = true;
  } else if (s.Kind == 3 && s.RegionType >= 1 && s.RegionType <= 3) {
    l.regionBox(l.newBox(), subset, 60, 60);
    all = true;
  } else if (s.Kind == 4) {
    l.lineBox(l.newBox(), 60, 60, {{Layout::indexSetText(s.Id), kDefinitionNameColour}});
  } else {
    // Leaves before Drawn is set, which tells the caller that there is no picture.
    return p;
  }
  l.frames(all);
  p.Drawn = true;
  p.Width = all ? p.MaxRight + 30 : p.MaxRight;
  p.Height = p.MaxBottom + kMargin;
  return p;
}
