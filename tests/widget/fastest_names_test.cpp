// Names in the Fastest Times panel as a player sees them: every row on the
// same baseline whatever its script, a name in its own direction without
// turning its row around, a long name cut short before the time (and kept
// whole), and the name box's 25 characters counted as a player counts them.

#include "front_test_support.h"

#include "fastest/fastest_insert.h"
#include "screens/fastest/fastest_times_screen.h"
#include "ui/elements.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace tessolo::testing {
namespace {

class FastestNames : public FrontFixture {
protected:
    FastestTimesScreen& panel() { return registry->fastestTimes(); }
    CaptionLabel* name(int rank) { return element<CaptionLabel>(panel(), QStringLiteral("Label8_%1").arg(rank)); }

    // Opens the 4x4 level 1 table with these names, one a row, each with a time.
    void show(const QStringList& names)
    {
        GameState& state = gameState();
        state.timerson = 1;
        state.boardsize = 0;
        for (qsizetype r = 0; r < names.size(); ++r) {
            state.times.besttime[0][static_cast<std::size_t>(r)] = static_cast<int16_t>(10 + r);
            state.times.bestname[0][static_cast<std::size_t>(r)] = names[r];
        }
        panel().setBackground(QColor(0, 0, 255));
        panel().show();
        QCoreApplication::processEvents();
    }

    static QImage drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The row as a label of the game always drew it: a plain QLabel of the
    // row's font, colours and place.
    static QImage asAPlainLabel(CaptionLabel* row, const QString& text)
    {
        QLabel plain(row->parentWidget());
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(row->font());
        plain.setPalette(row->palette());
        plain.setAlignment(row->alignment());
        plain.setGeometry(row->geometry());
        plain.setText(text);
        row->hide();
        plain.show();
        const QImage image = drawn(&plain);
        row->show();
        return image;
    }

    // The columns holding ink (anything but the background), leftmost and rightmost; -1 for none.
    static std::pair<int, int> inkColumns(const QImage& image)
    {
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != background) {
                    if (left < 0)
                        left = x;
                    right = x;
                    break;
                }
            }
        }
        return {left, right};
    }

    static int graphemes(const QString& text)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        while (finder.toNextBoundary() > 0)
            ++count;
        return count;
    }
};

// Names in plain ASCII, or in letters the row's own font holds, draw
// exactly as they always did.
TEST_F(FastestNames, PlainNamesDrawAsTheyAlwaysDid)
{
    const QStringList sets[] = {
        {QStringLiteral("Ann"), QStringLiteral("Bob & Co"), QStringLiteral("<b>x</b>"),
         QStringLiteral("Maximilian von Tessolo Jr"), QStringLiteral("j_q|y,g;(1)")},
        {QStringLiteral("José Müller"), QStringLiteral("Ægir Þór"), QStringLiteral("Łucja Świątek"),
         QStringLiteral("  spaced  "), QStringLiteral("")},
    };
    for (const QStringList& names : sets) {
        show(names);
        for (int r = 0; r < names.size(); ++r) {
            SCOPED_TRACE(names[r].toStdString());
            EXPECT_EQ(drawn(name(r)), asAPlainLabel(name(r), names[r]));
        }
        panel().continueClicked();
    }
}

// A name in another script, with a fallback font's taller line, sits on the
// row's baseline: what it shares with a plain name ("Ann") draws the same.
TEST_F(FastestNames, EveryRowOnTheSameBaselineWhateverItsScript)
{
    const QStringList names{QStringLiteral("Ann"), QStringLiteral("Ann 王小明"), QStringLiteral("Ann 😀"),
                            QStringLiteral("Ann Ωμέγα"), QStringLiteral("Ann ✓")};
    show(names);
    const int shared = QFontMetrics(name(0)->font()).horizontalAdvance(QStringLiteral("Ann")) - 1;
    const QImage plain = drawn(name(0)).copy(0, 0, shared, name(0)->height());
    for (int r = 1; r < names.size(); ++r) {
        SCOPED_TRACE(names[r].toStdString());
        EXPECT_EQ(drawn(name(r)).copy(0, 0, shared, name(r)->height()), plain);
    }
}

