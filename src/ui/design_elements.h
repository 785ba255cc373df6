#pragma once
// Windows and elements made from a screen's design (design/screen_layout.h):
// its name, size and colour, and each element's name, place, caption, type and
// colours, as Qt wants them. Every screen builds itself through these, so a name or a place is
// written only in the design.

#include "design/screen_layout.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

namespace tessolo {

class CaptionLabel;
class PictureElement;
struct CaptionStyle;

// A screen's name and the client size of its window, in pixels.
QString screenName(const ScreenLayout& layout);
QSize windowSize(const ScreenLayout& layout);
QColor windowColour(const ScreenLayout& layout);
// An element's objectName, and its caption in the player's language or its
// picture file, as Qt strings.
QString elementName(const ElementPlace& element);
QString elementText(const ElementPlace& element);

// A design colour, and an element's type and style as its row gives them.
QColor designColour(RgbColour colour);
QFont elementFont(const ElementPlace& element);
CaptionStyle captionStyle(const ElementPlace& element);

// A caption, a command and a picture at their places in the design, named as
// it names them and showing its caption in its style; a picture shows nothing
// until its screen gives it one.
CaptionLabel* makeCaption(QWidget* parent, const ElementPlace& element);
CaptionLabel* makeCommand(QWidget* parent, const ElementPlace& element);
PictureElement* makePicture(QWidget* parent, const ElementPlace& element, bool framed = false);

}  // namespace tessolo
