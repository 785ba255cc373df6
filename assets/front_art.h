#pragma once
// The front screens' pictures and the board's banner, each drawn at the size
// of the element that shows it: the title logos "tessolo.jpg", "tessolo2.jpg",
// "tessolo3.jpg", the banner "tessolo4.jpg", the opening picture
// "opening3.jpg" and the publisher's emblems "logo2.jpg" and "logo4.jpg".

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace art {

enum class FrontKind { Title, TitleWithTagline, Banner, Opening, Logo };

struct FrontPicture {
    std::string_view file;  // game name, e.g. "Images\\tessolo.jpg"
    QSize size;             // pixels, the element's size
    FrontKind kind;
};

// Every front picture with its size, in the order they are written.
const std::vector<FrontPicture>& frontPictures();

QImage drawFrontPicture(const FrontPicture& picture);

bool writeFrontArt(const QString& gameDir);

// The game's emblem: a blue roundel holding four tiles in the 4x4 board's
// quarter colours, each with a white dot of its own size. The publisher's logo
// shows it above the name, and the program's icons are drawn from it.
struct EmblemGeometry {
    QRectF badge;  // the roundel
    QRectF face;   // the white disc inside it
    std::array<QRectF, 4> tiles;
    std::array<QColor, 4> tileColours;
    std::array<double, 4> dotRadii{};  // a dot on each tile's centre
    double tileRadius = 5;             // the tiles' rounded corners
    QColor ringFrom{40, 80, 230};      // the roundel's shade, top left
    QColor ringTo{0, 0, 150};          // to bottom right
};
// The emblem in a roundel of 84 x 84 units at `badge`.
EmblemGeometry emblemGeometry(const QRectF& badge);
void paintEmblem(QPainter& p, const EmblemGeometry& emblem);

}  // namespace art
