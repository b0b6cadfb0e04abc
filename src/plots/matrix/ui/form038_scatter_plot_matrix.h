#pragma once
// W38 Scatter Plot Matrix: the matrix of every pair of the matrix measures (operation 9). A click
// on a cell chooses the base and fixed measures ("Fixed Plot", red frame) or the running measure
// ("Running Plot", blue frame); a click on a legend entry selects that value; CorX shows the
// coefficients above the diagonal.

#include <array>
#include <memory>

#include "plots/matrix/ui/plot_cells_window.h"

class OptionButton;
class ShapeControl;

class Form038 : public PlotCellsWindow {
public:
  Form038();
  ~Form038() override;

  std::array<std::unique_ptr<OptionButton>, 2> CorX;  // 0 "Scatter Plots", 1 "Correlations"
  std::unique_ptr<ShapeControl> RedBox;

  void CorX_Click(int index);
  void Pic1_MouseDown(int button, int shift, float x, float y) override;

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm038Caption = " W38  Scatter Plot Matrix";

extern float gMatrixFormExtraWidth;   // outer width - inner width + 120
extern float gMatrixFormExtraHeight;  // outer height - inner height + 630

// Prepares W38 and draws it under the Processing window (operation 9).
void m011InitForm038();
// Lays W38 out for its size and the header placement; leaves the picture blank.
void m011ResizeForm038();
// Place the red frame on the base-fixed cell and the blue one on the base-running cell.
void m011ShowRedBox();
void m011ShowBlueBox();
// Operation 9's procedure, W38's metafile row and the drawing's calls on the window.
void installForm038();
