// Where a failed save is told: on one line, in the band its window's design
// leaves free, hiding no element of the start screen or of any board, in
// every language and for every reason (run again at two device pixels a
// pixel); and clear of the windows that can lie over those screens.

#include "front_test_support.h"

#include "core/languages.h"
#include "design/save_words.h"
#include "design/screen_layout.h"
#include "screens/board/board_screen.h"
#include "screens/front/rules_screen.h"
#include "screens/front/start_screen.h"
#include "ui/elements.h"
#include "ui/told_line.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTranslator>

#include <cerrno>
#include <string_view>
#include <vector>

namespace tessolo::testing {
namespace {

// Every sentence a failed save can tell, in the language installed.
std::vector<QString> everySentence()
{
    const KeptFileResult reasons[] = {
        {KeptFileFailure::DiskFull, ENOSPC}, {KeptFileFailure::NotAllowed, EACCES},
        {KeptFileFailure::NotAFile, 0},      {KeptFileFailure::NoFolder, ENOENT},
        {KeptFileFailure::Failed, EIO},
    };
    std::vector<QString> sentences;
    for (const KeptThing what : {KeptThing::TimesAndOptions, KeptThing::FastestTimes, KeptThing::BoardOptions})
        for (const KeptFileResult& why : reasons)
            sentences.push_back(notKeptSentence(what, why));
    return sentences;
}

// Where `widget` lies in `window`.
QRect inWindow(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

class ToldLine : public FrontFixture {
protected:
    // Tells `sentence` on `window` and checks the line it shows.
    void expectOneLineHidingNothing(QWidget* window, const QString& sentence, const char* language)
    {
        tellPlayer(window, sentence);
        const std::string where = window->objectName().toStdString() + " in " + language + ": " +
                                  sentence.toStdString();
        auto* line = window->findChild<QLabel*>(QStringLiteral("ToldLine"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(line, nullptr) << where;
        ASSERT_TRUE(line->isVisible()) << where;
        const QRect place = line->geometry();

        // One line, whole: nothing wrapped, cut or left out, in type no
        // smaller than a board's smallest caption.
        const QFontMetrics metrics(line->font());
        EXPECT_EQ(line->text(), sentence) << where;
        EXPECT_FALSE(line->wordWrap()) << where;
        EXPECT_LE(metrics.horizontalAdvance(sentence), line->contentsRect().width()) << where;
        EXPECT_LE(metrics.height(), place.height()) << where;
        EXPECT_LT(place.height(), 2 * metrics.lineSpacing()) << where;
        EXPECT_GE(line->font().pixelSize(), 11) << where;

        // In its band, and over nothing: no element of the design, and no
        // other widget on view.
        EXPECT_TRUE(toldLineBand(window).contains(place)) << where;
        const ScreenLayout* design = screenLayoutNamed(window->objectName().toStdString());
        ASSERT_NE(design, nullptr) << where;
        for (const ElementPlace& element : design->elements)
            EXPECT_FALSE(place.intersects(toPixelRect(design->windowRect(element.name))))
                << where << " covers " << element.name;
        for (const QWidget* other : window->findChildren<QWidget*>()) {
            if (other != line && !line->isAncestorOf(other) && other->isVisibleTo(window)) {
                EXPECT_FALSE(place.intersects(inWindow(other, window)))
                    << where << " covers " << other->objectName().toStdString();
            }
        }
    }
};

TEST_F(ToldLine, HidesNoElementAndKeepsToOneLineInEveryLanguage)
{
    std::vector<QWidget*> windows;
    registry->showStartScreen();
    windows.push_back(registry->start().window());
    for (int size = 0; size < kBoardSizes; ++size) {
        registry->board(size).show();
        windows.push_back(registry->board(size).window());
    }
    for (QWidget* window : windows)
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    for (const LanguageRow& row : languageRows()) {
        QTranslator translator;
        if (std::string_view(row.code) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(row.code),
                                        QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        for (const QString& sentence : everySentence())
            for (QWidget* window : windows)
                expectOneLineHidingNothing(window, sentence, row.code);
        QCoreApplication::removeTranslator(&translator);
    }
}

// Words the band cannot hold even in its smallest type (the system's own,
// in some language) end in an ellipsis on view and stay whole for the reader.
TEST_F(ToldLine, WordsTooLongForTheBandAreCutOnViewOnly)
{
    registry->showStartScreen();
    QWidget* window = registry->start().window();
    const QString sentence = QStringLiteral("Fastest times and options not kept: %1.").arg(QString(80, QLatin1Char('w')));
    tellPlayer(window, sentence);
    auto* line = window->findChild<QLabel*>(QStringLiteral("ToldLine"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(toldLineBand(window).contains(line->geometry()));
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->contentsRect().width());
}

// The windows that can lie over a telling screen leave its line alone or
// cover it with the screen: the Fastest Times panel's place over a board
// keeps clear of the board's line, and the rules screen over the start
// screen covers the whole start window, its line with it.
TEST_F(ToldLine, TheWindowsOverATellingScreenLeaveItsLineAlone)
{
    const QString sentence = notKeptSentence(KeptThing::BoardOptions, {KeptFileFailure::DiskFull, ENOSPC});
    const auto onScreen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    // The panel's place over a board, as the panel is placed.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const ScreenLayout& panel = fastestTimesLayout();
    const QRect panelPlace(fastestTimesOrigin(screen), QSize(toPixels(panel.width), toPixels(panel.height)));
    for (int size = 0; size < kBoardSizes; ++size) {
        BoardScreen& board = registry->board(size);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.window()));
        tellPlayer(board.window(), sentence);
        const auto* line = board.window()->findChild<QLabel*>(QStringLiteral("ToldLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(onScreen(line).intersects(panelPlace)) << size;
    }
    registry->showStartScreen();
    registry->rules().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(registry->rules().window()));
    EXPECT_TRUE(onScreen(registry->rules().window()).contains(onScreen(registry->start().window())));
}

}  // namespace
}  // namespace tessolo::testing
