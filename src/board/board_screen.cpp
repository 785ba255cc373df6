/*
 * Builds the window of one board, lays out puzzles on it, lets pieces be dragged and dropped, and
 * judges the grid one second after it fills. Every way to a puzzle runs setpicture, setsolution
 * and setstart in that order: formLoad does so for a fresh window, newPuzzle after sending the
 * pieces home. A drag passes through pieceMoved to pieceReleased, whose filled grid starts
 * timer2_; checkTick then calls checkanswer, which may go on to checkhighscore. positions_ holds
 * the piece corners in twips, and movePiece keeps the widgets in step with it. A null window_
 * means the screen is unloaded, and the event handlers test it before touching elements.
 */
#include "board/board_screen.h"

#include "board/board_window.h"
#include "board/drag_drop.h"
#include "board/judge.h"
#include "board/picture_catalogue.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/sound_player.h"
#include "core/ui_elements.h"
#include "core/window_placement.h"
#include "fastest/fastest_insert.h"
#include "storage/saved_files.h"

#include <QPainter>
#include <QTimer>

namespace tessolo {

namespace {

// The values index commands_ and are what commandClicked receives, so they must keep the order of
// the caption table in createWindow.
enum Command { kExit = 0, kStartAgain = 1, kNewPuzzle = 2, kFastestTimes = 3, kShowSolution = 4, kChangePictures = 5 };

constexpr int kBoardTextPoints = 18;
const QColor kCaptionBlack(Qt::black);

QColor toColour(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QString fromView(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString verdictText(RegionFault fault)
{
    switch (fault) {
    case RegionFault::Quarters: return QStringLiteral("The Quarters are Wrong!");
    case RegionFault::Rectangles: return QStringLiteral("The Rectangles are Wrong!");
    case RegionFault::Diagonals: return QStringLiteral("The Diagonals are Wrong!");
    // A row or column fault has no wording of its own and falls through to the general text below.
    case RegionFault::RowOrColumn: break;
    }
    return QStringLiteral("Wrong, Try Again");
}

QFont roundedBold(double points)
{
    return gameFont(Face::ArialRounded, points, true);
}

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
    const qreal ratio = pictureRatio();
    // The pixmap is made in device pixels and then told its ratio, so the painter below works in
    // logical units: at a ratio of 2, a size of 20 gives 40 by 40 pixels, yet the triangle is
    // still drawn from 0 to 20.
    QPixmap mark((QSizeF(size, size) * ratio).toSize());
    mark.setDevicePixelRatio(ratio);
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
    : Screen(fromView(variant.screenName), parent),
      variant_(variant),
      host_(host),
      random_(std::make_unique<SystemRandom>())
{
    soln.soln.n = variant.n;
}

BoardScreen::~BoardScreen() = default;

// Takes ownership of the source. formLoad reseeds it and draws the picture set from it, so a
// source meant to steer the first puzzle must be set before the load.
void BoardScreen::setRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

// Without a window pieces_ is empty, so the window is tested before k is used as an index; the
// answer is then false. k itself is not range checked.
bool BoardScreen::isLocked(int k) const
{
    return window_ && pieces_[static_cast<std::size_t>(k)]->isLocked();
}

// ---------------------------------------------------------------- the design

QWidget* BoardScreen::createWindow()
{
    // Makes the elements with the window as their parent; the vectors keep plain pointers to them.
    // Only element 0 of the home slots and of the marks is made here, and formLoad appends the
    // rest from 1, so it must run once for each window built.
    const BoardVariant& v = variant_;
    const int count = v.cellCount();
    auto* window = new BoardWindow;
    window_ = window;
    window->resize(toPixels(kGameWindowWidth), toPixels(kGameWindowHeight));
    window->onBackgroundMove = [this] { backgroundMoved(); };
    // Closing the window takes the same route as Exit, so the files are saved and the start screen
    // comes back.
    window->onClose = [this] { commandClicked(kExit); };

    // Qt stacks later children above earlier ones, so the order of creation matters: shapes lie
    // under cells, and cells under the pieces made further down.
    for (std::size_t i = 0; i < v.shapes.size(); ++i)
        new ShapeElement(window, QStringLiteral("Shape1_%1").arg(i), v.shapes[i].rect, toColour(v.shapes[i].colour));

    // Each vector is emptied before it is filled, because the window can be built again after an
    // unload and cellRects_ outlives forgetElements.
    cellRects_.clear();
    cells_.clear();
    for (int k = 0; k < count; ++k) {
        cellRects_.push_back(v.cellRect(k));
        cells_.push_back(new PictureElement(window, QStringLiteral("Image1_%1").arg(k), cellRects_.back(), true));
    }

    // The commands.
    const QFont commandFont = roundedBold(kBoardTextPoints);
    // Rows stand in the order of the Command values; a row's place becomes both its index in
    // commands_ and the number its click sends.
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
    commands_.clear();
    for (int i = 0; i < 6; ++i) {
        CaptionLabel* label = makeCommand(window, QStringLiteral("Label3_%1").arg(i), commands[i].rect,
                                          QString::fromLatin1(commands[i].caption), roundedBold(commands[i].points));
        connect(label, &CaptionLabel::clicked, this, [this, i] { commandClicked(i); });
        connect(label, &CaptionLabel::pointerMoved, this, [this] { commandHovered(); });
        commands_.push_back(label);
    }
    // Stays hidden unless formLoad finds timers switched on.
    commands_[kFastestTimes]->hide();

    // Level box, clock and texts.
    new CaptionLabel(window, QStringLiteral("Label2_3"), {13200, 4140, 1785, 600}, QStringLiteral("Level"),
                     captionStyle(27.75, true, std::nullopt));
    CaptionStyle levelStyle;
    levelStyle.font = gameFont(Face::Tahoma, 32.25, true);
    levelStyle.alignment = Qt::AlignCenter;
    levelStyle.background = QColor(0, 0, 255);
    levelStyle.border = true;
    levelBox_ = new CaptionLabel(window, QStringLiteral("Label1_0"), {13620, 4860, 975, 855}, QStringLiteral("1"),
                                 levelStyle);
    clockHeading_ = new CaptionLabel(window, QStringLiteral("Label2_0"), {13200, 6120, 1785, 1275},
                                     QStringLiteral(" Time Taken"), captionStyle(24, true, kCaptionBlack));
    // This label is more than display: checkanswer and checkhighscore read the solve time back
    // from its text, so the text must stay a plain number.
    clock_ = new CaptionLabel(window, QStringLiteral("Label2_1"), {13200, 7320, 1785, 675}, QStringLiteral("0"),
                              captionStyle(24, true, kCaptionBlack, true));
    clockUnit_ = new CaptionLabel(window, QStringLiteral("Label2_2"), {12960, 8040, 2265, 555},
                                  QStringLiteral("seconds"), captionStyle(21.75, true, kCaptionBlack));
    clockHeading_->hide();
    clock_->hide();
    clockUnit_->hide();
    ruleText_ = new CaptionLabel(window, QStringLiteral("Label1_1"), v.ruleLabel, fromView(v.ruleText),
                                 captionStyle(kBoardTextPoints, true, std::nullopt));
    shrinkToFit(ruleText_, roundedBold(kBoardTextPoints));
    verdict_ = new CaptionLabel(window, QStringLiteral("Label7"), {5760, v.verdictTop, 6945, 675},
                                QStringLiteral("Correct Well Done!!!"),
                                captionStyle(v.verdictPoints, true, kCaptionBlack));
    verdict_->hide();

    // The chooser and the banner.
    thumbnails_.clear();
    for (int k = 0; k < v.pictureSetCount; ++k) {
        const TwipPoint at = v.thumbnails[static_cast<std::size_t>(k)];
        auto* thumb = new PictureElement(window, QStringLiteral("Image4_%1").arg(k), {at.x, at.y, 1080, 1080});
        connect(thumb, &PictureElement::clicked, this, [this, k] { thumbnailClicked(k); });
        thumb->hide();
        thumbnails_.push_back(thumb);
    }
    const TwipRect bannerRect{1680, 9720, 2220, 840};
    banner_ = nullptr;
    // In the chooser the banner takes the index just past the last picture set, so
    // thumbnailClicked turns its click away by the range test, and seticons finds it as the last
    // thumbnail. Otherwise it stands alone, outside the chooser's show and hide.
    if (v.bannerInChooser) {
        const int k = v.pictureSetCount;
        auto* banner = new PictureElement(window, QStringLiteral("Image4_%1").arg(k), bannerRect);
        connect(banner, &PictureElement::clicked, this, [this, k] { thumbnailClicked(k); });
        banner->hide();
        thumbnails_.push_back(banner);
    } else {
        banner_ = new PictureElement(window, QStringLiteral("Image6"), bannerRect);
    }

    // The pieces at their places in the tray.
    pieces_.clear();
    for (int k = 0; k < count; ++k) {
        auto* piece = new PieceElement(window, k, v.trayRect(k));
        piece->onMove = [this](int index, TwipPoint pointer, Qt::MouseButtons buttons) {
            pieceMoved(index, pointer, buttons);
        };
        piece->onRelease = [this](int index) { pieceReleased(index); };
        pieces_.push_back(piece);
    }
    // The tray places become the starting positions here; formLoad copies them into homeRects_
    // before any piece has moved.
    positions_.assign(static_cast<std::size_t>(count), TwipPoint{});
    for (int k = 0; k < count; ++k)
        positions_[static_cast<std::size_t>(k)] = v.trayRect(k).topLeft();

    // The first home slot and the first mark; the load makes the others.
    homeSlots_.clear();
    homeSlots_.push_back(new PictureElement(window, QStringLiteral("Image3_0"), v.trayRect(0), true));
    marks_.clear();
    auto* mark = new PictureElement(window, QStringLiteral("Image5_0"), {0, 0, v.markSize, v.markSize});
    builtInMark_ = builtInMark(toPixels(v.markSize), toColour(v.builtInMarkColour));
    mark->setPicture(builtInMark_);
    mark->hide();
    marks_.push_back(mark);

    // The timers are children of the window and go when it is destroyed, which is why
    // forgetElements clears the pointers to them.
    timer1_ = new QTimer(window);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { clockTick(); });
    timer2_ = new QTimer(window);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(1000);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, [this] { checkTick(); });
    return window;
}

// Deletes nothing: it stops the timers and drops the pointers to elements that belong to the
// window. The null window_ is what later events test. The puzzle, positions and rectangles stay in
// place.
void BoardScreen::forgetElements()
{
    if (timer1_)
        timer1_->stop();
    if (timer2_)
        timer2_->stop();
    timer1_ = timer2_ = nullptr;
    window_ = nullptr;
    cells_.clear();
    pieces_.clear();
    homeSlots_.clear();
    thumbnails_.clear();
    marks_.clear();
    commands_.clear();
    banner_ = nullptr;
    levelBox_ = ruleText_ = clockHeading_ = clock_ = clockUnit_ = verdict_ = nullptr;
    markCache_.clear();
}

// ---------------------------------------------------------------- load

void BoardScreen::formLoad()
{
    // Completes a window fresh from createWindow and lays out the first puzzle. The four calls at
    // the end depend on their order, since setpicture clears the locks that setstart sets, and
    // setstart reads the grid that setsolution makes.
    const BoardVariant& v = variant_;
    const GameState& game = gameState();
    const int count = v.cellCount();

    placeform(window_);
    if (banner_)
        banner_->setPictureFile(fromView(kBannerFile));

    random_->reseed();
    // Scales a draw from 0 up to, but not including, 1 to a set index: with 5 sets, 0.73 gives
    // 3.65 and so set 3.
    picset = vbInt(random_->rnd() * static_cast<float>(v.pictureSetCount));
    chooseron = 0;

    // The level counts from 0 inside the game and from 1 for the player, so level 0 shows as "1".
    levelBox_->setText(QString::number(game.level + 1));
    background_ = toColour(levelColour(game.level));
    levelBox_->setBackground(background_);
    window_->setBackground(background_);

    if (game.timerson == 1) {
        clockHeading_->show();
        clock_->show();
        clockUnit_->show();
        commands_[kFastestTimes]->show();
        timer1_->start();
        secs = 0;
    }

    // Home slots lie exactly on the pieces' tray places, behind everything.
    for (int k = 1; k < count; ++k)
        homeSlots_.push_back(new PictureElement(window_, QStringLiteral("Image3_%1").arg(k), v.trayRect(k), true));
    homeRects_.clear();
    // Home places are read from positions_, so this must come before setstart moves the given
    // pieces into the grid. The same rectangles later serve dropPiece and the commands that send
    // pieces home.
    for (int k = 0; k < count; ++k) {
        homeRects_.push_back({positions_[static_cast<std::size_t>(k)].x, positions_[static_cast<std::size_t>(k)].y,
                              v.cellSize, v.cellSize});
        placeAt(homeSlots_[static_cast<std::size_t>(k)], homeRects_.back());
        // These slots are made after the pieces and would cover them if they were not lowered.
        homeSlots_[static_cast<std::size_t>(k)]->lower();
        homeSlots_[static_cast<std::size_t>(k)]->show();
    }

    const TwipRect markRect{0, 0, v.markSize, v.markSize};
    for (int k = 1; k < count; ++k) {
        auto* mark = new PictureElement(window_, QStringLiteral("Image5_%1").arg(k), markRect);
        mark->setPicture(builtInMark_);
        mark->hide();
        marks_.push_back(mark);
    }

    cellcount = static_cast<int16_t>(count);

    seticons();
    setpicture();
    setsolution();
    setstart();
}

// ---------------------------------------------------------------- board operations

void BoardScreen::seticons()
{
    // Bounded by both the thumbnails made and the sets in the catalogue, so a shorter catalogue
    // leaves the remaining thumbnails without a picture.
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets.size()); ++k)
        thumbnails_[static_cast<std::size_t>(k)]->setPictureFile(fromView(sets[static_cast<std::size_t>(k)].thumbnail));
    if (variant_.bannerInChooser)
        thumbnails_.back()->setPictureFile(fromView(kBannerFile));
}

