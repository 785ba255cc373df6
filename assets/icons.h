#pragma once
// The program's icons, drawn from the game's emblem: PNGs of the sizes a
// desktop asks for, and the same emblem as a scalable SVG written as text.
// They lie in a hicolor icon theme folder, as installed:
// ICON_DIR/hicolor/NxN/apps/NAME.png and ICON_DIR/hicolor/scalable/apps/NAME.svg.
// The window icon's small sizes are written beside it as plain pixels too,
// ICON_DIR/window/N.rgba, for the program to build in: those need no decoder.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace art {

// The sides of the PNG icons, in pixels.
const std::vector<int>& iconSides();

// The sides of the window icon, which every window hands to the window system.
const std::vector<int>& windowIconSides();

// The emblem filling a transparent square of `side` pixels.
QImage drawIcon(int side);

// The same as plain pixels: rows from the top, four bytes a pixel in the
// order red, green, blue, alpha (not premultiplied), as QImage::Format_RGBA8888.
QByteArray windowIconPixels(int side);

// The same emblem as an SVG document.
QByteArray iconSvg();

bool writeIcons(const QString& iconDir, const QString& name);

}  // namespace art
