#pragma once
// The building blocks of every game window: pictures, captions and command
// labels, each placed by its rectangle in twips, and the hand pointer.
//
// Every element takes the pointer's moves while it lies under it (as the
// game's elements do), so a move over a caption or a picture never reaches the
// window behind it. Captions are always plain text: a name typed by a player
// is shown as written, never read as markup.
//
// An element that is a button (a command, a level button, a thumbnail of the
// chooser) also takes the focus from Tab, is pressed by Space or Return, and
// is read by a screen reader as a button with a press action; a press from a
// key or a reader is a click. See element_reading.h.

#include "core/twips.h"
#include "ui/element_reading.h"
#include "ui/scaled_pictures.h"
#include "ui/text_fitting.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace tessolo {

// The pixel rectangle of a rectangle in twips.
QRect toPixelRect(const TwipRect& rect);
// Puts `widget` at `rect` (twips) within its parent.
void placeAt(QWidget* widget, const TwipRect& rect);

// A click on an element: the left button pressed and released on it.
class ClickTracker {
public:
    void press(QMouseEvent* event);
    // Whether this release completes a click inside `area`.
    bool release(QMouseEvent* event, const QRect& area);

private:
    bool pressed_ = false;
};

// An image element: a picture scaled to the element, with an optional thin
// single-line frame. Without a picture it shows only its frame. It reads as a
// picture by the name its screen gives it (setAccessibleName).
class PictureElement : public QWidget, public ReadableElement {
    Q_OBJECT
public:
    PictureElement(QWidget* parent, const QString& name, const TwipRect& rect, bool framed = false);

    // Reading::Button makes the picture a button that keys reach and press.
    void setReading(Reading reading);
    Reading reading() const override { return reading_; }
    QString shownText() const override { return {}; }
    // Emits clicked() when the picture is a button.
    void press() override;
    // Taken by a screen reader for the focus (the board cursor's place).
    void setReaderFocused(bool focused) { readerFocused_ = focused; }
    bool readerFocused() const override { return readerFocused_; }

    // Shows `gameName` at the element's size; a missing file empties the
    // picture. The file is read when the element is first drawn or its
    // picture is asked for, so one that stays hidden (a thumbnail of a closed
    // chooser) costs neither the read nor the memory.
    void setPictureFile(const QString& gameName);
    // Shows an already scaled picture (drawn at the element's size either way).
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const;
    bool hasPicture() const { return !picture().isNull(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // What an element draws over its picture and frame, within `exposed`
    // (its part being painted), with the same painter.
    virtual void paintOver(QPainter& painter, const QRect& exposed);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The file set by setPictureFile and not yet read: where it lies, and
    // the size and ratio it is to be scaled to, as they were when it was set.
    struct PendingFile {
        QString path;
        QSize size;
        qreal ratio = 1;
    };

    mutable QPixmap picture_;
    mutable std::optional<PendingFile> pending_;
    bool framed_ = false;
    bool readerFocused_ = false;
    Reading reading_ = Reading::Picture;
    ClickTracker click_;
};

struct CaptionStyle {
    QFont font;
    QColor text{255, 255, 0};
    std::optional<QColor> background;  // none: the window shows through
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;  // a thin single-line border
    bool wordWrap = true;
};

// A label showing plain text; it reports a click (press and release of the
// left button on it) through clicked() and a pointer move through pointerMoved().
// It reads as its text unless its screen names it (setAccessibleName).
class CaptionLabel : public QLabel, public ReadableElement {
    Q_OBJECT
public:
    CaptionLabel(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text,
                 const CaptionStyle& style);

    void setBackground(const QColor& colour);

    // Reading::Button or Reading::Link makes the label a button that keys
    // reach and press; Reading::Alert is said by a reader as it appears.
    void setReading(Reading reading);
    Reading reading() const override { return reading_; }
    QString shownText() const override { return text(); }
    // Emits clicked() when the label is a button or a link.
    void press() override;

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the text, over the background and border and under the focus
    // frame; a caption of its own kind may draw it its own way.
    virtual void paintText(QPaintEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<QColor> background_;
    bool border_ = false;
    Reading reading_ = Reading::Text;
    ClickTracker click_;
};

// A command: yellow caption centred on black in a single-line border, a button
// to the keys and to a screen reader.
CaptionLabel* makeCommand(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text,
                          const QFont& font);

// The hotspot recorded in a Windows cursor file's first image entry, or none
// when `bytes` is not a cursor file.
std::optional<QPoint> cursorHotspot(const QByteArray& bytes);

// The hand pointer of "Images\H_POINT.cur", read once on first use; the
// standard arrow when the file is missing or unreadable.
const QCursor& handCursor();

}  // namespace tessolo
