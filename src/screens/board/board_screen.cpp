#include "screens/board/board_screen.h"

#include "board/picture_catalogue.h"
#include "design/picture_words.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/place_names.h"
#include "design/screen_layout.h"
#include "design/spoken_words.h"
#include "screens/board/board_help.h"
#include "screens/board/board_window.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/element_reading.h"
#include "ui/readable_menu.h"
#include "ui/spoken_notices.h"
#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QApplication>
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

const PictureSet& setOf(const BoardVariant& v, int picset)
{
    const std::span<const PictureSet> sets = pictureCatalogue(v.boardsize);
    return sets[static_cast<std::size_t>(std::clamp<int>(picset, 0, static_cast<int>(sets.size()) - 1))];
}

// How long a hint's pointer marks its cells.
constexpr int kPointerMilliseconds = 4000;

}  // namespace

BoardScreen::BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent)
    : ScreenWith(fromView(variant.screenName), parent), variant_(variant), host_(host), play_(variant, gameState())
{
}

BoardScreen::~BoardScreen()
{
    delete menu_.data();  // the menu has no parent to take it along
}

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
    window->onFocusChange = [this] {
        // Qt tells a reader of the window's own focus after this: the
        // cursor's place takes the reader's focus back after it.
        readerFocusStale_ = true;
        drawKeys();
    };
    window->onContextMenu = [this](const QPoint& globalPos) { openMenu(globalPos); };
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
    if (pointerTimer_)
        pointerTimer_->stop();
    if (menu_)
        menu_->close();
    // The pause ends with the visit, silently; its panel goes with the window.
    if (paused_) {
        paused_ = false;
        qApp->removeEventFilter(this);
    }
    keeping_.leave();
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

    drawLevel();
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
    hint_.reset();
    hintStage_ = 0;
    preferences_ = readPreferences();
    apply(play_.load());
    keeping_.startVisit();
    replaced_.reset();
    if (const std::optional<KeptPuzzle> kept = keeping_.keptPuzzle())
        say(keptPuzzleNoteSentence(*kept));
}

void BoardScreen::drawLevel()
{
    const GameState& game = gameState();
    ui_->levelBox->setText(QString::number(game.level + 1));
    background_ = toColour(levelColour(game.level));
    ui_->levelBox->setBackground(background_);
    ui_->window->setBackground(background_);
}

// ---------------------------------------------------------------- board operations

void BoardScreen::seticons()
{
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets.size()); ++k) {
        PictureElement* thumb = ui_->thumbnails[static_cast<std::size_t>(k)];
        thumb->setPictureFile(fromView(sets[static_cast<std::size_t>(k)].thumbnail));
        thumb->setAccessibleName(QCoreApplication::translate(
            "Pictures", std::string(pictureSetName(sets[static_cast<std::size_t>(k)])).c_str()));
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
        const QString caption = verdictText(*verdict);
        // A reader is told of the verdict as it appears, in the words it shows.
        if (!ui_->verdict->isVisible() || ui_->verdict->text() != caption)
            say(caption);
        ui_->verdict->setText(caption);
        ui_->verdict->show();
    } else {
        ui_->verdict->hide();
    }
    drawClock();
    drawKeys();
    nameElements();
    // A hint holds for the position it was given on, in the puzzle it was
    // given for, and gives way to the chooser.
    if (hint_ && (fx.newPuzzle || fx.piecesLaidOut || fx.chooserToggled || play_.placed() != hintPosition_))
        dropHint();
    drawHelp();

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
    keeping_.settled(play_.verdict() && play_.verdict()->correct());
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
    ui_->commands[kChangePictures]->setText(open ? designText(kChooserCommandCaption)
                                                 : designCaption(design, "Label3_5"));
    for (PictureElement* thumb : ui_->thumbnails)
        thumb->setVisible(open);
    ui_->ruleText->setText(open ? designText(kChooserRuleCaption) : designCaption(design, "Label1_1"));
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
    giveCursorToReader(shown);
}

