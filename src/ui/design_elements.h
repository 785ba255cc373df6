#pragma once
// Windows and elements made from a screen's design (board/screen_layout.h):
// its name and size, and each element's name, place and caption, as Qt wants
// them. Every screen builds itself through these, so a name or a place is
// written only in the design.

#include "design/screen_layout.h"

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
// An element's objectName, and its caption in the player's language or its
// picture file, as Qt strings.
QString elementName(const ElementPlace& element);
QString elementText(const ElementPlace& element);

// A caption, a command and a picture at their places in the design, named as
// it names them and showing its caption; a picture shows nothing until its
// screen gives it one.
CaptionLabel* makeCaption(QWidget* parent, const ElementPlace& element, const CaptionStyle& style);
CaptionLabel* makeCommand(QWidget* parent, const ElementPlace& element, const QFont& font);
PictureElement* makePicture(QWidget* parent, const ElementPlace& element, bool framed = false);

}  // namespace tessolo
