/*
 * Runs the options screen, with its places, fonts and captions written out in the code.
 * createWindow builds the widgets and connects them, and formLoad sets them from the shared
 * GameState. Each click handler first checks that the screen is loaded, then updates that state or
 * asks host_ for another screen. The rectangles are in twips. On the way to a board or back to the
 * title, the next screen is shown first and this one unloads after it.
 */
#include "screens/start_screen.h"

#include "core/game_file_check.h"
#include "core/game_state.h"
#include "core/sound_player.h"
#include "screens/backdrop.h"
#include "screens/front_elements.h"
#include "screens/front_host.h"
#include "screens/rules_screen.h"
#include "screens/title_screen.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>

namespace tessolo {

namespace {

// The widest screen on which the game windows still cover the whole desktop.
constexpr int kCoveredScreenWidth = 1024;

void setBlueOnWhite(QWidget* widget)
{
    // Both text roles get the same colour, so the label looks the same whichever of them the style
    // paints it with.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, kFrontBlue);
    p.setColor(QPalette::ButtonText, kFrontBlue);
    p.setColor(QPalette::Window, Qt::white);
    widget->setPalette(p);
}

QCheckBox* makeBox(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text, bool ticked)
{
    auto* box = new TickBox(text, parent);
    box->setObjectName(name);
    box->setFont(gameFont(Face::Arial, 12, true));
    setBlueOnWhite(box);
    box->setChecked(ticked);
    placeAt(box, rect);
    return box;
}

CaptionLabel* makeHeading(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text)
{
    CaptionStyle style{gameFont(Face::Arial, 27.75, true), kFrontBlue, std::nullopt, Qt::AlignHCenter | Qt::AlignTop,
                       false, false};
    return new CaptionLabel(parent, name, rect, text, style);
}

// What the link shows: the address without its scheme, as printed on a box.
QString linkCaption(const QUrl& address)
{
    // Dropping the scheme leaves the two slashes before the host, which the loop then strips: the
    // default address is shown as its host followed by /tessolo.
    QString text = address.toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    return text;
}

}  // namespace

StartScreen::StartScreen(FrontHost& host, QObject* parent)
    : ScreenWith(QStringLiteral("Startplay2"), parent), host_(host)
{
}

QUrl StartScreen::defaultWebAddress()
{
    return QUrl(QStringLiteral("https://www.example.com/tessolo"));
}

bool StartScreen::isOpenableAddress(const QUrl& address)
{
    // The scheme comes back in lower case, so capitals in the settings file do no harm. The host
    // test turns away an address that has a scheme and a path but names no server.
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty() && address.userInfo().isEmpty();
}

QUrl StartScreen::webAddress(const QString& settingsFile)
{
    QFile file;
    if (!openGameFile(file, settingsFile, GameFileKind::Settings))
        return defaultWebAddress();
    const qint64 limit = maxGameFileSize(GameFileKind::Settings);
    // The extra byte is the test for size: a file of exactly the limit passes, and one byte more
    // makes bytes.size() exceed it without reading the rest.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return defaultWebAddress();
    // QSettings opens a file by its name: it reads a private copy of what
    // passed the check, so that nothing put in the file's place meanwhile is
    // ever opened.
    QTemporaryFile copy;
    // A short write counts as failure, since a cut-off copy could still hold a readable but wrong
    // address. flush() hands the buffered bytes over before QSettings opens the copy by its name.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return defaultWebAddress();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    // An address with an unquoted comma is read by QSettings as a list, and toString() of a list
    // of several strings is empty, so it ends in the default like a missing key.
    const QUrl address(settings.value(QStringLiteral("publisher/address")).toString().trimmed(),
                       QUrl::StrictMode);
    return isOpenableAddress(address) ? address : defaultWebAddress();
}

QWidget* StartScreen::createWindow()
{
    StartElements& ui = newElements();
    ui.window = new ScreenWindow(kFrontWindowSize, Qt::white);
    ui.window->setAccessibleName(QStringLiteral("Tessolo: choose a board"));
    ui.window->setCloseHandler([this] { exitClicked(0); });

    ui.title = new PictureElement(ui.window, QStringLiteral("Image1_0"), {1080, 120, 4170, 1500});
    ui.logo = new PictureElement(ui.window, QStringLiteral("Image2"), {4320, 1800, 1500, 2085});
    ui.title->setAccessibleName(QStringLiteral("Tessolo"));
    ui.logo->setAccessibleName(QStringLiteral("Tessolo Games"));

    makeHeading(ui.window, QStringLiteral("Label2_1"), {120, 1620, 3960, 600}, QStringLiteral("Board Size"));
    // The rows are 885 twips apart and 840 high, which leaves 45 between them.
    static constexpr std::array<int, 3> sizeTops{2295, 3180, 4065};
    for (int i = 0; i < 3; ++i) {
        // arg() replaces both markers at once, so i = 0 gives 4x4 and i = 2 gives 6x6.
        auto* option = new OptionButton(QStringLiteral("%1x%1").arg(i + 4), ui.window);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setFont(gameFont(Face::Arial, 36, true));
        setBlueOnWhite(option);
        placeAt(option, {1200, sizeTops[static_cast<std::size_t>(i)], 1815, 840});
        connect(option, &QRadioButton::clicked, this, [this, i] { sizeClicked(i); });
        ui.sizes[static_cast<std::size_t>(i)] = option;
    }
    // Gives the group a choice before formLoad runs; levelClicked opens no board unless one of the
    // buttons is checked.
    ui.sizes[0]->setChecked(true);

    const QFont smallCommand = gameFont(Face::Arial, 12, true);
    CaptionLabel* rules = makeCommand(ui.window, QStringLiteral("Label6"), {3900, 4200, 2295, 555},
                                      QStringLiteral("The Rules"), gameFont(Face::ArialRounded, 18, true));
    connect(rules, &CaptionLabel::clicked, this, &StartScreen::rulesClicked);

    // Qt's default Tab order follows the order of creation, so the boxes are made from left to
    // right (360, 2160, 4080) and not by their Check numbers.
    ui.timersOn =
        makeBox(ui.window, QStringLiteral("Check2"), {360, 5100, 1575, 375}, QStringLiteral("Timers On"), false);
    ui.playSound =
        makeBox(ui.window, QStringLiteral("Check1"), {2160, 5100, 1695, 375}, QStringLiteral("Play Sound"), true);
    ui.hideDesktop =
        makeBox(ui.window, QStringLiteral("Check3"), {4080, 5100, 1935, 375}, QStringLiteral("Hide Desktop"), true);
    ui.hideDesktop->hide();
    connect(ui.playSound, &QCheckBox::clicked, this, &StartScreen::playSoundClicked);
    connect(ui.timersOn, &QCheckBox::clicked, this, &StartScreen::timersOnClicked);
    connect(ui.hideDesktop, &QCheckBox::clicked, this, &StartScreen::hideDesktopClicked);

    makeHeading(ui.window, QStringLiteral("Label2_0"), {1440, 5640, 3600, 600}, QStringLiteral("Level"));
    // Each button is 975 wide and starts 1320 after the one before it, leaving a gap of 345.
    static constexpr std::array<int, 3> levelLefts{1440, 2760, 4080};
    static const std::array<QColor, 3> levelColours{QColor(0, 0, 255), QColor(255, 0, 255), QColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        CaptionStyle style{gameFont(Face::Tahoma, 32.25, true), kCommandYellow, levelColours[at], Qt::AlignCenter,
                           true, false};
        auto* button = new CaptionLabel(ui.window, QStringLiteral("Label1_%1").arg(i), {levelLefts[at], 6360, 975, 855},
                                        QString::number(i + 1), style);
        button->setReading(Reading::Button);
        button->setAccessibleDescription(QStringLiteral("Level %1").arg(i + 1));
        connect(button, &CaptionLabel::clicked, this, [this, i] { levelClicked(i); });
        ui.levels[at] = button;
    }

    // Kept in a member so that a click opens the same address as the caption shows, even if the
    // settings file changes meanwhile.
    address_ = webAddress();
    CaptionLabel* link = makeCommand(ui.window, QStringLiteral("Label2_12"), {1560, 7500, 3315, 375},
                                     linkCaption(address_), gameFont(Face::Arial, 10, true));
    link->setReading(Reading::Link);
    connect(link, &CaptionLabel::clicked, this, &StartScreen::webLinkClicked);
    CaptionLabel* exit = makeCommand(ui.window, QStringLiteral("Label3_0"), {5280, 7500, 735, 375},
                                     QStringLiteral("Exit"), smallCommand);
    connect(exit, &CaptionLabel::clicked, this, [this] { exitClicked(0); });

    makeNotice(ui.window, QStringLiteral("Label5"), {0, 7980, 6495, 255});
    return ui.window;
}

void StartScreen::formLoad()
{
    const GameState& state = gameState();
    centreOnScreen(ui_->window);
    ui_->title->setPictureFile(QStringLiteral("Images\\tessolo3.jpg"));
    ui_->logo->setPictureFile(QStringLiteral("Images\\logo2.jpg"));

    // On a screen no wider than the game window, the game hides the desktop anyway.
    const QScreen* screen = ui_->window->screen() ? ui_->window->screen() : QGuiApplication::primaryScreen();
    // A width of 1024 is still covered and leaves the box hidden; 1280 shows it.
    if (screen && screen->geometry().width() > kCoveredScreenWidth)
        ui_->hideDesktop->show();

    // Showing the options does not change them: setChecked emits no click.
    ui_->playSound->setChecked(state.soundon == 1);
    ui_->timersOn->setChecked(state.timerson == 1);
    ui_->hideDesktop->setChecked(state.hidedesktop == 1);
    // A stored 3 or -1 falls back to 0, because the number goes on to index ui_->sizes.
    const int size = state.boardsize >= 0 && state.boardsize <= 2 ? state.boardsize : 0;
    ui_->sizes[static_cast<std::size_t>(size)]->setChecked(true);
    // The level last played waits for Return.
    const int level = state.level >= 0 && state.level <= 2 ? state.level : 0;
    ui_->levels[static_cast<std::size_t>(level)]->setFocus();
}

void StartScreen::playSoundClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    // Turning sound off clicks; turning it on does not.
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click1.wav"));
    // Written after the sound test above, which needs the old setting; the box itself already
    // shows the new one.
    state.soundon = ui_->playSound->isChecked() ? 1 : 0;
}

