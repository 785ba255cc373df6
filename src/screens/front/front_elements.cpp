#include "screens/front/front_elements.h"

#include "design/spoken_words.h"
#include "ui/element_keys.h"
#include "ui/spoken_notices.h"
#include "ui/elements.h"
#include "ui/tagline.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace tessolo {

CaptionLabel* makeNotice(QWidget* parent, const ElementPlace& element)
{
    return makeCaption(parent, element);
}

namespace {

// Return clicks a tick box or an option as Space does; Qt's own buttons take
// Space alone.
bool pressedByReturn(QAbstractButton* button, QKeyEvent* event)
{
    // Space is turned away first, so it reaches Qt's own handler and is not clicked here as well.
    if (event->key() == Qt::Key_Space || !isPressKey(event))
        return false;
    event->accept();
    button->click();
    return true;
}

void paintFocus(QWidget* button)
{
    if (!showsFocusFrame(button))
        return;
    QPainter painter(button);
    drawFocusFrame(painter, button->rect(), button->palette().color(QPalette::WindowText));
}

}  // namespace

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    if (pressedByReturn(this, event))
        return;
    QRadioButton::keyPressEvent(event);
    // An arrow that finds no option further that way leaves the focus where
    // it was: the reader says the end of the list it met, as on a board.
    static constexpr std::pair<int, EdgeSide> ends[] = {
        {Qt::Key_Left, EdgeSide::Left}, {Qt::Key_Right, EdgeSide::Right},
        {Qt::Key_Up, EdgeSide::Top}, {Qt::Key_Down, EdgeSide::Bottom}};
    if (event->modifiers() != Qt::NoModifier || !hasFocus())
        return;
    for (const auto& [key, side] : ends)
        if (event->key() == key)
            SpokenNotices::of(this).say(edgeSentence(side, false));
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    paintFocus(this);
}

void TickBox::keyPressEvent(QKeyEvent* event)
{
    if (!pressedByReturn(this, event))
        QCheckBox::keyPressEvent(event);
}

void TickBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    paintFocus(this);
}

NamePicture::NamePicture(QWidget* parent, const ElementPlace& element)
    : PictureElement(parent, elementName(element), element.rect), tagline_(taglineText())
{
}

void NamePicture::paintEvent(QPaintEvent* event)
{
    PictureElement::paintEvent(event);
    if (!hasPicture())
        return;
    QPainter painter(this);
    paintTagline(painter, taglineArea(size()), tagline_);
}

}  // namespace tessolo