void BoardScreen::setpicture()
{
    // Unlocks every piece and hides every mark before loading pictures, so it must run before
    // setstart, which puts both back for the new given cells.
    const int n = variant_.n;
    for (int i = 0; i < variant_.cellCount(); ++i) {
        pieces_[static_cast<std::size_t>(i)]->setLocked(false);
        marks_[static_cast<std::size_t>(i)]->hide();
    }
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    // Keeps the index inside the catalogue even when the board declares more sets than it holds.
    // The catalogue must have at least one set.
    const int set = std::clamp<int>(picset, 0, static_cast<int>(sets.size()) - 1);
    const PictureSet& pictures = sets[static_cast<std::size_t>(set)];
    const QSize size = pieces_[0]->size();
    // One file read per picture number; the leader's copies share its pixmap.
    for (int p = 1; p <= n; ++p) {
        // Pictures count from 1 and each covers a run of n pieces: with n = 4, picture 3 goes to
        // pieces 8 to 11.
        const QPixmap picture = loadScaledPicture(fromView(pictures.pictures[static_cast<std::size_t>(p - 1)]), size);
        for (int copy = 0; copy < n; ++copy)
            pieces_[static_cast<std::size_t>((p - 1) * n + copy)]->setPicture(picture);
    }
}

void BoardScreen::setsolution()
{
    tessolo::setsolution(variant_, *random_, soln);
}