void BoardScreen::giveCursorToReader(bool shown)
{
    // The cursor's place is the screen reader's focus while the cursor shows:
    // a cell, a piece at its tray place, or an empty tray place.
    PictureElement* place = nullptr;
    if (shown) {
        const KeyPlace at = keys_.cursor();
        const auto index = static_cast<std::size_t>(at.index);
        if (at.kind == KeyPlace::Kind::Cell)
            place = ui_->cells[index];
        else if (play_.isHome(at.index) && keys_.lifted() != at.index)
            place = ui_->pieces[index];
        else
            place = ui_->homeSlots[index];
    }
    if (place == readerPlace_ && !readerFocusStale_)
        return;
    readerFocusStale_ = false;
    if (readerPlace_)
        readerPlace_->setReaderFocused(false);
    readerPlace_ = place;
    if (!place)
        return;
    place->setReaderFocused(true);
    // Told once the game is back in its event loop, after any focus change
    // of the window's own that Qt tells of as the key or click ends.
    QTimer::singleShot(0, place, [this, place] {
        if (place == readerPlace_)
            giveReaderFocus(place);
    });
}

void BoardScreen::say(const QString& sentence)
{
    if (isLoaded())
        SpokenNotices::of(ui_->window).say(sentence);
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
    for (std::size_t k = 0; k < words.pieces.size(); ++k) {
        PieceElement* piece = ui_->pieces[k];
        rename(piece, words.pieces[k]);
        piece->setReading(words.pieceInCell[k] ? Reading::Folded : Reading::Picture);
        PictureElement* home = ui_->homeSlots[k];
        home->setReading(words.trayPlaces[k].empty() ? Reading::Folded : Reading::Picture);
        if (!words.trayPlaces[k].empty())
            rename(home, words.trayPlaces[k]);
    }
    for (std::size_t cell = 0; cell < words.cells.size(); ++cell) {
        std::string name = words.cells[cell];
        // A marked mistake is read with the cell, as it is seen there.
        if (preferences_.showMistakes) {
            const std::vector<int> groups = groupsRepeatingAt(variant_, play_.placed(), static_cast<int>(cell));
            if (!groups.empty())
                name += ", " + mistakeWords(variant_, groups).toStdString();
        }
        rename(ui_->cells[cell], name);
    }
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

QString BoardScreen::commandResult(int index) const
{
    switch (index) {
    case kStartAgain: return startAgainSentence();
    case kNewPuzzle: return newPuzzleSentence();
    case kShowSolution: return solutionShownSentence();
    case kChangePictures:
        return play_.chooserOpen() ? chooserOpenedSentence(variant_.pictureSetCount) : chooserClosedSentence();
    default: return {};
    }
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
    // What the command changed, once it has changed it (Exit leaves the board).
    if (isLoaded())
        say(commandResult(index));
}

void BoardScreen::thumbnailClicked(int index)
{
    if (!isLoaded())
        return;
    apply(play_.choosePictures(index));
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    if (index >= 0 && index < variant_.pictureSetCount && index < static_cast<int>(sets.size()))
        say(picturesChosenSentence(pictureSetName(sets[static_cast<std::size_t>(index)])));
}

bool BoardScreen::boardKey(QKeyEvent* event)
{
    if (!isLoaded())
        return false;
    if (paused_) {
        goOn();
        return true;
    }
    if (event->key() == Qt::Key_P && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        pause();
        return true;
    }
    // The first key pressed shows the cursor, whatever key it is.
    if (!ui_->keyCursor->isVisible())
        drawKeys();
    if (summaryKey(event))
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        const TwipRect place = keys_.rect(keys_.cursor());
        openMenu(ui_->window->mapToGlobal(QPoint(toPixels(place.left), toPixels(place.top + place.height))), true);
        return true;
    }
    if (event->key() == Qt::Key_H && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (!event->isAutoRepeat())
            hintAsked();
        return true;
    }
    const std::optional<KeyCommand> move =
        boardKeyFor(event->key(), event->modifiers(), event->isAutoRepeat(), variant_.n);
    return move && playKey(*move);
}

