#pragma once

#include <span>

// The windows of the Partition Dimensions SV: the manager panel W195, the dimension list W196,
// the value list W197, the part's values W198 and the parts W199. Each change of the partition
// refreshes them and stores the partition at once.

#include <memory>
#include <vector>

#include "partitions/ui/partition_sv_manager.h"
#include "platform/forms/form.h"
#include "shell/ui/pending_text.h"

class Label;
class ListGrid;
class Panel3D;
class PushButton;
class TextBox;

// W196 to W199: the list takes what the controls above and below it leave of the window, the
// bars take its width and Help keeps to the right edge.
class PartitionListWindow : public Form {
public:
  ~PartitionListWindow() override;

protected:
  // `band`: twips of the outer height that the controls above and below the list take;
  // (minWidth, minHeight): the least outer size.
  PartitionListWindow(int number, int band, int minWidth, int minHeight);
  // The window's list, its Help button and the bars that take the list's width.
  void fitListWith(ListGrid& list, PushButton& help, std::vector<Panel3D*> bars);
  void Form_Load() override;
  void Form_Resize() override;

private:
  int m_band;
  int m_minWidth;
  int m_minHeight;
  int m_marginWidth = 0;   // twips of the outer width the list never gets
  int m_marginHeight = 0;  // twips of the outer height the list never gets
  ListGrid* m_list = nullptr;
  PushButton* m_help = nullptr;
  std::vector<Panel3D*> m_bars;
};

class Form195 : public PartitionSVManager {
public:
  Form195();
  ~Form195() override;
};

class Form196 : public PartitionListWindow {
public:
  Form196();
  ~Form196() override;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;
  void List1_Click();
  void RemoveButton_Click();
};

class Form197 : public PartitionListWindow {
public:
  Form197();
  ~Form197() override;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> AssignButton;
  std::unique_ptr<PushButton> FillButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;
  void List1_Click();
  void AssignButton_Click();
  void FillButton_Click();
};

class Form198 : public PartitionListWindow {
public:
  Form198();
  ~Form198() override;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;
  void List1_Click();
  void RemoveButton_Click();
};

class Form199 : public PartitionListWindow, public PendingTextBoxes {
public:
  Form199();
  ~Form199() override;
  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> AddButton;
  std::unique_ptr<TextBox> Text1;
  std::unique_ptr<Panel3D> StatusBar;
  std::unique_ptr<PushButton> RemoveButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<ListGrid> List1;
  void Text1_Change();
  void Text1_KeyDown(int& keyCode, int shift);
  void RemoveButton_Click();
  void List1_Click();
};

void m044InitForm195();
void m044InitForm196();
void m044InitForm197();
void m044DisplayDimenValueList();
void m044InitForm198();
void m044InitForm199();
// Resumes the partition of the working partition's dimension, or starts an empty one on gSelectedDimension.
void m044RefreshPartitionDimension();
// W199's Add and Enter: adds the typed part, or says why not.
void m044AddPart();

// The SV's procedures by name, for its start steps.
void installPartitionWindows();

struct WindowCatalogueRow;
// The rows of this folder's windows in the window catalogue, which installPartitionWindows() adds.
std::span<const WindowCatalogueRow> partitionWindowRows();
