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
    : Screen(QStringLiteral("Titlefrm"), parent), host_(host)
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
    // Guarded as a whole: the first failure leaves the saved files unread and
    // switches the fastest-time check off.
    centreOnScreen(window_);
    const std::pair<PictureElement*, const char*> pictures[] = {
        {title_, "Images\\tessolo.jpg"},
        {opening_, "Images\\opening3.jpg"},
        {logo_, "Images\\logo4.jpg"},
    };
    for (const auto& [element, file] : pictures) {
        element->setPictureFile(QString::fromLatin1(file));
        if (!element->hasPicture()) {
            state.loadfailed = 1;
            return;
        }
    }
    readSavedFiles(state);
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
    host_.backdrop().show();
    host_.start().show();
    unload();
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

void TitleScreen::exitClicked()
{
    host_.quit();
}

}  // namespace tessolo
