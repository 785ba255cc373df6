// The generator itself: the same bytes on every run, a player's saved files
// never overwritten, and the writers and painters behind the game folder.

#include "art_output.h"
#include "cursor.h"
#include "picture_sets.h"
#include "rule_examples.h"
#include "theme_art.h"

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "board/solution.h"
#include "core/game_state.h"
#include "storage/saved_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

// Runs the generator into `dir`; returns its exit code.
int runGenerator(const QString& dir)
{
    // The destructor kills a process that is still running, so a run given up on below does not go
    // on writing into the folder.
    QProcess process;
    // The generator's own error messages appear in the test's output, where they explain a bad
    // exit code.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TESSOLO_ASSETS_EXE), {dir});
    // Waits two minutes at most. A program that could not be started ends up here as well.
    if (!process.waitForFinished(120000))
        return -1;
    // The exit code means something only after a normal exit, so a crash is reported as -1 and
    // callers need only compare with 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Keyed by the path below `root`, so that two folders can be compared, and sorted by the map, so
// that the order of the directory listing does not matter. A file that cannot be opened is left
// out and shows as a missing key.
QMap<QString, QByteArray> folderContents(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

// A file that cannot be opened gives the same empty array as an empty one, so callers compare with
// content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Generator, TwoRunsWriteTheSameBytesAsTheBuild)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    ASSERT_EQ(runGenerator(first.path()), 0);
    ASSERT_EQ(runGenerator(second.path()), 0);
    const auto a = folderContents(first.path());
    const auto b = folderContents(second.path());
    // Names first: value() gives an empty array for an unknown key, so the comparison of bytes
    // relies on both runs having the same files.
    ASSERT_EQ(a.keys(), b.keys());
    EXPECT_GE(a.size(), 150);  // 141 pictures, the cursor, six sounds, two saved files
    for (auto it = a.begin(); it != a.end(); ++it)
        EXPECT_TRUE(it.value() == b.value(it.key())) << it.key().toStdString() << " differs between runs";

    // The build's folder holds the same pictures and sounds (its saved files
    // may be the player's own).
    const auto built = folderContents(QStringLiteral(TESSOLO_GAME_DIR));
    // Goes by the fresh run's files, so one missing from the build's folder reads as empty and is
    // reported, while extra files there are not noticed.
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (!it.key().startsWith(QLatin1StringView("Images/")) && !it.key().startsWith(QLatin1StringView("wav/")))
            continue;
        EXPECT_TRUE(built.value(it.key()) == it.value()) << it.key().toStdString() << " is stale in the game folder";
    }
}

TEST(Generator, NewFolderGetsSavedFilesTheGameReadsAsSoundAndClockOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(runGenerator(dir.path()), 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("lastgame.inf"))), QByteArray("1\r\n1\r\n1\r\n0\r\n"));
    const QByteArray scores = readFile(dir.filePath(QStringLiteral("highscore.inf")));
    EXPECT_EQ(scores.count("\r\n"), 90);
    // The last line is empty, not merely ended.
    EXPECT_TRUE(scores.endsWith("\r\n\r\n"));

    tessolo::GameState state;
    // Filled in beforehand, in the first table and in a late one, so that the zeros and empty
    // names found below must come from reading the file and not from a state that started out
    // blank.
    state.times.besttime[0][0] = 99;
    state.times.bestname[8][4] = QStringLiteral("old");
    tessolo::readSavedFiles(state, dir.path());
    // The file's three ones turn up as the three switches and its final 0 as the board size.
    EXPECT_EQ(state.loadfailed, 0);
    EXPECT_EQ(state.soundon, 1);
    EXPECT_EQ(state.timerson, 1);
    EXPECT_EQ(state.hidedesktop, 1);
    EXPECT_EQ(state.boardsize, 0);
    for (int table = 0; table < tessolo::FastestTimes::kTables; ++table)
        for (int rank = 0; rank < tessolo::FastestTimes::kRanks; ++rank) {
            EXPECT_EQ(state.times.besttime[table][rank], 0);
            EXPECT_TRUE(state.times.bestname[table][rank].isEmpty());
        }
}

