/*
 * Lays out one puzzle board, deals puzzles onto it and judges what the player makes of them. The
 * window is built first; the load then picks a picture set at random and runs the chain seticons,
 * setpicture, setsolution, setstart, where each step reads what an earlier one left. Piece
 * positions are kept in twips in positions_, and every move goes through movePiece so that the
 * widgets follow. A drop that fills the grid arms a one-second timer, whose tick judges the
 * pictures and may enter the time. Commands that lay out other positions must cancel that timer
 * first.
 */
#include "board/ui/board_screen.h"

#include "board/drag_drop.h"
#include "board/judge.h"
#include "board/picture_catalogue.h"
#include "board/ui/board_window.h"
#include "core/game_state.h"
#include "core/sound_player.h"
#include "fastest/fastest_insert.h"
#include "fastest/fastest_merge.h"
#include "storage/game_save.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/window_placement.h"

#include <QPainter>
#include <QTimer>

namespace tessolo {

namespace {

// The values double as indexes: into the command table of createWindow, into ui_->commands and as
// the argument of commandClicked. Reordering one without the others would give a caption another
// command's action.
enum Command { kExit = 0, kStartAgain = 1, kNewPuzzle = 2, kFastestTimes = 3, kShowSolution = 4, kChangePictures = 5 };

constexpr int kBoardTextPoints = 18;
const QColor kCaptionBlack(Qt::black);

QColor toColour(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

// The length is passed on because a string_view need not end in a zero byte.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A row or column fault leaves the switch and shares the general text after it; only the other
// three regions are named to the player.
QString verdictText(RegionFault fault)
{
    switch (fault) {
    case RegionFault::Quarters: return QStringLiteral("The Quarters are Wrong!");
    case RegionFault::Rectangles: return QStringLiteral("The Rectangles are Wrong!");
    case RegionFault::Diagonals: return QStringLiteral("The Diagonals are Wrong!");
    case RegionFault::RowOrColumn: break;
    }
    return QStringLiteral("Wrong, Try Again");
}

QFont roundedBold(double points)
{
    return gameFont(Face::ArialRounded, points, true);
}

// Text is aligned to the top in both cases; `centred` changes only the horizontal side.
CaptionStyle captionStyle(double points, bool centred, std::optional<QColor> background, bool border = false)
{
    CaptionStyle style;
    style.font = roundedBold(points);
    style.alignment = centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
    style.background = background;
    style.border = border;
    return style;
}

// The design's own corner mark: a right-angled triangle in the top-right corner on white.
QPixmap builtInMark(int size, const QColor& colour)
{
    // The pixmap is allocated in device pixels but painted in logical ones: a size of 20 at a
    // ratio of 1.5 gives 30 x 30 pixels, still drawn on from 0 to 20.
    const qreal ratio = pictureRatio();
    QPixmap mark((QSizeF(size, size) * ratio).toSize());
    mark.setDevicePixelRatio(ratio);
    // A new QPixmap holds undefined pixels, so it must be filled before the triangle is painted.
    mark.fill(Qt::white);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF corner[] = {{0.0, 0.0}, {double(size), 0.0}, {double(size), double(size)}};
    painter.drawPolygon(corner, 3);
    return mark;
}

}  // namespace

BoardScreen::BoardScreen(const BoardVariant& variant, BoardHost& host, QObject* parent)
    : ScreenWith(fromView(variant.screenName), parent),
      variant_(variant),
      host_(host),
      random_(std::make_unique<SystemRandom>())
{
    // SolutionGrid::at multiplies the row by n, so with n left at 0 every row would read as the
    // first until a solution is made.
    soln.grid.n = variant.n;
}

BoardScreen::~BoardScreen() = default;

// Takes ownership. The source is used from the next draw on, so it has to be set before the load
// to govern the first picture set and puzzle. It must not be null, as the load calls it unchecked.
void BoardScreen::setRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

// The loaded test comes first because ui_ may only be read while the window is there; an unloaded
// board reports no piece as locked. `k` is a piece number, not a cell, and is not range checked.
bool BoardScreen::isLocked(int k) const
{
    return isLoaded() && ui_->pieces[static_cast<std::size_t>(k)]->isLocked();
}

// ---------------------------------------------------------------- the design

QWidget* BoardScreen::createWindow()
{
    // Later children of a Qt window stack above earlier ones, so the order of creation matters
    // here: shapes and cells come first and the pieces after them, which lets a piece cover the
    // cell it lies on.
    const BoardVariant& v = variant_;
    const int count = v.cellCount();
    BoardElements& ui = newElements();
    auto* window = new BoardWindow;
    ui.window = window;
    window->onBackgroundMove = [this] { backgroundMoved(); };
    window->setCloseHandler([this] { commandClicked(kExit); });
    window->setAccessibleName(QStringLiteral("Tessolo %1x%1 board").arg(v.n));

    for (std::size_t i = 0; i < v.shapes.size(); ++i)
        new ShapeElement(window, QStringLiteral("Shape1_%1").arg(i), v.shapes[i].rect, toColour(v.shapes[i].colour));

    cellRects_.clear();
    for (int k = 0; k < count; ++k) {
        // Kept by cell index r * N + c, the same index that the given flags and the solution
        // layout use; pieceReleased hands these rectangles to the drop.
        cellRects_.push_back(v.cellRect(k));
        ui.cells.push_back(new PictureElement(window, QStringLiteral("Image1_%1").arg(k), cellRects_.back(), true));
    }

    // The commands.
    const QFont commandFont = roundedBold(kBoardTextPoints);
    // In the order of the Command values: entry 3 is Fastest Times, as kFastestTimes is 3.
    const struct {
        const char* caption;
        TwipRect rect;
        double points;
    } commands[] = {
        {"Exit", {13740, 10680, 1245, 555}, kBoardTextPoints},
        {"Start again", {1125, 10680, 3345, 555}, kBoardTextPoints},
        {"New Puzzle", {1080, v.newPuzzleTop, 3345, 555}, kBoardTextPoints},
        {"Fastest Times", {13200, v.fastestTimesTop, 1785, 1095}, 20.25},
        {"Show solution", {1080, v.showSolutionTop, 3345, 555}, kBoardTextPoints},
        {"Change Pictures", {1080, v.changePicturesTop, 3345, 555}, kBoardTextPoints},
    };
    for (int i = 0; i < 6; ++i) {
        CaptionLabel* label = makeCommand(window, QStringLiteral("Label3_%1").arg(i), commands[i].rect,
                                          QString::fromLatin1(commands[i].caption), roundedBold(commands[i].points));
        // `i` is captured by value, since the loop variable is gone by the time a click arrives.
        connect(label, &CaptionLabel::clicked, this, [this, i] { commandClicked(i); });
        connect(label, &CaptionLabel::pointerMoved, this, [this] { commandHovered(); });
        ui.commands.push_back(label);
    }
    // Stays hidden unless the load finds the timer switched on; the same holds for the three clock
    // labels below.
    ui.commands[kFastestTimes]->hide();

    // Level box, clock and texts.
    new CaptionLabel(window, QStringLiteral("Label2_3"), {13200, 4140, 1785, 600}, QStringLiteral("Level"),
                     captionStyle(27.75, true, std::nullopt));
    CaptionStyle levelStyle;
    levelStyle.font = gameFont(Face::Tahoma, 32.25, true);
    levelStyle.alignment = Qt::AlignCenter;
    levelStyle.background = QColor(0, 0, 255);
    levelStyle.border = true;
    ui.levelBox = new CaptionLabel(window, QStringLiteral("Label1_0"), {13620, 4860, 975, 855}, QStringLiteral("1"),
                                 levelStyle);
    ui.clockHeading = new CaptionLabel(window, QStringLiteral("Label2_0"), {13200, 6120, 1785, 1275},
                                     QStringLiteral(" Time Taken"), captionStyle(24, true, kCaptionBlack));
    ui.clock = new CaptionLabel(window, QStringLiteral("Label2_1"), {13200, 7320, 1785, 675}, QStringLiteral("0"),
                              captionStyle(24, true, kCaptionBlack, true));
    ui.clockUnit = new CaptionLabel(window, QStringLiteral("Label2_2"), {12960, 8040, 2265, 555},
                                  QStringLiteral("seconds"), captionStyle(21.75, true, kCaptionBlack));
    ui.clockHeading->hide();
    ui.clock->hide();
    ui.clockUnit->hide();
    ui.ruleText = new CaptionLabel(window, QStringLiteral("Label1_1"), v.ruleLabel, fromView(v.ruleText),
                                 captionStyle(kBoardTextPoints, true, std::nullopt));
    shrinkToFit(ui.ruleText, roundedBold(kBoardTextPoints));
    ui.verdict = new CaptionLabel(window, QStringLiteral("Label7"), {5760, v.verdictTop, 6945, 675},
                                QStringLiteral("Correct Well Done!!!"),
                                captionStyle(v.verdictPoints, true, kCaptionBlack));
    ui.verdict->setReading(Reading::Alert);
    ui.verdict->hide();

    // The chooser and the banner.
    for (int k = 0; k < v.pictureSetCount; ++k) {
        // Thumbnail k stands for set k of the catalogue, so its index can go straight into picset
        // on a click.
        const TwipPoint at = v.thumbnails[static_cast<std::size_t>(k)];
        auto* thumb = new PictureElement(window, QStringLiteral("Image4_%1").arg(k), {at.x, at.y, 1080, 1080});
        thumb->setReading(Reading::Button);
        connect(thumb, &PictureElement::clicked, this, [this, k] { thumbnailClicked(k); });
        thumb->hide();
        ui.thumbnails.push_back(thumb);
    }
    const TwipRect bannerRect{1680, 9720, 2220, 840};
    if (v.bannerInChooser) {
        // The banner takes the index after the last set: with 8 sets it is 8, which
        // thumbnailClicked turns away. As a member of ui.thumbnails it is shown and hidden with
        // the chooser.
        const int k = v.pictureSetCount;
        auto* banner = new PictureElement(window, QStringLiteral("Image4_%1").arg(k), bannerRect);
        connect(banner, &PictureElement::clicked, this, [this, k] { thumbnailClicked(k); });
        banner->hide();
        ui.thumbnails.push_back(banner);
    } else {
        ui.banner = new PictureElement(window, QStringLiteral("Image6"), bannerRect);
    }

    // The pieces at their places in the tray.
    for (int k = 0; k < count; ++k) {
        auto* piece = new PieceElement(window, k, v.trayRect(k));
        // The piece reports the pointer and leaves the moving to the board, which keeps positions_
        // and the widget in step.
        piece->onMove = [this](int index, TwipPoint pointer, Qt::MouseButtons buttons) {
            pieceMoved(index, pointer, buttons);
        };
        piece->onRelease = [this](int index) { pieceReleased(index); };
        ui.pieces.push_back(piece);
    }
    positions_.assign(static_cast<std::size_t>(count), TwipPoint{});
    // From here on positions_ is the record of where each piece lies, and drops and the answer
    // check read it instead of the widgets. The load also takes the home rectangles from these
    // first values.
    for (int k = 0; k < count; ++k)
        positions_[static_cast<std::size_t>(k)] = v.trayRect(k).topLeft();

    // The first home slot and the first mark; the load makes the others.
    ui.homeSlots.push_back(new PictureElement(window, QStringLiteral("Image3_0"), v.trayRect(0), true));
    auto* mark = new PictureElement(window, QStringLiteral("Image5_0"), {0, 0, v.markSize, v.markSize});
    // Drawn once and shared by all marks; it also stands in for a mark file that cannot be loaded.
    builtInMark_ = builtInMark(toPixels(v.markSize), toColour(v.builtInMarkColour));
    mark->setPicture(builtInMark_);
    mark->hide();
    ui.marks.push_back(mark);

    // Timer1 repeats each second and drives the clock. Timer2 fires once, a second after the grid
    // is filled, so the last piece is seen in place before the verdict. Both are children of the
    // window and go with it.
    ui.timer1 = new QTimer(window);
    ui.timer1->setObjectName(QStringLiteral("Timer1"));
    ui.timer1->setInterval(1000);
    connect(ui.timer1, &QTimer::timeout, this, [this] { clockTick(); });
    ui.timer2 = new QTimer(window);
    ui.timer2->setObjectName(QStringLiteral("Timer2"));
    ui.timer2->setInterval(1000);
    ui.timer2->setSingleShot(true);
    connect(ui.timer2, &QTimer::timeout, this, [this] { checkTick(); });
    return window;
}

void BoardScreen::formUnload()
{
    // The window goes later: its timers must not tick on in the meantime.
    ui_->timer1->stop();
    ui_->timer2->stop();
    // The next load starts with an empty cache, so mark files are read afresh, also those that
    // failed before.
    markCache_.clear();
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

    random_->reseed();
    // The product is cut to a whole number from 0 to the count less one: with 8 sets, a draw of
    // 0.3 gives 2.4 and so set 2.
    picset = vbInt(random_->rnd() * static_cast<float>(v.pictureSetCount));
    chooseron = 0;

    // Levels are stored from 0 and shown from 1.
    ui_->levelBox->setText(QString::number(game.level + 1));
    background_ = toColour(levelColour(game.level));
    ui_->levelBox->setBackground(background_);
    ui_->window->setBackground(background_);

    if (game.timerson == 1) {
        ui_->clockHeading->show();
        ui_->clock->show();
        ui_->clockUnit->show();
        ui_->commands[kFastestTimes]->show();
        ui_->timer1->start();
        secs = 0;
    }

    // Home slots lie exactly on the pieces' tray places, behind everything.
    for (int k = 1; k < count; ++k)
        ui_->homeSlots.push_back(
            new PictureElement(ui_->window, QStringLiteral("Image3_%1").arg(k), v.trayRect(k), true));
    // These are copied from positions_ while every piece still lies in the tray. After setstart
    // has moved the given pieces, the same code would record board cells as their homes.
    homeRects_.clear();
    for (int k = 0; k < count; ++k) {
        homeRects_.push_back({positions_[static_cast<std::size_t>(k)].x, positions_[static_cast<std::size_t>(k)].y,
                              v.cellSize, v.cellSize});
        placeAt(ui_->homeSlots[static_cast<std::size_t>(k)], homeRects_.back());
        ui_->homeSlots[static_cast<std::size_t>(k)]->lower();
        ui_->homeSlots[static_cast<std::size_t>(k)]->show();
    }

    const TwipRect markRect{0, 0, v.markSize, v.markSize};
    // Starts at 1, because createWindow already made mark 0.
    for (int k = 1; k < count; ++k) {
        auto* mark = new PictureElement(ui_->window, QStringLiteral("Image5_%1").arg(k), markRect);
        mark->setPicture(builtInMark_);
        mark->hide();
        ui_->marks.push_back(mark);
    }

    // The number of filled cells at which pieceReleased arms the check: 16 on a 4x4 board.
    cellcount = static_cast<int16_t>(count);

    // The order matters: setpicture clears all locks and marks, setsolution fills soln, and
    // setstart reads soln and then locks and marks the given cells.
    seticons();
    setpicture();
    setsolution();
    setstart();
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
    // createWindow adds the banner after all sets, so it is the last thumbnail.
    if (variant_.bannerInChooser)
        ui_->thumbnails.back()->setPictureFile(fromView(kBannerFile));
}

void BoardScreen::setpicture()
{
    const int n = variant_.n;
    // Clears what the last puzzle locked and marked. Only setstart sets these again, so calling
    // this alone in the middle of a puzzle would free its given pieces.
    for (int i = 0; i < variant_.cellCount(); ++i) {
        ui_->pieces[static_cast<std::size_t>(i)]->setLocked(false);
        ui_->marks[static_cast<std::size_t>(i)]->hide();
    }
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    // Keeps the index inside the catalogue whatever picset holds.
    const int set = std::clamp<int>(picset, 0, static_cast<int>(sets.size()) - 1);
    const PictureSet& pictures = sets[static_cast<std::size_t>(set)];
    const QSize size = ui_->pieces[0]->size();
    // One file read per picture number; the leader's copies share its pixmap.
    for (int p = 1; p <= n; ++p) {
        const QPixmap picture = loadScaledPicture(fromView(pictures.pictures[static_cast<std::size_t>(p - 1)]), size);
        // Picture p owns the n pieces from (p - 1) * n on: on 4x4, picture 2 is on pieces 4 to 7.
        // The piece that variant_.pieceFor gives for a picture must come from that block.
        for (int copy = 0; copy < n; ++copy)
            ui_->pieces[static_cast<std::size_t>((p - 1) * n + copy)]->setPicture(picture);
    }
}

void BoardScreen::setsolution()
{
    // The namespace is spelled out because the plain name would find this member and call itself.
    tessolo::setsolution(variant_, *random_, soln);
}

void BoardScreen::setstart()
{
    const BoardVariant& v = variant_;
    const GameState& game = gameState();
    const int n = v.n;
    // Needs the finished solution: the keys are mirrored, turned and swapped by the symmetry
    // recorded in soln.
    setstartKeys(v, *random_, soln, game.level, start);

    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (start.fixed[static_cast<std::size_t>(r * n + c)] != 1)
                continue;
            // A picture stands once in each row, so picture and row together name one piece, and
            // no two cells ask for the same one.
            const int p = v.pieceFor(soln.grid.at(c, r), r);
            const int k = n * r + c;
            movePiece(p, cellRects_[static_cast<std::size_t>(k)].topLeft());
            ui_->pieces[static_cast<std::size_t>(p)]->setLocked(true);
            // Marks go by cell and pieces by piece number, so `k` and `p` must not be exchanged
            // here.
            PictureElement* mark = ui_->marks[static_cast<std::size_t>(k)];
            const TwipPoint corner = positions_[static_cast<std::size_t>(p)];
            // Puts the mark flush with the piece's top-right corner: a cell 1500 wide at x = 1000
            // with a mark of 300 has it at x = 2200.
            placeAt(mark, {corner.x + v.cellSize - v.markSize, corner.y, v.markSize, v.markSize});
            if (v.markPictures != MarkPictures::BuiltIn)
                mark->setPicture(markPicture({c, r}));
            // Dragging raises a piece above its siblings, so marks are lifted again for each
            // puzzle or they could lie hidden under given pieces.
            mark->raise();
            mark->show();
        }
    }
    for (PieceElement* piece : ui_->pieces)
        piece->show();

