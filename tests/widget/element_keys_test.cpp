// The game's elements as buttons: a caption or picture made a button draws
// exactly as it did before it was one, focused or not, until a key is pressed
// in its window; then its focus frame shows, and follows the focus.

#include "key_test_support.h"

#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"

#include <QPainter>
#include <QPixmap>

namespace tessolo::testing {
namespace {

class ElementKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ScreenWindow>(QSize(434, 550), Qt::white);
        const QFont font = gameFont(Face::ArialRounded, 18, true);
        // Two of each, side by side: one a button, the other as it always was.
        button = makeCommand(window.get(), QStringLiteral("button"), {300, 300, 2295, 555}, QStringLiteral("The Rules"), font);
        plain = makeCommand(window.get(), QStringLiteral("plain"), {300, 1200, 2295, 555}, QStringLiteral("The Rules"), font);
        plain->setReading(Reading::Text);
        QPixmap picture(72, 72);
        picture.fill(QColor(30, 140, 60));
        {
            QPainter p(&picture);
            p.fillRect(10, 10, 30, 30, Qt::white);
        }
        thumb = new PictureElement(window.get(), QStringLiteral("thumb"), {300, 2400, 1080, 1080});
        still = new PictureElement(window.get(), QStringLiteral("still"), {1800, 2400, 1080, 1080});
        thumb->setReading(Reading::Button);
        thumb->setPicture(picture);
        still->setPicture(picture);
        window->show();
        ASSERT_TRUE(waitActive(window.get()));
    }

    std::unique_ptr<ScreenWindow> window;
    CaptionLabel* button = nullptr;
    CaptionLabel* plain = nullptr;
    PictureElement* thumb = nullptr;
    PictureElement* still = nullptr;
};

TEST_F(ElementKeys, AButtonDrawsAsItAlwaysDidUntilAKey)
{
    EXPECT_EQ(button->grab().toImage(), plain->grab().toImage());
    EXPECT_EQ(thumb->grab().toImage(), still->grab().toImage());
    // Given the focus by its screen, and its caption changed: still the same.
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    button->setText(QStringLiteral("Show Rules"));
    plain->setText(QStringLiteral("Show Rules"));
    EXPECT_EQ(button->grab().toImage(), plain->grab().toImage());
    // A click does not take the focus away from where the screen put it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, thumb->geometry().center());
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(ElementKeys, TheFrameShowsAfterAKeyAndFollowsTheFocus)
{
    const QColor yellow(255, 255, 0);
    button->setFocus();
    const QPoint top(button->width() / 2, 1);
    EXPECT_NE(pixelOf(button, top), yellow);
    EXPECT_FALSE(window->keysUsed());
    key(window.get(), Qt::Key_Shift);  // any key, even one that does nothing
    EXPECT_TRUE(window->keysUsed());
    EXPECT_EQ(pixelOf(button, top), yellow);
    // Tab from the button: the thumbnail next (the plain caption is no stop).
    key(window.get(), Qt::Key_Tab);
    EXPECT_TRUE(thumb->hasFocus());
    EXPECT_NE(pixelOf(button, top), yellow);
    EXPECT_EQ(pixelOf(thumb, QPoint(thumb->width() / 2, 1)), yellow);
    EXPECT_EQ(pixelOf(thumb, QPoint(thumb->width() / 2, 3)), QColor(Qt::black));
    EXPECT_EQ(pixelOf(still, QPoint(still->width() / 2, 1)), QColor(30, 140, 60));
    // Space presses the picture as a click does.
    int clicks = 0;
    QObject::connect(thumb, &PictureElement::clicked, [&clicks] { ++clicks; });
    key(window.get(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tessolo::testing
