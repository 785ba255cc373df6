#pragma once
// Gives a board or the rules screen the game window's size (1024 x 768
// pixels) and centres it on the screen; on a smaller screen it overhangs
// every edge equally.

#include <QSize>

class QWidget;

namespace tessolo {

// The game window's client size in pixels, from the rules' twips.
QSize gameWindowSize();

void placeform(QWidget* window);

// Centres a window of its current size: top first, then left.
void centreOnScreen(QWidget* window);

}  // namespace tessolo
