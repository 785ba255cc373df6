#include "screens/board/board_keeping.h"

#include "storage/unfinished_file.h"

#include <QGuiApplication>

namespace tessolo {

BoardKeeping::BoardKeeping(const BoardPlay& play, QObject* parent) : QObject(parent), play_(play)
{
    timer_.setInterval(kKeepDelayMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { keepNow(); });
    // Logging out or shutting down ends the game without a board's Exit.
    if (qGuiApp) {
        // The session may yet go on (a logout cancelled): the visit goes on too.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { keepPlayed(); }, Qt::DirectConnection);
        connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { keepPlayed(); });
    }
}

BoardKeeping::Look BoardKeeping::look() const
{
    return {{play_.piecePositions().begin(), play_.piecePositions().end()},
            play_.history().size(),
            static_cast<std::size_t>(play_.canRedo()),
            play_.pictureSet(),
            play_.hintGiven(),
            {play_.newPuzzleOffered(), play_.showSolutionOffered()}};
}

void BoardKeeping::startVisit()
{
    last_ = look();
    inVisit_ = true;
    played_ = false;
    settled_ = false;
    waiting_ = false;
    fileInPlay_ = false;
    timer_.start();
}

void BoardKeeping::settled(bool solved)
{
    if (!inVisit_)
        return;
    if (solved) {
        // A solved puzzle is no longer unfinished: nothing is kept until it
        // is played again ("Start again") or another one is.
        last_ = look();
        played_ = false;
        settled_ = false;
        waiting_ = false;
        fileInPlay_ = true;  // none is kept: nothing else to continue
        removeUnfinished(BoardSide{play_.variant().n});
        return;
    }
    settled_ = true;
}

void BoardKeeping::lookAgain()
{
    if (!settled_)
        return;
    settled_ = false;
    Look now = look();
    if (now == last_)
        return;
    last_ = std::move(now);
    played_ = true;
    waiting_ = true;
}

void BoardKeeping::keepNow()
{
    lookAgain();
    if (waiting_)
        write();
}

void BoardKeeping::keepPlayed()
{
    if (!inVisit_)
        return;
    lookAgain();
    // The clock's seconds since the last change go with it.
    if (played_)
        write();
}

void BoardKeeping::leave()
{
    if (!inVisit_)
        return;
    timer_.stop();
    keepPlayed();
    inVisit_ = false;
}

void BoardKeeping::write()
{
    waiting_ = false;
    fileInPlay_ = true;
    writeUnfinished(BoardSide{play_.variant().n}, keptPuzzleText(play_.kept()));
}

std::optional<KeptPuzzle> BoardKeeping::keptPuzzle() const
{
    const BoardVariant& variant = play_.variant();
    std::optional<KeptPuzzle> puzzle;
    readUnfinished(BoardSide{variant.n}, [&](QByteArrayView text) {
        puzzle = parseKeptPuzzle(text, variant);
        return puzzle.has_value();
    });
    return puzzle;
}

void BoardKeeping::continued(bool fileHoldsIt)
{
    last_ = look();
    settled_ = false;
    waiting_ = false;
    played_ = true;
    fileInPlay_ = fileHoldsIt;
}

}  // namespace tessolo
