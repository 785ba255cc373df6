#pragma once
// What the front screens share: the line naming the publishers at the foot
// of the title and start screens, and the option and tick boxes of the start
// and rules screens. Their windows and elements come from their designs
// through ui/design_elements.h.

#include "design/screen_layout.h"
#include "ui/design_elements.h"
#include "ui/elements.h"

#include <QCheckBox>
#include <QColor>
#include <QRadioButton>

class QWidget;

namespace tessolo {

class CaptionLabel;

// The publishers' notice, in its row's style.
CaptionLabel* makeNotice(QWidget* parent, const ElementPlace& element);

// The game's name as the title and rules screens show it: its art, and the
// tagline over it in the player's language (ui/tagline.h).
class NamePicture final : public PictureElement {
public:
    NamePicture(QWidget* parent, const ElementPlace& element);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString tagline_;
};

// A size option and a tick box take a click anywhere on their element, not
// only on the round or square mark and the words beside it. Space presses
// them as Qt's own do, Return too, as on every other element; after a key
// they show the game's focus frame in their text colour.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class TickBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessolo
