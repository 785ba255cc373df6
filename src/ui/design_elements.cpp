/*
 * Turns a screen's design rows into Qt values and then into widgets. The plain converters feed
 * captionStyle, makeCaption hands its result with the name, place and text to a new CaptionLabel,
 * and makeCommand goes through makeCaption before giving the label a Button reading. Nothing is
 * kept between calls, and a widget made here is a child of the parent passed in, which deletes it
 * as Qt parents do.
 */
#include "ui/design_elements.h"

#include "ui/elements.h"
#include "ui/fonts.h"

namespace tessolo {

QString screenName(const ScreenLayout& layout)
{
    // The length is passed along, so the name need not end in a null byte.
    return QString::fromLatin1(layout.screen.data(), static_cast<qsizetype>(layout.screen.size()));
}

QSize windowSize(const ScreenLayout& layout)
{
    return {toPixels(layout.width), toPixels(layout.height)};
}

QColor windowColour(const ScreenLayout& layout)
{
    return designColour(layout.background);
}

QString elementName(const ElementPlace& element)
{
    return QString::fromStdString(element.name);
}

QString elementText(const ElementPlace& element)
{
    return elementCaption(element);
}

QColor designColour(RgbColour colour)
{
    // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0.
    return QColor(static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour & 0xFF));
}

QFont elementFont(const ElementPlace& element)
{
    return gameFont(element.style.face, element.style.points, element.style.bold);
}

CaptionStyle captionStyle(const ElementPlace& element)
{
    const ElementStyle& design = element.style;
    CaptionStyle style;
    style.font = elementFont(element);
    style.text = designColour(design.text);
    // With no fill the style gets no background, and CaptionLabel then paints none behind the
    // text.
    if (design.fill)
        style.background = designColour(*design.fill);
    switch (design.align) {
    case TextAlign::TopLeft: style.alignment = Qt::AlignLeft | Qt::AlignTop; break;
    case TextAlign::TopCentre: style.alignment = Qt::AlignHCenter | Qt::AlignTop; break;
    case TextAlign::Centre: style.alignment = Qt::AlignCenter; break;
    }
    style.border = design.border;
    style.wordWrap = design.wordWrap;
    return style;
}

CaptionLabel* makeCaption(QWidget* parent, const ElementPlace& element)
{
    auto* label = new CaptionLabel(parent, elementName(element), element.rect, elementText(element), captionStyle(element));
    // A caption in another language than the design's that would not fit at
    // the designed size gives way, as far as its row lets it.
    if (element.style.minPoints > 0 && label->text() != QString::fromStdString(element.text))
        fitWithin(label, pointsToPixels(element.style.minPoints));
    return label;
}

CaptionLabel* makeCommand(QWidget* parent, const ElementPlace& element)
{
    CaptionLabel* command = makeCaption(parent, element);
    command->setReading(Reading::Button);
    return command;
}

PictureElement* makePicture(QWidget* parent, const ElementPlace& element, bool framed)
{
    return new PictureElement(parent, elementName(element), element.rect, framed);
}

}  // namespace tessolo
