#include "ui/elements.h"

#include "core/file_resolver.h"
#include "core/game_file_check.h"
#include "ui/element_keys.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace tessolo {

QRect toPixelRect(const TwipRect& rect)
{
    return {toPixels(rect.left), toPixels(rect.top), toPixels(rect.width), toPixels(rect.height)};
}

void placeAt(QWidget* widget, const TwipRect& rect)
{
    widget->setGeometry(toPixelRect(rect));
}

// ---------------------------------------------------------------- pictures

namespace {

// The thin single-line frame of a piece, a cell or a home slot. A piece is
// repainted on every move of a drag, and a stroked rectangle goes through the
// general path rasterizer: at a ratio of 1 the same pixels are four filled
// lines. At other ratios the stroke lands on device pixels no simple rule
// gives, so it is drawn as it always was.
void drawFrame(QPainter& painter, const QRect& area)
{
    if (painter.device()->devicePixelRatio() == 1.0 && area.width() > 0 && area.height() > 0) {
        const int w = area.width();
        const int h = area.height();
        const int x = area.left();
        const int y = area.top();
        painter.fillRect(x, y, w, 1, Qt::black);
        painter.fillRect(x, y + h - 1, w, 1, Qt::black);
        painter.fillRect(x, y + 1, 1, std::max(0, h - 2), Qt::black);
        painter.fillRect(x + w - 1, y + 1, 1, std::max(0, h - 2), Qt::black);
        return;
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

PictureElement::PictureElement(QWidget* parent, const QString& name, const TwipRect& rect, bool framed)
    : QWidget(parent), framed_(framed)
{
    installElementReading();
    setObjectName(name);
    setMouseTracking(true);
    placeAt(this, rect);
}

void PictureElement::setReading(Reading reading)
{
    reading_ = reading;
}

void PictureElement::press()
{
    if (isPressable(reading_))
        emit clicked();
}

void PictureElement::keyPressEvent(QKeyEvent* event)
{
    if (isPressable(reading_) && isPressKey(event)) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureElement::setPictureFile(const QString& gameName)
{
    // Found now, read later: the file is the one the game folder holds now.
    picture_ = QPixmap();
    pending_ = PendingFile{QFileInfo(resolveGameFile(gameName)).absoluteFilePath(), size(), pictureRatio()};
    update();
}

void PictureElement::setPicture(const QPixmap& picture)
{
    pending_.reset();
    picture_ = picture;
    update();
}

const QPixmap& PictureElement::picture() const
{
    if (pending_) {
        const PendingFile file = *std::exchange(pending_, std::nullopt);
        picture_ = loadScaledPictureFile(file.path, file.size, file.ratio);
    }
    return picture_;
}

void PictureElement::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPixmap& shown = picture();
    // A picture made for another screen's ratio is scaled as it is drawn.
    if (!shown.isNull() && shown.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown);
    if (framed_)
        drawFrame(painter, rect());
    paintOver(painter, event->rect());
    if (showsFocusFrame(this)) {
        // Yellow over any picture, with the frame's black line inside it for a yellow one.
        drawFocusFrame(painter, rect(), QColor(255, 255, 0));
    }
}

void PictureElement::paintOver(QPainter&, const QRect&) {}

void ClickTracker::press(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

bool ClickTracker::release(QMouseEvent* event, const QRect& area)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    return click;
}

void PictureElement::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void PictureElement::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(event, rect()))
        emit clicked();
}

void PictureElement::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();  // the element takes the move; the window behind does not see it
}

// ---------------------------------------------------------------- captions

CaptionLabel::CaptionLabel(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text,
                           const CaptionStyle& style)
    : QLabel(parent), border_(style.border)
{
    installElementReading();
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFont(style.font);
    setAlignment(style.alignment);
    setWordWrap(style.wordWrap);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, style.text);
    setPalette(pal);
    if (border_)
        setContentsMargins(1, 1, 1, 1);
    if (style.background)
        setBackground(*style.background);
    setText(text);
    placeAt(this, rect);
}

void CaptionLabel::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void CaptionLabel::setReading(Reading reading)
{
    // No focus policy: a QLabel that may take the focus lays its text out
    // through a text document, a pixel apart from how it always drew. The
    // window's Tab walk gives a button the focus all the same.
    reading_ = reading;
}

void CaptionLabel::press()
{
    if (isPressable(reading_))
        emit clicked();
}