bool BoardScreen::playKey(const KeyCommand& move)
{
    const std::optional<int> liftedBefore = keys_.lifted();
    const std::vector<TwipPoint> before(play_.piecePositions().begin(), play_.piecePositions().end());
    const bool chooserWasOpen = play_.chooserOpen();
    const KeyReply reply = keys_.press(move.key, move.picture);
    if (!reply.taken)
        return false;
    // A key that plays the board brings the focus back to it from a command.
    if (move.key != BoardKey::Undo && move.key != BoardKey::Redo && ui_->window->focusWidget() != ui_->window)
        ui_->window->setFocus(Qt::OtherFocusReason);
    apply(reply.effects);
    if (chooserWasOpen && !play_.chooserOpen())
        say(chooserClosedSentence());
    else
        say(keyResult(move, reply, liftedBefore, before));
    return true;
}

std::string_view BoardScreen::pictureOfPiece(int k) const
{
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    const PictureSet& set = sets[static_cast<std::size_t>(std::clamp<int>(play_.pictureSet(), 0, static_cast<int>(sets.size()) - 1))];
    return pictureName(set, variant_.pictureOf(k));
}

QString BoardScreen::placeOfPiece(int k) const
{
    const PiecePlace place = piecePlace(variant_, play_.piecePositions(), k);
    if (place.kind == PiecePlace::Kind::Cell)
        return placedSentence(pictureOfPiece(k), place.cell);
    return QString::fromStdString(pieceName(pictureOfPiece(k), place, play_.isLocked(k)));
}

QString BoardScreen::keyResult(const KeyCommand& key, const KeyReply& reply, std::optional<int> liftedBefore,
                               const std::vector<TwipPoint>& before) const
{
    const KeyPlace cursor = keys_.cursor();
    const Cell cell{cursor.index % variant_.n, cursor.index / variant_.n};
    if (reply.refusal == KeyReply::Refusal::GivenCell)
        return givenCellSentence(cell);
    // The pieces the key moved, where they lie now: the one it put last first.
    std::vector<int> moved;
    for (int k = 0; k < variant_.cellCount(); ++k)
        if (play_.piecePosition(k) != before[static_cast<std::size_t>(k)])
            moved.push_back(k);
    auto movedPieces = [&](auto describe) {
        QStringList parts;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            parts << describe(*it);
        return parts.join(QStringLiteral("; "));
    };
    auto putOrHome = [this](int k) {
        return play_.isHome(k) ? sentHomeSentence(pictureOfPiece(k)) : placeOfPiece(k);
    };
    switch (key.key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down:
        return {};  // the reader says the place the cursor came to
    case BoardKey::Take:
        if (!liftedBefore && keys_.lifted())
            return liftedSentence(pictureOfPiece(*keys_.lifted()));
        if (!liftedBefore) {
            if (cursor.kind == KeyPlace::Kind::Cell && play_.isGiven(cursor.index))
                return givenCellSentence(cell);
            return nothingHereSentence();
        }
        if (moved.empty())
            return putBackSentence(pictureOfPiece(*liftedBefore));
        return movedPieces(putOrHome);
    case BoardKey::PutBack:
        return liftedBefore ? putBackSentence(pictureOfPiece(*liftedBefore)) : QString();
    case BoardKey::Picture:
        if (moved.empty())
            return noPictureLeftSentence(key.picture);
        return movedPieces(putOrHome);
    case BoardKey::Clear:
        if (moved.empty())
            return QString::fromStdString(emptyCellName(variant_, cell));
        return movedPieces(putOrHome);
    case BoardKey::Undo:
        if (moved.empty())
            return nothingToUndoSentence();
        return undoneSentence(movedPieces([this](int k) { return placeOfPiece(k); }));
    case BoardKey::Redo:
        if (moved.empty())
            return nothingToRedoSentence();
        return redoneSentence(movedPieces([this](int k) { return placeOfPiece(k); }));
    }
    return {};
}

