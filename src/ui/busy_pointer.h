#pragma once
// The hourglass a window shows while it is made ready.
//
// A screen makes its window ready in one go, from its placing to its last
// picture, before it is drawn. The hourglass stands for that moment, and a
// person sees a pointer only once it has lasted about a tenth of a second:
// a window ready sooner shows none and loads no pointer from the desktop's
// theme. A longer one (pictures of thousands of pixels read for the first
// time) shows the hourglass from then until it is ready.

namespace tessolo {

// The moment starts (placeform); it ends when the window thread is next
// free, back in the event loop.
void startBusyMoment();
// Shows the hourglass when the moment has lasted long enough to be seen;
// called between the steps of making a window ready.
void checkBusyMoment();
// How long a moment lasts before the hourglass shows, in milliseconds
// (100 unless set: for tests).
void setBusyPointerDelay(int milliseconds);

}  // namespace tessolo
