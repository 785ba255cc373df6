/*
 * Builds a board window's elements from the design's places and redraws them from the play.
 * setupBoardElements fills an empty BoardElements and must run before the drawing functions, which
 * use its pointers unchecked; addHomeSlotsAndMarks then runs once to complete the lists it began.
 * The lists of cells, pieces, home slots and marks are indexed by the cell or piece number k. The
 * drawing functions keep no state of their own: they carry BoardPlay's state over to the widgets,
 * and PlayEffects tells them of events that call for more than that.
 */
#include "screens/board/board_elements.h"

#include "design/element_names.h"
#include "design/screen_layout.h"
#include "screens/board/board_window.h"
#include "ui/corner_mark.h"
#include "ui/design_elements.h"
#include "ui/element_reading.h"
#include "ui/elements.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QTimer>


namespace tessolo {

namespace {

// The objectName `name`, or element `index` of the array `name`.
QString objectName(std::string_view name, std::optional<int> index = std::nullopt)
{
    // A string_view need not end in a null, so its length is passed along.
    const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Tests whether an index was given, not its value: index 0 still yields a name ending in _0.
    return index ? QStringLiteral("%1_%2").arg(whole).arg(*index) : whole;
}

// A mark is made hidden at the window's origin with just its size set, so it needs a place before
// it is shown.
PictureElement* makeMark(QWidget* window, const BoardVariant& v, int k, const QPixmap& picture)
{
    auto* mark = new PictureElement(window, objectName(names::board::kMarks, k), {0, 0, v.markSize, v.markSize});
    mark->setPicture(picture);
    mark->hide();
    return mark;
}

}  // namespace

QColor toColour(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

QPixmap builtInMark(const BoardVariant& v)
{
    // Drawn at the screen's pixel ratio, as the pictures are.
    const qreal ratio = pictureRatio();
    // The side in device pixels, rounded to a whole one: a mark of 15 pixels at a ratio of 1.5
    // gives 22.5, so 23.
    const int side = (QSizeF(toPixels(v.markSize), toPixels(v.markSize)) * ratio).toSize().width();
    QPixmap mark = QPixmap::fromImage(drawCornerMark(toColour(v.builtInMarkColour), side));
    // Without the ratio Qt would take the device pixels for logical ones and show the mark too
    // large on a scaled screen.
    mark.setDevicePixelRatio(ratio);
    return mark;
}

// A widget made later lies in front of its earlier siblings, so the order of the steps below is
// the stacking: regions at the back, then cells, captions, pictures and pieces. The lists are
// appended to and then read by index, so they must be empty on entry.
void setupBoardElements(BoardElements& ui, const BoardVariant& v, const QPixmap& mark)
{
    const ScreenLayout& design = boardLayout(v.boardsize);
    auto* window = new BoardWindow;
    ui.window = window;
    window->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo %1 board")
                                  .arg(QString::fromStdString(sizeCaption(v.boardsize))));

    for (std::size_t i = 0; i < v.shapes.size(); ++i) {
        const ElementPlace& e = design.at(names::board::kRegions, static_cast<int>(i));
        new ShapeElement(window, elementName(e), e.rect, designColour(e.style.fill.value_or(kBlack)));
    }
    for (int k = 0; k < v.cellCount(); ++k) {
        const ElementPlace& e = design.at(names::board::kCells, k);
        ui.cells.push_back(new CellElement(window, k, elementName(e), e.rect));
        ui.cells.back()->setReading(Reading::Place);
    }

    // The design's index i doubles as the BoardCommandLabel, so the enum's order and the design's
    // must agree for lookups such as ui.commands[kFastestTimes].
    for (int i = 0; i < kCommandLabels; ++i)
        ui.commands.push_back(makeCommand(window, design.at(names::board::kCommands, i)));
    ui.commands[kFastestTimes]->hide();

    // Level box, clock and texts.
    makeCaption(window, design.at(names::board::kLevelHeading));
    ui.levelBox = makeCaption(window, design.at(names::board::kLevelBox));
    ui.clockHeading = makeCaption(window, design.at(names::board::kClockHeading));
    ui.clock = makeCaption(window, design.at(names::board::kClock));
    ui.clockUnit = makeCaption(window, design.at(names::board::kClockUnit));
    ui.clockHeading->hide();
    ui.clock->hide();
    ui.clockUnit->hide();
    ui.ruleText = makeCaption(window, design.at(names::board::kRuleText));
    shrinkToFit(ui.ruleText, elementFont(design.at(names::board::kRuleText)));
    ui.verdict = makeCaption(window, design.at(names::board::kVerdict));
    ui.verdict->setReading(Reading::Alert);
    ui.verdict->hide();

    // The chooser and the banner: on 4x4 the banner is the chooser's last picture.
    for (int k = 0; k < v.pictureSetCount; ++k) {
        PictureElement* thumb = makePicture(window, design.at(names::board::kThumbnails, k));
        thumb->setReading(Reading::Button);
        thumb->hide();
        ui.thumbnails.push_back(thumb);
    }
    // The banner's place follows the picture sets' in the same design array: with sets 0 to 3 it
    // would be index 4. Being in ui.thumbnails, it opens and closes with the chooser, and
    // ui.banner stays null.
    if (v.bannerInChooser) {
        PictureElement* banner = makePicture(window, design.at(names::board::kThumbnails, v.pictureSetCount));
        banner->hide();
        ui.thumbnails.push_back(banner);
    } else {
        // Kept out of ui.thumbnails, so drawChooser does not hide it.
        ui.banner = makePicture(window, design.at(names::board::kBanner));
    }

    // The pieces at their places in the tray.
    for (int k = 0; k < v.cellCount(); ++k) {
        const ElementPlace& e = design.at(names::board::kPieces, k);
        ui.pieces.push_back(new PieceElement(window, k, elementName(e), e.rect));
    }

    // Index 0 of both lists is filled here; addHomeSlotsAndMarks counts from 1 and relies on it.
    ui.homeSlots.push_back(makePicture(window, design.at(names::board::kHomeSlots, 0), true));
    ui.marks.push_back(makeMark(window, v, 0, mark));

    ui.keyCursor = new KeyCursorElement(window);

    ui.clockTimer = new QTimer(window);
    ui.clockTimer->setObjectName(objectName(names::board::kClockTimer));
    ui.clockTimer->setInterval(1000);
    ui.checkTimer = new QTimer(window);
    ui.checkTimer->setObjectName(objectName(names::board::kCheckTimer));
    ui.checkTimer->setInterval(1000);
    // Fires once for each start, so runTimers has to start it again for the next check.
    ui.checkTimer->setSingleShot(true);
}

// Appends from index 1, so a second call would add duplicates and put the lists out of step with
// the piece numbers.
void addHomeSlotsAndMarks(BoardElements& ui, const BoardVariant& v, const QPixmap& mark)
{
    const ScreenLayout& design = boardLayout(v.boardsize);
    for (int k = 1; k < v.cellCount(); ++k)
        ui.homeSlots.push_back(makePicture(ui.window, design.at(names::board::kHomeSlots, k), true));
    for (int k = 1; k < v.cellCount(); ++k)
        ui.marks.push_back(makeMark(ui.window, v, k, mark));
    // Home slots lie exactly on the pieces' tray places, behind everything.
    for (int k = 0; k < v.cellCount(); ++k) {
        PictureElement* home = ui.homeSlots[static_cast<std::size_t>(k)];
        placeAt(home, v.trayRect(k));
        home->lower();
        // Qt leaves a child added to a window already on view hidden until it is shown.
        home->show();
    }
}

void drawPieces(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx)
{
    // Pieces laid out anew all appear at once: the player sees none travel.
    if (fx.piecesLaidOut)
        for (PieceElement* piece : ui.pieces)
            piece->hide();
    for (std::size_t k = 0; k < ui.pieces.size(); ++k) {
        PieceElement* piece = ui.pieces[k];
        const TwipPoint at = play.piecePosition(static_cast<int>(k));
        piece->move(toPixels(at.x), toPixels(at.y));
        // Locks are drawn for a new puzzle alone; a lock that changed without that effect would
        // not reach the piece.
        if (fx.newPuzzle)
            piece->setLocked(play.isLocked(static_cast<int>(k)));
    }
    if (fx.piecesLaidOut)
        for (PieceElement* piece : ui.pieces)
            piece->show();
}

void drawChooser(BoardElements& ui, const BoardVariant& variant, const BoardPlay& play)
{
    const bool open = play.chooserOpen();
    const ScreenLayout& design = boardLayout(variant.boardsize);
    // The closed captions are read from the design again, so nothing has to be remembered while
    // the chooser is open.
    ui.commands[kChangePictures]->setText(open ? designText(kChooserCommandCaption)
                                               : elementText(design.at(names::board::kCommands, kChangePictures)));
    for (PictureElement* thumb : ui.thumbnails)
        thumb->setVisible(open);
    ui.ruleText->setText(open ? designText(kChooserRuleCaption) : elementText(design.at(names::board::kRuleText)));
    // The text has just changed length, so the fit is asked for again, starting from the design's
    // font.
    shrinkToFit(ui.ruleText, elementFont(design.at(names::board::kRuleText)));
}

void drawClock(BoardElements& ui, const BoardPlay& play)
{
    const bool visible = play.clockVisible();
    ui.clockHeading->setVisible(visible);
    ui.clock->setVisible(visible);
    ui.clockUnit->setVisible(visible);
    const QString face = QString::number(play.clockFace());
    // Redraws that fall within the same second leave the label untouched.
    if (ui.clock->text() != face)
        ui.clock->setText(face);
}

QColor drawLevelColour(BoardElements& ui, int level)
{
    const QColor background = toColour(levelColour(level));
    // Levels count from 0 and are shown from 1: level 0 reads "1".
    ui.levelBox->setText(QString::number(level + 1));
    ui.levelBox->setBackground(background);
    ui.window->setBackground(background);
    return background;
}

std::optional<QString> drawVerdict(BoardElements& ui, const BoardPlay& play)
{
    // Set before the early return below, because the offers can change while there is no verdict.
    ui.commands[kNewPuzzle]->setVisible(play.newPuzzleOffered());
    ui.commands[kShowSolution]->setVisible(play.showSolutionOffered());
    const std::optional<Verdict>& verdict = play.verdict();
    if (!verdict) {
        ui.verdict->hide();
        return std::nullopt;
    }
    const QString caption = verdictText(*verdict);
    // Must be worked out before the text is set and the label shown, or the verdict would never
    // count as fresh. isVisible() is also false while the window itself is hidden, so a verdict
    // drawn then counts as fresh each time.
    const bool fresh = !ui.verdict->isVisible() || ui.verdict->text() != caption;
    ui.verdict->setText(caption);
    ui.verdict->show();
    return fresh ? std::optional<QString>(caption) : std::nullopt;
}

// Starting an active QTimer begins its interval again, hence the isActive() tests: a check armed
// at 0 ms and still pending in a call at 600 ms fires at 1000 ms, not at 1600.
void runTimers(BoardElements& ui, const BoardPlay& play, const PlayEffects& fx)
{
    // The clock restarts its second for a new puzzle; a running clock that
    // goes on keeps its phase.
    if (fx.clockRestarted || (play.clockRunning() && !ui.clockTimer->isActive()))
        ui.clockTimer->start();
    else if (!play.clockRunning())
        ui.clockTimer->stop();
    // A check armed again while it waits keeps its first deadline.
    if (play.checkPending() && !ui.checkTimer->isActive())
        ui.checkTimer->start();
    else if (!play.checkPending())
        ui.checkTimer->stop();
}

}  // namespace tessolo
