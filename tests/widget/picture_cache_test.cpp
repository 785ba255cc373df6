// A picture far larger than its place is kept at the size it is drawn at and
// read back on the next visit; what the cache holds stands for its file only
// while the file is unchanged, and anything in an entry's place that the game
// did not write counts as no entry. The game's own art keeps nothing.

#include "ui/elements.h"
#include "ui/kept_pictures.h"
#include "ui/picture_cache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessolo {
namespace {

class PictureCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Images")));
        setPictureCacheFolder(cache());
    }
    void TearDown() override
    {
        setPictureCacheFolder({});
        QDir::setCurrent(before);
    }

    QString cache() const { return dir.filePath(QStringLiteral("cache")); }
    QString entries() const { return cache() + QStringLiteral("/pictures"); }
    QStringList entryNames() const { return QDir(entries()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }

    // A picture of stripes in `shade`, which no smoothing makes one colour.
    void writePicture(const char* name, QSize size, int shade)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(shade, (x / 40) % 2 ? 220 : 30, 255 * y / size.height()));
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("Images/") + QString::fromLatin1(name)), "JPEG", 90));
    }
    // As a later run shows it: this cache is read where the run keeps no
    // picture in memory.
    static QImage shown(const char* name, QSize size = {104, 104}, qreal ratio = 1.0)
    {
        forgetKeptPictures();
        return loadScaledPicture(QStringLiteral("Images\\") + QString::fromLatin1(name), size, ratio)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
    QString before;
};