// A name shows in its own direction, and its row stays as it is: the name
// from the left of its place. An override inside the name reverses the
// name alone.
TEST_F(FastestNames, NameKeepsItsDirectionWithoutTurningTheRowAround)
{
    const QStringList names{QStringLiteral("\u202Eabc"), QStringLiteral("cba"), QStringLiteral("سلام"),
                            QStringLiteral("abc\u202E"), QStringLiteral("abc")};
    show(names);
    for (int r = 0; r < names.size(); ++r) {
        SCOPED_TRACE(names[r].toStdString());
        const auto [left, right] = inkColumns(drawn(name(r)));
        EXPECT_GE(left, 0);
        EXPECT_LT(left, 4) << "the name does not start at the left of its place";
        EXPECT_LT(right, name(r)->width() / 2);
    }
    EXPECT_EQ(drawn(name(0)), drawn(name(1)));  // "abc" overridden reads "cba"
    EXPECT_EQ(drawn(name(3)), drawn(name(4)));  // an override at the end changes nothing
    // The tables keep the name as it was typed.
    EXPECT_EQ(name(0)->text(), names[0]);
}

// A name too long for its place is cut short with an ellipsis before the
// time column, and kept whole.
TEST_F(FastestNames, LongNameIsCutShortBeforeTheTime)
{
    const QString longName = QString(25, QLatin1Char('W'));
    const QString wide = QString(12, QChar(0x738B));  // wide ideographs
    show({longName, wide});
    for (int r = 0; r < 2; ++r) {
        const QImage image = drawn(name(r));
        const auto [left, right] = inkColumns(image);
        EXPECT_GE(left, 0);
        EXPECT_LT(right, image.width() - 1) << "the name runs into the time column";
    }
    EXPECT_EQ(name(0)->text(), longName);
    EXPECT_EQ(gameState().times.bestname[0][0], longName);
}

// The name box counts what a player sees: typed one at a time or pasted,
// 25 of them and no half of one; what is past the limit is left out, a full
// box takes nothing more, and the table keeps the name whole.
TEST_F(FastestNames, NameBoxCountsTheCharactersAPlayerSees)
{
    const struct {
        const char* name;
        QString character;
    } cases[] = {
        {"letters", QStringLiteral("a")},
        {"emoji", QStringLiteral("😀")},
        {"accented letters of two code points", QStringLiteral("e\u0301")},
        {"flags", QStringLiteral("🇫🇷")},
        {"a family of joined emoji", QStringLiteral("👩\u200D👩\u200D👧")},
        {"a hand with its skin tone", QStringLiteral("👋🏽")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameState() = GameState{};
        GameState& state = gameState();
        state.timerson = 1;
        state.boardsize = 0;
        state.level = 0;
        ASSERT_TRUE(insertFastestTime(state.times, 0, 30, state.newrank));
        panel().openNameEntry(0, state.newrank);
        auto* box = element<QLineEdit>(panel(), QStringLiteral("Text1_0"));
        ASSERT_NE(box, nullptr);
        box->clear();
        // Typed: 30 key presses of one character each.
        for (int i = 0; i < 30; ++i) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.character);
            QApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(box->text(), c.character.repeated(FastestTimesScreen::kNameLength));
        // A full box takes nothing more, in the middle either.
        box->setCursorPosition(static_cast<int>(c.character.size()));
        QKeyEvent more(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(box, &more);
        EXPECT_EQ(box->text(), c.character.repeated(FastestTimesScreen::kNameLength));

        // Pasted after a few characters: what fits goes in.
        box->setText(QStringLiteral("Jo"));
        box->end(false);
        box->insert(c.character.repeated(40));
        EXPECT_EQ(box->text(), QStringLiteral("Jo") + c.character.repeated(FastestTimesScreen::kNameLength - 2));
        EXPECT_EQ(graphemes(box->text()), FastestTimesScreen::kNameLength);

        panel().continueClicked();
        const QString stored = state.times.bestname[0][0];
        EXPECT_EQ(stored, QStringLiteral("Jo") + c.character.repeated(FastestTimesScreen::kNameLength - 2));
        // Whole UTF-8 in the file, read back as typed.
        QTemporaryDir saved;
        ASSERT_TRUE(writeSavedFiles(state, saved.path()));
        GameState reread;
        readSavedFiles(reread, saved.path());
        EXPECT_EQ(reread.loadfailed, 0);
        EXPECT_EQ(reread.times.bestname[0][0], stored);
    }
}

}  // namespace
}  // namespace tessolo::testing
