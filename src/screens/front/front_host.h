#pragma once
// What the front screens need of the game around them: one another (each at
// most once), a board to open, the end of the game and the player's browser.
// The screen registry provides it in the game, as it provides BoardHost to
// the boards.

class QUrl;

namespace tessolo {

class Backdrop;
class RulesScreen;
class StartScreen;
class TitleScreen;

class FrontHost {
public:
    virtual ~FrontHost() = default;

    virtual TitleScreen& title() = 0;
    virtual Backdrop& backdrop() = 0;
    virtual StartScreen& start() = 0;
    virtual RulesScreen& rules() = 0;
    // The board of that size (0 4x4, 1 5x5, 2 6x6) on view, loaded first.
    virtual void showBoard(int boardsize) = 0;
    // Ends the game at once, saving nothing (the title screen's "Exit").
    virtual void quit() = 0;
    // Opens a web address in the player's browser.
    virtual void openAddress(const QUrl& address) = 0;
};

}  // namespace tessolo
