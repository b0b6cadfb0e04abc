#pragma once
// W30 Left Measures and W34 Right Measures: the free measure pair of one plot of a double plot,
// the horizontal measure in the X list and the vertical one in the Y list. The current SV decides
// whose pair they edit (the Double Scatter Plot's or the Double Sunflower Plot's) and which plot
// they redraw. The coloured square picks the plot that the next W29 click assigns a pair to.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/forms/form.h"
#include "plots/scatter/double_plot_state.h"
#include "shell/ui/window_parts.h"

class Label;
class ListGrid;
class PictureBox;
class PushButton;

class PairMeasuresWindow : public Form {
public:
  std::unique_ptr<Label> Label1;
  std::unique_ptr<Label> Label2;
  std::unique_ptr<ListGrid> List2;  // X list: the first measure of the pair
  std::unique_ptr<ListGrid> List1;  // Y list: the second measure
  std::unique_ptr<PictureBox> PicX;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;

  void List1_Click();
  void List2_Click();
  void PicX_MouseDown(int button, int shift, float x, float y);
  void HelpButton_Click();

  // The filler: Help's look, the square's cross, both lists and their selected rows.
  void fill();
  // 1 the left plot (W30), 2 the right plot (W34).
  int16_t side() const { return m_side; }
  void drawCross();
  void eraseCross();

protected:
  PairMeasuresWindow(int windowNumber, int16_t side);
  ~PairMeasuresWindow() override;
  void Form_Load() override;
  void Form_Resize() override;

private:
  void fillXList();
  void chooseMeasure(bool second, int row);
  int16_t m_side;
  SizeMargins m_margins;  // taken at load: the border then plus the fixed band
};

// The double plot whose pairs the current SV shows; none in any other SV.
std::optional<DoublePlot> doublePlotOfCurrentSV();