    if (game.timerson == 1) {
        ui_->clockHeading->show();
        ui_->clock->show();
        ui_->clockUnit->show();
        ui_->clock->setText(QStringLiteral("0"));
        secs = 0;
        // A solved puzzle stopped this timer. Starting one that still runs restarts its interval,
        // so the first second is a full one.
        ui_->timer1->start();
    }
    // A new puzzle may enter the fastest times again.
    timeRecorded_ = false;
    solutionShown_ = false;
}

void BoardScreen::showsoln()
{
    const int n = variant_.n;
    // Hidden while they move, so the pieces appear in place together and not one after another.
    // They are moved without pieceReleased, so the full grid arms no check.
    for (PieceElement* piece : ui_->pieces)
        piece->hide();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            movePiece(variant_.pieceFor(soln.grid.at(c, r), r), cellRects_[static_cast<std::size_t>(n * r + c)].topLeft());
    for (PieceElement* piece : ui_->pieces)
        piece->show();
}

void BoardScreen::checkanswer()
{
    const GameState& game = gameState();
    const std::vector<int16_t> placed = placedPictures(variant_, positions_);

    // The text for success is set first and replaced below if a region fails. With the timer on it
    // quotes the clock label as it stands.
    if (game.timerson == 0)
        ui_->verdict->setText(QStringLiteral("Correct, Well Done!!!"));
    else
        ui_->verdict->setText(QStringLiteral("Correct in ") + ui_->clock->text() + QStringLiteral(" seconds!!!"));
    const std::optional<RegionFault> fault = judgeGrid(variant_, placed);
    if (fault) {
        ui_->verdict->setText(verdictText(*fault));
        ui_->commands[kShowSolution]->show();
    }
    ui_->verdict->show();

    // On a wrong grid the method ends here with the clock still running, so the player can go on
    // with the same puzzle.
    if (fault) {
        play("wav\\boink.wav");
        return;
    }
    play("wav\\fanf3.wav");
    ui_->commands[kShowSolution]->hide();
    ui_->commands[kNewPuzzle]->show();
    ui_->timer1->stop();
    // Only the counter is cleared. The label keeps the solving time, and checkhighscore reads it
    // from there.
    secs = 0;
    if (game.timerson == 1)
        checkhighscore();
}

