// The single-line bevel of the commands and level buttons, read off their
// pixels: dark along the top and left edges, light along the right and bottom
// edges, and the label's fill right up to it; at a scale factor of 2 each
// line two device pixels wide.

#include "front_test_support.h"

#include "screens/board/board_screen.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/start_screen.h"
#include "ui/elements.h"

#include <QImage>
#include <QPixmap>

namespace tessolo::testing {
namespace {

const QColor kDark(128, 128, 128);
const QColor kLight(224, 224, 224);

// The label as drawn on a screen of `scale` device pixels to a pixel: at 1
// as the window shows it, at 2 as QT_SCALE_FACTOR=2 draws it.
QImage drawn(CaptionLabel* label, int scale)
{
    if (scale == 1)
        return label->grab().toImage();
    QImage image(label->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    label->render(&image);
    return image;
}

// Every mismatch of the bevel of `label` drawn at `scale`, one line each:
// each line one pixel of the layout wide, `scale` device pixels.
std::vector<std::string> bevelFaults(CaptionLabel* label, const QColor& fill, int scale = 1)
{
    std::vector<std::string> faults;
    const QImage image = drawn(label, scale);
    const int w = image.width();
    const int h = image.height();
    const int s = scale;
    auto expect = [&](int x, int y, const QColor& colour, const char* what) {
        const QColor seen = image.pixelColor(x, y);
        if (seen.rgb() != colour.rgb())
            faults.push_back(label->objectName().toStdString() + ": " + what + " at " + std::to_string(x) + ","
                             + std::to_string(y) + " is " + seen.name().toStdString());
    };
    for (int d = 0; d < s; ++d) {
        for (int x = 0; x < w - s; ++x)
            expect(x, d, kDark, "top edge");
        for (int y = 0; y < h - s; ++y)
            expect(d, y, kDark, "left edge");
        for (int y = 0; y < h; ++y)
            expect(w - 1 - d, y, kLight, "right edge");
        for (int x = 0; x < w; ++x)
            expect(x, h - 1 - d, kLight, "bottom edge");
    }
    // Just inside the light lines, clear of the centred caption: the fill.
    for (int y = s; y < h - s; ++y)
        expect(w - s - 1, y, fill, "inside the right edge");
    expect(w / 8, h - s - 1, fill, "inside the bottom edge");
    return faults;
}

class CaptionBevel : public FrontFixture {};

TEST_F(CaptionBevel, LightLinesOnTheRightAndBottomEdges)
{
    gameState().timerson = 1;  // "Fastest Times" on view
    const QColor black(Qt::black);
    struct Case {
        Screen* screen;
        const char* name;
        QColor fill;
    };
    Screen& start = registry->start();
    Screen& board = registry->board(0);  // level 1: blue
    Screen& panel = registry->fastestTimes();
    const std::vector<Case> cases{
        {&start, "Label1_0", QColor(0, 0, 255)}, {&start, "Label1_1", QColor(255, 0, 255)},
        {&start, "Label1_2", QColor(255, 0, 0)}, {&start, "Label3_0", black},
        {&start, "Label6", black},               {&board, "Label3_0", black},
        {&board, "Label3_1", black},             {&board, "Label3_2", black},
        {&board, "Label3_3", black},             {&board, "Label3_4", black},
        {&board, "Label3_5", black},             {&board, "Label1_0", QColor(0, 0, 255)},
        {&panel, "Label3_0", black},
    };
    for (const int scale : {1, 2}) {
        for (const Case& c : cases) {
            CaptionLabel* label = element<CaptionLabel>(*c.screen, QString::fromLatin1(c.name));
            ASSERT_NE(label, nullptr);
            const std::vector<std::string> faults = bevelFaults(label, c.fill, scale);
            EXPECT_TRUE(faults.empty()) << c.screen->name().toStdString() << " at scale " << scale << ": "
                                        << faults.size() << " pixels wrong, first "
                                        << (faults.empty() ? std::string() : faults.front());
        }
    }
}

}  // namespace
}  // namespace tessolo::testing
