#include "screens/board/board_screen.h"

#include "board/picture_catalogue.h"
#include "core/game_state.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/screen_layout.h"
#include "design/save_words.h"
#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "screens/board/board_window.h"
#include "storage/game_save.h"
#include "ui/elements.h"
#include "ui/sound_player.h"
#include "ui/spoken_notices.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace tessolo {

BoardScreen::BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent)
    : ScreenWith(QString::fromUtf8(variant.screenName.data(), static_cast<qsizetype>(variant.screenName.size())),
                 parent), variant_(variant), host_(host), play_(variant, gameState())
{
    dealer_.onReady = [this](int grade) { gradedReady(grade); };
}

BoardScreen::~BoardScreen() = default;

// ---------------------------------------------------------------- the design

QWidget* BoardScreen::createWindow()
{
    BoardElements& ui = newElements();
    setupBoardElements(ui, variant_, pictures_.newBuiltInMark());

    BoardWindow* window = ui.window;
    window->onBackgroundMove = [this] { backgroundMoved(); };
    window->onPointerMove = [this](QPoint at) { pointerMoved(at); };
    window->setCloseHandler([this] { commandClicked(kExit); });
    window->onKey = [this](QKeyEvent* event) { return boardKey(event); };
    window->onFocusChange = [this] {
        // Qt tells a reader of the window's own focus after this: the
        // cursor's place takes the reader's focus back after it.
        reading_.focusTold();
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
    pause_.onClick = [this] { goOn(); };
    return window;
}

void BoardScreen::formUnload()
{
    // The window goes later: its timers must not tick on in the meantime.
    ui_->clockTimer->stop();
    ui_->checkTimer->stop();
    hints_.stopPointer();
    menu_.close();
    // The pause ends with the visit, silently; its panel goes with the
    // window, and so does the cover of a graded puzzle being dealt: the next
    // visit deals again.
    pause_.end();
    gradedPending_ = false;
    keeping_.leave();
    pictures_.forget();
}

// ---------------------------------------------------------------- load

void BoardScreen::formLoad()
{
    reading_.newVisit();
    const BoardVariant& v = variant_;
    const GameState& game = gameState();

    placeform(ui_->window);

    drawLevel();
    if (game.timerson == 1)
        ui_->commands[kFastestTimes]->show();

    addHomeSlotsAndMarks(*ui_, v, pictures_.designMark());
    pictures_.showChooser(*ui_);
    hints_.reset();
    menu_.readTicks();
    play_.setTidyMarks(menu_.ticks().tidyMarks);
    apply(play_.load());
    // A grade chosen on an earlier visit goes on. Its puzzle is the visit's
    // opening layout, as a level's is: not played, it replaces no kept one.
    if (chosenGrade())
        dealGraded();
    keeping_.startVisit();
    replaced_.reset();
    if (const std::optional<KeptPuzzle> kept = keeping_.keptPuzzle())
        say(keptPuzzleNoteSentence(*kept));
}

void BoardScreen::drawLevel()
{
    background_ = drawLevelColour(*ui_, gameState().level);
}

// ---------------------------------------------------------------- drawing the play

void BoardScreen::apply(const PlayEffects& fx)
{
    if (!isLoaded())
        return;
    if (fx.piecesLaidOut)
        keys_.layOut();
    if (fx.newPuzzle)
        pictures_.showPieces(*ui_, play_.pictureSet());
    drawPieces(*ui_, play_, fx);
    if (fx.newPuzzle)
        pictures_.drawMarks(*ui_, play_);
    drawPencil();
    if (fx.chooserToggled)
        drawChooser(*ui_, variant_, play_);

    // A reader is told of the verdict as it appears, in the words it shows.
    if (const std::optional<QString> verdict = drawVerdict(*ui_, play_)) {
        say(*verdict);
        // The verdict names no line: the first that repeats a picture is said after it.
        if (play_.verdict() && play_.verdict()->fault == RegionFault::RowOrColumn)
            say(repeatingLineNote(variant_, picturesOnView(variant_, play_), play_.placed()));
    }
    drawClock(*ui_, play_);
    drawKeys();
    reading_.nameElements(*ui_, menu_.ticks().showMistakes);
    // A hint holds for the position it was given on, in the puzzle it was
    // given for, and gives way to the chooser.
    if (hints_.lapsedBy(fx))
        dropHint();
    drawPickedOut();
    drawHelp();

    runTimers(*ui_, play_, fx);

    for (GameSound sound : fx.sounds)
        playSound(gameState(), sound);
    if (fx.fastestTime)
        enterFastestTime(*fx.fastestTime);
    if (fx.gradedTime)
        enterGradedTime(*fx.gradedTime);
    keeping_.settled(play_.verdict() && play_.verdict()->correct());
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
    reading_.focusCursor(*ui_, shown);
    if (shown && menu_.ticks().pickOutSame)
        pickOut(pictureUnderCursor());
}

void BoardScreen::dropLifted()
{
    if (keys_.lifted()) {
        keys_.dropLift();
        drawKeys();
    }
}

void BoardScreen::say(const QString& sentence)
{
    if (isLoaded())
        SpokenNotices::of(ui_->window).say(sentence);
}

void BoardScreen::enterFastestTime(int16_t time)
{
    // The table depends on board size and level together. A time that earns a row leaves its place
    // in newrank, which the name box needs, so askForName() must follow the insertion.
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
    dropLifted();
    play_.press(k);
}

void BoardScreen::pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons)
{
    if (!isLoaded())
        return;
    // Only the left button alone counts as dragging; left and right together do not.
    const DragReply reply = play_.drag(k, pointer, buttons == Qt::LeftButton);
    if (reply == DragReply::Refused)
        return;
    PieceElement* piece = ui_->pieces[static_cast<std::size_t>(k)];
    piece->raise();
    // A reply may be neither Refused nor Moved: the piece is then raised and the hand shown, but
    // its position stays.
    if (reply == DragReply::Moved) {
        // Taken from the play and not from the pointer, as the play decides where the piece may
        // lie.
        const TwipPoint at = play_.piecePosition(k);
        piece->move(toPixels(at.x), toPixels(at.y));
    }
    ui_->window->setCursor(handCursor());
}

