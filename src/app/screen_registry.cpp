/*
 * Makes the game's screens on first request and carries the calls they make on one another. An
 * accessor fills its own empty pointer once and from then on hands out the same object, so a
 * reference stays good as long as the registry lives. The three ways into the fastest times share
 * one panel: its tables and its owner window are set first, and it is shown last.
 */
#include "app/screen_registry.h"

#include "board/board_variant.h"
#include "screens/board/board_screen.h"
#include "core/game_state.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/backdrop.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/told_line.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace tessolo {

ScreenRegistry::ScreenRegistry() = default;

ScreenRegistry::~ScreenRegistry()
{
    // The panel first: it lies over a board.
    fastest_.reset();
}

TitleScreen& ScreenRegistry::title()
{
    if (!title_)
        title_ = std::make_unique<TitleScreen>(*this);
    return *title_;
}

Backdrop& ScreenRegistry::backdrop()
{
    if (!backdrop_)
        backdrop_ = std::make_unique<Backdrop>();
    return *backdrop_;
}

StartScreen& ScreenRegistry::start()
{
    if (!start_)
        start_ = std::make_unique<StartScreen>(*this);
    return *start_;
}

RulesScreen& ScreenRegistry::rules()
{
    if (!rules_)
        rules_ = std::make_unique<RulesScreen>();
    return *rules_;
}

BoardScreen& ScreenRegistry::board(int boardsize)
{
    // The size is checked before the cast, so a size isBoardSize refuses falls back to slot 0
    // instead of indexing outside boards_.
    const auto size = static_cast<std::size_t>(isBoardSize(boardsize) ? boardsize : 0);
    if (!boards_[size])
        boards_[size] = std::make_unique<BoardScreen>(boardVariant(static_cast<int>(size)), *this);
    return *boards_[size];
}

FastestTimesScreen& ScreenRegistry::fastestTimes()
{
    if (!fastest_)
        fastest_ = std::make_unique<FastestTimesScreen>();
    return *fastest_;
}

void ScreenRegistry::showBoard(int boardsize)
{
    board(boardsize).show();
}

Screen* ScreenRegistry::existing(const QString& name) const
{
    // Screens not made yet stand here as null and are skipped below. The list is written out by
    // hand, so a further screen or board size is found only once it is added here and the count
    // raised.
    const std::array<Screen*, 8> screens{title_.get(),     backdrop_.get(),  start_.get(),     rules_.get(),
                                         boards_[0].get(), boards_[1].get(), boards_[2].get(), fastest_.get()};
    for (Screen* screen : screens) {
        if (screen && screen->name() == name)
            return screen;
    }
    return nullptr;
}

void ScreenRegistry::quit()
{
    // A handler, when set, takes the place of ending the event loop, and the game runs on.
    if (quitHandler_) {
        quitHandler_();
        return;
    }
    // At once: no screen gets to run anything more, and nothing is saved.
    QCoreApplication::exit(0);
}

void ScreenRegistry::openAddress(const QUrl& address)
{
    if (addressOpener_)
        addressOpener_(address);
    else
        QDesktopServices::openUrl(address);
}

void ScreenRegistry::closeFastestTimes()
{
    // Looks at the pointer rather than calling fastestTimes(), so closing a panel that was never
    // asked for doesn't make one.
    if (fastest_ && fastest_->isLoaded())
        fastest_->unload();
}

namespace {

// The board the panel lies over: the one of the chosen size if it is open,
// else any open board.
QWidget* openBoardWindow(const std::array<std::unique_ptr<BoardScreen>, kBoardSizes>& boards)
{
    const int chosen = gameState().boardsize;
    if (isBoardSize(chosen)) {
        const auto& board = boards[static_cast<std::size_t>(chosen)];
        if (board && board->isLoaded())
            return board->window();
    }
    for (const auto& board : boards) {
        if (board && board->isLoaded())
            return board->window();
    }
    // With no board loaded the panel is given no owner window.
    return nullptr;
}

}  // namespace

void ScreenRegistry::showFastestTimes(const QColor& background, std::optional<int> gradedBoard)
{
    FastestTimesScreen& panel = fastestTimes();
    panel.showGradedTables(gradedBoard);
    panel.setOwnerWindow(openBoardWindow(boards_));
    panel.setBackground(background);
    panel.show();
}

void ScreenRegistry::askForGradedName(int boardsize, int grade, int place)
{
    FastestTimesScreen& panel = fastestTimes();
    panel.showGradedTables(boardsize);
    panel.setOwnerWindow(openBoardWindow(boards_));
    panel.openGradedNameEntry(grade, place);
    panel.show();
}

void ScreenRegistry::askForName()
{
    FastestTimesScreen& panel = fastestTimes();
    // The panel is the same object at every opening, so the graded board an earlier call chose has
    // to be replaced with none.
    panel.showGradedTables(std::nullopt);
    panel.setOwnerWindow(openBoardWindow(boards_));
    // The level and the new rank are read from the game state at this moment, so both must be set
    // before this is called.
    const GameState& state = gameState();
    panel.openNameEntry(state.level, state.newrank);
    panel.show();
}

void ScreenRegistry::showStartScreen()
{
    start().show();
}

void ScreenRegistry::tell(const QString& sentence)
{
    tellPlayer(start().window(), sentence);
}

}  // namespace tessolo
