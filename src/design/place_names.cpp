#include "design/place_names.h"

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
    static constexpr std::array<std::pair<Rgb, std::string_view>, 6> names{{
        {{0, 0, 192}, "blue"},
        {{0, 192, 192}, "turquoise"},
        {{255, 128, 0}, "orange"},
        {{0, 192, 0}, "green"},
        {{192, 0, 0}, "red"},
        {{255, 128, 128}, "pink"},
    }};
    for (const auto& [rgb, name] : names)
        if (rgb == colour)
            return name;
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
            const std::optional<std::string_view> colour =
                block >= 0 ? colourName(variant.regionColours[static_cast<std::size_t>(block)]) : std::nullopt;
            std::string part(colour ? *colour : std::string_view("coloured"));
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

}  // namespace tessolo
