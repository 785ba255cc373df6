#pragma once
// What every writer of the game folder shares: the encoders, the one place
// that writes a file (only when its bytes change, never half-written), the
// mapping from the game's own file names to paths, and the faces the pictures
// are lettered in.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>
#include <string_view>

namespace art {

// JPEG at quality 90. The encoder writes no time stamp, so the same image
// gives the same bytes on every run.
QByteArray encodeJpeg(const QImage& image);
QByteArray encodePng(const QImage& image);

// Writes `bytes` to `path`, creating its folder. A file that already holds
// exactly these bytes is left alone, so a rebuild does not touch the game
// folder's time stamps. False on any failure.
bool writeFileIfChanged(const QString& path, const QByteArray& bytes);

// "Images\dice\1-4x4.jpg" below `gameDir`: backslashes become slashes and the
// spelling is kept as the game names it.
QString gamePath(const QString& gameDir, std::string_view gameName);

// Encodes `image` as JPEG and writes it under its game name.
bool writeGameJpeg(const QString& gameDir, std::string_view gameName, const QImage& image);

// An opaque white canvas of the given size.
QImage blankCanvas(int width, int height);

enum class ArtFace { Rounded, Sans };
// Rounded is Quicksand (or Comfortaa), Sans is Liberation Sans.
QFont artFont(ArtFace face, double pixelSize, bool bold);

// The text as an outline scaled to fit `box`, centred in it.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// A thumbnail of four pictures as rounded tiles, two by two, on `background`:
// `paintTile` paints tile i (0..3) into its square, clipped to the tile.
void paintFourTiles(QPainter& p, const QRectF& r, const QColor& background,
                    const std::function<void(QPainter&, const QRectF&, int)>& paintTile);

}  // namespace art
