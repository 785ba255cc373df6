/*
 * Builds the opening window, loads its pictures and the saved files, and then leads on to the
 * start screen or out of the game. createWindow lays out the elements and connects their clicks;
 * formLoad fills those same elements through ui_ and reads the saved options and times into the
 * shared game state. OK and the two larger pictures take one path, okClicked, while Exit and
 * closing the window both end in exitClicked.
 */
#include "screens/title_screen.h"

#include "core/game_state.h"
#include "core/sound_player.h"
#include "screens/backdrop.h"
#include "screens/front_elements.h"
#include "screens/front_host.h"
#include "screens/start_screen.h"
#include "storage/saved_files.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"
#include "ui/window_placement.h"

namespace tessolo {

TitleScreen::TitleScreen(FrontHost& host, QObject* parent)
    : ScreenWith(QStringLiteral("Titlefrm"), parent), host_(host)
{
}

QWidget* TitleScreen::createWindow()
{
    TitleElements& ui = newElements();
    ui.window = new ScreenWindow(kFrontWindowSize, Qt::white);
    ui.window->setAccessibleName(QStringLiteral("Tessolo"));
    ui.window->setCloseHandler([this] { exitClicked(); });
    // "Exit" here ends the game at once: a stray Escape must not.
    ui.window->setEscapeLeaves(false);

    ui.title = new PictureElement(ui.window, QStringLiteral("Image1_0"), {240, 120, 6000, 2160});
    ui.opening = new PictureElement(ui.window, QStringLiteral("Image1_1"), {1440, 2760, 3600, 3600});
    ui.logo = new PictureElement(ui.window, QStringLiteral("Image2"), {5220, 6240, 1005, 1425});
    ui.title->setAccessibleName(QStringLiteral("Tessolo, the picture logic puzzle"));
    ui.opening->setAccessibleName(QStringLiteral("A board of playing cards, one card being dragged in"));
    ui.logo->setAccessibleName(QStringLiteral("Tessolo Games"));
    connect(ui.title, &PictureElement::clicked, this, &TitleScreen::okClicked);
    connect(ui.opening, &PictureElement::clicked, this, &TitleScreen::okClicked);

    const QFont command = gameFont(Face::ArialRounded, 20.25, true);
    ui.ok = makeCommand(ui.window, QStringLiteral("Label5"), {1560, 7080, 1575, 600}, QStringLiteral("OK"), command);
    CaptionLabel* exit =
        makeCommand(ui.window, QStringLiteral("Label7"), {3360, 7080, 1575, 600}, QStringLiteral("Exit"), command);
    connect(ui.ok, &CaptionLabel::clicked, this, &TitleScreen::okClicked);
    connect(exit, &CaptionLabel::clicked, this, &TitleScreen::exitClicked);
    ui.ok->setFocus();

    makeNotice(ui.window, QStringLiteral("Label2"), {120, 7920, 6255, 255});
    return ui.window;
}

void TitleScreen::formLoad()
{
    GameState& state = gameState();
    // Guarded as a whole: the first picture that fails leaves the later ones
    // unloaded and switches the fastest-time check off. The saved files are
    // read all the same, so that the next save keeps what they hold.
    centreOnScreen(ui_->window);
    // Tried in this order up to the first failure: if opening3.jpg gives no picture, logo4.jpg is
    // not attempted.
    const std::pair<PictureElement*, const char*> pictures[] = {
        {ui_->title, "Images\\tessolo.jpg"},
        {ui_->opening, "Images\\opening3.jpg"},
        {ui_->logo, "Images\\logo4.jpg"},
    };
    bool picturesLoaded = true;
    for (const auto& [element, file] : pictures) {
        element->setPictureFile(QString::fromLatin1(file));
        if (!element->hasPicture()) {
            picturesLoaded = false;
            break;
        }
    }
    // Must come before the picture result is stored: readSavedFiles sets loadfailed itself, to 0
    // when both files read whole, and would wipe out a 1 set earlier. The test below only raises
    // the flag, so good pictures do not hide a failed file.
    readSavedFiles(state);
    if (!picturesLoaded)
        state.loadfailed = 1;
}

void TitleScreen::setOkCaption(const QString& caption)
{
    // Called for its effect alone, before ui_ is used; the result is dropped.
    window();
    ui_->ok->setText(caption);
}

QString TitleScreen::okCaption()
{
    window();
    return ui_->ok->text();
}

void TitleScreen::okClicked()
{
    // A click that arrives when the screen is not loaded is ignored, so the next screens are not
    // shown again.
    if (!isLoaded())
        return;
    GameState& state = gameState();
    // Replaces whatever value lastgame.inf gave, and writeSavedFiles stores the field as it stands
    // in memory.
    state.hidedesktop = 1;
    host_.backdrop().show();
    host_.start().show();
    unload();
    // Still usable after unload, since state refers to the shared game state and not to this
    // screen. Only exactly 1 plays the click: the file may hold any 16-bit number, and a 2 is
    // silent.
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

void TitleScreen::exitClicked()
{
    host_.quit();
}

}  // namespace tessolo
