// Reading the hand pointer's hotspot from the cursor file's own header.

#include "ui/elements.h"

#include <QByteArray>
#include <QPoint>
#include <gtest/gtest.h>

#include <optional>

namespace tessolo {
namespace {

// Builds cursor headers in memory and checks that cursorHotspot reads the hotspot from them, or
// gives nullopt for an icon, a cut header or no bytes.
struct HotspotCase {
    const char* what;
    QByteArray bytes;
    std::optional<QPoint> hotspot;
};

QByteArray cursorHeader(int type, int x, int y)
{
    // A 6-byte file header and one 16-byte entry, with no image data after them.
    QByteArray b(6 + 16, '\0');
    b[2] = static_cast<char>(type);
    b[4] = 1;
    b[6] = 32;
    b[7] = 32;
    // Low byte first: x = 300 is stored as 44, then 1.
    b[10] = static_cast<char>(x & 0xff);
    b[11] = static_cast<char>(x >> 8);
    b[12] = static_cast<char>(y & 0xff);
    b[13] = static_cast<char>(y >> 8);
    return b;
}

TEST(CursorHotspot, ReadFromTheFirstEntry)
{
    // Cut to 12 bytes, the header keeps x but loses y, which starts at byte 12.
    const HotspotCase cases[] = {
        {"cursor", cursorHeader(2, 9, 1), QPoint(9, 1)},
        {"wide values", cursorHeader(2, 300, 258), QPoint(300, 258)},
        {"icon, not cursor", cursorHeader(1, 9, 1), std::nullopt},
        {"cut short", cursorHeader(2, 9, 1).left(12), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const HotspotCase& t : cases)
        EXPECT_EQ(cursorHotspot(t.bytes), t.hotspot) << t.what;
}

}  // namespace
}  // namespace tessolo
