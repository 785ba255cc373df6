// A caption too long for its element at its designed size is set in the
// largest size that fits.

#include "rule_texts.h"
#include "ui/fonts.h"
#include "ui/text_fitting.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace tessolo {
namespace {

// The size shrinkToFit finds by halving is the one the step down a pixel at
// a time finds: the largest that fits, never below 8.
TEST(TextFitting, ShrinkToFitChoosesTheLargestSizeThatFits)
{
    loadGameFonts();
    const auto steppedDown = [](const QLabel& label, QFont font) {
        const QRect room = label.contentsRect();
        const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        while (font.pixelSize() > 8 && QFontMetrics(font).boundingRect(room, flags, label.text()).height() > room.height())
            font.setPixelSize(font.pixelSize() - 1);
        return font.pixelSize();
    };
    const struct {
        QString text;
        QSize size;
        int designed;
    } cases[] = {
        {QString::fromUtf8(testing::kExpectedRuleText[0]), {265, 129}, 24},
        {QString::fromUtf8(testing::kExpectedRuleText[2]), {265, 129}, 24},
        {QString::fromUtf8(testing::kExpectedRuleText[1]), {400, 200}, 24},  // fits as designed
        {QString::fromUtf8(testing::kExpectedRuleText[2]), {60, 20}, 24},    // nothing fits: 8
        {QStringLiteral("Click a picture"), {200, 40}, 7},                    // below 8 already
        {QString::fromUtf8(testing::kExpectedRuleText[0]), {180, 300}, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.text.left(20) + QString::number(c.size.width())).toStdString());
        QLabel label;
        label.setWordWrap(true);
        label.setText(c.text);
        label.resize(c.size);
        const QFont designed = gameFont(Face::Tahoma, c.designed * 3.0 / 4.0, false);
        ASSERT_EQ(designed.pixelSize(), c.designed);
        shrinkToFit(&label, designed);
        EXPECT_EQ(label.font().pixelSize(), steppedDown(label, designed));
    }
}

}  // namespace
}  // namespace tessolo
