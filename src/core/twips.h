#pragma once
// Every position of the game is kept in twips, as whole numbers, so that a
// piece lies in a cell exactly when its Left and Top equal the cell's.
// 15 twips make one pixel; this is the one place that converts.

namespace tessolo {

inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

struct TwipPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(TwipPoint, TwipPoint) = default;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr TwipPoint topLeft() const { return {left, top}; }
    friend constexpr bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Font sizes are given in points; the screens draw them in pixels (pt x 4/3),
// so that text has the same size on every display.
constexpr int pointsToPixels(double pt) { return static_cast<int>(pt * 4.0 / 3.0 + 0.5); }

}  // namespace tessolo