void BoardScreen::setstart()
{
    const BoardVariant& v = variant_;
    const GameState& game = gameState();
    const int n = v.n;
    // Picks the given cells for the level out of the solution in soln, so setsolution must have
    // run first.
    setstartKeys(v, *random_, soln, game.level, start);

    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (start.fixed[static_cast<std::size_t>(r * n + c)] != 1)
                continue;
            // The solution is read column first, while cell numbers run row by row: with n = 4,
            // column 1 of row 2 is cell 9. Picture and row together name the piece, the same rule
            // that showsoln and Start again use, so a given piece keeps its cell in all three.
            const int p = v.pieceFor(soln.soln.at(c, r), r);
            const int k = n * r + c;
            movePiece(p, cellRects_[static_cast<std::size_t>(k)].topLeft());
            pieces_[static_cast<std::size_t>(p)]->setLocked(true);
            PictureElement* mark = marks_[static_cast<std::size_t>(k)];
            // Read after movePiece, so this is already the corner of the cell. Adding the cell
            // size less the mark size brings the right edges together: a 300 twip mark in a 1200
            // twip cell starts 900 twips in.
            const TwipPoint corner = positions_[static_cast<std::size_t>(p)];
            placeAt(mark, {corner.x + v.cellSize - v.markSize, corner.y, v.markSize, v.markSize});
            if (v.markPictures != MarkPictures::BuiltIn)
                mark->setPicture(markPicture({c, r}));
            // Raised because the mark must lie above the piece that now fills the cell.
            mark->raise();
            mark->show();
        }
    }
    // Pieces hidden by sendEveryPieceHome reappear here, once all are in place, so the player does
    // not see them travel.
    for (PieceElement* piece : pieces_)
        piece->show();

    if (game.timerson == 1) {
        clockHeading_->show();
        clock_->show();
        clockUnit_->show();
        clock_->setText(QStringLiteral("0"));
        secs = 0;
        // Starting a running QTimer restarts its interval, so the first second of a new puzzle is
        // a full one; it also revives a clock that a solve had stopped.
        timer1_->start();
    }
    // A new puzzle may enter the fastest times again.
    timeRecorded_ = false;
    solutionShown_ = false;
}

