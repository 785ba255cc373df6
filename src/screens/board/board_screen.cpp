#include "screens/board/board_screen.h"

#include "board/picture_catalogue.h"
#include "design/place_names.h"
#include "design/screen_layout.h"
#include "screens/board/board_window.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/window_placement.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace tessolo {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption the design gives element `name`.
QString designCaption(const ScreenLayout& design, std::string_view name)
{
    return elementText(design.at(name));
}

}  // namespace

BoardScreen::BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent)
    : ScreenWith(fromView(variant.screenName), parent), variant_(variant), host_(host), play_(variant, gameState())
{
}

BoardScreen::~BoardScreen() = default;

// ---------------------------------------------------------------- the design

QWidget* BoardScreen::createWindow()
{
    BoardElements& ui = newElements();
    builtInMark_ = builtInMark(variant_);
    setupBoardElements(ui, variant_, builtInMark_);

    BoardWindow* window = ui.window;
    window->onBackgroundMove = [this] { backgroundMoved(); };
    window->setCloseHandler([this] { commandClicked(kExit); });
    window->onKey = [this](QKeyEvent* event) { return boardKey(event); };
    window->onFocusChange = [this] { drawKeys(); };
    for (int i = 0; i < kCommandLabels; ++i) {
        CaptionLabel* label = ui.commands[static_cast<std::size_t>(i)];
        connect(label, &CaptionLabel::clicked, this, [this, i] { commandClicked(i); });
        connect(label, &CaptionLabel::pointerMoved, this, [this] { commandHovered(); });
    }
    for (int k = 0; k < static_cast<int>(ui.thumbnails.size()); ++k)
        connect(ui.thumbnails[static_cast<std::size_t>(k)], &PictureElement::clicked, this,
                [this, k] { thumbnailClicked(k); });
    for (PieceElement* piece : ui.pieces) {
        piece->onPress = [this](int index) { piecePressed(index); };
        piece->onMove = [this](int index, TwipPoint pointer, Qt::MouseButtons buttons) {
            pieceMoved(index, pointer, buttons);
        };
        piece->onRelease = [this](int index) { pieceReleased(index); };
    }
    connect(ui.clockTimer, &QTimer::timeout, this, [this] { clockTick(); });
    connect(ui.checkTimer, &QTimer::timeout, this, [this] { checkTick(); });
    return window;
}

void BoardScreen::formUnload()
{
    // The window goes later: its timers must not tick on in the meantime.
    ui_->clockTimer->stop();
    ui_->checkTimer->stop();
    markCache_.clear();
    pieceSet_ = {};
}

// ---------------------------------------------------------------- load

void BoardScreen::formLoad()
{
    const BoardVariant& v = variant_;
    const GameState& game = gameState();
    const int count = v.cellCount();

    placeform(ui_->window);
    if (ui_->banner)
        ui_->banner->setPictureFile(fromView(kBannerFile));

    ui_->levelBox->setText(QString::number(game.level + 1));
    background_ = toColour(levelColour(game.level));
    ui_->levelBox->setBackground(background_);
    ui_->window->setBackground(background_);
    if (game.timerson == 1)
        ui_->commands[kFastestTimes]->show();

    // Home slots lie exactly on the pieces' tray places, behind everything.
    addHomeSlotsAndMarks(*ui_, v, builtInMark_);
    for (int k = 0; k < count; ++k) {
        PictureElement* home = ui_->homeSlots[static_cast<std::size_t>(k)];
        placeAt(home, v.trayRect(k));
        home->lower();
        home->show();
    }

    seticons();
    apply(play_.load());
}

// ---------------------------------------------------------------- board operations

void BoardScreen::seticons()
{
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets.size()); ++k) {
        PictureElement* thumb = ui_->thumbnails[static_cast<std::size_t>(k)];
        thumb->setPictureFile(fromView(sets[static_cast<std::size_t>(k)].thumbnail));
        thumb->setAccessibleName(fromView(sets[static_cast<std::size_t>(k)].name));
    }
    if (variant_.bannerInChooser)
        ui_->thumbnails.back()->setPictureFile(fromView(kBannerFile));
}

