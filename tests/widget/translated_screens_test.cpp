// Every screen in every language the game speaks, English first as the
// check's own yardstick: each text lies within its element at the size its
// element draws it in (nothing cut off at an edge, no wrapped line lost below
// it), and no two texts of a screen cover each other. The texts a screen
// changes as it plays (the verdicts, the chooser's words, the rules of each
// size, the Fastest Times titles, "Cancel") are each put to the element that
// shows them. The board menu and its list of keys show every item's words
// whole and lie on the screen wherever the menu is opened.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "board/graded_puzzle.h"
#include "core/languages.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/screen_layout.h"
#include "front_test_support.h"
#include "key_test_support.h"
#include "screens/board/board_screen.h"
#include "screens/fastest/fastest_times_screen.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "screens/front/title_screen.h"
#include "ui/elements.h"
#include "ui/design_elements.h"
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <vector>

namespace tessolo::testing {
namespace {

// Where the ink of `text` falls in `label`, in the label's own pixels: the
// words drawn as the label draws them, but with nothing cut off, so what
// would run past an edge shows. Empty for words that leave no ink.
QRect inkOf(const QLabel* label, const QString& text)
{
    const QRect room = label->contentsRect();
    const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int pad = std::max(room.width(), room.height());
    QImage canvas(room.size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(pad, pad), room.size()), flags | Qt::TextDontClip, text);
    }
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(room.topLeft() - QPoint(pad, pad));
}

// Where a tick box's or an option's mark and words draw: across as far as
// they need, a line's height about the element's middle.
QRect inkOf(const QAbstractButton* button)
{
    const int line = QFontMetrics(button->font()).height();
    return {0, (button->height() - line) / 2, button->sizeHint().width(), line};
}

struct Placed {
    QString name;
    QRect ink;  // in the window's pixels
};

class TranslatedScreens : public FrontFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FrontFixture::SetUp();
        const QString language = QString::fromLatin1(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + language,
                                        QStringLiteral(TESSOLO_TRANSLATIONS_DIR)))
                << "no " << GetParam() << " translation in " << TESSOLO_TRANSLATIONS_DIR;
            QCoreApplication::installTranslator(&translator);
        }
    }

    void TearDown() override
    {
        FrontFixture::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    // `text` in `label`: within its element, whole.
    void expectFits(const QLabel* label, const QString& text, const char* screen)
    {
        // Clear of the last column and row too: lettering that reaches them
        // cannot be told on the screen from lettering cut there.
        const QRect ink = inkOf(label, text);
        EXPECT_TRUE(label->contentsRect().adjusted(0, 0, -1, -1).contains(ink))
            << screen << " " << label->objectName().toStdString() << " in " << GetParam() << ": \""
            << text.toStdString() << "\" draws over " << ink.left() << ".." << ink.right() << " x " << ink.top() << ".." << ink.bottom() << " at "
            << label->font().pixelSize() << " px, the element gives 0.." << label->contentsRect().right() << " x 0.."
            << label->contentsRect().bottom();
    }

    // Every text element of `window` as it shows now, and no two covering each other.
    void expectScreenFits(QWidget* window, const char* screen)
    {
        std::vector<Placed> placed;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->objectName().isEmpty())
                continue;
            expectFits(label, label->text(), screen);
            if (label->isVisibleTo(window))
                placed.push_back({label->objectName(),
                                  inkOf(label, label->text()).translated(label->mapTo(window, QPoint(0, 0)))});
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QRect ink = inkOf(button);
            EXPECT_LE(ink.width(), button->width())
                << screen << " " << button->objectName().toStdString() << " in " << GetParam() << ": \""
                << button->text().toStdString() << "\" needs " << ink.width() << " px, the element gives "
                << button->width();
            placed.push_back({button->objectName(), ink.translated(button->mapTo(window, QPoint(0, 0)))});
        }
        for (std::size_t i = 0; i < placed.size(); ++i)
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i].ink.intersects(placed[j].ink))
                    << screen << " in " << GetParam() << ": the words of " << placed[i].name.toStdString()
                    << " and " << placed[j].name.toStdString() << " cover each other";
    }

    // Every item of `menu`, as shown, holds its words whole: the menu sets
    // the items' words in one column and their keys in another, and the room
    // it gives an item is what the menu's style asks for that item's words
    // beside the widest key, at the menu's font, or more. Qt draws a menu
    // item's words unclipped and never shortens them, so less room would run
    // them into the keys or past the menu's edge. And the whole menu lies on
    // `screen`.
    void expectMenuFits(QMenu* menu, const QRect& screen, const std::string& where)
    {
        EXPECT_TRUE(screen.contains(menu->geometry()))
            << where << " in " << GetParam() << ": the menu lies at " << menu->geometry().x() << ","
            << menu->geometry().y() << " " << menu->width() << "x" << menu->height() << ", off the "
            << screen.width() << "x" << screen.height() << " screen";
        const QFontMetrics metrics(menu->font());
        struct Item {
            QAction* action;
            QString words;
            QString key;
        };
        std::vector<Item> items;
        bool checkable = false;
        int keyColumn = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            Item item{action, action->text(), action->shortcut().toString(QKeySequence::NativeText)};
            if (const qsizetype tab = item.words.indexOf(QLatin1Char('\t')); tab >= 0) {
                item.key = item.words.mid(tab + 1);
                item.words.truncate(tab);
            }
            if (!item.key.isEmpty())
                keyColumn = std::max(keyColumn, metrics.horizontalAdvance(item.key));
            checkable = checkable || action->isCheckable();
            items.push_back(item);
        }
        EXPECT_FALSE(items.empty()) << where << ": an empty menu";
        for (const Item& item : items) {
            const int wordsWidth =
                metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, item.words).width();
            QStyleOptionMenuItem option;
            option.initFrom(menu);
            option.menuItemType =
                item.action->menu() ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
            option.checkType = item.action->isCheckable() ? QStyleOptionMenuItem::NonExclusive
                                                          : QStyleOptionMenuItem::NotCheckable;
            option.menuHasCheckableItems = checkable;
            option.text = item.key.isEmpty() ? item.words : item.words + QLatin1Char('\t') + item.key;
            option.font = menu->font();
            option.fontMetrics = metrics;
            const QSize needed = menu->style()->sizeFromContents(
                QStyle::CT_MenuItem, &option, QSize(wordsWidth + keyColumn, metrics.height()), menu);
            const QRect given = menu->actionGeometry(item.action);
            EXPECT_GE(given.width(), needed.width())
                << where << " in " << GetParam() << ": \"" << item.action->text().toStdString() << "\" needs "
                << needed.width() << " px, the menu gives it " << given.width();
            EXPECT_TRUE(menu->rect().contains(given))
                << where << " in " << GetParam() << ": \"" << item.action->text().toStdString()
                << "\" lies outside the menu";
        }
    }

    QTranslator translator;
};

