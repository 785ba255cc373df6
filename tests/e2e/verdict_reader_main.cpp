// Reads the verdict of a board from a screenshot, for the end-to-end test that
// plays the real game: the verdict label's area is compared with the label
// drawn afresh, in the board's own font and style, for each message the answer
// check can show, and the one that matches is printed.
//
//   tessolo_verdict_reader SCREENSHOT BOARDSIZE
// prints the verdict on view ("Correct in 12 seconds!!!", "Wrong, Try Again",
// ...). The screenshot is of the whole screen, the board centred on it as the
// game places it. Exit status 1 when no message matches, that is when no
// verdict is on view. Run it on the X server that showed the board, so that
// the text is drawn the same way.

#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace tessolo;

namespace {

// Pixels that differ clearly, not by a shade of antialiasing.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            count += d > 64 ? 1 : 0;
        }
    }
    return count;
}

// Pixels of the yellow lettering.
int inkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qRed(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCREENSHOT BOARDSIZE\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    loadGameFonts();
    const QImage screen = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int boardsize = std::atoi(argv[2]);
    const ScreenLayout& board = boardLayout(boardsize);
    const QPoint origin = centredOrigin(screen.rect(), QSize(toPixels(board.width), toPixels(board.height)));
    const ElementPlace& verdict = board.at("Label7");
    const TwipRect place = verdict.rect;
    const QImage seen = screen.copy(toPixelRect(place).translated(origin));

    // The board's verdict label as its design styles it.
    CaptionLabel label(nullptr, QStringLiteral("Label7"), {0, 0, place.width, place.height}, QString(),
                       captionStyle(verdict));

    QStringList messages{QStringLiteral("Wrong, Try Again"), QStringLiteral("The Diagonals are Wrong!"),
                         QStringLiteral("The Quarters are Wrong!"), QStringLiteral("The Rectangles are Wrong!"),
                         QStringLiteral("Correct, Well Done!!!")};
    for (int secs = 0; secs < 1000; ++secs)
        messages << QStringLiteral("Correct in %1 seconds!!!").arg(secs);

    QString best;
    int bestDiff = std::numeric_limits<int>::max();
    int bestInk = 0;
    for (const QString& message : messages) {
        label.setText(message);
        const QImage drawn = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (drawn.size() != seen.size()) {
            std::fprintf(stderr, "the label draws at %dx%d, not %dx%d\n", drawn.width(), drawn.height(),
                         seen.width(), seen.height());
            return 1;
        }
        const int diff = differingPixels(seen, drawn);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = message;
            bestInk = inkPixels(drawn);
        }
    }
    // A message on view matches its drawing but for a few pixels; one digit
    // of the time wrong differs by far more than this.
    if (bestDiff > bestInk / 50) {
        std::fprintf(stderr, "no verdict on view (nearest '%s', %d of %d pixels differ)\n", qPrintable(best), bestDiff,
                     bestInk);
        return 1;
    }
    std::printf("%s\n", qPrintable(best));
    return 0;
}