void BoardScreen::checkhighscore()
{
    GameState& game = gameState();
    if (game.loadfailed == 1)
        return;
    // One solve enters once; a shown solution enters nothing until the next puzzle.
    if (timeRecorded_ || solutionShown_)
        return;
    // Set before the tests that follow, so an attempt that ends in one of them counts as this
    // solve's entry too.
    timeRecorded_ = true;
    // tableIndex picks the table by board size and level, so a level outside 0 to 2 must not reach
    // it.
    if (game.level < 0 || game.level > 2)
        return;
    bool ok = false;
    const int t = ui_->clock->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    const int table = FastestTimes::tableIndex(variant_.boardsize, game.level);
    // The name is asked for only when the time was entered.
    if (insertFastestTime(game.times, table, static_cast<int16_t>(t), game.newrank))
        host_.askForName();
}

// ---------------------------------------------------------------- events

void BoardScreen::pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons)
{
    if (!isLoaded())
        return;
    // The target is worked out from where the piece lies now, so each move builds on the position
    // the last one stored.
    const TwipPoint at = positions_[static_cast<std::size_t>(k)];
    const std::optional<TwipPoint> target = dragTarget({at.x, at.y, variant_.cellSize, variant_.cellSize}, pointer,
                                                       toTwips(ui_->window->width()), toTwips(ui_->window->height()));
    if (!target)
        return;
    // A piece comes to the front on mere hovering; it moves only while the left button alone is
    // held.
    ui_->pieces[static_cast<std::size_t>(k)]->raise();
    if (buttons == Qt::LeftButton)
        movePiece(k, *target);
    ui_->window->setCursor(handCursor());
}

