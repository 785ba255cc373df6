/*
 * Builds the game's opening window from the design layout, loads its pictures and the saved files,
 * and passes control on when the player chooses. createWindow fills the elements that formLoad and
 * the caption methods later reach through ui_, so it has to run before them. OK and two of the
 * pictures lead to okClicked, which shows the backdrop and the start screen and unloads this one.
 * The Exit button and the window's close handler both end in exitClicked, which asks the host to
 * quit.
 */
#include "screens/front/title_screen.h"

#include "design/element_names.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "screens/front/backdrop.h"
#include "screens/front/front_elements.h"
#include "screens/front/front_host.h"
#include "screens/front/start_screen.h"
#include "storage/saved_files.h"
#include "ui/elements.h"
#include "ui/screen_window.h"
#include "ui/window_placement.h"

#include <QCoreApplication>

namespace tessolo {

TitleScreen::TitleScreen(FrontHost& host, QObject* parent)
    : ScreenWith(screenName(titleLayout()), parent), host_(host)
{
}

QWidget* TitleScreen::createWindow()
{
    const ScreenLayout& design = titleLayout();
    TitleElements& ui = newElements();
    ui.window = new ScreenWindow(windowSize(design), windowColour(design));
    ui.window->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo"));
    ui.window->setCloseHandler([this] { exitClicked(); });
    // "Exit" here ends the game at once: a stray Escape must not.
    ui.window->setEscapeLeaves(false);

    auto picture = [&](std::string_view name) { return makePicture(ui.window, design.at(name)); };
    ui.title = new NamePicture(ui.window, design.at(names::title::kNamePicture));
    ui.opening = picture(names::title::kOpening);
    ui.logo = picture(names::title::kLogo);
    ui.title->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo, the picture logic puzzle"));
    ui.opening->setAccessibleName(
        QCoreApplication::translate("Reading", "A board of playing cards, one card being dragged in"));
    ui.logo->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo Games"));
    // The logo is left unconnected: only the title and the opening picture act as OK.
    connect(ui.title, &PictureElement::clicked, this, &TitleScreen::okClicked);
    connect(ui.opening, &PictureElement::clicked, this, &TitleScreen::okClicked);

    auto makeButton = [&](std::string_view name) { return makeCommand(ui.window, design.at(name)); };
    ui.ok = makeButton(names::title::kOk);
    // Held in a local only, since no other method needs it; OK is stored because its caption can
    // be changed later.
    CaptionLabel* exit = makeButton(names::title::kExit);
    connect(ui.ok, &CaptionLabel::clicked, this, &TitleScreen::okClicked);
    connect(exit, &CaptionLabel::clicked, this, &TitleScreen::exitClicked);
    ui.ok->setFocus();

    makeNotice(ui.window, design.at(names::title::kNotice));
    return ui.window;
}

void TitleScreen::formLoad()
{
    const ScreenLayout& design = titleLayout();
    GameState& state = gameState();
    // Guarded as a whole: the first picture that fails leaves the later ones
    // unloaded and switches the fastest-time check off. The saved files are
    // read all the same, so that the next save keeps what they hold.
    centreOnScreen(ui_->window);
    // The order here decides what stays blank after a failure: if the opening picture fails, the
    // title already has its art and the logo is never tried.
    const std::pair<PictureElement*, std::string_view> pictures[] = {
        {ui_->title, names::title::kNamePicture},
        {ui_->opening, names::title::kOpening},
        {ui_->logo, names::title::kLogo},
    };
    bool picturesLoaded = true;
    for (const auto& [element, name] : pictures) {
        element->setPictureFile(elementText(design.at(name)));
        if (!element->hasPicture()) {
            picturesLoaded = false;
            break;
        }
    }
    readSavedFiles(state);
    if (!picturesLoaded)
        state.loadfailed = 1;
    // With Play Sound on, OK's click should not wait for the sound path.
    prepareSoundsOnView(ui_->window, state);
}

void TitleScreen::setOkCaption(const QString& caption)
{
    // Called for its effect, not its result: ui_->ok cannot be used until the window has been
    // built.
    window();
    ui_->ok->setText(caption);
}

QString TitleScreen::okCaption()
{
    // Asking for the caption can therefore load the screen too, which includes reading the saved
    // files.
    window();
    return ui_->ok->text();
}

void TitleScreen::okClicked()
{
    // A click that arrives once the screen is unloaded must not open the start screen again.
    if (!isLoaded())
        return;
    GameState& state = gameState();
    state.hidedesktop = 1;
    host_.backdrop().show();
    host_.start().show();
    // Nothing after this may touch ui_; the click sound needs only the game state.
    unload();
    playSound(state, GameSound::Click);
}

void TitleScreen::exitClicked()
{
    host_.quit();
}

}  // namespace tessolo
