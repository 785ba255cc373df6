#pragma once
// Gives a board or the rules screen the game window's size (1024 x 768
// pixels) and centres it on the screen; on a smaller screen it overhangs
// every edge equally.

class QWidget;

namespace tessolo {

void placeform(QWidget* window);

// Centres a window of its current size: top first, then left.
void centreOnScreen(QWidget* window);

}  // namespace tessolo
