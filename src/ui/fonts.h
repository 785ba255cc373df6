#pragma once
// The faces the screens are designed in, mapped to the free fonts that stand
// in for them on this system. Sizes are given in points and drawn in pixels.

#include "design/element_style.h"

#include <QFont>
#include <QStringList>

namespace tessolo {

// Makes the fonts that fontconfig does not find by itself known to the game,
// each read when a font of its face is first asked for. Call once, after the
// QGuiApplication exists; later calls do nothing.
void loadGameFonts();

QFont gameFont(Face face, double points, bool bold);

// The families that stand in for a face, best first; the asset generator
// draws its lettering with the same ones.
QStringList faceFamilies(Face face);

// A font for words drawn into a picture, `pixelSize` high: unhinted, since a
// picture is drawn for every screen alike, and smoothed.
QFont drawnFont(Face face, double pixelSize, bool bold);

}  // namespace tessolo
