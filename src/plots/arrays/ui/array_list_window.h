#pragma once
// The parts that the list windows of the array SVs (W42 Dimensions, W49 Values, W170 Dimensions)
// share: one command button and "?" along the top, the list below them filling the window.

#include <memory>

class ListGrid;
class PushButton;
class QWidget;

// The command button (`buttonWidth` twips wide), "?" and the list, made in that order.
void newArrayListWindowParts(QWidget* container, const char* buttonCaption, int buttonWidth,
                             bool multiSelect, std::unique_ptr<PushButton>& button,
                             std::unique_ptr<PushButton>& helpButton,
                             std::unique_ptr<ListGrid>& list);
// The list takes the free `width` x `height` (twips) and "?" stays at its right edge.
void fitArrayListWindow(ListGrid& list, PushButton& helpButton, int width, int height);
