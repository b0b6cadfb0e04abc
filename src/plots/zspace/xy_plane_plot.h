#pragma once
// The X-Y plane (W114's picture): the Z-space X measure against its Y measure over the records of
// the current Z slice or of the whole Z space, composed by the two-measure plot frame. Processing
// operation 35 draws it on the screen; the metafile exports draw it once more from the same list.

#include <cstdint>
#include <string>

class DrawingTarget;

// W114's status line: " Slice n     ( a , b )" or " Entire Z Space".
std::string m024Form114StatusText();

// Operation 35's drawing. A screen drawing rebuilds the record list of the active subset (not
// for a header-only redraw, which keeps list, arrays and points); an empty list leaves the
// picture cleared with a note. Returns true when a plot was drawn.
bool m024LockedInitForm114(DrawingTarget& target);

// Why W114's plot cannot be exported now (" ..." for a message bar), "" when it can.
std::string m024Form114ExportRefusal();
// Forgets the drawn plot (a resize cleared the picture).
void m024ForgetForm114Plot();
