#pragma once
// The eight looks every push button is given when its window is set up. All share one face
// (flat, square corners, light cyan while pressed, a gradient under the pointer, bold fonts);
// they differ in font and in how a disabled button looks, which carries meaning: white on black
// marks the current choice of a group (presets 1 to 3, 8), grey on dark grey an action that is
// not available (4, 5), white on dark grey the Help buttons and Refresh buttons (6, 7).

class PushButton;

void m001StyleButton1(PushButton& button);  // choice buttons, Arial 9
void m001StyleButton2(PushButton& button);  // number buttons of W76, caption centred
void m001StyleButton3(PushButton& button);  // value buttons of W76, caption left
void m001StyleButton4(PushButton& button);  // bar-width and sunflower buttons, MS Sans Serif 8
void m001StyleButton5(PushButton& button);  // ordinary action buttons, Arial 9
void m001StyleButton6(PushButton& button);  // Help buttons, Times New Roman 14
void m001StyleButton7(PushButton& button);  // Refresh buttons of the plot windows, Courier New 16
void m001StyleButton8(PushButton& button);  // Refresh button of W114, Courier New 14
