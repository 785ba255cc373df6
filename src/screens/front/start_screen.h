#pragma once
// The start screen (Startplay2): the options, the board size and the levels
// that start a game; the rules, the publishers' web site, and the way back to
// the title screen.

#include "core/game_state.h"
#include "ui/screen.h"

#include <QString>
#include <QUrl>

#include <array>

class QCheckBox;
class QRadioButton;

namespace tessolo {

class CaptionLabel;
class FrontHost;
class PictureElement;
class ScreenWindow;

struct StartElements {
    ScreenWindow* window = nullptr;
    PictureElement* title = nullptr;
    PictureElement* logo = nullptr;
    QCheckBox* playSound = nullptr;
    QCheckBox* timersOn = nullptr;
    QCheckBox* hideDesktop = nullptr;
    std::array<QRadioButton*, kBoardSizes> sizes{};  // by board size
    std::array<CaptionLabel*, kLevels> levels{};     // the level buttons, by level
};

class StartScreen final : public ScreenWith<StartElements> {
    Q_OBJECT
public:
    explicit StartScreen(FrontHost& host, QObject* parent = nullptr);

    // The publishers' web address: "address" in the [publisher] group of
    // "tessolo.ini" in the game folder when it is an http or https address,
    // else the game's own default.
    static QUrl webAddress(const QString& settingsFile = QStringLiteral("tessolo.ini"));
    static QUrl defaultWebAddress();
    // Whether the game may open `address`: http or https, a host, no user name.
    static bool isOpenableAddress(const QUrl& address);

    void playSoundClicked();           // Check1_Click
    void timersOnClicked();            // Check2_Click
    void hideDesktopClicked();         // Check3_Click
    void sizeClicked(int index);       // Option1_Click
    void levelClicked(int index);      // Label1_Click
    void webLinkClicked();             // Label2_Click (12)
    void rulesClicked();               // Label6_Click
    void exitClicked(int index = 0);   // Label3_Click

protected:
    QWidget* createWindow() override;
    void formLoad() override;

private:
    FrontHost& host_;
    QUrl address_;
};

}  // namespace tessolo