QString BoardScreen::lineReading(const std::vector<Cell>& cells, const QString& heading) const
{
    // What each cell holds, in order, and the pictures none of them holds.
    std::vector<std::optional<std::string_view>> contents;
    std::vector<bool> present(static_cast<std::size_t>(variant_.n + 1), false);
    for (const Cell& at : cells) {
        const std::optional<int> k = play_.pieceInCell(at.r * variant_.n + at.c);
        if (k) {
            contents.emplace_back(pictureOfPiece(*k));
            present[static_cast<std::size_t>(variant_.pictureOf(*k))] = true;
        } else {
            contents.emplace_back(std::nullopt);
        }
    }
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    const PictureSet& set = sets[static_cast<std::size_t>(std::clamp<int>(play_.pictureSet(), 0, static_cast<int>(sets.size()) - 1))];
    std::vector<std::string_view> missing;
    for (int p = 1; p <= variant_.n; ++p)
        if (!present[static_cast<std::size_t>(p)])
            missing.push_back(pictureName(set, p));
    return lineSummary(heading, contents, missing);
}

bool BoardScreen::summaryKey(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || event->isAutoRepeat())
        return false;
    const int key = event->key();
    if (key != Qt::Key_R && key != Qt::Key_C && key != Qt::Key_G && key != Qt::Key_T && key != Qt::Key_K
        && key != Qt::Key_F1)
        return false;
    const GameState& game = gameState();
    const KeyPlace cursor = keys_.cursor();
    const int n = variant_.n;
    const Cell at{cursor.index % n, cursor.index / n};
    QString words;
    if (key == Qt::Key_T) {
        words = play_.clockVisible() ? clockSentence(play_.clockFace(), game.level, variant_.boardsize)
                                     : noClockSentence(game.level, variant_.boardsize);
    } else if (key == Qt::Key_K || key == Qt::Key_F1) {
        words = boardKeysSentence(n);
    } else if (cursor.kind != KeyPlace::Kind::Cell) {
        words = inTraySentence();
    } else if (key == Qt::Key_R || key == Qt::Key_C) {
        std::vector<Cell> line;
        for (int i = 0; i < n; ++i)
            line.push_back(key == Qt::Key_R ? Cell{i, at.r} : Cell{at.c, i});
        words = lineReading(line, key == Qt::Key_R ? rowHeading(at.r) : columnHeading(at.c));
    } else {
        // The cursor's coloured region, or else a diagonal it lies on.
        const RuleRegion* region = regionToRead(variant_, at);
        words = region ? lineReading(inReadingOrder(region->cells), regionHeading(variant_, *region)) : noRegionSentence(at);
    }
    say(words);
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

// ---------------------------------------------------------------- the board menu

QMenu* BoardScreen::menu() const
{
    return menu_;
}

BoardHelpLayer* BoardScreen::helpLayer() const
{
    return helpLayer_;
}

