// The single-line bevel of the commands and level buttons, read off their
// pixels: dark along the top and left edges, light along the right and bottom
// edges, and the label's fill right up to it.

#include "front_test_support.h"

#include "board/board_screen.h"
#include "core/ui_elements.h"
#include "fastest/fastest_times_screen.h"
#include "screens/start_screen.h"

#include <QImage>
#include <QPixmap>

namespace tessolo::testing {
namespace {

const QColor kDark(128, 128, 128);
const QColor kLight(224, 224, 224);

// Every mismatch of the bevel of `label`, one line each.
std::vector<std::string> bevelFaults(CaptionLabel* label)
{
    std::vector<std::string> faults;
    const QImage image = label->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    auto expect = [&](int x, int y, const QColor& colour, const char* what) {
        const QColor seen = image.pixelColor(x, y);
        if (seen.rgb() != colour.rgb())
            faults.push_back(label->objectName().toStdString() + ": " + what + " at " + std::to_string(x) + ","
                             + std::to_string(y) + " is " + seen.name().toStdString());
    };
    for (int x = 0; x < w - 1; ++x)
        expect(x, 0, kDark, "top edge");
    for (int y = 0; y < h - 1; ++y)
        expect(0, y, kDark, "left edge");
    for (int y = 0; y < h; ++y)
        expect(w - 1, y, kLight, "right edge");
    for (int x = 0; x < w; ++x)
        expect(x, h - 1, kLight, "bottom edge");
    // Just inside the light lines, clear of the centred caption: the fill.
    const QColor fill = label->background().value_or(QColor());
    for (int y = 1; y < h - 1; ++y)
        expect(w - 2, y, fill, "inside the right edge");
    expect(w / 8, h - 2, fill, "inside the bottom edge");
    return faults;
}

class CaptionBevel : public FrontFixture {};

TEST_F(CaptionBevel, LightLinesOnTheRightAndBottomEdges)
{
    gameState().timerson = 1;  // "Fastest Times" on view
    std::vector<std::pair<Screen*, QString>> labels;
    Screen& start = registry->start();
    for (const char* name : {"Label1_0", "Label1_1", "Label1_2", "Label3_0", "Label6"})
        labels.emplace_back(&start, QString::fromLatin1(name));
    Screen& board = registry->board(0);
    for (const char* name : {"Label3_0", "Label3_1", "Label3_2", "Label3_3", "Label3_4", "Label3_5", "Label1_0"})
        labels.emplace_back(&board, QString::fromLatin1(name));
    Screen& panel = registry->fastestTimes();
    labels.emplace_back(&panel, QStringLiteral("Label3_0"));

    for (const auto& [screen, name] : labels) {
        CaptionLabel* label = element<CaptionLabel>(*screen, name);
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->background().has_value()) << name.toStdString();
        const std::vector<std::string> faults = bevelFaults(label);
        EXPECT_TRUE(faults.empty()) << screen->name().toStdString() << " " << faults.size() << " pixels wrong, first "
                                    << (faults.empty() ? std::string() : faults.front());
    }
}

}  // namespace
}  // namespace tessolo::testing