TEST_P(TranslatedScreens, FrontScreensFit)
{
    TitleScreen& title = registry->title();
    expectScreenFits(title.window(), "title");
    expectFits(element<QLabel>(title, QStringLiteral("Label5")), QCoreApplication::translate("Design", "Cancel"),
               "title");

    expectScreenFits(registry->start().window(), "start");

    RulesScreen& rules = registry->rules();
    QWidget* window = rules.window();
    auto* boardName = element<QLabel>(rules, QStringLiteral("Label1_6"));
    auto* ruleText = element<QLabel>(rules, QStringLiteral("Label1_2"));
    for (int size = 0; size < kBoardSizes; ++size) {
        // The board's name stands on the line of the heading, to its left.
        boardName->setText(boardText(kBoardCaptionTemplate, size));
        ruleText->setText(designText(boardLayout(size).at("Label1_1").text));
        expectScreenFits(window, "rules");
        const QRect heading = element<QLabel>(rules, QStringLiteral("Label1_0"))->geometry();
        const QLabel* headingLabel = element<QLabel>(rules, QStringLiteral("Label1_0"));
        EXPECT_GE(headingLabel->font().pixelSize(), pointsToPixels(rulesLayout().at("Label1_0").style.minPoints));
        const QRect headingInk = inkOf(headingLabel, headingLabel->text()).translated(heading.topLeft());
        EXPECT_LT(inkOf(boardName, boardName->text()).translated(boardName->pos()).right(), headingInk.left())
            << "rules in " << GetParam() << ": \"" << boardName->text().toStdString() << "\" runs into the heading";
    }
}

