#pragma once
// W3 Text File: the sample of the chosen text file split into columns, the delimiter options
// "Remove Quotes" and "Line 1 holds the column names". Its Create button starts the modal road W5, W7, W6, W56.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/control_array.h"
#include "platform/forms/form.h"

class CheckBox;
class ListGrid;
class OptionButton;
class Panel3D;
class PushButton;
class Label;
class TextBox;

class Form003 : public Form {
public:
  Form003();
  ~Form003() override;

  std::unique_ptr<Panel3D> MessageBar;
  std::unique_ptr<PushButton> CreateButton;
  std::unique_ptr<PushButton> HelpButton;
  std::unique_ptr<Panel3D> StatusBar;
  ControlArray<OptionButton> DelimX;  // 0 Comma, 1 Semicolon, 2 Tab, 3 Pipe
  std::unique_ptr<CheckBox> QuoteCheck;
  // Ticked where line 1 is read as the names, as judged or as the user said; a click says it.
  std::unique_ptr<CheckBox> LineOneCheck;
  // The texts that mark a missing value in the file, as judged or as the user gave them; a list
  // typed there (between commas) and taken by Enter or by leaving the box reads every column by
  // it, and Enter takes the list shown as the user's too.
  std::unique_ptr<Label> MissingLabel;
  std::unique_ptr<TextBox> MissingText;
  std::unique_ptr<ListGrid> List1;
  std::unique_ptr<PushButton> DummyButton;

  void ClearMessageBar();
  void CreateButton_Click();
  void HelpButton_Click();
  void DelimX_Click(int index);
  void QuoteCheck_Click();
  void LineOneCheck_Click();
  void MissingText_KeyDown(int& keyCode, int shift);
  void MissingText_LostFocus();

protected:
  void Form_Load() override;
  void Form_Resize() override;
};

constexpr const char* kForm003Caption = " W3  Text File";

// Sets W3 up for gTextFilePath: reads the sample (guessing the delimiter when `guessDelimiter`,
// that is for a new file or the start of the SV; a refresh keeps the user's choice), and fills
// the list. Returns the reading status (0 read; m002ReadTextRecords).
int16_t m002InitForm003(bool guessDelimiter = true);
// The last step of the Create Cube SV's start: with a read-only cube's copy open, the read-only
// check (W111, W83) saves it as a new cube or dismisses it, W3's message bar says which, and W1
// lists its folder again (W83's locator shares W1's state). Without a copy it does nothing.
void m002CheckReadOnlyCube();
// Parses the sample with the current settings into gSampleFields and fills W3's list.
void m002DisplayForm003List();
// Once the file is read: the lines above its names that the list leaves out (comment lines, a
// line of counts, numpy's "# "), said in W3's bar as W4 and the build say them, where the bar says
// nothing else of the file; a note of them that no longer holds goes.
void showLinesAboveNames();
// Once the file is read: W3's box "Line 1 holds the column names" shows how line 1 is read, as
// judged or as the user said, and its tip says which and how to change it.
void showLineOneReading();
// Once the file is read: where every field of it is in double quotes and Remove Quotes is off,
// W3's bar, over the box, says that ticking it reads them without (the whole sentence in its
// tip), where the bar says nothing else; it says so no longer once that does not hold.
void showEveryFieldQuoted();
// The names kept in their double quotes as Remove Quotes is off (R's write.csv quotes every name
// and text): W3's bar says so where it says nothing else, its tip how to drop them.
void showQuotesKept();
// The box "Missing marks" shows the marks in force, its tip which and how to change them.
void showMissingMarksReading();
// Marks the cells of W3's list that hold the sample lines `lines` (2..) of `variable`.
void markForm003Cells(int16_t variable, const std::vector<int16_t>& lines);
