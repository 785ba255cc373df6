#pragma once
// Pictures read from the game's files and scaled once to the size an element
// draws them at. A picture already shown in this run is shown again from
// memory (ui/kept_pictures.h) while its file is unchanged.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace tessolo {

// The device pixels per logical pixel the pictures are made for: the highest
// of the screens' ratios (1 on an ordinary screen, 2 at a scale factor of 2).
qreal pictureRatio();

// Reads a picture named as the game names its files ("Images\dice\dice.jpg")
// and scales it smoothly to `size` pixels times `ratio` once, so that every
// element showing it shares the one scaled copy; the pixmap is drawn at that
// ratio, so at a scale factor of 2 art made at twice the size shows pixel for
// pixel. A missing or unreadable file gives a null pixmap, which the elements
// show as an empty picture.
QPixmap loadScaledPicture(const QString& gameName, QSize size, qreal ratio = pictureRatio());
// The same for a file already found: `path` is where it lies.
QPixmap loadScaledPictureFile(const QString& path, QSize size, qreal ratio);
// The same for several pictures of one size at once; large files are decoded
// side by side on threads of their own, so that a board of photographs opens
// in about the time of a few of them.
std::vector<QPixmap> loadScaledPictures(const std::vector<QString>& gameNames, QSize size,
                                        qreal ratio = pictureRatio());

}  // namespace tessolo
