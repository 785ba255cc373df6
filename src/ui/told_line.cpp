#include "ui/told_line.h"

#include "ui/spoken_notices.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace tessolo {

void tellPlayer(QWidget* window, const QString& sentence)
{
    if (!window || sentence.isEmpty())
        return;
    auto* line = window->findChild<QLabel*>(QStringLiteral("ToldLine"), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QLabel(window);
        line->setObjectName(QStringLiteral("ToldLine"));
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setMargin(4);
        line->setStyleSheet(QStringLiteral("QLabel { background: black; color: yellow; }"));
        // Heard through the notice alone.
        line->setAccessibleName(QString());
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* timer = new QTimer(line);
        timer->setObjectName(QStringLiteral("ToldLineTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, line, &QWidget::hide);
    }
    line->setText(sentence);
    line->setFixedWidth(window->width());
    line->adjustSize();
    line->move(0, window->height() - line->height());
    line->show();
    line->raise();
    line->findChild<QTimer*>(QStringLiteral("ToldLineTimer"))->start(kToldLineMilliseconds);
    SpokenNotices::of(window).say(sentence);
}

}  // namespace tessolo
