#include "screens/board/board_graded.h"

#include "core/random_source.h"

#include <QMetaObject>

#include <utility>

namespace tessolo {

GradedDealer::GradedDealer(const BoardVariant& variant, QObject* parent) : QObject(parent), variant_(variant) {}

GradedDealer::~GradedDealer()
{
    // A start being made is let finish (at most a second under load); its
    // queued result goes nowhere once this object is gone.
    if (worker_.joinable())
        worker_.join();
}

void GradedDealer::prepare(int grade)
{
    if ((ready_ && ready_->first == grade) || making_ == grade)
        return;
    if (making_)
        return;  // one at a time: finished() begins the one asked for next
    if (worker_.joinable())
        worker_.join();
    making_ = grade;
    const BoardVariant* variant = &variant_;
    worker_ = std::thread([variant, grade, target = this] {
        SystemRandom random;
        GradedStart start = makeGradedStart(*variant, random, grade);
        QMetaObject::invokeMethod(
            target, [target, grade, start = std::move(start)]() mutable { target->finished(grade, std::move(start)); },
            Qt::QueuedConnection);
    });
}

std::optional<GradedStart> GradedDealer::take(int grade)
{
    std::optional<GradedStart> start;
    if (ready_ && ready_->first == grade) {
        start = std::move(ready_->second);
        ready_.reset();
    }
    prepare(grade);
    return start;
}

void GradedDealer::finished(int grade, GradedStart start)
{
    if (worker_.joinable())
        worker_.join();
    making_.reset();
    ready_.emplace(grade, std::move(start));
    if (onReady)
        onReady(grade);
}

}  // namespace tessolo
