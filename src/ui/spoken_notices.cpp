/*
 * Sentences queued by say() wait for a zero timer, whose flush() joins them into one text and
 * shows it on the next of the four lines in turn.
 */
#include "ui/spoken_notices.h"

#include "ui/element_reading.h"

#include <QTimer>

#include <utility>

namespace tessolo {

SpokenNotices::SpokenNotices(QWidget* window) : QWidget(window)
{
    installElementReading();
    setObjectName(QStringLiteral("SpokenNotices"));
    // Nothing to see or to click: the window shows through, the pointer passes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    for (SpokenNotice*& line : lines_)
        line = new SpokenNotice(this);
    show();
}

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotices::say(const QString& sentence)
{
    if (sentence.isEmpty())
        return;
    said_ << sentence;
    if (said_.size() > kSaidKept)
        said_.removeFirst();
    // Tested before the sentence is queued, so only the first of a burst starts a timer; flush()
    // empties the queue, and the next burst starts another.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &SpokenNotices::flush);
    pending_ << sentence;
}

void SpokenNotices::flush()
{
    if (pending_.isEmpty())
        return;
    QString words;
    for (const QString& sentence : std::as_const(pending_)) {
        if (!words.isEmpty()) {
            // "Solved" then "Next" becomes "Solved. Next", while "Solved!" then "Next" becomes
            // "Solved! Next".
            const QChar last = words.back();
            words += QStringLiteral(".!?:;\n").contains(last) ? QStringLiteral(" ") : QStringLiteral(". ");
        }
        words += sentence;
    }
    pending_.clear();
    SpokenNotice* line = lines_[next_];
    next_ = (next_ + 1) % lines_.size();
    // From the fifth notice on, the line is still shown from its last turn, and show() would
    // change nothing unless it is hidden first.
    line->hide();
    line->sentence = words;
    line->show();
}

SpokenNotices& SpokenNotices::of(QWidget* window)
{
    QWidget* top = window->window();
    if (auto* notices = top->findChild<SpokenNotices*>(QString(), Qt::FindDirectChildrenOnly))
        return *notices;
    return *new SpokenNotices(top);
}

}  // namespace tessolo
