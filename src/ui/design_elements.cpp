#include "ui/design_elements.h"

#include "ui/elements.h"

namespace tessolo {

QString screenName(const ScreenLayout& layout)
{
    return QString::fromLatin1(layout.screen.data(), static_cast<qsizetype>(layout.screen.size()));
}

QSize windowSize(const ScreenLayout& layout)
{
    return {toPixels(layout.width), toPixels(layout.height)};
}

QString elementName(const ElementPlace& element)
{
    return QString::fromStdString(element.name);
}

QString elementText(const ElementPlace& element)
{
    return elementCaption(element);
}

CaptionLabel* makeCaption(QWidget* parent, const ElementPlace& element, const CaptionStyle& style)
{
    return new CaptionLabel(parent, elementName(element), element.rect, elementText(element), style);
}

CaptionLabel* makeCommand(QWidget* parent, const ElementPlace& element, const QFont& font)
{
    return makeCommand(parent, elementName(element), element.rect, elementText(element), font);
}

PictureElement* makePicture(QWidget* parent, const ElementPlace& element, bool framed)
{
    return new PictureElement(parent, elementName(element), element.rect, framed);
}

}  // namespace tessolo