void BoardScreen::pieceReleased(int k)
{
    if (!isLoaded())
        return;
    ui_->verdict->hide();
    // The drop works on positions_ itself, so the piece's entry may change here; the next line
    // brings the widget to it.
    const DropResult result = dropPiece(k, positions_, cellRects_, homeRects_, toTwips(ui_->window->width()),
                                        toTwips(ui_->window->height()));
    movePiece(k, positions_[static_cast<std::size_t>(k)]);
    for (int i = 0; i < result.clicks; ++i)
        play("wav\\click1.wav");
    if (result.filledCells == cellcount) {
        // Arming the check again while it waits keeps its first deadline.
        if (!ui_->timer2->isActive())
            ui_->timer2->start();
    } else {
        // Reached when some cell is still empty. New Puzzle is put away and Show solution offered,
        // the reverse of what a correct grid does.
        ui_->commands[kNewPuzzle]->hide();
        ui_->commands[kShowSolution]->show();
    }
}

// Drops a piece without a mouse: the position is set first, since pieceReleased judges the drop by
// it. The limits of a drag are not applied.
void BoardScreen::dropPieceAt(int k, TwipPoint corner)
{
    movePiece(k, corner);
    pieceReleased(k);
}

void BoardScreen::commandClicked(int index)
{
    // Done before the loaded test, so the times window closes whatever the command and the state
    // of the board.
    host_.closeFastestTimes();
    if (!isLoaded())
        return;
    switch (index) {
    case kExit:
        // The board is unloaded on return, so nothing after this case may use ui_.
        exitBoard();
        break;
    case kStartAgain: {
        cancelPendingCheck();
        if (!ui_->timer1->isActive())
            ui_->timer1->start();
        ui_->verdict->hide();
        ui_->commands[kShowSolution]->show();
        for (PieceElement* piece : ui_->pieces)
            piece->hide();
        const int n = variant_.n;
        // Each pass goes over every cell and moves only its own kind: pass 0 sends the pieces that
        // were not given home, pass 1 puts the given ones back on their cells. Every piece is
        // moved exactly once.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    const int given = start.fixed[static_cast<std::size_t>(r * n + c)];
                    if (given != pass)
                        continue;
                    const int k = variant_.pieceFor(soln.grid.at(c, r), r);
                    // A home is indexed by piece, a board cell by r * n + c.
                    const std::size_t to = static_cast<std::size_t>(pass == 0 ? k : r * n + c);
                    movePiece(k, pass == 0 ? homeRects_[to].topLeft() : cellRects_[to].topLeft());
                }
            }
        }
        for (PieceElement* piece : ui_->pieces)
            piece->show();
        timeRecorded_ = false;  // the same puzzle solved again may enter again
        play("wav\\space.wav");
        break;
    }
    case kNewPuzzle:
        ui_->verdict->hide();
        ui_->commands[kShowSolution]->show();
        newPuzzle();
        break;
    case kFastestTimes:
        host_.showFastestTimes(background_);
        break;
    case kShowSolution:
        cancelPendingCheck();
        ui_->verdict->hide();
        showsoln();
        // Only setstart clears this, so starting the same puzzle again after seeing its solution
        // still enters no time.
        solutionShown_ = true;
        ui_->commands[kNewPuzzle]->show();
        play("wav\\METAL2.wav");
        break;
    case kChangePictures:
        toggleChooser();
        break;
    default:
        break;
    }
}

