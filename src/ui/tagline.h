#pragma once
// The tagline under the game's name on the title and rules screens' art
// ("the picture logic puzzle"). The art leaves its place empty; the screens
// draw the words over it as it shows, in the player's language. Its place
// and lettering are the same wherever it is drawn, so that in English the
// screens look as the art always did.

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tessolo {

// The ink of the art's lettering: the name's tiles lie above it.
inline const QColor kTaglineInk{0, 0, 160};

// Where the name's tiles lie in a picture of `size` that carries the tagline,
// and where the tagline lies below them.
QRectF taglineTilesArea(QSizeF size);
QRectF taglineArea(QSizeF size);

// The tagline's words in the player's language.
QString taglineText();

// Draws `text` centred in `area`, in the rounded face, bold, its height
// four fifths of the area's, made smaller until it fits the width.
void paintTagline(QPainter& painter, const QRectF& area, const QString& text);

}  // namespace tessolo