void BoardScreen::setpicture()
{
    const int n = variant_.n;
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    const int set = play_.pictureSet();
    const PictureSet& pictures = sets[static_cast<std::size_t>(set)];
    const QSize size = ui_->pieces[0]->size();
    const qreal ratio = pictureRatio();
    // One file read per picture number and visit; the leader's copies share its pixmap.
    if (pieceSet_.set != set || pieceSet_.size != size || pieceSet_.ratio != ratio) {
        std::vector<QString> files;
        for (int p = 1; p <= n; ++p)
            files.push_back(fromView(pictures.pictures[static_cast<std::size_t>(p - 1)]));
        pieceSet_ = {set, size, ratio, loadScaledPictures(files, size, ratio)};
    }
    for (int p = 1; p <= n; ++p) {
        const QPixmap& picture = pieceSet_.pictures[static_cast<std::size_t>(p - 1)];
        for (int copy = 0; copy < n; ++copy)
            ui_->pieces[static_cast<std::size_t>((p - 1) * n + copy)]->setPicture(picture);
    }
}

// ---------------------------------------------------------------- drawing the play

void BoardScreen::apply(const PlayEffects& fx)
{
    if (!isLoaded())
        return;
    if (fx.piecesLaidOut)
        keys_.layOut();
    if (fx.newPuzzle)
        setpicture();
    drawPieces(fx);
    if (fx.newPuzzle)
        drawMarks();
    if (fx.chooserToggled)
        drawChooser();

    ui_->commands[kNewPuzzle]->setVisible(play_.newPuzzleOffered());
    ui_->commands[kShowSolution]->setVisible(play_.showSolutionOffered());
    if (const std::optional<Verdict>& verdict = play_.verdict()) {
        ui_->verdict->setText(QString::fromStdString(verdictCaption(*verdict)));
        ui_->verdict->show();
    } else {
        ui_->verdict->hide();
    }
    drawClock();
    drawKeys();
    nameElements();

    // The clock restarts its second for a new puzzle; a running clock that
    // goes on keeps its phase.
    if (fx.clockRestarted || (play_.clockRunning() && !ui_->clockTimer->isActive()))
        ui_->clockTimer->start();
    else if (!play_.clockRunning())
        ui_->clockTimer->stop();
    // A check armed again while it waits keeps its first deadline.
    if (play_.checkPending() && !ui_->checkTimer->isActive())
        ui_->checkTimer->start();
    else if (!play_.checkPending())
        ui_->checkTimer->stop();

    for (GameSound sound : fx.sounds)
        playSound(gameState(), sound);
    if (fx.fastestTime)
        enterFastestTime(*fx.fastestTime);
}

void BoardScreen::drawPieces(const PlayEffects& fx)
{
    // Pieces laid out anew all appear at once: the player sees none travel.
    if (fx.piecesLaidOut)
        for (PieceElement* piece : ui_->pieces)
            piece->hide();
    for (int k = 0; k < variant_.cellCount(); ++k) {
        PieceElement* piece = ui_->pieces[static_cast<std::size_t>(k)];
        const TwipPoint at = play_.piecePosition(k);
        piece->move(toPixels(at.x), toPixels(at.y));
        if (fx.newPuzzle)
            piece->setLocked(play_.isLocked(k));
    }
    if (fx.piecesLaidOut)
        for (PieceElement* piece : ui_->pieces)
            piece->show();
}