void BoardScreen::pieceReleased(int k)
{
    if (!isLoaded())
        return;
    // Ctrl held, or the pencil on, marks the picture where the piece would go.
    const bool marking = menu_.ticks().pencil || QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (!marking) {
        apply(play_.release(k));
        // A piece the pointer put where it repeats a picture is said as one
        // put by keys is, to a player who asked to hear mistakes; the screen
        // shows the mistake as it always does.
        if (isLoaded() && menu_.ticks().showMistakes)
            say(reading_.mistakeOfPiece(k));
        return;
    }
    PlayEffects fx;
    const std::optional<int> cell = play_.releaseAsMark(k, fx);
    apply(fx);
    if (cell)
        sayMark(*cell, variant_.pictureOf(k));
}

void BoardScreen::dropPieceAt(int k, TwipPoint corner)
{
    // Moves a piece in one step, with no press or drag before it, and draws the result as a
    // release would.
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
        if (chosenGrade())
            dealGraded();
        else
            apply(play_.command(BoardCommand::NewPuzzle));
        break;
    case kFastestTimes:
        host_.showFastestTimes(background_, play_.grade() ? std::optional<int>(variant_.boardsize) : std::nullopt);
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
        say(reading_.afterCommand(index));
}

void BoardScreen::thumbnailClicked(int index)
{
    if (!isLoaded())
        return;
    apply(play_.choosePictures(index));
    say(reading_.afterPictures(index));
}

bool BoardScreen::boardKey(QKeyEvent* event)
{
    if (!isLoaded())
        return false;
    if (pause_.paused()) {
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
    if (const std::optional<int> mark = markKeyFor(event->key(), event->nativeScanCode(), event->modifiers(),
                                                   event->isAutoRepeat(), variant_.n, menu_.ticks().pencil)) {
        markKey(*mark);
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
    const BoardReading::BeforeKey before = reading_.beforeKey();
    const KeyReply reply = keys_.press(move.key, move.picture);
    if (!reply.taken)
        return false;
    // A key that plays the board brings the focus back to it from a command.
    if (move.key != BoardKey::Undo && move.key != BoardKey::Redo && ui_->window->focusWidget() != ui_->window)
        ui_->window->setFocus(Qt::OtherFocusReason);
    apply(reply.effects);
    say(reading_.afterKey(move, reply, before, menu_.ticks().showMistakes));
    return true;
}

bool BoardScreen::summaryKey(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || event->isAutoRepeat())
        return false;
    const std::optional<BoardSummary> summary = summaryOfKey(event->key());
    if (!summary)
        return false;
    say(reading_.summary(*summary, gameState()));
    return true;
}

void BoardScreen::exitBoard()
{
    GameState& game = gameState();
    // The player goes back all the same; a failed save is told there.
    const SavedFilesResult saved = saveGame(game, {mergeFastestTimes, mergeGradedTimes});
    host_.showStartScreen();
    if (const QString told = notKeptOnce(notKeptAtExit(saved), saved); !told.isEmpty())
        host_.tell(told);
    host_.closeFastestTimes();
    unload();
    playSound(game, GameSound::Click);
}

void BoardScreen::clockTick()
{
    if (!isLoaded())
        return;
    play_.clockTick();
    drawClock(*ui_, play_);
}

void BoardScreen::checkTick()
{
    if (isLoaded())
        apply(play_.checkDue());
}

void BoardScreen::backgroundMoved()
{
    if (!isLoaded())
        return;
    ui_->window->unsetCursor();
}

void BoardScreen::commandHovered()
{
    if (isLoaded())
        ui_->window->setCursor(handCursor());
}

}  // namespace tessolo
