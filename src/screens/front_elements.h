#pragma once
// What the title and start screens share: their window size and the line
// naming the publishers at their foot.

#include "core/twips.h"

#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace tessolo {

class CaptionLabel;

// 6510 x 8250 twips.
inline const QSize kFrontWindowSize{toPixels(6510), toPixels(8250)};
inline const QColor kFrontBlue{0, 0, 255};
inline const QColor kCommandYellow{255, 255, 0};

// The publishers' notice: one centred line, blue, Arial 9 pt.
CaptionLabel* makeNotice(QWidget* parent, const QString& name, const TwipRect& rect);

}  // namespace tessolo
