#pragma once
// The help viewer's one window: a topic on a framed white page, topmost, that watches the shell
// file every 50 ms and, once the main program writes a negative topic there, writes its place
// and size back and ends the program.

#include <memory>

#include "platform/forms/event_loop.h"
#include "platform/forms/form.h"
#include "records/record_file.h"
#include "shell/shell_file.h"

class Label;
class PushButton;
class RichTextBox;

class ViewerForm : public Form {
public:
  ViewerForm();
  ~ViewerForm() override;

  std::unique_ptr<Label> Border1;
  std::unique_ptr<Label> Border2;
  std::unique_ptr<Label> Pic1;
  std::unique_ptr<RichTextBox> TextX;
  std::unique_ptr<PushButton> DummyButton;
  std::unique_ptr<Timer> Timer1;

  // Takes over the open shell file and the record read from it, and starts watching.
  void watch(RecordFile file, const ShellFileRecord& record);
  // Stores the window's rectangle into the record and writes it at byte 1.
  void writeRectangle();

protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

private:
  void Timer1_Timer();
  RecordFile m_file;
  ShellFileRecord m_record;
};

// Loads the topic beside the viewer; a missing one shows a short notice instead.
void m001ViewerLoadTopic(ViewerForm& w, int topic);
// Reads the request and shows the window, or ends. Returns the program's exit code once the
// window has ended (or at once when there is nothing to show).
int m001ViewerMain();