void BoardScreen::drawMarks()
{
    // Each given cell's mark sits on its piece's top-right corner, in front of it.
    const BoardVariant& v = variant_;
    for (PictureElement* mark : ui_->marks)
        mark->hide();
    // The mark files not read yet this visit, read together.
    if (v.markPictures != MarkPictures::BuiltIn) {
        std::vector<std::string> missing;
        for (int k = 0; k < v.cellCount(); ++k) {
            if (!play_.isGiven(k))
                continue;
            const std::string file = v.markFile({k % v.n, k / v.n});
            const auto known = [&](const std::string& name) { return name == file; };
            if (std::none_of(markCache_.begin(), markCache_.end(), [&](const auto& m) { return known(m.first); }) &&
                std::none_of(missing.begin(), missing.end(), known))
                missing.push_back(file);
        }
        std::vector<QString> names;
        for (const std::string& file : missing)
            names.push_back(QString::fromStdString(file));
        const int size = toPixels(v.markSize);
        const std::vector<QPixmap> read = loadScaledPictures(names, {size, size});
        for (std::size_t i = 0; i < missing.size(); ++i)
            // A missing mark file leaves the design's own mark.
            markCache_.emplace_back(missing[i], read[i].isNull() ? builtInMark_ : read[i]);
    }
    for (int r = 0; r < v.n; ++r) {
        for (int c = 0; c < v.n; ++c) {
            const int k = v.n * r + c;
            if (!play_.isGiven(k))
                continue;
            PictureElement* mark = ui_->marks[static_cast<std::size_t>(k)];
            placeAt(mark, v.markRect(k));
            if (v.markPictures != MarkPictures::BuiltIn)
                mark->setPicture(markPicture({c, r}));
            mark->raise();
            mark->show();
        }
    }
}

void BoardScreen::drawChooser()
{
    const bool open = play_.chooserOpen();
    const ScreenLayout& design = boardLayout(variant_.boardsize);
    ui_->commands[kChangePictures]->setText(open ? fromView(kChooserCommandCaption)
                                                 : designCaption(design, "Label3_5"));
    for (PictureElement* thumb : ui_->thumbnails)
        thumb->setVisible(open);
    ui_->ruleText->setText(open ? fromView(kChooserRuleCaption) : designCaption(design, "Label1_1"));
    shrinkToFit(ui_->ruleText, elementFont(design.at("Label1_1")));
}

void BoardScreen::drawClock()
{
    const bool visible = play_.clockVisible();
    ui_->clockHeading->setVisible(visible);
    ui_->clock->setVisible(visible);
    ui_->clockUnit->setVisible(visible);
    const QString face = QString::number(play_.clockFace());
    if (ui_->clock->text() != face)
        ui_->clock->setText(face);
}

void BoardScreen::drawKeys()
{
    if (!isLoaded())
        return;
    const std::optional<int> lifted = keys_.lifted();
    // A piece no longer lifted goes back to where the play has it.
    if (shownLifted_ >= 0 && lifted != shownLifted_) {
        const TwipPoint at = play_.piecePosition(shownLifted_);
        ui_->pieces[static_cast<std::size_t>(shownLifted_)]->move(toPixels(at.x), toPixels(at.y));
        shownLifted_ = -1;
    }
    const TwipRect place = keys_.rect(keys_.cursor());
    if (lifted) {
        // Carried as a dragged piece is: raised, in front of every other.
        PieceElement* piece = ui_->pieces[static_cast<std::size_t>(*lifted)];
        piece->raise();
        piece->move(toPixels(place.left), toPixels(place.top));
        shownLifted_ = *lifted;
    }
    KeyCursorElement* cursor = ui_->keyCursor;
    cursor->frame(place, lifted.has_value());
    const bool shown = ui_->window->keysUsed() && ui_->window->hasFocus();
    if (shown) {
        cursor->raise();
        cursor->show();
    } else {
        cursor->hide();
    }
}

void BoardScreen::nameElements()
{
    // The words a screen reader says for every piece and cell, as they lie now.
    const BoardWords words = boardWords(play_);
    auto rename = [](QWidget* element, const std::string& name) {
        const QString text = QString::fromStdString(name);
        if (element->accessibleName() != text)
            element->setAccessibleName(text);
    };
    for (std::size_t k = 0; k < words.pieces.size(); ++k)
        rename(ui_->pieces[k], words.pieces[k]);
    for (std::size_t cell = 0; cell < words.cells.size(); ++cell)
        rename(ui_->cells[cell], words.cells[cell]);
}

void BoardScreen::enterFastestTime(int16_t time)
{
    GameState& game = gameState();
    const int table = FastestTimes::tableIndex(variant_.boardsize, game.level);
    if (insertFastestTime(game.times, table, time, game.newrank))
        host_.askForName();
}

