#pragma once
// Telling the player something went wrong that they did not ask about (a
// save that failed): one line, shown for a while in the band of the window
// its design leaves free for it (design/screen_layout.h, toldLine), so that
// it hides no element, and said through the screen reader once
// (ui/spoken_notices.h). The label itself is plain text that no reader
// announces, so the words are heard once, not twice. Nothing is shown while
// nothing goes wrong.

#include <QRect>
#include <QString>

class QWidget;

namespace tessolo {

// How long the line stays on view.
inline constexpr int kToldLineMilliseconds = 10000;
// Its type: the publishers' line's, Arial 9 pt, made smaller only where the
// band is lower than a line of it or the words are wider than the band.
inline constexpr double kToldLinePoints = 9;
inline constexpr int kToldLineMinPixels = 8;

void tellPlayer(QWidget* window, const QString& sentence);

// The band of `window` the line lies in, in the window's pixels: its
// design's, or the foot of a window that has none.
QRect toldLineBand(const QWidget* window);

}  // namespace tessolo