void StartScreen::timersOnClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click1.wav"));
    state.timerson = ui_->timersOn->isChecked() ? 1 : 0;
}

void StartScreen::hideDesktopClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click1.wav"));
    if (!ui_->hideDesktop->isChecked()) {
        state.hidedesktop = 0;
        host_.backdrop().unload();
    } else {
        state.hidedesktop = 1;
        host_.backdrop().show();
    }
    // The backdrop has just been shown or unloaded, so this screen is shown once more to come out
    // in front.
    show();
}

void StartScreen::sizeClicked(int index)
{
    if (!isLoaded() || index < 0 || index > 2)
        return;
    gameState().boardsize = static_cast<int16_t>(index);
}

void StartScreen::levelClicked(int index)
{
    if (!isLoaded() || index < 0 || index > 2)
        return;
    GameState& state = gameState();
    state.level = static_cast<int16_t>(index);
    // Asks the buttons and not boardsize, which can differ: formLoad checks button 0 for a stored
    // value out of range but leaves the state alone, and sizeClicked runs only on a click.
    for (int size = 0; size < 3; ++size) {
        if (ui_->sizes[static_cast<std::size_t>(size)]->isChecked()) {
            host_.showBoard(size);
            break;
        }
    }
    unload();
    // The reference is to the shared state, so it outlasts the unloading of this screen.
    if (state.soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

void StartScreen::webLinkClicked()
{
    if (!isLoaded())
        return;
    if (isOpenableAddress(address_))
        host_.openAddress(address_);
}

void StartScreen::rulesClicked()
{
    if (!isLoaded())
        return;
    // Nothing is unloaded here: the rules open over this screen, and it is there again when they
    // close.
    host_.rules().show();
    if (gameState().soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

void StartScreen::exitClicked(int index)
{
    if (!isLoaded() || index != 0)
        return;
    // Setting the caption loads the title screen, which reads the saved files again.
    TitleScreen& title = host_.title();
    // The caption goes in before show(), so the title does not appear with OK first.
    title.setOkCaption(QStringLiteral("Cancel"));
    title.show();
    unload();
}

}  // namespace tessolo
