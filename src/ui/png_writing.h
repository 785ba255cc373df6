#pragma once
// A picture written as a PNG file through libpng, which Qt Gui maps already.
// Qt's own writer first asks every image format plugin whether it would
// rather write the file, and so loads them all (Svg, GIF, ICO, JPEG), pages
// the game then keeps for the rest of the run.

#include <QByteArray>

class QIODevice;
class QImage;

namespace tessolo {

// Writes `image` to `out` as a PNG file of 8-bit RGB (RGBA when it has an
// alpha channel), `text` under `key` in its header, before any pixel, and
// its resolution as Qt writes it. Reading it with Qt gives the same pixels
// in the same format as a file Qt wrote. False when writing failed.
bool writePng(QIODevice& out, const QImage& image, const char* key, const QByteArray& text);

}  // namespace tessolo
