// Which file each piece and thumbnail shows, told apart by colour: the board
// plays in a game folder of its own where every picture of every set is one
// flat colour. Piece k must show file k div N + 1 of the current set, and
// thumbnail k set k; a picture chosen after a solve lays out a new puzzle.

#include "board_test_support.h"
#include "../unit/picture_sets_table.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace tessolo::testing {
namespace {

// Colour i of 512, 32 apart in each channel: far more than a JPEG's error.
QColor colourNumber(int i)
{
    return QColor(16 + 32 * (i % 8), 16 + 32 * ((i / 8) % 8), 16 + 32 * (i / 64));
}

int numberOfColour(const QColor& c)
{
    auto step = [](int v) { return (v - 16 + 16) / 32; };
    return step(c.red()) + 8 * step(c.green()) + 64 * step(c.blue());
}

class ColouredGameFolder {
public:
    ColouredGameFolder()
    {
        for (const auto& board : expectedPictureSets()) {
            for (const ExpectedSet& set : board) {
                add(set.thumbnail);
                for (const char* picture : set.pictures)
                    add(picture);
            }
        }
        add(kExpectedBanner);
    }

    QString path() const { return folder_.path(); }

    // The file an element shows, by its colour; "" for no picture.
    std::string shownBy(const PictureElement* element) const
    {
        if (!element || !element->hasPicture())
            return {};
        const QImage image = element->picture().toImage();
        const int i = numberOfColour(image.pixelColor(image.width() / 2, image.height() / 2));
        return i >= 0 && i < static_cast<int>(files_.size()) ? files_[static_cast<std::size_t>(i)] : "?";
    }

private:
    void add(const std::string& gameName)
    {
        if (numbers_.count(gameName))
            return;
        const int i = static_cast<int>(files_.size());
        numbers_[gameName] = i;
        files_.push_back(gameName);
        QString file = QString::fromStdString(gameName);
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir(folder_.path()).mkpath(QFileInfo(file).path());
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(colourNumber(i));
        EXPECT_TRUE(image.save(folder_.filePath(file), "JPEG", 95)) << gameName;
    }

    QTemporaryDir folder_;
    std::map<std::string, int> numbers_;
    std::vector<std::string> files_;
};

class BoardPictures : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite()
    {
        handCursor();  // read once, from the real game folder, before leaving it
        pictures = new ColouredGameFolder;
    }
    static void TearDownTestSuite()
    {
        delete pictures;
        pictures = nullptr;
    }
    void SetUp() override
    {
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(pictures->path()));
    }
    void TearDown() override
    {
        BoardFixture::TearDown();
        QDir::setCurrent(previous);
    }

    const std::vector<ExpectedSet>& sets() const { return expectedPictureSets()[static_cast<std::size_t>(GetParam())]; }
    std::string shown(const QString& name) const { return pictures->shownBy(element<PictureElement>(name)); }

    void expectPiecesShowSet(int set)
    {
        const int n = GetParam() + 4;
        for (int k = 0; k < n * n; ++k)
            EXPECT_EQ(shown("Image2_" + QString::number(k)),
                      sets()[static_cast<std::size_t>(set)].pictures[static_cast<std::size_t>(k / n)])
                << "piece " << k << " in set " << set;
    }

    static ColouredGameFolder* pictures;
    QString previous;
};

ColouredGameFolder* BoardPictures::pictures = nullptr;

std::string boardName(const ::testing::TestParamInfo<int>& info)
{
    const std::string n = std::to_string(info.param + 4);
    return n + "x" + n;
}

TEST_P(BoardPictures, ThumbnailKShowsSetKAndPieceKShowsFileKDivNPlusOne)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 0, .timerson = 0});
    const int count = static_cast<int>(sets().size());
    ASSERT_GE(b.play().pictureSet(), 0);
    ASSERT_LT(b.play().pictureSet(), count);
    for (int k = 0; k < count; ++k)
        EXPECT_EQ(shown("Image4_" + QString::number(k)), sets()[static_cast<std::size_t>(k)].thumbnail) << k;
    EXPECT_EQ(shown(GetParam() == 0 ? "Image4_8" : "Image6"), kExpectedBanner);
    expectPiecesShowSet(b.play().pictureSet());

    click("Label3_5");
    for (int set = 0; set < count; ++set) {
        click("Image4_" + QString::number(set));
        EXPECT_EQ(b.play().pictureSet(), set);
        expectPiecesShowSet(set);
    }
}

TEST_P(BoardPictures, PictureChosenAfterASolveLaysOutANewPuzzle)
{
    BoardScreen& b = open({.boardsize = GetParam(), .level = 1, .timerson = 1});
    const int n = GetParam() + 4;
    const int count = static_cast<int>(sets().size());
    for (int i = 0; i < 3; ++i)
        b.clockTick();
    solveByDropping();
    // The check comes a second after the grid fills; a busy machine may take longer.
    QLabel* verdict = label("Label7");
    ASSERT_TRUE(QTest::qWaitFor([verdict] { return verdict->isVisible(); }, 15000));
    ASSERT_TRUE(label("Label7")->text().startsWith("Correct")) << label("Label7")->text().toStdString();
    ASSERT_NE(label("Label2_1")->text(), "0");

    click("Label3_5");
    const int chosen = (b.play().pictureSet() + 1) % count;
    sounds.played.clear();
    click("Image4_" + QString::number(chosen));

    EXPECT_EQ(b.play().pictureSet(), chosen);
    expectPiecesShowSet(chosen);
    EXPECT_FALSE(label("Label7")->isVisible());
    EXPECT_EQ(label("Label2_1")->text(), "0");
    EXPECT_EQ(b.play().seconds(), 0);
    EXPECT_TRUE(timer("Timer1")->isActive());
    // A choice changes no command: after the solve "New Puzzle" is on view and
    // "Show solution" is not, and so they stay.
    EXPECT_TRUE(label("Label3_2")->isVisible());
    EXPECT_FALSE(label("Label3_4")->isVisible());
    EXPECT_EQ(sounds.played, QStringList{"wav\\space.wav"});

    // Given pieces are locked in their cells with their marks; every other
    // piece is back in its tray place; all are on view.
    int given = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = n * r + c;
            const int piece = (b.play().solution().grid.at(c, r) - 1) * n + r;  // copy r of the cell's picture
            SCOPED_TRACE(::testing::Message() << "cell " << cell << " piece " << piece);
            const bool isGiven = b.play().startKeys().fixed[static_cast<std::size_t>(cell)] == 1;
            given += isGiven;
            QWidget* p = element("Image2_" + QString::number(piece));
            QWidget* home = element("Image3_" + QString::number(piece));
            QWidget* place = element("Image1_" + QString::number(cell));
            QWidget* mark = element("Image5_" + QString::number(cell));
            ASSERT_TRUE(p && home && place && mark);
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(b.play().isLocked(piece), isGiven);
            EXPECT_EQ(p->pos(), isGiven ? place->pos() : home->pos());
            EXPECT_EQ(mark->isVisible(), isGiven);
        }
    }
    EXPECT_GT(given, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardPictures, ::testing::Range(0, kBoardSizes), boardName);

}  // namespace
}  // namespace tessolo::testing
