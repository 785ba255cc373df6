// Compares the pieces in a board's tray, as a screenshot shows them, with the
// picture files they come from:
//
//   tessolo_hidpi_checker SCREENSHOT SCALE BOARDSIZE GAME_DIR
//
// The board window must lie at 0, 0 and fill the screen. At scale 1 each
// piece must be, inside its frame, exactly the file scaled smoothly to the
// piece (as the game has always drawn it). At any other scale it must match
// the file scaled to the piece's screen pixels within JPEG noise, and lie
// clearly nearer to it than the picture first made at the piece's own size
// and then stretched (the soft look). Prints one line a piece; exit status 1
// when a piece does not match.

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "core/file_resolver.h"
#include "core/twips.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

using namespace tessolo;

namespace {

struct Difference {
    double mean = 0;  // mean absolute difference a channel, 0..255
    int largest = 0;
};

// `shot` inside `area` against `picture` (the area's size), `inset` pixels in
// from every edge to stay clear of the frame.
Difference compare(const QImage& shot, const QRect& area, const QImage& picture, int inset)
{
    Difference d;
    long long sum = 0;
    long long count = 0;
    for (int y = inset; y < area.height() - inset; ++y) {
        for (int x = inset; x < area.width() - inset; ++x) {
            const QRgb a = shot.pixel(area.left() + x, area.top() + y);
            const QRgb b = picture.pixel(x, y);
            for (int channel : {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))}) {
                sum += channel;
                d.largest = std::max(d.largest, channel);
            }
            count += 3;
        }
    }
    d.mean = count ? static_cast<double>(sum) / static_cast<double>(count) : 0;
    return d;
}

QImage readPicture(std::string_view gameName, const QString& gameDir)
{
    const QString name = QString::fromLatin1(gameName.data(), static_cast<qsizetype>(gameName.size()));
    return QImage(resolveGameFile(name, gameDir)).convertToFormat(QImage::Format_RGB32);
}

QImage smooth(const QImage& image, QSize size)
{
    return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

constexpr double kJpegNoise = 2.0;   // mean difference a channel allowed at a scale other than 1
constexpr double kSofter = 1.0;      // how much nearer the sharp picture must be than the soft one

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SCREENSHOT SCALE BOARDSIZE GAME_DIR\n", argv[0]);
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int scale = std::atoi(argv[2]);
    const BoardVariant& v = boardVariant(std::atoi(argv[3]));
    const QString gameDir = QString::fromLocal8Bit(argv[4]);
    if (shot.isNull() || scale < 1) {
        std::fprintf(stderr, "cannot read %s at scale %s\n", argv[1], argv[2]);
        return 2;
    }

    auto placeOf = [&](int k) {
        const TwipRect r = v.trayRect(k);
        return QRect(toPixels(r.left) * scale, toPixels(r.top) * scale, toPixels(r.width) * scale,
                     toPixels(r.height) * scale);
    };
    const QSize logical(toPixels(v.trayRect(0).width), toPixels(v.trayRect(0).height));
    const QSize device = logical * scale;
    const int inset = 2 * scale;  // the frame and the pixel beside it

    // The picture set on view: the one whose pictures the tray pieces match best.
    const PictureSet* shown = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const PictureSet& set : pictureCatalogue(v.boardsize)) {
        double total = 0;
        for (int k = 0; k < v.cellCount(); ++k) {
            const QImage file = readPicture(set.pictures[static_cast<std::size_t>(v.pictureOf(k) - 1)], gameDir);
            total += compare(shot, placeOf(k), smooth(file, device), inset).mean;
        }
        if (total < best) {
            best = total;
            shown = &set;
        }
    }
    if (!shown) {
        std::fprintf(stderr, "no picture set for board size %s\n", argv[3]);
        return 2;
    }

    int pieces = 0;
    int wrong = 0;
    for (int k = 0; k < v.cellCount(); ++k) {
        const QImage file = readPicture(shown->pictures[static_cast<std::size_t>(v.pictureOf(k) - 1)], gameDir);
        const Difference sharp = compare(shot, placeOf(k), smooth(file, device), inset);
        // A piece that left the tray shows what lies behind it: far from any picture.
        if (sharp.mean > 40)
            continue;
        ++pieces;
        bool ok;
        if (scale == 1) {
            ok = sharp.largest == 0;
            std::printf("piece %d: largest difference %d\n", k, sharp.largest);
        } else {
            const Difference soft = compare(shot, placeOf(k), smooth(smooth(file, logical), device), inset);
            ok = sharp.mean <= kJpegNoise && soft.mean >= sharp.mean + kSofter;
            std::printf("piece %d: mean difference %.2f to the %dx picture, %.2f to the stretched one\n", k,
                        sharp.mean, scale, soft.mean);
        }
        if (!ok)
            ++wrong;
    }
    if (pieces == 0) {
        std::fprintf(stderr, "no piece in the tray\n");
        return 1;
    }
    std::printf("%d of %d pieces as drawn at scale %d\n", pieces - wrong, pieces, scale);
    return wrong == 0 ? 0 : 1;
}