void BoardScreen::showsoln()
{
    // Moves the pieces with movePiece and not through pieceReleased, so the filled grid does not
    // start the answer check. Locks and marks are left alone, since the given pieces already lie
    // in these cells.
    const int n = variant_.n;
    for (PieceElement* piece : pieces_)
        piece->hide();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            movePiece(variant_.pieceFor(soln.soln.at(c, r), r), cellRects_[static_cast<std::size_t>(n * r + c)].topLeft());
    for (PieceElement* piece : pieces_)
        piece->show();
}

void BoardScreen::checkanswer()
{
    const GameState& game = gameState();
    const std::vector<int16_t> placed = placedPictures(variant_, positions_);

    // The success text is written first and replaced if a fault turns up. It takes the time from
    // the label, which still shows it.
    if (game.timerson == 0)
        verdict_->setText(QStringLiteral("Correct, Well Done!!!"));
    else
        verdict_->setText(QStringLiteral("Correct in ") + clock_->text() + QStringLiteral(" seconds!!!"));
    const std::optional<RegionFault> fault = judgeGrid(variant_, placed);
    if (fault) {
        verdict_->setText(verdictText(*fault));
        commands_[kShowSolution]->show();
    }
    verdict_->show();

    if (fault) {
        play("wav\\boink.wav");
        return;
    }
    play("wav\\fanf3.wav");
    commands_[kShowSolution]->hide();
    commands_[kNewPuzzle]->show();
    // A wrong grid returned above with the clock still running. Here the count goes to 0 but the
    // label is not rewritten: a solve at 87 leaves "87" on view, and checkhighscore reads 87 from
    // there, not from secs.
    timer1_->stop();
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
    // Set before the level and the text are checked, so this solve counts as entered even if one
    // of those tests turns it away.
    timeRecorded_ = true;
    if (game.level < 0 || game.level > 2)
        return;
    bool ok = false;
    const int t = clock_->text().trimmed().toInt(&ok);
    if (!ok)
        return;
    const int table = FastestTimes::tableIndex(variant_.boardsize, game.level);
    // The player is asked for a name only when insertFastestTime reports that the time went into
    // the table.
    if (insertFastestTime(game.times, table, static_cast<int16_t>(t), game.newrank))
        host_.askForName();
}

