/*
 * Builds the notice label for the foot of a window; the caller gives its name and place, while
 * text and style are fixed here.
 */
#include "screens/front_elements.h"

#include "ui/elements.h"
#include "ui/fonts.h"

namespace tessolo {

CaptionLabel* makeNotice(QWidget* parent, const QString& name, const TwipRect& rect)
{
    CaptionStyle style{gameFont(Face::Arial, 9, false), kFrontBlue, std::nullopt, Qt::AlignHCenter | Qt::AlignTop,
                       false, false};
    return new CaptionLabel(parent, name, rect,
                            QStringLiteral("Tessolo \u00A9 Tessolo Games. A picture puzzle for one player."), style);
}

}  // namespace tessolo