TEST_F(PictureCache, KeepsALargePictureAtItsSizeAndReadsItBackUntilTheFileChanges)
{
    writePicture("large.jpg", {1000, 800}, 40);
    const QImage first = shown("large.jpg");
    ASSERT_EQ(first.size(), QSize(104, 104));
    ASSERT_EQ(entryNames().size(), 1);
    const QString entry = entries() + QLatin1Char('/') + entryNames().first();
    EXPECT_EQ(QFileInfo(entries()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // The entry holds exactly the pixels the file decoded to.
    EXPECT_EQ(QImage(entry).convertToFormat(QImage::Format_RGB32), first);

    // Read back: an entry painted red, with its stamp, shows red.
    QImageReader reader(entry);
    const QString stamp = reader.text(QStringLiteral("Tessolo-Source"));
    ASSERT_FALSE(stamp.isEmpty());
    QImage red(104, 104, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setText(QStringLiteral("Tessolo-Source"), stamp);
    ASSERT_TRUE(red.save(entry, "PNG"));
    EXPECT_EQ(shown("large.jpg"), red);

    // The file changed: its new picture is shown, and takes the entry's place.
    writePicture("large.jpg", {1000, 800}, 230);
    const QImage changed = shown("large.jpg");
    EXPECT_NE(changed, red);
    EXPECT_GT(qRed(changed.pixel(52, 52)), 150);
    EXPECT_EQ(entryNames().size(), 1);
    EXPECT_EQ(QImage(entry).convertToFormat(QImage::Format_RGB32), changed);

    // Another size, or the same at twice the pixels, is an entry of its own.
    EXPECT_EQ(shown("large.jpg", {60, 60}).size(), QSize(60, 60));
    EXPECT_EQ(shown("large.jpg", {104, 104}, 2.0).size(), QSize(208, 208));
    EXPECT_EQ(entryNames().size(), 3);
}

// A file changed in a way its length does not show stands for a new picture
// too: saved again at the same length (its modification time moves, as after
// an edit that kept the size), or replaced by another file of the same length
// and modification time (its inode changes, as a copy that keeps the time
// makes it).
TEST_F(PictureCache, AFileChangedAtTheSameLengthShowsItsNewPicture)
{
    const QString path = dir.filePath(QStringLiteral("Images/large.jpg"));
    const auto jpeg = [&](int shade) {
        writePicture("large.jpg", {1000, 800}, shade);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Two pictures of one length: the shorter padded after its end, which a
    // JPEG reader never reads.
    QByteArray dark = jpeg(40);
    QByteArray light = jpeg(230);
    ASSERT_FALSE(dark.isEmpty());
    ASSERT_FALSE(light.isEmpty());
    const qsizetype length = std::max(dark.size(), light.size());
    dark.append(length - dark.size(), '\0');
    light.append(length - light.size(), '\0');
    const auto statOf = [&] {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status;
    };
    const auto setModified = [&](const QString& file, const struct timespec& when) {
        const struct timespec times[2] = {when, when};
        return ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) == 0;
    };

    const struct {
        const char* what;
        std::function<bool()> change;  // writes the light picture in the dark one's place
        bool sameInode;
    } cases[] = {
        {"written again in place, with a later modification time", [&] {
             const struct stat before = statOf();
             QFile file(path);
             if (!file.open(QIODevice::ReadWrite) || file.write(light) != length)
                 return false;
             file.close();
             // A clock coarser than the write would show no move at all.
             struct timespec later = before.st_mtim;
             later.tv_sec += 1;
             return setModified(path, later);
         }, true},
        {"replaced by another file of the same length and modification time", [&] {
             const struct stat before = statOf();
             const QString other = dir.filePath(QStringLiteral("Images/other.jpg"));
             QFile file(other);
             if (!file.open(QIODevice::WriteOnly) || file.write(light) != length)
                 return false;
             file.close();
             return setModified(other, before.st_mtim)
                    && ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0;
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(cache()).removeRecursively();
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(dark), length);
        }
        const QImage first = shown("large.jpg");
        ASSERT_LT(qRed(first.pixel(52, 52)), 100);
        ASSERT_EQ(entryNames().size(), 1);
        const struct stat before = statOf();
        ASSERT_TRUE(c.change());
        const struct stat after = statOf();
        ASSERT_EQ(after.st_size, before.st_size);
        ASSERT_EQ(after.st_ino == before.st_ino, c.sameInode);
        ASSERT_EQ(after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_mtim.tv_nsec == before.st_mtim.tv_nsec,
                  !c.sameInode);
        const QImage changed = shown("large.jpg");
        EXPECT_GT(qRed(changed.pixel(52, 52)), 150);
        EXPECT_EQ(entryNames().size(), 1);
    }
}

TEST_F(PictureCache, KeepsNothingForArtAtTwiceItsSizeOrWithNoFolder)
{
    writePicture("twice.jpg", {208, 208}, 40);
    writePicture("large.jpg", {1000, 800}, 40);
    EXPECT_EQ(shown("twice.jpg").size(), QSize(104, 104));
    EXPECT_FALSE(QFileInfo::exists(cache()));
    setPictureCacheFolder({});
    EXPECT_EQ(shown("large.jpg").size(), QSize(104, 104));
    EXPECT_FALSE(QFileInfo::exists(cache()));
}

// Whatever stands in an entry's place, the picture is the file's, decoded
// again; the game never waits on it, and never writes through a link.
TEST_F(PictureCache, AnythingButItsOwnEntryCountsAsNone)
{
    writePicture("large.jpg", {1000, 800}, 40);
    const QImage first = shown("large.jpg");
    ASSERT_EQ(entryNames().size(), 1);
    const QString entry = entries() + QLatin1Char('/') + entryNames().first();
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.png"));
    const auto pngOfSize = [&](QSize size, bool stamped) {
        QImage other(size, QImage::Format_RGB32);
        other.fill(Qt::green);
        if (stamped)
            other.setText(QStringLiteral("Tessolo-Source"), QImageReader(entry).text(QStringLiteral("Tessolo-Source")));
        return other;
    };
    const struct {
        const char* what;
        std::function<bool()> make;
        bool replaced;  // whether the game's own entry takes its place again
    } cases[] = {
        {"garbage", [&] {
             QFile file(entry);
             return file.open(QIODevice::WriteOnly) && file.write("not a picture at all") > 0;
         }, true},
        {"a picture of another size with the stamp", [&] { return pngOfSize({50, 50}, true).save(entry, "PNG"); }, true},
        {"a picture with no stamp", [&] { return pngOfSize({104, 104}, false).save(entry, "PNG"); }, true},
        {"a pipe", [&] { return mkfifo(QFile::encodeName(entry).constData(), 0600) == 0; }, true},
        {"a link to a picture elsewhere", [&] {
             return !QFileInfo::exists(elsewhere) && pngOfSize({104, 104}, true).save(elsewhere, "PNG")
                    && QFile::link(elsewhere, entry);
         }, true},
        {"a folder", [&] { return QDir().mkdir(entry); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(entry);
        QDir().rmdir(entry);
        ASSERT_TRUE(c.make());
        EXPECT_EQ(shown("large.jpg"), first);
        EXPECT_EQ(QFileInfo(entry).isFile() && !QFileInfo(entry).isSymLink(), c.replaced);
        if (c.replaced) {
            EXPECT_EQ(shown("large.jpg"), first);
        }
    }
    // The link was replaced, not written through.
    EXPECT_EQ(QImage(elsewhere).pixelColor(0, 0), QColor(Qt::green));
}

// An entry shows only from folders of the player's own: another user who
// could write an entry, or own it, could show any picture as the player's.
TEST_F(PictureCache, OnlyTheFoldersAndEntriesOfThePlayersOwnCount)
{
    writePicture("large.jpg", {1000, 800}, 40);
    const bool root = ::geteuid() == 0;
    const auto owner = [&](const QString& path) {
        return ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
    };
    const auto mode = [](const QString& path, mode_t bits) {
        return ::chmod(QFile::encodeName(path).constData(), bits) == 0;
    };
    const QString moved = dir.filePath(QStringLiteral("moved"));
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool(const QString& entry)> make;
        bool replaced;  // the player's own folder: the entry gives way to the player's picture
    } cases[] = {
        {"the pictures' folder open to others", false, [&](const QString&) { return mode(entries(), 0777); }, false},
        {"the game's cache folder open to its group", false, [&](const QString&) { return mode(cache(), 0770); },
         false},
        {"the pictures' folder a link", false, [&](const QString&) {
             return QDir().rename(entries(), moved) && QFile::link(moved, entries());
         }, false},
        {"an entry of another user", true, [&](const QString& entry) { return owner(entry); }, true},
        {"the pictures' folder of another user", true, [&](const QString&) { return owner(entries()); }, false},
        {"the game's cache folder of another user", true, [&](const QString&) { return owner(cache()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root)
            continue;  // only root can give a file to another user
        QFile::remove(entries());
        QDir(moved).removeRecursively();
        QDir(cache()).removeRecursively();
        const QImage first = shown("large.jpg");
        ASSERT_EQ(entryNames().size(), 1);
        const QString entry = entries() + QLatin1Char('/') + entryNames().first();
        // Another user's picture, with the stamp the file would have.
        QImage other(104, 104, QImage::Format_RGB32);
        other.fill(Qt::red);
        other.setText(QStringLiteral("Tessolo-Source"), QImageReader(entry).text(QStringLiteral("Tessolo-Source")));
        ASSERT_TRUE(other.save(entry, "PNG"));
        ASSERT_EQ(shown("large.jpg"), other);
        ASSERT_TRUE(c.make(entry));
        EXPECT_EQ(shown("large.jpg"), first);
        // Nothing is written into another's folder.
        EXPECT_EQ(QImage(entry).convertToFormat(QImage::Format_RGB32), c.replaced ? first : other);
    }
}

// A cache folder that cannot be made keeps nothing, and the picture still
// shows.
TEST_F(PictureCache, AFolderThatCannotBeMadeKeepsNothing)
{
    writePicture("large.jpg", {1000, 800}, 40);
    QFile blocker(cache());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(shown("large.jpg").size(), QSize(104, 104));
    EXPECT_TRUE(QFileInfo(cache()).isFile());
    EXPECT_EQ(QFileInfo(cache()).size(), 0);
}

// Folders are checked before anything is made in them: a link, or a folder of
// another user's, at the game's cache folder or at its pictures' folder, or a
// shared cache home (mode 1777) with no folder of the player's in it, makes
// nothing and keeps nothing, and the picture still shows.
TEST_F(PictureCache, NothingIsMadeThroughALinkOrInAnotherUsersFolder)
{
    writePicture("large.jpg", {1000, 800}, 40);
    const bool root = ::geteuid() == 0;
    const QString own = dir.filePath(QStringLiteral("own"));  // a folder of the player's elsewhere
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const auto otherUsers = [](const QString& folder) {
        return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0
               && ::chmod(QFile::encodeName(folder).constData(), 0777) == 0;
    };
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool()> make;
        QString cacheFolder;  // the game's cache folder ("tessolo" in the cache home)
        QString watched;      // where nothing may appear
    } cases[] = {
        {"the cache folder a link to a folder of the player's", false,
         [&] { return QDir().mkpath(own) && QFile::link(own, cache()); }, cache(), own},
        {"the pictures' folder a link to a folder of the player's", false,
         [&] { return QDir().mkpath(own) && QDir().mkpath(cache()) && QFile::link(own, entries()); }, cache(), own},
        {"the cache folder another user's, open to all", true, [&] { return otherUsers(cache()); }, cache(), cache()},
        {"the pictures' folder another user's, open to all", true,
         [&] { return QDir().mkpath(cache()) && ::chmod(QFile::encodeName(cache()).constData(), 0700) == 0
                      && otherUsers(entries()); },
         cache(), entries()},
        {"a shared cache home", false,
         [&] { return QDir().mkpath(shared) && ::chmod(QFile::encodeName(shared).constData(), 01777) == 0; },
         shared + QStringLiteral("/tessolo"), shared},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root)
            continue;  // only root can give a folder to another user
        for (const QString& folder : {cache(), own, shared}) {
            QFile::remove(folder);
            QDir(folder).removeRecursively();
        }
        ASSERT_TRUE(c.make());
        const QStringList before = QDir(c.watched).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        setPictureCacheFolder(c.cacheFolder);
        EXPECT_EQ(shown("large.jpg").size(), QSize(104, 104));
        EXPECT_EQ(QDir(c.watched).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        EXPECT_TRUE(QDir(own).isEmpty());
    }
}

// An entry cut short (a crash, a full disk) is dropped without a word on
// stderr, and the picture is decoded and kept again.
TEST_F(PictureCache, AnEntryCutShortIsDroppedSilently)
{
    writePicture("large.jpg", {1000, 800}, 40);
    const QImage first = shown("large.jpg");
    ASSERT_EQ(entryNames().size(), 1);
    const QString entry = entries() + QLatin1Char('/') + entryNames().first();
    const qint64 whole = QFileInfo(entry).size();
    for (const qint64 kept : {whole / 2, whole - 1, qint64(40)}) {
        SCOPED_TRACE(kept);
        ASSERT_TRUE(QFile::resize(entry, kept));
        QTemporaryFile said;
        ASSERT_TRUE(said.open());
        std::fflush(stderr);
        const int stderrBefore = ::dup(2);
        ::dup2(said.handle(), 2);
        const QImage again = shown("large.jpg");
        std::fflush(stderr);
        ::dup2(stderrBefore, 2);
        ::close(stderrBefore);
        EXPECT_EQ(again, first);
        EXPECT_EQ(said.readAll(), QByteArray());
        EXPECT_EQ(QFileInfo(entry).size(), whole);  // kept whole again
    }
}

}  // namespace
}  // namespace tessolo
