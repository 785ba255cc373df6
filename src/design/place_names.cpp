/*
 * Puts together what a screen reader says for a board's pieces, cells and tray places. boardWords
 * is the pass over the whole board: it places each piece with piecePlace, names it with pieceName,
 * then names each cell as filled or empty, with the cell's rule regions and pencil marks after it.
 * Pictures come in as English source text and are translated on their way into a sentence. Stored
 * rows, columns and piece indexes count from 0, and 1 is added where they are spoken or become a
 * tray place.
 */
#include "design/place_names.h"
#include "design/picture_words.h"

#include "board/board_play.h"
#include "board/picture_catalogue.h"
#include "design/region_words.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tessolo {

namespace {

bool holds(const RuleRegion& region, Cell cell)
{
    return std::any_of(region.cells.begin(), region.cells.end(),
                       [cell](Cell c) { return c.c == cell.c && c.r == cell.r; });
}

// Every sentence is written whole with its blanks (%1, %2, ...), so a
// translator may order it as the language does; a picture's name is put in
// as a whole phrase of its own, its words agreeing among themselves.
QString words(const char* sentence)
{
    return QCoreApplication::translate("Places", sentence);
}

// The copy into a std::string supplies the closing null that translate needs and a string_view
// doesn't promise.
QString pictureWords(std::string_view picture)
{
    return QCoreApplication::translate("Pictures", std::string(picture).c_str());
}

// Without regions the name stays as it is, with no trailing comma. The two-argument arg fills both
// blanks in one pass, so a % inside the name isn't taken for a blank.
std::string joined(QString name, const std::string& regions)
{
    if (!regions.empty())
        name = words(QT_TRANSLATE_NOOP("Places", "%1, %2")).arg(name, QString::fromStdString(regions));
    return name.toStdString();
}

}  // namespace

std::optional<std::string_view> colourName(Rgb colour)
{
    for (const RegionColour& region : everyRegionColour())
        if (region.rgb == colour)
            return region.key;
    return std::nullopt;
}

PiecePlace piecePlace(const BoardVariant& variant, std::span<const TwipPoint> pieces, int k)
{
    const TwipPoint at = pieces[static_cast<std::size_t>(k)];
    // Corners must match exactly, so a piece even one twip off its cell isn't in it. Cells are
    // numbered along the rows: on a board with n = 4, i = 6 gives column 2, row 1, spoken as "row
    // 2, column 3".
    for (int i = 0; i < variant.cellCount(); ++i)
        if (variant.cellRect(i).topLeft() == at)
            return {PiecePlace::Kind::Cell, {i % variant.n, i / variant.n}, 0};
    // Only the piece's own tray place counts; a piece lying on another's place is loose.
    if (variant.trayRect(k).topLeft() == at)
        return {PiecePlace::Kind::Tray, {}, k + 1, variant.pictureOf(k)};
    return {};
}

// `given` changes the words just for a piece in a cell; in the tray or loose it is ignored.
std::string pieceName(std::string_view picture, const PiecePlace& place, bool given)
{
    const QString name = pictureWords(picture);
    switch (place.kind) {
    case PiecePlace::Kind::Cell:
        return (given ? words(QT_TRANSLATE_NOOP("Places", "%1 in row %2, column %3, given"))
                      : words(QT_TRANSLATE_NOOP("Places", "%1 in row %2, column %3")))
            .arg(name)
            .arg(place.cell.r + 1)
            .arg(place.cell.c + 1)
            .toStdString();
    case PiecePlace::Kind::Tray:
        // The digit that puts its picture into the cursor's cell, heard where the picture lies.
        if (place.digit > 0)
            return words(QT_TRANSLATE_NOOP("Places", "%1, digit %2, tray place %3"))
                .arg(name)
                .arg(place.digit)
                .arg(place.trayPlace)
                .toStdString();
        return words(QT_TRANSLATE_NOOP("Places", "%1, tray place %2")).arg(name).arg(place.trayPlace).toStdString();
    case PiecePlace::Kind::Loose:
        break;
    }
    // Reached by a loose piece through the break above.
    return words(QT_TRANSLATE_NOOP("Places", "%1, not in a cell")).arg(name).toStdString();
}

std::string emptyTrayPlaceName(int trayPlace)
{
    return words(QT_TRANSLATE_NOOP("Places", "Tray place %1, empty")).arg(trayPlace).toStdString();
}