void BoardScreen::openMenu(const QPoint& globalPos, bool fromKeys)
{
    if (!isLoaded())
        return;
    if (menu_)
        menu_->close();
    using Kind = MenuRow::Kind;
    const QString pictures = QCoreApplication::translate("Board", "1 to %1").arg(variant_.n);
    const MenuRow rows[] = {
        // The chooser takes the caption area the hint is shown in.
        {Kind::Command, QStringLiteral("Hint"), QCoreApplication::translate("Board", "Hint"), QKeySequence(Qt::Key_H),
         !play_.chooserOpen() && play_.hint().has_value(), false, [this](bool) { hintAsked(); }, {}},
        {Kind::Separator, {}, {}, {}, true, false, {}, {}},
        {Kind::Command, QStringLiteral("Undo"), QCoreApplication::translate("Board", "Undo"),
         QKeySequence(Qt::CTRL | Qt::Key_Z), play_.canUndo(), false, [this](bool) { playKey({BoardKey::Undo}); }, {}},
        {Kind::Command, QStringLiteral("Redo"), QCoreApplication::translate("Board", "Redo"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), play_.canRedo(), false,
         [this](bool) { playKey({BoardKey::Redo}); }, {}},
        {Kind::Separator, {}, {}, {}, true, false, {}, {}},
        {Kind::Tick, QStringLiteral("ShowMistakes"), QCoreApplication::translate("Board", "Show mistakes"), {}, true,
         preferences_.showMistakes, [this](bool on) { setShowMistakes(on); }, {}},
        {Kind::Tick, QStringLiteral("OutlineRegions"), QCoreApplication::translate("Board", "Outline the regions"), {},
         true, preferences_.outlineRegions, [this](bool on) { setOutlineRegions(on); }, {}},
        {Kind::Separator, {}, {}, {}, true, false, {}, {}},
        // The board's keys, each with what it does; choosing one only closes the menu.
        {Kind::List, QStringLiteral("BoardKeys"), QCoreApplication::translate("Board", "Keys"), {}, true, false, {},
         {
             {QCoreApplication::translate("Board", "Move the cursor"), QCoreApplication::translate("Board", "Arrow keys")},
             {QCoreApplication::translate("Board", "Lift or drop a piece"), QCoreApplication::translate("Board", "Space")},
             {QCoreApplication::translate("Board", "Put a picture into the cell"), pictures},
             {QCoreApplication::translate("Board", "Send the cell's piece home"),
              QCoreApplication::translate("Board", "Delete")},
             {QCoreApplication::translate("Board", "Put a lifted piece back"),
              QCoreApplication::translate("Board", "Escape")},
             {QCoreApplication::translate("Board", "Read the cursor's row"), QStringLiteral("R")},
             {QCoreApplication::translate("Board", "Read the cursor's column"), QStringLiteral("C")},
             {QCoreApplication::translate("Board", "Read the cursor's region"), QStringLiteral("G")},
             {QCoreApplication::translate("Board", "Read the clock and the level"), QStringLiteral("T")},
             {QCoreApplication::translate("Board", "Read these keys aloud"),
              QCoreApplication::translate("Board", "K or F1")},
             {QCoreApplication::translate("Board", "Hint"), QStringLiteral("H")},
             {QCoreApplication::translate("Board", "Undo"), QCoreApplication::translate("Board", "Ctrl+Z")},
             {QCoreApplication::translate("Board", "Redo"), QCoreApplication::translate("Board", "Ctrl+Shift+Z")},
             {pauseItemWords(), QStringLiteral("P")},
             {QCoreApplication::translate("Board", "This menu"), QCoreApplication::translate("Board", "Shift+F10")},
         }},
    };
    // A menu of its own, not a child of the window: the window's elements
    // keep their order, and a popup needs no parent to stay in front.
    // First, where a player looks as the board opens, the kept puzzle (only
    // when there is one).
    std::vector<MenuRow> all;
    if (const std::optional<KeptPuzzle> kept = puzzleToContinue()) {
        all.push_back({Kind::Command, QStringLiteral("ContinueUnfinished"), continueItemText(*kept), {}, true, false,
                       [this](bool) { continueKept(); }, {}});
        all.push_back({Kind::Separator, {}, {}, {}, true, false, {}, {}});
    }
    all.insert(all.end(), std::begin(rows), std::end(rows));
    // Pause before the list of keys, which stays last.
    all.insert(all.end() - 1, {{Kind::Command, QStringLiteral("Pause"), pauseItemWords(), QKeySequence(Qt::Key_P),
                                true, false, [this](bool) { pause(); }, {}},
                               {Kind::Separator, {}, {}, {}, true, false, {}, {}}});
    auto* menu = new ReadableMenu(ui_->window, QStringLiteral("BoardMenu"),
                                  QCoreApplication::translate("Board", "Board menu"), all);
    menu_ = menu;
    menu->open(globalPos, fromKeys);
}

