#pragma once
// The picture sets of every board size, drawn from the game's own catalogue:
// each picture in its size's variant at twice the piece size, and one
// thumbnail per theme at twice the chooser's thumbnail size.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace art {

// Side in pixels of the files written for board size 0..2 (208, 152, 136).
int pictureSide(int boardsize);
// Side in pixels of a thumbnail file (144).
int thumbnailSide();

// Paints picture `number` (1..N) of `theme`, named `item`, for an N board.
// Without registered art for the theme it paints a plain numbered tile, so
// the game folder stays complete, and returns false.
bool paintThemePicture(QPainter& p, const QRectF& r, const QString& theme, const QString& item, int n, int number);

// Every picture file and thumbnail named in the catalogues of the three
// sizes. Themes that had no art are added to `missingThemes`.
bool writePictureSets(const QString& gameDir, QStringList& missingThemes);

// contact-4x4.png, contact-5x5.png, contact-6x6.png in `dir`: one row per set,
// its thumbnail and its pictures at the size the board shows them.
bool writeContactSheets(const QString& dir);

}  // namespace art