std::string cellRegions(const BoardVariant& variant, Cell cell)
{
    QString list;
    auto add = [&list](const QString& part) {
        list = list.isEmpty() ? part : words(QT_TRANSLATE_NOOP("Places", "%1, %2")).arg(list, part);
    };
    int diagonals = 0;
    // Goes through the regions the rules are judged by, so a board without diagonal rules says
    // nothing of diagonals even for a corner cell.
    for (const RuleRegion& region : variant.judgeRegions) {
        if (!holds(region, cell))
            continue;
        switch (region.fault) {
        case RegionFault::Quarters:
        case RegionFault::Rectangles: {
            // The colour is found by the cell's block, not by the region. A cell in no block
            // passes an empty key, which regionWords answers with "coloured".
            const int block = variant.blockOf(cell);
            add(regionWords(block >= 0 ? variant.regionColours[static_cast<std::size_t>(block)].key : "",
                            region.fault, RegionForm::Bare));
            break;
        }
        case RegionFault::Diagonals:
            ++diagonals;
            break;
        case RegionFault::RowOrColumn:
            break;
        }
    }
    // Diagonals are counted in the loop and added after it, so they come last whatever the order
    // of the regions, and a cell on two of them gets one phrase instead of two.
    if (diagonals == 1)
        add(words(QT_TRANSLATE_NOOP("Places", "on a diagonal")));
    else if (diagonals > 1)
        add(words(QT_TRANSLATE_NOOP("Places", "on both diagonals")));
    return list.toStdString();
}

std::string emptyCellName(const BoardVariant& variant, Cell cell)
{
    return joined(words(QT_TRANSLATE_NOOP("Places", "Row %1, column %2, empty")).arg(cell.r + 1).arg(cell.c + 1),
                  cellRegions(variant, cell));
}

std::string filledCellName(const BoardVariant& variant, Cell cell, std::string_view picture, bool given)
{
    const QString name = (given ? words(QT_TRANSLATE_NOOP("Places", "Row %1, column %2, %3, given"))
                                : words(QT_TRANSLATE_NOOP("Places", "Row %1, column %2, %3")))
                             .arg(cell.r + 1)
                             .arg(cell.c + 1)
                             .arg(pictureWords(picture));
    return joined(name, cellRegions(variant, cell));
}

// The vectors are read by index, so each pass must push exactly one entry per piece or cell, even
// an empty one; the filled cell's early `continue` comes after its push for that reason.
BoardWords boardWords(const BoardPlay& play)
{
    const BoardVariant& v = play.variant();
    const PictureSet& set = pictureCatalogue(v.boardsize)[static_cast<std::size_t>(play.pictureSet())];
    BoardWords words;
    for (int k = 0; k < v.cellCount(); ++k) {
        const PiecePlace place = piecePlace(v, play.piecePositions(), k);
        words.pieces.push_back(pieceName(pictureName(set, v.pictureOf(k)), place, play.isLocked(k)));
        words.pieceInCell.push_back(place.kind == PiecePlace::Kind::Cell);
        words.trayPlaces.push_back(play.isHome(k) ? std::string() : emptyTrayPlaceName(k + 1));
    }
    // The pictures' words and the marks' sentence, made once a mark is read.
    std::vector<QString> markWords;
    QString marksFormat;
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        const Cell at{cell % v.n, cell / v.n};
        const std::optional<int> k = play.pieceInCell(cell);
        if (k) {
            words.cells.push_back(filledCellName(v, at, pictureName(set, v.pictureOf(*k)), play.isGiven(cell)));
            continue;
        }
        // An empty cell's pencil marks are read after its place, in their pictures' order.
        std::string name = emptyCellName(v, at);
        if (const PencilMarks::Pictures marked = play.marks().at(cell)) {
            if (markWords.empty()) {
                // Calls translate directly because the local variable `words` hides the helper
                // function of that name here.
                marksFormat = QCoreApplication::translate("Places", ", marked: %1");
                for (int q = 1; q <= v.n; ++q) {
                    QString mark = pictureWords(pictureName(set, q));
                    // An empty QString has no first character to change. The empty word is still
                    // pushed below, so that picture p stays at index p - 1.
                    if (!mark.isEmpty())
                        mark[0] = mark[0].toLower();  // inside the sentence, as a reader says it
                    markWords.push_back(mark);
                }
            }
            QString marks;
            // Bit p stands for picture p, and bit 0 is unused: marks for pictures 1 and 3 are 2 +
            // 8 = 10. The shift binds tighter than the &, so this tests the single bit.
            for (int p = 1; p <= v.n; ++p)
                if (marked >> p & 1u) {
                    if (!marks.isEmpty())
                        marks += QStringLiteral(", ");
                    marks += markWords[static_cast<std::size_t>(p - 1)];
                }
            name += marksFormat.arg(marks).toStdString();
        }
        words.cells.push_back(std::move(name));
    }
    return words;
}

}  // namespace tessolo
