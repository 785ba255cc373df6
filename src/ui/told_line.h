#pragma once
// Telling the player something went wrong that they did not ask about (a
// save that failed): one line, shown at the foot of the window for a while
// and said through the screen reader once (ui/spoken_notices.h). The label
// itself is plain text that no reader announces, so the words are heard
// once, not twice. Nothing is shown while nothing goes wrong.

#include <QString>

class QWidget;

namespace tessolo {

// How long the line stays on view.
inline constexpr int kToldLineMilliseconds = 10000;

void tellPlayer(QWidget* window, const QString& sentence);

}  // namespace tessolo