TEST(Generator, KeepsThePlayersSavedFilesAndRepairsPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Differs from the defaults in three of its four lines, so a rewrite would show. The scores
    // are not even in the game's format: the generator has to keep what is there without judging
    // it.
    const QByteArray options("0\r\n1\r\n0\r\n2\r\n");
    const QByteArray scores("not the default\r\n");
    const QString picture = dir.filePath(QStringLiteral("Images/dice/1-4x4.jpg"));
    ASSERT_TRUE(art::writeFileIfChanged(dir.filePath(QStringLiteral("lastgame.inf")), options));
    ASSERT_TRUE(art::writeFileIfChanged(dir.filePath(QStringLiteral("highscore.inf")), scores));
    // Images/dice does not exist yet in the new folder, so this counts on writeFileIfChanged
    // making the folders on the way.
    ASSERT_TRUE(art::writeFileIfChanged(picture, QByteArray("damaged")));
    ASSERT_EQ(runGenerator(dir.path()), 0);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("lastgame.inf"))), options);
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("highscore.inf"))), scores);
    // The bytes written above do not decode as a picture, so one that loads must have been written
    // by the run.
    EXPECT_FALSE(QImage(picture).isNull()) << "a damaged picture is drawn again";
}

TEST(Generator, GamePathKeepsTheSpellingAndUsesSlashes)
{
    // Only the separators change. Letter case stays, as METAL2 shows, because it matters on file
    // systems that tell the two apart.
    EXPECT_EQ(art::gamePath(QStringLiteral("/g"), "Images\\polyhedra\\tetra105x5.jpg"),
              QStringLiteral("/g/Images/polyhedra/tetra105x5.jpg"));
    EXPECT_EQ(art::gamePath(QStringLiteral("/g"), "wav\\METAL2.wav"), QStringLiteral("/g/wav/METAL2.wav"));
}

// Qt reads the cursor back pixel for pixel, partly transparent pixels and
// odd sizes included, and the hotspot sits where the entry keeps it.
TEST(Generator, CursorEncodingReadsBackExactly)
{
    // A cursor's one-bit mask pads each row to four bytes: 32 pixels fill them exactly, 16 and 24
    // do not. The last size also tells width from height.
    for (const QSize size : {QSize(32, 32), QSize(16, 16), QSize(24, 20)}) {
        QImage image(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // Every third diagonal is transparent, so a shifted or flipped row shows. y * 11
                // passes 255 from row 24 on, where qRgba keeps the low byte: 264 becomes 8.
                const int alpha = (x + y) % 3 == 0 ? 0 : 255;
                image.setPixel(x, y, qRgba(alpha ? x * 7 : 0, alpha ? y * 11 : 0, alpha ? 200 : 0, alpha));
            }
        // x and y differ at each size, (10, 30) for the first, so swapping them would be caught.
        const QPoint hotspot(size.width() / 3, size.height() - 2);
        const QByteArray bytes = art::encodeCursor(image, hotspot);
        ASSERT_GE(bytes.size(), 22);
        // Low byte first. The casts keep a byte above 127 from turning negative where char is
        // signed.
        EXPECT_EQ(static_cast<uchar>(bytes[10]) | static_cast<uchar>(bytes[11]) << 8, hotspot.x());
        EXPECT_EQ(static_cast<uchar>(bytes[12]) | static_cast<uchar>(bytes[13]) << 8, hotspot.y());

        QBuffer buffer;
        // Has to come before open(), as an open buffer ignores setData().
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The format is named because a buffer has no file name to tell it by.
        QImageReader reader(&buffer, "cur");
        // Brought to the format of the original, so that the pixel values compare directly. A
        // failed read stays null and fails on its size.
        const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(back.size(), size) << reader.errorString().toStdString();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb want = image.pixel(x, y);
                const QRgb got = back.pixel(x, y);
                ASSERT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y << " of " << size.width();
                // The colour under a fully transparent pixel is never seen, so only its alpha has
                // to survive.
                if (qAlpha(want) != 0) {
                    ASSERT_EQ(got, want) << x << "," << y << " of " << size.width();
                }
            }
    }
}

