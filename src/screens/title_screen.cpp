#include "screens/title_screen.h"

#include "app/screen_registry.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/sound_player.h"
#include "core/ui_elements.h"
#include "core/window_placement.h"
#include "screens/backdrop.h"
#include "screens/front_elements.h"
#include "screens/screen_window.h"
#include "screens/start_screen.h"
#include "storage/saved_files.h"

namespace tessolo {

TitleScreen::TitleScreen(ScreenRegistry& registry, QObject* parent)
    : Screen(QStringLiteral("Titlefrm"), parent), registry_(registry)
{
}

QWidget* TitleScreen::createWindow()
{
    window_ = new ScreenWindow(kFrontWindowSize, Qt::white);
    window_->setCloseHandler([this] { exitClicked(); });

    title_ = new PictureElement(window_, QStringLiteral("Image1_0"), {240, 120, 6000, 2160});
    opening_ = new PictureElement(window_, QStringLiteral("Image1_1"), {1440, 2760, 3600, 3600});
    logo_ = new PictureElement(window_, QStringLiteral("Image2"), {5220, 6240, 1005, 1425});
    connect(title_, &PictureElement::clicked, this, &TitleScreen::okClicked);
    connect(opening_, &PictureElement::clicked, this, &TitleScreen::okClicked);

    const QFont command = gameFont(Face::ArialRounded, 20.25, true);
    ok_ = makeCommand(window_, QStringLiteral("Label5"), {1560, 7080, 1575, 600}, QStringLiteral("OK"), command);
    CaptionLabel* exit =
        makeCommand(window_, QStringLiteral("Label7"), {3360, 7080, 1575, 600}, QStringLiteral("Exit"), command);
    connect(ok_, &CaptionLabel::clicked, this, &TitleScreen::okClicked);
    connect(exit, &CaptionLabel::clicked, this, &TitleScreen::exitClicked);

    makeNotice(window_, QStringLiteral("Label2"), {120, 7920, 6255, 255});
    return window_;
}

void TitleScreen::formLoad()
{
    GameState& state = gameState();
    // Guarded as a whole: the first picture that fails leaves the later ones
    // unloaded and switches the fastest-time check off. The saved files are
    // read all the same, so that the next save keeps what they hold.
    centreOnScreen(window_);
    const std::pair<PictureElement*, const char*> pictures[] = {
        {title_, "Images\\tessolo.jpg"},
        {opening_, "Images\\opening3.jpg"},
        {logo_, "Images\\logo4.jpg"},
    };
    bool picturesLoaded = true;
    for (const auto& [element, file] : pictures) {
        element->setPictureFile(QString::fromLatin1(file));
        if (!element->hasPicture()) {
            picturesLoaded = false;
            break;
        }
    }
    readSavedFiles(state);
    if (!picturesLoaded)
        state.loadfailed = 1;
}

void TitleScreen::forgetElements()
{
    window_ = nullptr;
    title_ = nullptr;
    opening_ = nullptr;
    logo_ = nullptr;
    ok_ = nullptr;
}

void TitleScreen::setOkCaption(const QString& caption)
{
    window();
    ok_->setText(caption);
}

QString TitleScreen::okCaption()
{
    window();
    return ok_->text();
}

void TitleScreen::okClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    state.hidedesktop = 1;
    registry_.backdrop().show();
    registry_.start().show();
    unload();
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

void TitleScreen::exitClicked()
{
    registry_.quit();
}

}  // namespace tessolo
