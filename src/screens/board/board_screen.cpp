#include "screens/board/board_screen.h"

#include "board/graded_puzzle.h"
#include "board/picture_catalogue.h"
#include "core/game_state.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/picture_words.h"
#include "design/screen_layout.h"
#include "design/save_words.h"
#include "design/spoken_words.h"
#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "screens/board/board_help.h"
#include "screens/board/board_window.h"
#include "storage/game_save.h"
#include "ui/elements.h"
#include "ui/sound_player.h"
#include "ui/spoken_notices.h"
#include "ui/told_line.h"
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
    // The pause ends with the visit, silently; its panel goes with the window.
    pause_.end();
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
    keeping_.startVisit();
    replaced_.reset();
    if (const std::optional<KeptPuzzle> kept = keeping_.keptPuzzle())
        say(keptPuzzleNoteSentence(*kept));
    // A grade chosen on an earlier visit goes on.
    if (chosenGrade())
        dealGraded();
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
    if (menu_.ticks().pickOutSame)
        pickOut(variant_.pictureOf(k));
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
    const SavedFilesResult saved = saveGame(game, mergeFastestTimes);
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
    if (pickedOut_ != 0)
        pickOut(ui_->keyCursor->isVisible() ? pictureUnderCursor() : 0);
}

void BoardScreen::commandHovered()
{
    if (isLoaded())
        ui_->window->setCursor(handCursor());
}

// ---------------------------------------------------------------- the board menu

void BoardScreen::openMenu(const QPoint& globalPos, bool fromKeys)
{
    if (!isLoaded())
        return;
    menu_.open(*this, ui_->window, globalPos, fromKeys);
}

void BoardScreen::setTick(bool Preferences::*tick, bool on)
{
    tellPlayer(isLoaded() ? ui_->window : nullptr, notKeptOnce(KeptThing::BoardOptions, menu_.setTick(tick, on)));
    play_.setTidyMarks(menu_.ticks().tidyMarks);
    if (!menu_.ticks().pickOutSame)
        pickOut(0);
    if (isLoaded()) {
        drawHelp();
        reading_.nameElements(*ui_, menu_.ticks().showMistakes);
    }
}

std::optional<int> BoardScreen::chosenGrade() const
{
    const QByteArray& key = preferences().gradedPuzzles[static_cast<std::size_t>(variant_.boardsize)];
    const std::span<const Grade> grades = boardGrades(variant_);
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (key.toStdString() == grades[i].key)
            return static_cast<int>(i);
    return std::nullopt;
}

void BoardScreen::chooseGrade(std::optional<int> grade)
{
    const QByteArray key =
        grade ? QByteArray::fromStdString(std::string(boardGrades(variant_)[static_cast<std::size_t>(*grade)].key))
              : QByteArray();
    tellPlayer(isLoaded() ? ui_->window : nullptr,
               notKeptOnce(KeptThing::BoardOptions, menu_.setGrade(variant_.boardsize, key)));
    if (!isLoaded())
        return;
    if (grade) {
        dealGraded();
        if (!gradedPending_)
            say(reading_.afterCommand(kNewPuzzle));
    } else {
        gradedPending_ = false;
        // Back to the levels: a level's puzzle in place of a graded one.
        if (play_.grade()) {
            apply(play_.command(BoardCommand::NewPuzzle));
            say(reading_.afterCommand(kNewPuzzle));
        }
    }
}

void BoardScreen::dealGraded()
{
    const std::optional<int> grade = chosenGrade();
    if (!grade || !isLoaded())
        return;
    if (std::optional<GradedStart> start = dealer_.take(*grade)) {
        gradedPending_ = false;
        apply(play_.dealGraded(*grade, *start));
    } else {
        gradedPending_ = true;
    }
}

void BoardScreen::gradedReady(int grade)
{
    const std::optional<int> chosen = chosenGrade();
    if (chosen != grade) {
        // Made for a grade chosen before: the one chosen now is made next.
        if (chosen)
            dealer_.prepare(*chosen);
        return;
    }
    if (gradedPending_ && isLoaded()) {
        dealGraded();
        say(reading_.afterCommand(kNewPuzzle));
    }
}

void BoardScreen::drawHelp()
{
    if (!helpLayer_ && !menu_.ticks().showMistakes && !menu_.ticks().outlineRegions && pickedOut_ == 0)
        return;
    BoardHelpLayer& layer = help();
    layer.showTicks(menu_.ticks(), play_.placed());
    // In front of the pieces again, since a drag raises the piece it moves;
    // the key cursor and a lifted piece stay in front of it.
    if (layer.isVisible())
        layer.raise();
    if (const std::optional<int> lifted = keys_.lifted())
        ui_->pieces[static_cast<std::size_t>(*lifted)]->raise();
    if (ui_->keyCursor->isVisible())
        ui_->keyCursor->raise();
}

