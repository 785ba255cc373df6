// A board's commands and its chooser's thumbnails from the keyboard: Tab in
// reading order, Return or Space pressing as a click does, and Escape as the
// board's "Exit".

#include "board_test_support.h"
#include "key_test_support.h"

#include "board/picture_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace tessolo::testing {
namespace {

class BoardKeys : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    QWidget* openActive()
    {
        open({GetParam(), 0, 1, 1});
        QWidget* w = board->window();
        EXPECT_TRUE(waitActive(w));
        return w;
    }
};

TEST_P(BoardKeys, TabReachesEveryCommandAndThumbnailInReadingOrder)
{
    QWidget* w = openActive();
    // Nothing is pressed by a stray Space before the player asks with Tab.
    EXPECT_EQ(focusName(w).toStdString(), "window");
    const std::string commands = "Label3_4 Label3_2 Label3_5 Label3_3 Label3_1 Label3_0";
    EXPECT_EQ(tabWalk(w, 6), commands);

    // The chooser open: its thumbnails between "Change Pictures" and the rest.
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    key(w, Qt::Key_Tab);
    ASSERT_EQ(focusName(w).toStdString(), "Label3_5");
    key(w, Qt::Key_Return);
    ASSERT_EQ(board->play().chooseron, 1);
    std::string expected;
    for (int k = 0; k < variant().pictureSetCount; ++k)
        expected += QStringLiteral("Image4_%1 ").arg(k).toStdString();
    expected += "Label3_3 Label3_1 Label3_0 Label3_4 Label3_2 Label3_5";
    EXPECT_EQ(tabWalk(w, variant().pictureSetCount + 6), expected);
}

TEST_P(BoardKeys, ReturnOnAThumbnailChoosesItsPictures)
{
    QWidget* w = openActive();
    board->commandClicked(5);  // the chooser, as by a click
    const int last = variant().pictureSetCount - 1;
    const int chosen = board->play().picset == last ? 0 : last;
    while (focusName(w) != QStringLiteral("Image4_%1").arg(chosen))
        key(w, Qt::Key_Tab);
    sounds.played.clear();
    key(w, Qt::Key_Return);
    EXPECT_EQ(board->play().picset, chosen);
    EXPECT_EQ(sounds.played, QStringList{QStringLiteral("wav\\space.wav")});
}

TEST_P(BoardKeys, KeysPressTheCommandsAsClicksDo)
{
    const struct {
        const char* command;
        Qt::Key key;
        std::function<bool()> done;
    } cases[] = {
        {"Label3_4", Qt::Key_Return,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\METAL2.wav")}; }},
        {"Label3_2", Qt::Key_Space,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\space.wav")}; }},
        {"Label3_1", Qt::Key_Enter,
         [this] { return sounds.played == QStringList{QStringLiteral("wav\\space.wav")}; }},
        {"Label3_3", Qt::Key_Return,
         [this] { return host.calls.contains(QStringLiteral("showFastestTimes")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QWidget* w = openActive();
        for (int i = 0; i < 8 && focusName(w) != QLatin1String(c.command); ++i)
            key(w, Qt::Key_Tab);
        ASSERT_EQ(focusName(w).toStdString(), c.command);
        sounds.played.clear();
        host.calls.clear();
        key(w, c.key);
        EXPECT_TRUE(c.done()) << sounds.played.join(QLatin1Char(' ')).toStdString() << " / "
                                   << host.calls.join(QLatin1Char(' ')).toStdString();
        board.reset();
    }
}

TEST_P(BoardKeys, EscapeAndReturnOnExitLeaveTheBoard)
{
    for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
        QTemporaryDir folder;
        const QString home = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QWidget* w = openActive();
        if (k == Qt::Key_Return)
            key(w, Qt::Key_Tab, Qt::ShiftModifier);  // back round to "Exit", the last
        EXPECT_EQ(focusName(w).toStdString(), k == Qt::Key_Return ? "Label3_0" : "window");
        key(w, k);
        QDir::setCurrent(home);
        EXPECT_TRUE(host.calls.contains(QStringLiteral("showStartScreen")));
        EXPECT_FALSE(board->isLoaded());
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("lastgame.inf"))));
        host.calls.clear();
        board.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardKeys, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param + 4) + "x" + std::to_string(info.param + 4);
                         });

}  // namespace
}  // namespace tessolo::testing
