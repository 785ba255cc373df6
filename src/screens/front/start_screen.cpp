/*
 * Builds the window where the player picks a board size, options and a level, and keeps those
 * choices in the shared GameState. Loading copies the state into the boxes and options, and each
 * click handler writes its own choice back. Other screens are reached through the FrontHost: a
 * level click opens the board of the ticked size, Exit goes to the title screen, and in both cases
 * this screen unloads only after the other has been shown. The web link comes from a settings
 * file, with a built-in address to fall back on.
 */
#include "screens/front/start_screen.h"

#include "design/element_names.h"
#include "board/board_variant.h"
#include "core/game_file_check.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "screens/front/backdrop.h"
#include "screens/front/front_elements.h"
#include "screens/front/front_host.h"
#include "screens/front/rules_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"
#include "ui/screen_window.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>

namespace tessolo {

namespace {

// The widest screen on which the game windows still cover the whole desktop.
constexpr int kCoveredScreenWidth = toPixels(kGameWindowWidth);

// An option or tick box in its row's colour, on the window's.
void setDesignColours(QWidget* widget, const ElementPlace& element)
{
    // Starts from the widget's own palette, so the roles not set here keep their colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, designColour(element.style.text));
    p.setColor(QPalette::ButtonText, designColour(element.style.text));
    p.setColor(QPalette::Window, windowColour(startLayout()));
    widget->setPalette(p);
}

// The tick given here is only a starting value, since formLoad sets it again from the game state.
// It is set before the caller connects anything.
QCheckBox* makeBox(QWidget* parent, const ElementPlace& element, bool ticked)
{
    auto* box = new TickBox(elementText(element), parent);
    box->setObjectName(elementName(element));
    box->setFont(elementFont(element));
    setDesignColours(box, element);
    box->setChecked(ticked);
    placeAt(box, element.rect);
    return box;
}

// What the link shows: the address without its scheme, as printed on a box.
QString linkCaption(const QUrl& address)
{
    // RemoveScheme leaves the two slashes before the host, so "//host/page" still has to lose them
    // to become "host/page".
    QString text = address.toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    return text;
}

}  // namespace

StartScreen::StartScreen(FrontHost& host, QObject* parent)
    : ScreenWith(screenName(startLayout()), parent), host_(host)
{
}

QUrl StartScreen::defaultWebAddress()
{
    return QUrl(QStringLiteral("https://www.example.com/tessolo"));
}

// Accepts a valid web address that names a host and carries no user name or password. A file or
// mail address fails on its scheme, and a relative one has no scheme at all. QUrl gives the scheme
// in lower case, so the spelling in the file does not matter.
bool StartScreen::isOpenableAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty() && address.userInfo().isEmpty();
}

// Each step that fails, from opening the file to checking the address, ends in the default
// address, so the caller gets one it can show without testing for errors.
QUrl StartScreen::webAddress(const QString& settingsFile)
{
    QFile file;
    if (!openGameFile(file, settingsFile, GameFileKind::Settings))
        return defaultWebAddress();
    const qint64 limit = maxGameFileSize(GameFileKind::Settings);
    // Asking for one byte more than the limit shows whether the file is too long: with a limit of
    // 1000, a result of 1001 bytes is refused and exactly 1000 is accepted. Reading only up to the
    // limit would cut a long file short unnoticed.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return defaultWebAddress();
    // QSettings opens a file by its name: it reads a private copy of what
    // passed the check, so that nothing put in the file's place meanwhile is
    // ever opened.
    QTemporaryFile copy;
    // The flush matters because QSettings opens the file separately by name and would miss bytes
    // still in this object's buffer. The copy is declared before the settings, so it outlives
    // them, and it removes its file when it goes out of scope.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return defaultWebAddress();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    // Spaces around the value are dropped, then StrictMode makes a malformed address invalid
    // instead of repairing it. A missing key gives an empty address, which is not valid either,
    // and so leads to the default.
    const QUrl address(settings.value(QStringLiteral("publisher/address")).toString().trimmed(),
                       QUrl::StrictMode);
    return isOpenableAddress(address) ? address : defaultWebAddress();
}