BoardHelpLayer& BoardScreen::help()
{
    if (!helpLayer_)
        helpLayer_ = new BoardHelpLayer(ui_->window, variant_);
    return *helpLayer_;
}

// ---------------------------------------------------------------- pencil marks

void BoardScreen::drawPencil()
{
    if (!pencil_ && play_.marks().none())
        return;
    if (!pencil_) {
        pencil_ = new PencilLayer(ui_->window, variant_);
        // Over the cells, under every piece: just under the lowest piece.
        for (QObject* child : ui_->window->children())
            if (auto* piece = qobject_cast<PieceElement*>(child)) {
                pencil_->stackUnder(piece);
                break;
            }
    }
    pencil_->showMarks(play_.marks(), pictures_.piecePictures());
}

void BoardScreen::markKey(int picture)
{
    if (!isLoaded())
        return;
    if (!ui_->keyCursor->isVisible())
        drawKeys();
    const KeyPlace at = keys_.cursor();
    if (at.kind != KeyPlace::Kind::Cell)
        return;
    if (!play_.toggleMark(at.index, picture)) {
        // A cell that holds a piece takes no marks.
        if (play_.isGiven(at.index))
            say(givenCellSentence({at.index % variant_.n, at.index / variant_.n}));
        return;
    }
    apply({});
    sayMark(at.index, picture);
}

void BoardScreen::sayMark(int cell, int picture)
{
    const std::string_view name = pictureName(picturesOnView(variant_, play_), picture);
    const Cell at{cell % variant_.n, cell / variant_.n};
    say(play_.marks().has(cell, picture) ? markedSentence(name, at) : unmarkedSentence(name, at));
}

void BoardScreen::fillMarks()
{
    if (!isLoaded() || !play_.fillMarks())
        return;
    apply({});
    say(marksFilledSentence());
}

void BoardScreen::clearMarks()
{
    if (!isLoaded() || !play_.clearMarks())
        return;
    apply({});
    say(marksClearedSentence());
}

int BoardScreen::pictureUnderCursor() const
{
    const KeyPlace at = keys_.cursor();
    if (at.kind == KeyPlace::Kind::Cell) {
        const std::optional<int> k = play_.pieceInCell(at.index);
        return k ? variant_.pictureOf(*k) : 0;
    }
    return play_.isHome(at.index) ? variant_.pictureOf(at.index) : 0;
}

void BoardScreen::pickOut(int picture)
{
    if (picture == pickedOut_)
        return;
    pickedOut_ = picture;
    if (isLoaded()) {
        drawPickedOut();
        drawHelp();
    }
}

void BoardScreen::drawPickedOut()
{
    if (pencil_)
        pencil_->setPickedOut(pickedOut_);
    if (!helpLayer_ && pickedOut_ == 0)
        return;
    std::vector<int> cells;
    if (pickedOut_ != 0) {
        const std::vector<int16_t> placed = play_.placed();
        for (int k = 0; k < variant_.cellCount(); ++k)
            if (placed[static_cast<std::size_t>(k)] == pickedOut_)
                cells.push_back(k);
    }
    help().setPickedOut(std::move(cells));
}

// ---------------------------------------------------------------- the hint

void BoardScreen::hintAsked()
{
    if (!isLoaded() || play_.chooserOpen())
        return;
    switch (hints_.next()) {
    case HintStage::Nothing:
        say(nothingToHintSentence());  // a full grid, correct
        return;
    case HintStage::WhereToLook:
    case HintStage::Reason:
        hints_.show(*ui_, help());
        drawKeys();
        return;
    case HintStage::Place: {
        const Hint hint = *hints_.current();
        // A piece the keys carry goes back first, as the mouse would make it.
        dropLifted();
        apply(play_.followHint(hint));
        dropHint();
        say(hintDoneSentence(picturesOnView(variant_, play_), hint));
        return;
    }
    }
}

void BoardScreen::dropHint()
{
    hints_.drop(*ui_, helpLayer_);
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
    if (!isLoaded() || pause_.paused())
        return;
    menu_.close();
    // A piece carried by the mouse is let go first, as a release there would
    // drop it, so that none is left stranded under the panel.
    if (const std::optional<int> carried = play_.pressedPiece())
        pieceReleased(*carried);
    ui_->clockTimer->stop();
    ui_->checkTimer->stop();
    pause_.start(*ui_, background_);
    say(pausedWords());
}

void BoardScreen::goOn()
{
    if (!pause_.end() || !isLoaded())
        return;
    // The clock's next second is a whole second away: paused time never counts.
    if (play_.clockRunning())
        ui_->clockTimer->start();
    if (play_.checkPending())
        ui_->checkTimer->start();
    say(goingOnSentence());
}

}  // namespace tessolo