TEST_P(TranslatedScreens, BoardsFit)
{
    for (int size = 0; size < kBoardSizes; ++size) {
        BoardScreen& board = registry->board(size);
        QWidget* window = board.window();
        expectScreenFits(window, "board");
        // The level's heading gives way in a language with a longer word, as
        // far as its design lets it, and in English keeps its designed size.
        const auto* heading = window->findChild<QLabel*>(QStringLiteral("Label2_3"));
        ASSERT_NE(heading, nullptr);
        EXPECT_GE(heading->font().pixelSize(), pointsToPixels(boardLayout(size).at("Label2_3").style.minPoints));
        if (std::string(GetParam()) == "en") {
            EXPECT_EQ(heading->font().pixelSize(), pointsToPixels(boardLayout(size).at("Label2_3").style.points));
        }
        auto* verdict = window->findChild<QLabel*>(QStringLiteral("Label7"));
        ASSERT_NE(verdict, nullptr);
        for (const int seconds : {1, 2, 5, 21, 100, 9999}) {
            Verdict timed;
            timed.timed = true;
            timed.seconds = static_cast<int16_t>(seconds);
            expectFits(verdict, verdictText(timed), "board");
        }
        for (const std::optional<RegionFault> fault :
             {std::optional<RegionFault>(), std::optional(RegionFault::Quarters), std::optional(RegionFault::Rectangles),
              std::optional(RegionFault::Diagonals), std::optional(RegionFault::RowOrColumn)}) {
            Verdict v;
            v.fault = fault;
            expectFits(verdict, verdictText(v), "board");
        }
        expectFits(window->findChild<QLabel*>(QStringLiteral("Label3_5")), designText(kChooserCommandCaption),
                   "board");
        // The rule's type gives way to a long rule, but never further in a
        // translation than for the English rule.
        auto* rule = window->findChild<QLabel*>(QStringLiteral("Label1_1"));
        ASSERT_NE(rule, nullptr);
        const int shown = rule->font().pixelSize();
        const QFont designed = elementFont(boardLayout(size).at("Label1_1"));
        QLabel english;
        english.setWordWrap(true);
        english.setAlignment(rule->alignment());
        english.setGeometry(rule->geometry());
        english.setText(QString::fromStdString(boardLayout(size).at("Label1_1").text));
        shrinkToFit(&english, designed);
        EXPECT_GE(shown, english.font().pixelSize()) << "the " << size << " board's rule in " << GetParam();
        rule->setText(designText(kChooserRuleCaption));
        expectFits(rule, rule->text(), "board");
        // The cover of the pause, and of a puzzle of each of the board's grades being dealt.
        board.pause();
        auto* cover = window->findChild<QLabel*>(QStringLiteral("PausePanel"));
        ASSERT_NE(cover, nullptr) << "the " << size << " board's pause";
        expectFits(cover, pausedWords(), "board");
        for (const Grade& grade : boardGrades(board.variant()))
            expectFits(cover, dealingWords(gradeName(grade.key)), "board");
        board.goOn();
    }
}

TEST_P(TranslatedScreens, FastestTimesPanelFits)
{
    FastestTimesScreen& panel = registry->fastestTimes();
    QWidget* window = panel.window();
    // The prompt shows in name entry; the rows show names typed in any language.
    window->findChild<QLabel*>(QStringLiteral("Label1"))->show();
    auto* title = window->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(title, nullptr);
    for (int size = 0; size < kBoardSizes; ++size) {
        title->setText(boardText(kFastestTimesTitleTemplate, size));
        expectScreenFits(window, "Fastest Times");
    }
    // Each board's graded puzzles' tables, headed by their grades' names.
    for (int size = 0; size < kBoardSizes; ++size) {
        panel.showGradedTables(size);
        QWidget* graded = panel.window();
        graded->findChild<QLabel*>(QStringLiteral("Label1"))->show();
        graded->findChild<QLabel*>(QStringLiteral("Label2"))->setText(boardText(kFastestTimesTitleTemplate, size));
        expectScreenFits(graded, "graded Fastest Times");
    }
    panel.showGradedTables(std::nullopt);
}

// The board menu, opened by a right-click at each corner of each board, and
// its list of keys beside it: every item whole, and both on the screen.
TEST_P(TranslatedScreens, BoardMenuFits)
{
    for (int size = 0; size < kBoardSizes; ++size) {
        BoardScreen& board = registry->board(size);
        board.show();
        QWidget* window = board.window();
        ASSERT_TRUE(waitActive(window));
        const QRect screen = window->screen()->geometry();
        ASSERT_EQ(screen.size(), QSize(1024, 768));
        const QRect area = window->rect();
        const std::pair<const char*, QPoint> corners[] = {
            {"top left", area.topLeft() + QPoint(2, 2)},
            {"top right", area.topRight() + QPoint(-2, 2)},
            {"bottom left", area.bottomLeft() + QPoint(2, -2)},
            {"bottom right", area.bottomRight() - QPoint(2, 2)},
        };
        for (const auto& [corner, at] : corners) {
            const std::string where = "the " + std::to_string(size) + " board's menu at its " + corner;
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
            ASSERT_TRUE(QTest::qWaitFor([&board] { return board.menu() && board.menu()->isVisible(); }, 3000))
                << where;
            QMenu* menu = board.menu();
            expectMenuFits(menu, screen, where);
            // The list of keys opens from its item, to whichever side has room.
            auto* keys = menu->findChild<QMenu*>(QStringLiteral("BoardKeys"));
            ASSERT_NE(keys, nullptr);
            menu->setActiveAction(keys->menuAction());
            QTest::keyClick(menu, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([keys] { return keys->isVisible(); }, 3000)) << where;
            expectMenuFits(keys, screen, where + ", its keys");
            menu->close();
            ASSERT_TRUE(QTest::qWaitFor([&board] { return !board.menu(); }, 3000)) << where;
        }
        board.unload();
    }
}

// Every language the game speaks, English first, from their list.
std::vector<const char*> everyLanguage()
{
    std::vector<const char*> codes;
    for (const LanguageRow& row : languageRows())
        codes.push_back(row.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessolo::testing