void CaptionLabel::keyPressEvent(QKeyEvent* event)
{
    if (isPressable(reading_) && isPressKey(event)) {
        event->accept();
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

// QLabel makes a text document of its own when it takes the focus and then
// draws its text through it, which may set the words a pixel apart: a caption
// keeps drawing as it always has, focused or not.
void CaptionLabel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
}

void CaptionLabel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (background_)
            painter.fillRect(rect(), *background_);
        if (border_) {
            // A sunken single line, light below and right, as the game's labels
            // show it: all four lines on the label's own outer pixels. Filled
            // as rows and columns of whole pixels, so that at any scale each
            // line is one pixel of the layout wide and lies inside the label
            // (a line drawn with a pen straddles its pixel's edge).
            const int w = width();
            const int h = height();
            const QColor dark(128, 128, 128);
            const QColor light(224, 224, 224);
            painter.fillRect(QRect(0, 0, w, 1), dark);
            painter.fillRect(QRect(0, 0, 1, h), dark);
            painter.fillRect(QRect(0, h - 1, w, 1), light);
            painter.fillRect(QRect(w - 1, 0, 1, h), light);
        }
    }
    paintText(event);
    if (showsFocusFrame(this)) {
        QPainter painter(this);
        drawFocusFrame(painter, rect(), palette().color(QPalette::WindowText));
    }
}

void CaptionLabel::paintText(QPaintEvent* event)
{
    QLabel::paintEvent(event);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(event, rect()))
        emit clicked();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit pointerMoved();
}

CaptionLabel* makeCommand(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text,
                          const QFont& font)
{
    CaptionStyle style;
    style.font = font;
    style.background = QColor(Qt::black);
    style.alignment = Qt::AlignCenter;
    style.border = true;
    auto* command = new CaptionLabel(parent, name, rect, text, style);
    command->setReading(Reading::Button);
    return command;
}

// ---------------------------------------------------------------- the hand pointer

std::optional<QPoint> cursorHotspot(const QByteArray& bytes)
{
    // Header: reserved (0), type (2 = cursor), count; then 16-byte entries
    // whose bytes 4..7 hold the hotspot's x and y, little-endian.
    if (bytes.size() < 6 + 16)
        return std::nullopt;
    auto word = [&bytes](int at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]))
               | (static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    };
    if (word(0) != 0 || word(2) != 2 || word(4) < 1)
        return std::nullopt;
    return QPoint(word(6 + 4), word(6 + 6));
}

namespace {

QCursor readHandCursor()
{
    QFile file;
    if (!openGameFile(file, resolveGameFile(QStringLiteral("Images\\H_POINT.cur")), GameFileKind::Cursor))
        return QCursor(Qt::ArrowCursor);
    // A pointer file is a few kilobytes; read what is there, not a fixed megabyte.
    const QByteArray bytes = file.read(std::min<qint64>(file.size(), maxGameFileSize(GameFileKind::Cursor)));
    // A pointer larger than the screen's own pointers would break the
    // connection to the X server at the first hover.
    if (!cursorWithinLimit(bytes))
        return QCursor(Qt::ArrowCursor);
    const std::optional<QPoint> hotspot = cursorHotspot(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    // Read as a pointer file only: left to guess, Qt would first load the
    // GIF and SVG readers (and the SVG library) to ask them.
    QImageReader reader(&buffer, "cur");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!hotspot || image.isNull())
        return QCursor(Qt::ArrowCursor);
    const int x = std::min(hotspot->x(), image.width() - 1);
    const int y = std::min(hotspot->y(), image.height() - 1);
    // Like the pictures: made at the screens' ratio and drawn at it.
    const qreal ratio = pictureRatio();
    if (ratio == 1.0)
        return QCursor(QPixmap::fromImage(image), x, y);
    QPixmap pointer = QPixmap::fromImage(
        image.scaled((QSizeF(image.size()) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pointer.setDevicePixelRatio(ratio);
    // Qt's X11 backend hands the server the pointer's pixels and its hotspot
    // as they are, so there the hotspot is given in screen pixels too.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QCursor(pointer, qRound(x * ratio), qRound(y * ratio));
    return QCursor(pointer, x, y);
}

}  // namespace

const QCursor& handCursor()
{
    static const QCursor cursor = readHandCursor();
    return cursor;
}

}  // namespace tessolo
