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

// The size fitWithin finds by halving is the one the step down a pixel at a
// time finds: the largest whose ink keeps clear of the label's edges, never
// below the smallest allowed.
TEST(TextFitting, FitWithinChoosesTheLargestSizeWhoseInkKeepsClear)
{
    loadGameFonts();
    const auto steppedDown = [](QLabel& label, int minPixels) {
        const QRect room = label.contentsRect().adjusted(0, 0, -1, -1);
        QFont font = label.font();
        while (font.pixelSize() > minPixels && !room.contains(textInk(&label))) {
            font.setPixelSize(font.pixelSize() - 1);
            label.setFont(font);
        }
        return font.pixelSize();
    };
    const struct {
        QString text;
        QSize size;
        int designed;
        int smallest;
        Qt::Alignment alignment;
        bool wrapped;
    } cases[] = {
        {QStringLiteral("Zeitmessung einschalten"), {180, 40}, 37, 20, Qt::AlignCenter, false},
        {QStringLiteral("Afficher les chiffres"), {150, 40}, 32, 12, Qt::AlignLeft | Qt::AlignTop, false},
        {QStringLiteral("Niveau"), {200, 60}, 37, 32, Qt::AlignCenter, false},                          // fits as designed
        {QStringLiteral("Puzzle-Einstellungen"), {30, 20}, 32, 30, Qt::AlignCenter, false},             // nothing fits: the smallest
        {QString::fromUtf8(testing::kExpectedRuleText[0]), {265, 129}, 32, 8, Qt::AlignHCenter | Qt::AlignTop, true},
        {QStringLiteral("Rompecabezas"), {120, 30}, 12, 12, Qt::AlignCenter, false},                   // at the smallest already
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.text.left(20) + QString::number(c.size.width())).toStdString());
        const auto makeLabel = [&](QLabel& label) {
            label.setText(c.text);
            label.setAlignment(c.alignment);
            label.setWordWrap(c.wrapped);
            label.resize(c.size);
            label.setFont(gameFont(Face::Tahoma, c.designed * 3.0 / 4.0, false));
            ASSERT_EQ(label.font().pixelSize(), c.designed);
        };
        QLabel halved;
        QLabel stepped;
        makeLabel(halved);
        makeLabel(stepped);
        fitWithin(&halved, c.smallest);
        EXPECT_EQ(halved.font().pixelSize(), steppedDown(stepped, c.smallest));
        EXPECT_EQ(halved.font(), stepped.font());
    }
}

}  // namespace
}  // namespace tessolo
