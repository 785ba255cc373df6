#pragma once
// The art of one picture theme. Each theme's source file paints its pictures
// and its thumbnail with QPainter and registers itself; the generator walks
// the game's picture catalogue and asks the theme of each file to paint it.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

// Paints picture `item` into the square `r`, filling all of it (the pieces
// have no transparency). `item` is the file's name without folder, size and
// extension: "1" for "dice\1-4x4.jpg", "tetra10" for "polyhedra\tetra105x5.jpg",
// "clubs" for "cards\clubs4x4.jpg". `n` is the board the picture is for (4, 5, 6).
using PicturePainter = void (*)(QPainter& p, const QRectF& r, const QString& item, int n);
// Paints the theme's thumbnail, shown in the picture chooser, into the square `r`.
using ThumbnailPainter = void (*)(QPainter& p, const QRectF& r);

struct ThemeArt {
    const char* theme;  // the folder under Images: "dice", "flags", ...
    PicturePainter picture;
    ThumbnailPainter thumbnail;
};

void registerTheme(const ThemeArt& art);
const ThemeArt* findTheme(const QString& theme);

// A theme file registers its art with one static instance of this.
struct ThemeRegistration {
    explicit ThemeRegistration(const ThemeArt& art) { registerTheme(art); }
};

}  // namespace art