// ---------------------------------------------------------------- events

void BoardScreen::pieceMoved(int k, TwipPoint pointer, Qt::MouseButtons buttons)
{
    if (!window_)
        return;
    const TwipPoint at = positions_[static_cast<std::size_t>(k)];
    const std::optional<TwipPoint> target = dragTarget({at.x, at.y, variant_.cellSize, variant_.cellSize}, pointer,
                                                       toTwips(window_->width()), toTwips(window_->height()));
    // A refused move changes nothing, not even the stacking or the cursor.
    if (!target)
        return;
    pieces_[static_cast<std::size_t>(k)]->raise();
    // The comparison is exact: with no button, or with another held as well, the piece is raised
    // and the hand shows, but it stays where it is.
    if (buttons == Qt::LeftButton)
        movePiece(k, *target);
    window_->setCursor(handCursor());
}

void BoardScreen::pieceReleased(int k)
{
    if (!window_)
        return;
    verdict_->hide();
    // dropPiece settles the final corner in positions_; the movePiece after it brings the widget
    // there.
    const DropResult result = dropPiece(k, positions_, cellRects_, homeRects_);
    movePiece(k, positions_[static_cast<std::size_t>(k)]);
    for (int i = 0; i < result.clicks; ++i)
        play("wav\\click1.wav");
    if (result.filledCells == cellcount) {
        // Arming the check again while it waits keeps its first deadline.
        if (!timer2_->isActive())
            timer2_->start();
    } else {
        // New Puzzle is withdrawn while the grid is incomplete; it returns with a correct answer
        // or a shown solution. A check already waiting is not stopped here and judges whatever
        // lies in the grid when its second is up.
        commands_[kNewPuzzle]->hide();
        commands_[kShowSolution]->show();
    }
}