void BoardScreen::hintAsked()
{
    if (!isLoaded() || play_.chooserOpen())
        return;
    const std::vector<int16_t> placed = play_.placed();
    if (!hint_ || placed != hintPosition_) {
        hint_ = play_.hint();
        hintPosition_ = placed;
        hintStage_ = 0;
        firstHint_ = hint_ && !play_.hintGiven();
    }
    if (!hint_)
        return;  // a full grid, correct: nothing to hint
    const bool first = firstHint_;
    play_.noteHint();
    ++hintStage_;
    const int n = variant_.n;
    const int cell = hint_->cell.r * n + hint_->cell.c;
    std::vector<int> pointed{cell};
    if (hintStage_ == 1) {
        if (hint_->pointsAtGroup()) {
            pointed.clear();
            for (const Cell& c : variant_.judgeRegions[static_cast<std::size_t>(hint_->group)].cells)
                pointed.push_back(c.r * n + c.c);
        }
        showHintText(withTimeNote(hintPointer(variant_, *hint_), first));
    } else if (hintStage_ == 2) {
        // The note went with where to look: it is told once a puzzle.
        showHintText(hintReason(variant_, setOf(variant_, play_.pictureSet()), *hint_));
    } else {
        const Hint hint = *hint_;
        // A piece the keys carry goes back first, as the mouse would make it.
        if (keys_.lifted()) {
            keys_.dropLift();
            drawKeys();
        }
        apply(play_.followHint(hint));
        dropHint();
        say(hintDoneSentence(setOf(variant_, play_.pictureSet()), hint));
        return;
    }
    help().setPointer(pointed);
    if (!pointerTimer_) {
        pointerTimer_ = new QTimer(ui_->window);
        pointerTimer_->setObjectName(QStringLiteral("HintPointer"));
        pointerTimer_->setSingleShot(true);
        pointerTimer_->setInterval(kPointerMilliseconds);
        connect(pointerTimer_, &QTimer::timeout, this, [this] { endPointer(); });
    }
    pointerTimer_->start();
    drawKeys();
}

QString BoardScreen::hintText() const
{
    return hintLabel_ && !hintLabel_->isHidden() ? hintLabel_->text() : QString();
}

void BoardScreen::showHintText(const QString& text)
{
    // In the rules' place and style, which it stands in for while on view.
    const ElementPlace& rules = boardLayout(variant_.boardsize).at("Label1_1");
    if (!hintLabel_)
        hintLabel_ = new CaptionLabel(ui_->window, QStringLiteral("HintText"), rules.rect, text, captionStyle(rules));
    hintLabel_->setText(text);
    // A screen reader reads the hint by its name, as it reads every caption,
    // and is told it as it appears.
    hintLabel_->setAccessibleName(text);
    say(text);
    shrinkToFit(hintLabel_, elementFont(rules));
    ui_->ruleText->hide();
    hintLabel_->show();
}

void BoardScreen::dropHint()
{
    hint_.reset();
    hintStage_ = 0;
    if (hintLabel_ && !hintLabel_->isHidden()) {
        hintLabel_->hide();
        ui_->ruleText->show();
    }
    endPointer();
}

void BoardScreen::endPointer()
{
    if (pointerTimer_)
        pointerTimer_->stop();
    if (helpLayer_)
        helpLayer_->setPointer({});
}

BoardHelpLayer& BoardScreen::help()
{
    if (!helpLayer_)
        helpLayer_ = new BoardHelpLayer(ui_->window, variant_);
    return *helpLayer_;
}

void BoardScreen::setShowMistakes(bool on)
{
    preferences_.showMistakes = on;
    writePreferences(preferences_);  // a folder that keeps nothing keeps no ticks either
    if (isLoaded()) {
        drawHelp();
        nameElements();
    }
}

void BoardScreen::setOutlineRegions(bool on)
{
    preferences_.outlineRegions = on;
    writePreferences(preferences_);
    if (isLoaded())
        drawHelp();
}

