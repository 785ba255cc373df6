// The rules screen: the three sizes with their pictures and texts, always
// opening on 4x4, and "Exit" with its sound.

#include "front_test_support.h"

#include "screens/front/rules_screen.h"
#include "ui/elements.h"

#include <QRadioButton>

namespace tessolo::testing {
namespace {

// Opens the rules screen, clicks its options and "Exit", and checks the pictures by colour instead
// of by file name. shownColour samples what an element displays, colourOf looks up what the
// fixture painted into a file, and near compares the two with some slack. Tests begin with
// openRules, which sets the sound switch and empties the list of played sounds, so that list
// afterwards holds only what the test itself caused.
class RulesTest : public FrontFixture {
protected:
    RulesScreen& openRules(int soundon = 1)
    {
        gameState().soundon = static_cast<int16_t>(soundon);
        registry->rules().show();
        // Cleared after show(), so a sound made while opening would not count.
        sounds.played.clear();
        return registry->rules();
    }

    // The colour of the picture file an element shows (the fixture paints each file its own colour).
    static QColor shownColour(Screen& screen, const char* name)
    {
        const QPixmap& picture = element<PictureElement>(screen, QString::fromLatin1(name))->picture();
        // An element without a picture gives an invalid colour, which near refuses to match with
        // anything.
        if (picture.isNull())
            return {};
        // The middle pixel stays clear of the edges.
        return picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
    }

    static QColor colourOf(const char* gameName)
    {
        for (const FrontPictureFile& file : frontPictureFiles()) {
            // Names are compared without regard to case, as Windows does with file names.
            if (QString::fromLatin1(file.gameName).compare(QString::fromLatin1(gameName), Qt::CaseInsensitive) == 0)
                return file.colour;
        }
        // A name the fixture does not know also gives an invalid colour, so a mistyped name fails
        // the test.
        return {};
    }

    static bool near(const QColor& a, const QColor& b)
    {
        // Validity comes first because an invalid QColor reads as black, and two of them would
        // otherwise match. Each channel may be off by up to 11, as JPEG does not keep colours
        // exactly: red 200 matches 211 but not 212.
        return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12
               && std::abs(a.blue() - b.blue()) < 12;
    }
};

TEST_F(RulesTest, EachSizeShowsItsPicturesAndTexts)
{
    struct Case {
        int option;
        const char* puzzle;
        const char* solution;
        const char* name;
        // Only the end of the rule is compared, since the three texts share their opening words.
        const char* textEnd;
    };
    // The screen opens on 4x4, so the list starts with 6x6 to make the first click a real change.
    // The last row repeats 4x4: clicking the option already chosen must leave its pictures and
    // texts in place.
    const Case cases[] = {
        {2, "Images\\6x6puzzle2.jpg", "Images\\6x6solution2.jpg", "6x6 Board", "six coloured rectangles are different."},
        {1, "Images\\5x5puzzle.jpg", "Images\\5x5solution.jpg", "5x5 Board", "along each diagonal are different."},
        {0, "Images\\4x4puzzle.jpg", "Images\\4x4solution.jpg", "4x4 Board", "in each quarter are different."},
        {0, "Images\\4x4puzzle.jpg", "Images\\4x4solution.jpg", "4x4 Board", "in each quarter are different."},
    };
    RulesScreen& rules = openRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(element<QRadioButton>(rules, QStringLiteral("Option1_%1").arg(c.option)));
        EXPECT_TRUE(near(shownColour(rules, "Image3"), colourOf(c.puzzle)));
        EXPECT_TRUE(near(shownColour(rules, "Image4"), colourOf(c.solution)));
        EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_6"))->text(), QString::fromLatin1(c.name));
        const QString text = element<CaptionLabel>(rules, QStringLiteral("Label1_2"))->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Drag and drop the pictures into the grid")));
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.textEnd))) << text.toStdString();
    }
    // Sound is on here, so an empty list shows that choosing a size is silent.
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(RulesTest, OptionTakesAClickAnywhereOnIt)
{
    RulesScreen& rules = openRules();
    // A plain QRadioButton takes clicks only in the area its style names, which can be smaller
    // than the widget, so the corner is the place to test.
    clickCorner(element<QRadioButton>(rules, QStringLiteral("Option1_1")));
    EXPECT_TRUE(element<QRadioButton>(rules, QStringLiteral("Option1_1"))->isChecked());
    EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_6"))->text(), QStringLiteral("5x5 Board"));
}

TEST_F(RulesTest, AlwaysOpensOnTheFourByFourRules)
{
    RulesScreen& rules = openRules();
    // Leaves the screen with 6x6 chosen, so a remembered choice would show on reopening.
    click(element<QRadioButton>(rules, QStringLiteral("Option1_2")));
    click(rules, QStringLiteral("Label3_0"));
    EXPECT_FALSE(rules.isLoaded());

    // The size in play is 6x6 as well, and the rules must not follow it either.
    gameState().boardsize = 2;
    rules.show();
    EXPECT_TRUE(element<QRadioButton>(rules, QStringLiteral("Option1_0"))->isChecked());
    EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_6"))->text(), QStringLiteral("4x4 Board"));
    EXPECT_TRUE(near(shownColour(rules, "Image3"), colourOf("Images\\4x4puzzle.jpg")));
    EXPECT_TRUE(near(shownColour(rules, "Image4"), colourOf("Images\\4x4solution.jpg")));
    EXPECT_TRUE(near(shownColour(rules, "Image1_0"), colourOf("Images\\tessolo2.jpg")));
    EXPECT_TRUE(near(shownColour(rules, "Image2"), colourOf("Images\\logo2.jpg")));
}

TEST_F(RulesTest, ExitUnloadsAndClicksWhenSoundIsOn)
{
    // The second round reopens the same screen object after its unload, and openRules drops the
    // click recorded in the first.
    for (int soundon : {1, 0}) {
        SCOPED_TRACE(soundon);
        RulesScreen& rules = openRules(soundon);
        click(rules, QStringLiteral("Label3_0"));
        EXPECT_FALSE(rules.isLoaded());
        EXPECT_EQ(sounds.played, soundon == 1 ? QStringList{"wav\\click.wav"} : QStringList{});
    }
}

TEST_F(RulesTest, CloseFromTheWindowSystemIsExit)
{
    RulesScreen& rules = openRules(1);
    rules.window()->close();
    EXPECT_FALSE(rules.isLoaded());
    // The click sound shows that closing takes the same way out as the "Exit" button, not a bare
    // unload.
    EXPECT_EQ(sounds.played, QStringList{"wav\\click.wav"});
}

TEST_F(RulesTest, MissingPicturesLeaveEmptyElements)
{
    // Removed before the screen opens, so it cannot have been read already.
    removePicture(QStringLiteral("Images\\5x5puzzle.jpg"));
    RulesScreen& rules = openRules();
    click(element<QRadioButton>(rules, QStringLiteral("Option1_1")));
    EXPECT_FALSE(element<PictureElement>(rules, QStringLiteral("Image3"))->hasPicture());
    // One missing file empties only its own element; the solution picture and the title still
    // change to 5x5.
    EXPECT_TRUE(near(shownColour(rules, "Image4"), colourOf("Images\\5x5solution.jpg")));
    EXPECT_EQ(element<CaptionLabel>(rules, QStringLiteral("Label1_6"))->text(), QStringLiteral("5x5 Board"));
}

}  // namespace
}  // namespace tessolo::testing