// Has the effect of a mouse release at that corner. It needs an open window, since movePiece
// indexes pieces_ before pieceReleased makes its test, and it does not look at the piece's lock.
void BoardScreen::dropPieceAt(int k, TwipPoint corner)
{
    movePiece(k, corner);
    pieceReleased(k);
}

void BoardScreen::commandClicked(int index)
{
    host_.closeFastestTimes();
    if (!window_)
        return;
    switch (index) {
    case kExit:
        exitBoard();
        break;
    case kStartAgain: {
        // The count is not reset: a running clock keeps its time, and after a solve it goes on
        // from the 0 that checkanswer left.
        if (!timer1_->isActive())
            timer1_->start();
        verdict_->hide();
        commands_[kShowSolution]->show();
        for (PieceElement* piece : pieces_)
            piece->hide();
        const int n = variant_.n;
        // The first pass sends the pieces of cells that were not given back to the tray; the
        // second puts the given ones in their cells. Locks and marks need no change because the
        // puzzle is the same.
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < n; ++c) {
                    const int given = start.fixed[static_cast<std::size_t>(r * n + c)];
                    if (given != pass)
                        continue;
                    const int k = variant_.pieceFor(soln.soln.at(c, r), r);
                    const std::size_t to = static_cast<std::size_t>(pass == 0 ? k : r * n + c);
                    movePiece(k, pass == 0 ? homeRects_[to].topLeft() : cellRects_[to].topLeft());
                }
            }
        }
        for (PieceElement* piece : pieces_)
            piece->show();
        timeRecorded_ = false;  // the same puzzle solved again may enter again
        play("wav\\space.wav");
        break;
    }
    case kNewPuzzle:
        verdict_->hide();
        commands_[kShowSolution]->show();
        newPuzzle();
        break;
    case kFastestTimes:
        host_.showFastestTimes(background_);
        break;
    case kShowSolution:
        verdict_->hide();
        showsoln();
        // Start again clears timeRecorded_ but not this flag, so a puzzle whose solution was seen
        // cannot enter a time by being laid out again; setstart clears it.
        solutionShown_ = true;
        commands_[kNewPuzzle]->show();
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
    // Pieces go home hidden, are unlocked and given their pictures, then the new grid is made and
    // setstart locks the given pieces and shows them all. Calling setpicture after setstart would
    // undo the new locks and marks.
    sendEveryPieceHome();
    setpicture();
    setsolution();
    setstart();
    play("wav\\space.wav");
}