void BoardScreen::newPuzzle()
{
    // The check goes first, as it would judge the new puzzle's layout. The pieces are sent home
    // next because setstart moves only the given ones, and they stay hidden until it shows them.
    cancelPendingCheck();
    sendEveryPieceHome();
    setpicture();
    setsolution();
    setstart();
    play("wav\\space.wav");
}

void BoardScreen::cancelPendingCheck()
{
    // A check armed by the grid the player filled must not judge the position
    // a command lays out instead. A drop that empties a cell leaves it armed.
    ui_->timer2->stop();
}

void BoardScreen::sendEveryPieceHome()
{
    for (PieceElement* piece : ui_->pieces)
        piece->hide();
    for (int k = 0; k < variant_.cellCount(); ++k)
        movePiece(k, homeRects_[static_cast<std::size_t>(k)].topLeft());
}

void BoardScreen::toggleChooser()
{
    // Read before chooseron is flipped below, so it tells the state being entered.
    const bool open = chooseron == 0;
    ui_->commands[kChangePictures]->setText(open ? QStringLiteral("Show Rules") : QStringLiteral("Change Pictures"));
    for (PictureElement* thumb : ui_->thumbnails)
        thumb->setVisible(open);
    ui_->ruleText->setText(open ? QStringLiteral("Select a picture") : fromView(variant_.ruleText));
    // The two texts differ in length, so the fit is worked out anew from the full font size at
    // each change.
    shrinkToFit(ui_->ruleText, roundedBold(kBoardTextPoints));
    chooseron = static_cast<int16_t>((chooseron + 1) % 2);
    play("wav\\space.wav");
}