void BoardScreen::drawHelp()
{
    if (!helpLayer_ && !preferences_.showMistakes && !preferences_.outlineRegions)
        return;
    BoardHelpLayer& layer = help();
    layer.setOutlines(preferences_.outlineRegions);
    std::vector<int> mistakes;
    if (preferences_.showMistakes) {
        const std::vector<bool> repeated = repeatedCells(variant_, play_.placed());
        for (int k = 0; k < variant_.cellCount(); ++k)
            if (repeated[static_cast<std::size_t>(k)])
                mistakes.push_back(k);
    }
    layer.setMistakes(mistakes);
    // In front of the pieces again, since a drag raises the piece it moves;
    // the key cursor and a lifted piece stay in front of it.
    if (layer.isVisible())
        layer.raise();
    if (const std::optional<int> lifted = keys_.lifted())
        ui_->pieces[static_cast<std::size_t>(*lifted)]->raise();
    if (ui_->keyCursor->isVisible())
        ui_->keyCursor->raise();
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

// ---------------------------------------------------------------- continuing later and pausing

std::optional<KeptPuzzle> BoardScreen::puzzleToContinue() const
{
    if (keeping_.keptIsOther())
        return keeping_.keptPuzzle();
    return replaced_;
}

void BoardScreen::continueKept()
{
    if (!isLoaded())
        return;
    const bool fromFile = keeping_.keptIsOther();
    const std::optional<KeptPuzzle> kept = puzzleToContinue();
    if (!kept)
        return;
    goOn();
    host_.closeFastestTimes();
    // The puzzle it replaces is kept in its turn, so that choosing again
    // brings it back: a played one in the file (a change still waiting is
    // written first), one laid out and never played here, while the file
    // keeps the puzzle being continued.
    keeping_.keepNow();
    std::optional<KeptPuzzle> replaced;
    if (!keeping_.played())
        replaced = play_.kept();
    // The level box, the background and the fastest times follow the puzzle's level.
    gameState().level = static_cast<int16_t>(kept->level);
    apply(play_.continueFrom(*kept));
    drawLevel();
    if (fromFile)
        keeping_.continued(replaced.has_value());
    else
        keeping_.startVisit();  // the puzzle laid out on opening, not played yet
    replaced_ = fromFile ? replaced : std::nullopt;
    say(continuedSentence(*kept));
}

void BoardScreen::pause()
{
    if (!isLoaded() || paused_)
        return;
    if (menu_)
        menu_->close();
    paused_ = true;
    ui_->clockTimer->stop();
    ui_->checkTimer->stop();
    // One panel over the tray and the grid: the pieces cannot be seen or moved.
    const TwipRect first = variant_.trayRect(0);
    const TwipRect last = variant_.cellRect(variant_.cellCount() - 1);
    const TwipRect cover{first.left, first.top, last.left + last.width - first.left, last.top + last.height - first.top};
    if (!pausePanel_) {
        CaptionStyle style;
        style.font = gameFont(Face::Arial, 18, true);
        style.text = Qt::black;
        style.alignment = Qt::AlignCenter;
        style.border = true;
        pausePanel_ = new CaptionLabel(ui_->window, QStringLiteral("PausePanel"), cover, pausedWords(), style);
    }
    pausePanel_->setBackground(background_);
    pausePanel_->setAccessibleName(pausedWords());
    pausePanel_->raise();
    pausePanel_->show();
    qApp->installEventFilter(this);
    say(pausedWords());
}

void BoardScreen::goOn()
{
    if (!paused_)
        return;
    paused_ = false;
    qApp->removeEventFilter(this);
    if (pausePanel_)
        pausePanel_->hide();
    if (!isLoaded())
        return;
    // The clock's next second is a whole second away: paused time never counts.
    if (play_.clockRunning())
        ui_->clockTimer->start();
    if (play_.checkPending())
        ui_->checkTimer->start();
    say(goingOnSentence());
}

bool BoardScreen::eventFilter(QObject* watched, QEvent* event)
{
    // While paused, a click anywhere on the board goes on and does nothing else.
    if (!paused_ || !isLoaded() || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != ui_->window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        goOn();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace tessolo
