#pragma once
// How an element of a screen looks: the face and size of its type and its
// colours, as the design gives them. Plain data: the ui maps a face to a font
// on this system (ui/fonts.h) and a colour to Qt's.

#include <cstdint>
#include <optional>

namespace tessolo {

// The faces the screens are designed in.
enum class Face : std::uint8_t { Arial, Tahoma, ArialRounded };

// A colour as 0xRRGGBB.
using RgbColour = std::uint32_t;

inline constexpr RgbColour kWhite = 0xFFFFFF;
inline constexpr RgbColour kBlack = 0x000000;
inline constexpr RgbColour kYellow = 0xFFFF00;
inline constexpr RgbColour kFrontBlue = 0x0000FF;

// Where an element's words lie within it.
enum class TextAlign : std::uint8_t {
    TopLeft,
    TopCentre,  // centred across, from the top
    Centre,     // centred both ways
};

struct ElementStyle {
    Face face = Face::Arial;
    double points = 0;  // the type size; 0 for an element without words
    bool bold = true;
    RgbColour text = kYellow;
    std::optional<RgbColour> fill = std::nullopt;  // none: the window shows through
    TextAlign align = TextAlign::TopLeft;
    bool border = false;   // a thin single-line border
    bool wordWrap = true;  // words that do not fit the line go on to the next
    // The smallest type its words may shrink to where a translation would not
    // fit at the designed size; 0: they keep their size.
    double minPoints = 0;
};

// A command: yellow words centred on black in a thin border.
constexpr ElementStyle commandStyle(Face face, double points)
{
    return {.face = face, .points = points, .fill = kBlack, .align = TextAlign::Centre, .border = true};
}

}  // namespace tessolo
