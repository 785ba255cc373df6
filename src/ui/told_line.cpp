#include "ui/told_line.h"

#include "design/screen_layout.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/spoken_notices.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tessolo {

namespace {

// Room beside the words, inside the line's black.
constexpr int kSideRoom = 4;

// The line's type for `sentence` in `band`: the designed size, or the
// largest below it at which one line fits the band's height and the words
// its width.
QFont lineFont(const QString& sentence, const QRect& band)
{
    QFont font = gameFont(Face::Arial, kToldLinePoints, false);
    for (int pixels = font.pixelSize(); pixels > kToldLineMinPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.height() <= band.height() && metrics.horizontalAdvance(sentence) + 2 * kSideRoom <= band.width())
            return font;
    }
    font.setPixelSize(kToldLineMinPixels);
    return font;
}

}  // namespace

QRect toldLineBand(const QWidget* window)
{
    const ScreenLayout* design = screenLayoutNamed(window->objectName().toStdString());
    if (design && design->toldLine.height > 0)
        return toPixelRect(design->toldLine);
    const int height = QFontMetrics(gameFont(Face::Arial, kToldLinePoints, false)).height() + 2;
    return {0, window->height() - height, window->width(), height};
}

void tellPlayer(QWidget* window, const QString& sentence)
{
    if (!window || sentence.isEmpty())
        return;
    auto* line = window->findChild<QLabel*>(QStringLiteral("ToldLine"), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QLabel(window);
        line->setObjectName(QStringLiteral("ToldLine"));
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(false);
        line->setAlignment(Qt::AlignCenter);
        line->setStyleSheet(QStringLiteral("QLabel { background: black; color: yellow; }"));
        // Heard through the notice alone.
        line->setAccessibleName(QString());
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* timer = new QTimer(line);
        timer->setObjectName(QStringLiteral("ToldLineTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, line, &QWidget::hide);
    }
    const QRect band = toldLineBand(window);
    const QFont font = lineFont(sentence, band);
    const QFontMetrics metrics(font);
    // Words the band cannot hold even in the smallest type (the system's own
    // words for a rare failure) end in an ellipsis; the reader says them whole.
    const QString shown = metrics.elidedText(sentence, Qt::ElideRight, band.width() - 2 * kSideRoom);
    line->setFont(font);
    line->setText(shown);
    const int width = std::min(band.width(), metrics.horizontalAdvance(shown) + 2 * kSideRoom);
    const int height = std::min(band.height(), metrics.height() + 2);
    line->setGeometry(band.left() + (band.width() - width) / 2, band.top() + (band.height() - height) / 2, width,
                      height);
    line->show();
    line->raise();
    line->findChild<QTimer*>(QStringLiteral("ToldLineTimer"))->start(kToldLineMilliseconds);
    SpokenNotices::of(window).say(sentence);
}

}  // namespace tessolo
