#include "design/place_names.h"

#include "board/board_play.h"
#include "board/picture_catalogue.h"

#include <algorithm>
#include <array>

namespace tessolo {

namespace {

bool holds(const RuleRegion& region, Cell cell)
{
    return std::any_of(region.cells.begin(), region.cells.end(),
                       [cell](Cell c) { return c.c == cell.c && c.r == cell.r; });
}

std::string rowAndColumn(Cell cell)
{
    return "row " + std::to_string(cell.r + 1) + ", column " + std::to_string(cell.c + 1);
}

}  // namespace

std::optional<std::string_view> colourName(Rgb colour)
{
    // Each board names its colours beside them.
    for (int size = 0; size < kBoardSizes; ++size)
        for (const RegionColour& region : boardVariant(size).regionColours)
            if (region.rgb == colour)
                return region.name;
    return std::nullopt;
}

PiecePlace piecePlace(const BoardVariant& variant, std::span<const TwipPoint> pieces, int k)
{
    const TwipPoint at = pieces[static_cast<std::size_t>(k)];
    for (int i = 0; i < variant.cellCount(); ++i)
        if (variant.cellRect(i).topLeft() == at)
            return {PiecePlace::Kind::Cell, {i % variant.n, i / variant.n}, 0};
    if (variant.trayRect(k).topLeft() == at)
        return {PiecePlace::Kind::Tray, {}, k + 1};
    return {};
}

std::string pieceName(std::string_view picture, const PiecePlace& place, bool given)
{
    std::string name(picture);
    switch (place.kind) {
    case PiecePlace::Kind::Cell:
        name += " in " + rowAndColumn(place.cell);
        if (given)
            name += ", given";
        break;
    case PiecePlace::Kind::Tray:
        name += ", tray place " + std::to_string(place.trayPlace);
        break;
    case PiecePlace::Kind::Loose:
        name += ", not in a cell";
        break;
    }
    return name;
}

std::string emptyTrayPlaceName(int trayPlace)
{
    return "Tray place " + std::to_string(trayPlace) + ", empty";
}

std::string cellRegions(const BoardVariant& variant, Cell cell)
{
    std::string words;
    auto add = [&words](std::string_view part) {
        if (!words.empty())
            words += ", ";
        words += part;
    };
    int diagonals = 0;
    for (const RuleRegion& region : variant.judgeRegions) {
        if (!holds(region, cell))
            continue;
        switch (region.fault) {
        case RegionFault::Quarters:
        case RegionFault::Rectangles: {
            const int block = variant.blockOf(cell);
            std::string part(block >= 0 ? variant.regionColours[static_cast<std::size_t>(block)].name : "coloured");
            part += region.fault == RegionFault::Quarters ? " quarter" : " rectangle";
            add(part);
            break;
        }
        case RegionFault::Diagonals:
            ++diagonals;
            break;
        case RegionFault::RowOrColumn:
            break;
        }
    }
    if (diagonals == 1)
        add("on a diagonal");
    else if (diagonals > 1)
        add("on both diagonals");
    return words;
}

std::string emptyCellName(const BoardVariant& variant, Cell cell)
{
    std::string name = rowAndColumn(cell);
    name[0] = 'R';
    name += ", empty";
    const std::string regions = cellRegions(variant, cell);
    if (!regions.empty())
        name += ", " + regions;
    return name;
}

std::string filledCellName(const BoardVariant& variant, Cell cell, std::string_view picture, bool given)
{
    std::string name = rowAndColumn(cell);
    name[0] = 'R';
    name += ", ";
    name += picture;
    if (given)
        name += ", given";
    const std::string regions = cellRegions(variant, cell);
    if (!regions.empty())
        name += ", " + regions;
    return name;
}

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
    for (int cell = 0; cell < v.cellCount(); ++cell) {
        const Cell at{cell % v.n, cell / v.n};
        const std::optional<int> k = play.pieceInCell(cell);
        words.cells.push_back(k ? filledCellName(v, at, pictureName(set, v.pictureOf(*k)), play.isGiven(cell))
                                : emptyCellName(v, at));
    }
    return words;
}

}  // namespace tessolo