QWidget* StartScreen::createWindow()
{
    const ScreenLayout& design = startLayout();
    StartElements& ui = newElements();
    ui.window = new ScreenWindow(windowSize(design), windowColour(design));
    ui.window->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo: choose a board"));
    // Closing the window does what Exit does: it leads to the title screen.
    ui.window->setCloseHandler([this] { exitClicked(0); });

    ui.title = makePicture(ui.window, design.at(names::start::kNamePicture));
    ui.logo = makePicture(ui.window, design.at(names::start::kLogo));
    ui.title->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo"));
    ui.logo->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo Games"));

    makeCaption(ui.window, design.at(names::start::kSizeHeading));
    for (int i = 0; i < kBoardSizes; ++i) {
        const ElementPlace& e = design.at(names::start::kSizes, i);
        auto* option = new OptionButton(elementText(e), ui.window);
        option->setObjectName(elementName(e));
        option->setFont(elementFont(e));
        setDesignColours(option, e);
        placeAt(option, e.rect);
        connect(option, &QRadioButton::clicked, this, [this, i] { sizeClicked(i); });
        ui.sizes[static_cast<std::size_t>(i)] = option;
    }
    // One size must be ticked at any time, because levelClicked opens a board only for a ticked
    // option. The options share a parent, so Qt unticks the others when one is chosen.
    ui.sizes[0]->setChecked(true);

    CaptionLabel* rules = makeCommand(ui.window, design.at(names::start::kRules));
    connect(rules, &CaptionLabel::clicked, this, &StartScreen::rulesClicked);

    ui.timersOn = makeBox(ui.window, design.at(names::start::kTimersOn), false);
    ui.playSound = makeBox(ui.window, design.at(names::start::kPlaySound), true);
    ui.hideDesktop = makeBox(ui.window, design.at(names::start::kHideDesktop), true);
    // Hidden until formLoad finds the screen wide enough for the choice to matter.
    ui.hideDesktop->hide();
    connect(ui.playSound, &QCheckBox::clicked, this, &StartScreen::playSoundClicked);
    connect(ui.timersOn, &QCheckBox::clicked, this, &StartScreen::timersOnClicked);
    connect(ui.hideDesktop, &QCheckBox::clicked, this, &StartScreen::hideDesktopClicked);

    makeCaption(ui.window, design.at(names::start::kLevelHeading));
    for (int i = 0; i < kLevels; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* button = makeCaption(ui.window, design.at(names::start::kLevels, i));
        button->setReading(Reading::Button);
        // Levels count from 0 in the code and from 1 for the player: index 0 is read as "Level 1".
        button->setAccessibleDescription(QCoreApplication::translate("Reading", "Level %1").arg(i + 1));
        connect(button, &CaptionLabel::clicked, this, [this, i] { levelClicked(i); });
        ui.levels[at] = button;
    }

    // Kept in a member so that the caption and the later click use the same address, even if the
    // file changes in between.
    address_ = webAddress();
    const ElementPlace& linkPlace = design.at(names::start::kWebLink);
    CaptionLabel* link = makeCommand(ui.window, elementName(linkPlace), linkPlace.rect, linkCaption(address_),
                                     elementFont(linkPlace));
    link->setReading(Reading::Link);
    connect(link, &CaptionLabel::clicked, this, &StartScreen::webLinkClicked);
    CaptionLabel* exit = makeCommand(ui.window, design.at(names::start::kExit));
    connect(exit, &CaptionLabel::clicked, this, [this] { exitClicked(0); });

    makeNotice(ui.window, design.at(names::start::kNotice));
    return ui.window;
}