// ---------------------------------------------------------------- events

void BoardScreen::piecePressed(int k)
{
    if (!isLoaded())
        return;
    // The mouse takes over from the keys: a lifted piece goes back first.
    if (keys_.lifted()) {
        keys_.dropLift();
        drawKeys();
    }
    play_.press(k);
}

void BoardScreen::pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons)
{
    if (!isLoaded())
        return;
    const DragReply reply = play_.drag(k, pointer, buttons == Qt::LeftButton);
    if (reply == DragReply::Refused)
        return;
    PieceElement* piece = ui_->pieces[static_cast<std::size_t>(k)];
    piece->raise();
    if (reply == DragReply::Moved) {
        const TwipPoint at = play_.piecePosition(k);
        piece->move(toPixels(at.x), toPixels(at.y));
    }
    ui_->window->setCursor(handCursor());
}

void BoardScreen::pieceReleased(int k)
{
    if (isLoaded())
        apply(play_.release(k));
}

void BoardScreen::dropPieceAt(int k, TwipPoint corner)
{
    if (isLoaded())
        apply(play_.moveTo(k, corner));
}

void BoardScreen::commandClicked(int index)
{
    host_.closeFastestTimes();
    if (!isLoaded())
        return;
    switch (index) {
    case kExit:
        exitBoard();
        break;
    case kStartAgain:
        apply(play_.command(BoardCommand::StartAgain));
        break;
    case kNewPuzzle:
        apply(play_.command(BoardCommand::NewPuzzle));
        break;
    case kFastestTimes:
        host_.showFastestTimes(background_);
        break;
    case kShowSolution:
        apply(play_.command(BoardCommand::ShowSolution));
        break;
    case kChangePictures:
        apply(play_.command(BoardCommand::ToggleChooser));
        break;
    default:
        break;
    }
}

void BoardScreen::thumbnailClicked(int index)
{
    if (isLoaded())
        apply(play_.choosePictures(index));
}

bool BoardScreen::boardKey(QKeyEvent* event)
{
    if (!isLoaded())
        return false;
    const std::optional<KeyCommand> move =
        boardKeyFor(event->key(), event->modifiers(), event->isAutoRepeat(), variant_.n);
    if (!move)
        return false;
    const KeyReply reply = keys_.press(move->key, move->picture);
    if (!reply.taken)
        return false;
    // A key that plays the board brings the focus back to it from a command.
    if (move->key != BoardKey::Undo && move->key != BoardKey::Redo && ui_->window->focusWidget() != ui_->window)
        ui_->window->setFocus(Qt::OtherFocusReason);
    apply(reply.effects);
    return true;
}

void BoardScreen::exitBoard()
{
    GameState& game = gameState();
    // Failing to save is silent: the player goes back all the same.
    saveGame(game, mergeFastestTimes);
    host_.showStartScreen();
    host_.closeFastestTimes();
    unload();
    playSound(game, GameSound::Click);
}

void BoardScreen::clockTick()
{
    if (!isLoaded())
        return;
    play_.clockTick();
    drawClock();
}

void BoardScreen::checkTick()
{
    if (isLoaded())
        apply(play_.checkDue());
}

void BoardScreen::backgroundMoved()
{
    if (isLoaded())
        ui_->window->unsetCursor();
}

void BoardScreen::commandHovered()
{
    if (isLoaded())
        ui_->window->setCursor(handCursor());
}

// ---------------------------------------------------------------- helpers

QPixmap BoardScreen::markPicture(Cell cell)
{
    const std::string file = variant_.markFile(cell);
    for (const auto& [name, picture] : markCache_)
        if (name == file)
            return picture;
    const int size = toPixels(variant_.markSize);
    QPixmap picture = loadScaledPicture(QString::fromStdString(file), {size, size});
    // A missing mark file leaves the design's own mark.
    if (picture.isNull())
        picture = builtInMark_;
    markCache_.emplace_back(file, picture);
    return picture;
}

}  // namespace tessolo