void BoardScreen::thumbnailClicked(int index)
{
    if (!isLoaded() || index < 0 || index >= variant_.pictureSetCount)
        return;  // the 4x4 banner among the thumbnails stands for no set
    // Must be set before newPuzzle, whose setpicture reads it. Choosing a set therefore also gives
    // up the current puzzle.
    picset = static_cast<int16_t>(index);
    ui_->verdict->hide();
    newPuzzle();
}

void BoardScreen::exitBoard()
{
    GameState& game = gameState();
    // Failing to save is silent: the player goes back all the same.
    saveGame(game, mergeFastestTimes);
    host_.showStartScreen();
    host_.closeFastestTimes();
    // Comes after all other work on the window; the sound that follows needs only the game state.
    unload();
    play("wav\\click.wav");
}

void BoardScreen::clockTick()
{
    if (!isLoaded())
        return;
    // The clock starts over after 9999: 9998 goes to 9999, and the next tick gives 0.
    secs = static_cast<int16_t>(secs + 1 > 9999 ? 0 : secs + 1);
    ui_->clock->setText(QString::number(secs));
}

void BoardScreen::checkTick()
{
    if (!isLoaded())
        return;
    checkanswer();
    // The check can end in the host asking for a name, so ui_ is tested again before it is used.
    if (ui_)
        ui_->timer2->stop();
}

void BoardScreen::backgroundMoved()
{
    // Takes back the hand cursor that pieces and commands set on the window.
    if (isLoaded())
        ui_->window->unsetCursor();
}

void BoardScreen::commandHovered()
{
    if (isLoaded())
        ui_->window->setCursor(handCursor());
}

// ---------------------------------------------------------------- helpers

void BoardScreen::movePiece(int k, TwipPoint corner)
{
    // The two lines belong together: the drop and the check read the twips, the player sees the
    // pixels. Pixels are worked out from the stored corner each time, so rounding does not build
    // up.
    positions_[static_cast<std::size_t>(k)] = corner;
    ui_->pieces[static_cast<std::size_t>(k)]->move(toPixels(corner.x), toPixels(corner.y));
}

void BoardScreen::play(const char* gameName) const
{
    if (gameState().soundon == 1)
        playwav(QString::fromLatin1(gameName));
}

QPixmap BoardScreen::markPicture(Cell cell)
{
    // The file name is the key, so cells with the same mark file share one picture.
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
