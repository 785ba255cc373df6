#pragma once
// The eight screens of the game, each at most once. A screen object is made
// the first time it is asked for (making it is not loading it: that happens
// when it is shown or one of its elements is touched) and lives as long as
// the registry, so its own fields outlast every unload.
//
// The registry is also what a front screen or a board calls on the screens
// around it.

#include "screens/board/board_host.h"
#include "core/game_state.h"
#include "screens/front/front_host.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

namespace tessolo {

class Screen;
class TitleScreen;
class Backdrop;
class StartScreen;
class RulesScreen;
class BoardScreen;
class FastestTimesScreen;

class ScreenRegistry final : public QObject, public FrontHost, public BoardHost {
    Q_OBJECT
public:
    ScreenRegistry();
    ~ScreenRegistry() override;

    TitleScreen& title() override;     // Titlefrm
    Backdrop& backdrop() override;     // Grey
    StartScreen& start() override;     // Startplay2
    RulesScreen& rules() override;     // Fandlerules
    BoardScreen& board(int boardsize); // jigsaw, jigsaw5x5, jigsaw6x6 (any other size: 4x4)
    FastestTimesScreen& fastestTimes();  // highscores

    // The screen of that name if it has been made, else nullptr; never makes one.
    Screen* existing(const QString& name) const;

    // FrontHost
    void showBoard(int boardsize) override;
    void quit() override;
    void openAddress(const QUrl& address) override;

    // Tests watch these instead of ending the process or starting a browser.
    void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    void setAddressOpener(std::function<void(const QUrl&)> opener) { addressOpener_ = std::move(opener); }

    // BoardHost
    void closeFastestTimes() override;
    void showFastestTimes(const QColor& background, std::optional<int> gradedBoard) override;
    void askForGradedName(int boardsize, int grade, int place) override;
    void askForName() override;
    void showStartScreen() override;
    void tell(const QString& sentence) override;

private:
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<StartScreen> start_;
    std::unique_ptr<RulesScreen> rules_;
    std::array<std::unique_ptr<BoardScreen>, kBoardSizes> boards_;
    std::unique_ptr<FastestTimesScreen> fastest_;
    std::function<void()> quitHandler_;
    std::function<void(const QUrl&)> addressOpener_;
};

}  // namespace tessolo
