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

namespace {

// A caption in another language than the design's that would not fit at
// the designed size gives way, as far as the design lets it.
CaptionLabel* fitted(CaptionLabel* label, const ElementPlace& element)
{
    if (element.minPixels > 0 && label->text() != QString::fromStdString(element.text))
        fitWithin(label, element.minPixels);
    return label;
}

}  // namespace

CaptionLabel* makeCaption(QWidget* parent, const ElementPlace& element, const CaptionStyle& style)
{
    return fitted(new CaptionLabel(parent, elementName(element), element.rect, elementText(element), style), element);
}

CaptionLabel* makeCommand(QWidget* parent, const ElementPlace& element, const QFont& font)
{
    return fitted(makeCommand(parent, elementName(element), element.rect, elementText(element), font), element);
}

PictureElement* makePicture(QWidget* parent, const ElementPlace& element, bool framed)
{
    return new PictureElement(parent, elementName(element), element.rect, framed);
}

}  // namespace tessolo