// Leaves the pieces hidden; the caller must see to it that they are shown again, which setstart
// does for newPuzzle.
void BoardScreen::sendEveryPieceHome()
{
    for (PieceElement* piece : pieces_)
        piece->hide();
    for (int k = 0; k < variant_.cellCount(); ++k)
        movePiece(k, homeRects_[static_cast<std::size_t>(k)].topLeft());
}

void BoardScreen::toggleChooser()
{
    const bool open = chooseron == 0;
    // The caption names what the next click will do, so an open chooser offers the rules.
    commands_[kChangePictures]->setText(open ? QStringLiteral("Show Rules") : QStringLiteral("Change Pictures"));
    for (PictureElement* thumb : thumbnails_)
        thumb->setVisible(open);
    ruleText_->setText(open ? QStringLiteral("Select a picture") : fromView(variant_.ruleText));
    // Fitted afresh from the full font size after each change of text, so the short prompt does
    // not inherit the size the rules were shrunk to.
    shrinkToFit(ruleText_, roundedBold(kBoardTextPoints));
    chooseron = static_cast<int16_t>((chooseron + 1) % 2);
    play("wav\\space.wav");
}

void BoardScreen::thumbnailClicked(int index)
{
    if (!window_ || index < 0 || index >= variant_.pictureSetCount)
        return;  // the 4x4 banner among the thumbnails stands for no set
    // The choice holds for later puzzles too, until another thumbnail is clicked or formLoad draws
    // again. The chooser stays open.
    picset = static_cast<int16_t>(index);
    verdict_->hide();
    newPuzzle();
}

void BoardScreen::exitBoard()
{
    GameState& game = gameState();
    // Failing to save is silent: the player goes back all the same.
    writeSavedFiles(game);
    host_.showStartScreen();
    host_.closeFastestTimes();
    unload();
    // Sound depends on the game state and not on the window, so it can follow the unload.
    play("wav\\click.wav");
}

void BoardScreen::clockTick()
{
    if (!window_)
        return;
    // Wraps to 0 after 9999, which keeps the count within four digits and well inside int16_t.
    secs = static_cast<int16_t>(secs + 1 > 9999 ? 0 : secs + 1);
    clock_->setText(QString::number(secs));
}

void BoardScreen::checkTick()
{
    if (!window_)
        return;
    checkanswer();
    // The pointer is tested again because checkanswer can call out to the host, and forgetElements
    // sets it to null.
    if (timer2_)
        timer2_->stop();
}

void BoardScreen::backgroundMoved()
{
    // Undoes the hand cursor that pieceMoved and commandHovered set on the whole window.
    if (window_)
        window_->unsetCursor();
}

void BoardScreen::commandHovered()
{
    if (window_)
        window_->setCursor(handCursor());
}

// ---------------------------------------------------------------- helpers

void BoardScreen::movePiece(int k, TwipPoint corner)
{
    // The exact twips are stored and only the widget gets rounded pixels, so rounding does not
    // build up over repeated moves.
    positions_[static_cast<std::size_t>(k)] = corner;
    pieces_[static_cast<std::size_t>(k)]->move(toPixels(corner.x), toPixels(corner.y));
}

void BoardScreen::play(const char* gameName) const
{
    if (gameState().soundon == 1)
        playwav(QString::fromLatin1(gameName));
}

QPixmap BoardScreen::markPicture(Cell cell)
{
    // Marks are cached by file name, so cells that share a file load it once for each window;
    // forgetElements empties the cache.
    const std::string file = variant_.markFile(cell);
    for (const auto& [name, picture] : markCache_)
        if (name == file)
            return picture;
    const int size = toPixels(variant_.markSize);
    QPixmap picture = loadScaledPicture(QString::fromStdString(file), {size, size});
    // A missing mark file leaves the design's own mark.
    if (picture.isNull())
        picture = builtInMark_;
    // The fallback is stored under the missing file's name too, so the load is not tried again for
    // every given cell.
    markCache_.emplace_back(file, picture);
    return picture;
}

}  // namespace tessolo