// Brings the window in line with the game state. A size or level outside its range falls back to
// the first one, which keeps the array indexes below within bounds.
void StartScreen::formLoad()
{
    const GameState& state = gameState();
    centreOnScreen(ui_->window);
    const ScreenLayout& design = startLayout();
    ui_->title->setPictureFile(elementText(design.at(names::start::kNamePicture)));
    ui_->logo->setPictureFile(elementText(design.at(names::start::kLogo)));

    // On a screen no wider than the game window, the game hides the desktop anyway.
    const QScreen* screen = ui_->window->screen() ? ui_->window->screen() : QGuiApplication::primaryScreen();
    // A screen exactly as wide as the game window leaves the box hidden; one pixel more shows it.
    if (screen && screen->geometry().width() > kCoveredScreenWidth)
        ui_->hideDesktop->show();

    // Showing the options does not change them: setChecked emits no click.
    ui_->playSound->setChecked(state.soundon == 1);
    ui_->timersOn->setChecked(state.timerson == 1);
    ui_->hideDesktop->setChecked(state.hidedesktop == 1);
    const int size = isBoardSize(state.boardsize) ? state.boardsize : 0;
    ui_->sizes[static_cast<std::size_t>(size)]->setChecked(true);
    // The level last played waits for Return.
    const int level = isLevel(state.level) ? state.level : 0;
    ui_->levels[static_cast<std::size_t>(level)]->setFocus();
}

void StartScreen::playSoundClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    // Turning sound off clicks; turning it on does not.
    playSound(state, GameSound::Tap);
    // The state changes after the tap, so the tap still goes by the old setting, while
    // prepareSounds gets the new one.
    state.soundon = ui_->playSound->isChecked() ? 1 : 0;
    prepareSounds(state);
}

void StartScreen::timersOnClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    playSound(state, GameSound::Tap);
    state.timerson = ui_->timersOn->isChecked() ? 1 : 0;
}

// Ticking the box shows the backdrop and unticking unloads it. The state is set first in both
// cases.
void StartScreen::hideDesktopClicked()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    playSound(state, GameSound::Tap);
    if (!ui_->hideDesktop->isChecked()) {
        state.hidedesktop = 0;
        host_.backdrop().unload();
    } else {
        state.hidedesktop = 1;
        host_.backdrop().show();
    }
    // Puts this screen on view again after the backdrop has come or gone.
    show();
}

// Only records the size; the board is opened later, by levelClicked.
void StartScreen::sizeClicked(int index)
{
    if (!isLoaded() || !isBoardSize(index))
        return;
    gameState().boardsize = static_cast<int16_t>(index);
}

// The order counts: the level is stored before the board is shown, and the ticked size is read
// from this window's elements before they are unloaded. The state belongs to the game and not to
// the screen, so the sound can still use it afterwards.
void StartScreen::levelClicked(int index)
{
    if (!isLoaded() || !isLevel(index))
        return;
    GameState& state = gameState();
    state.level = static_cast<int16_t>(index);
    for (int size = 0; size < kBoardSizes; ++size) {
        if (ui_->sizes[static_cast<std::size_t>(size)]->isChecked()) {
            host_.showBoard(size);
            break;
        }
    }
    unload();
    playSound(state, GameSound::Click);
}

void StartScreen::webLinkClicked()
{
    if (!isLoaded())
        return;
    // Tested again right before it goes to the browser, whatever set address_.
    if (isOpenableAddress(address_))
        host_.openAddress(address_);
}

void StartScreen::rulesClicked()
{
    if (!isLoaded())
        return;
    // This screen stays loaded beneath the rules, so its choices are still there when they close.
    host_.rules().show();
    playSound(gameState(), GameSound::Click);
}

// Acts on index 0 alone, which is what both the Exit caption and the window's close handler pass.
void StartScreen::exitClicked(int index)
{
    if (!isLoaded() || index != 0)
        return;
    // Setting the caption loads the title screen, which reads the saved files again.
    TitleScreen& title = host_.title();
    title.setOkCaption(QCoreApplication::translate("Design", "Cancel"));
    title.show();
    // Comes last, so the title screen is already on view when this window goes.
    unload();
}

}  // namespace tessolo
