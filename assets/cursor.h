#pragma once
// "Images\H_POINT.cur", the hand pointer over pieces and commands, written in
// the Windows cursor format by hand: Qt reads .cur files but cannot write one.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace art {

struct HandCursor {
    QImage image;    // 32 x 32, ARGB
    QPoint hotspot;  // the tip of the pointing finger
};

HandCursor drawHandCursor();

// One 32 bpp image with its AND mask and the hotspot in the directory entry.
QByteArray encodeCursor(const QImage& image, QPoint hotspot);

bool writeCursor(const QString& gameDir);

}  // namespace art
