#pragma once
// The front screens' pictures and the board's banner, each drawn at the size
// of the element that shows it: the title logos "tessolo.jpg", "tessolo2.jpg",
// "tessolo3.jpg", the banner "tessolo4.jpg", the opening picture
// "opening3.jpg" and the publisher's emblems "logo2.jpg" and "logo4.jpg".

#include <QImage>
#include <QSize>
#include <QString>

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

}  // namespace art