// The rules screen explains the rules with real puzzles: each example's
// solution obeys every rule of its size and its puzzle gives as many cells
// as an easy puzzle of the game gives.
TEST(Generator, RuleExamplesAreRealPuzzlesOfTheirSize)
{
    // Pattern cells, and most cells the easiest level can give.
    const int pattern[] = {6, 10, 14};
    // Both arrays are indexed by board size: size 0 must give from 6 to 10 cells.
    const int most[] = {10, 16, 24};
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        SCOPED_TRACE(size);
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        const art::RuleExample example = art::makeRuleExample(size);
        EXPECT_EQ(example.solution.grid.n, variant.n);
        EXPECT_TRUE(tessolo::obeysEveryRule(variant, example.solution.grid));
        int given = 0;
        for (int k = 0; k < variant.cellCount(); ++k)
            given += example.keys.fixed[static_cast<std::size_t>(k)];
        EXPECT_GE(given, pattern[size]);
        EXPECT_LE(given, most[size]);
        // At least one cell is left for the player to solve.
        EXPECT_LT(given, variant.cellCount());

        // Same example every time it is made.
        const art::RuleExample again = art::makeRuleExample(size);
        // The examples are drawn into pictures, so one that changed from call to call would break
        // the promise of equal bytes on every run.
        EXPECT_EQ(again.solution.grid.cells, example.solution.grid.cells);
        EXPECT_EQ(again.keys.fixed, example.keys.fixed);
    }
}

TEST(Generator, EveryThemeOfTheCataloguesHasItsOwnArt)
{
    for (int size = 0; size < tessolo::kBoardSizes; ++size)
        for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(size)) {
            const QString theme = QString::fromLatin1(set.theme.data(), static_cast<qsizetype>(set.theme.size()));
            const art::ThemeArt* found = art::findTheme(theme);
            // Stops the test at an unknown theme, since the lines below read through the pointer.
            ASSERT_NE(found, nullptr) << theme.toStdString();
            EXPECT_NE(found->picture, nullptr) << theme.toStdString();
            EXPECT_NE(found->thumbnail, nullptr) << theme.toStdString();
        }
}

// Mean difference per channel, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Adds up the distances of red, green and blue and divides by three times the pixel count: one
    // pixel that differs by 10, 0 and 2 gives 12 / 3 = 4. `b` is read at the coordinates of `a`,
    // so both must have the same size.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// A player tells the pictures of a set apart at the board's own size: no two
// pictures of one set are alike (a misspelt item would repeat a default).
TEST(Generator, PicturesOfOneSetAreClearlyDifferent)
{
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const tessolo::BoardVariant& variant = tessolo::boardVariant(size);
        const int piece = tessolo::toPixels(variant.cellSize);
        for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(size)) {
            // Scaled down smoothly from twice the size to the piece on the board, so details too
            // fine to be seen in play are averaged away and do not count as a difference.
            std::vector<QImage> shown;
            for (std::string_view file : set.pictures)
                shown.push_back(QImage(art::gamePath(QStringLiteral(TESSOLO_GAME_DIR), file))
                                    .convertToFormat(QImage::Format_RGB32)
                                    .scaled(piece, piece, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // `j` starts after `i`, so each pair is compared once and no picture with itself: four
            // pictures make six pairs.
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    // A file that did not load stays null through the scaling; it has to be caught
                    // before its pixels are read.
                    ASSERT_FALSE(shown[i].isNull() || shown[j].isNull()) << set.pictures[i];
                    // The limit is a mean over the whole picture, so a small strong difference can
                    // fall below it. Exactly 4 still counts as alike.
                    EXPECT_GT(meanDifference(shown[i], shown[j]), 4.0)
                        << set.pictures[i] << " and " << set.pictures[j] << " look alike";
                }
        }
    }
}

}  // namespace
