#pragma once
// The front screens under test: a game folder of their own (a temporary
// working folder with small pictures of known colours and the saved files a
// test writes), a registry whose "Exit" and web link are watched instead of
// ending the process or starting a browser, and a sink recording the sounds.

#include "app/screen_registry.h"
#include "core/file_resolver.h"
#include "core/game_state.h"
#include "ui/sound_player.h"
#include "storage/saved_files.h"
#include "ui/screen.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessolo::testing {

// Every picture the front screens load, each in a colour of its own so a
// test can tell which file an element shows.
struct FrontPictureFile {
    const char* gameName;
    QColor colour;
};

inline const std::vector<FrontPictureFile>& frontPictureFiles()
{
    static const std::vector<FrontPictureFile> files{
        {"Images\\tessolo.jpg", QColor(200, 40, 40)},      {"Images\\opening3.jpg", QColor(40, 200, 40)},
        {"Images\\logo4.jpg", QColor(40, 40, 200)},        {"Images\\tessolo3.jpg", QColor(200, 200, 40)},
        {"Images\\logo2.jpg", QColor(200, 40, 200)},       {"Images\\tessolo2.jpg", QColor(40, 200, 200)},
        {"Images\\4x4puzzle.jpg", QColor(240, 120, 0)},    {"Images\\4x4solution.jpg", QColor(0, 120, 240)},
        {"Images\\5x5puzzle.jpg", QColor(120, 240, 0)},    {"Images\\5x5solution.jpg", QColor(120, 0, 240)},
        {"Images\\6x6puzzle2.jpg", QColor(240, 0, 120)},   {"Images\\6x6solution2.jpg", QColor(0, 240, 120)},
    };
    return files;
}

class FrontFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QDir(folder.path()).mkpath(QStringLiteral("Images"));
        for (const FrontPictureFile& file : frontPictureFiles())
            writePicture(QString::fromLatin1(file.gameName), file.colour);
        gameState() = GameState{};
        setSoundSink(&sounds);
        makeRegistry();
    }

    void TearDown() override
    {
        registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setSoundSink(nullptr);
        gameState() = GameState{};
        QDir::setCurrent(previousFolder);
    }

    void makeRegistry()
    {
        registry = std::make_unique<ScreenRegistry>();
        registry->setQuitHandler([this] { ++quits; });
        registry->setAddressOpener([this](const QUrl& address) { opened.push_back(address); });
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    void writePicture(const QString& gameName, const QColor& colour, QSize size = QSize(40, 40))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QString file = gameName;
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        ASSERT_TRUE(image.save(folder.filePath(file), "JPEG", 95)) << file.toStdString();
    }

    void removePicture(const QString& gameName)
    {
        QFile::remove(resolveGameFile(gameName));
    }

    void writeText(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray readText(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Both saved files as the game writes them, from `saved`.
    void writeSaved(const GameState& saved)
    {
        ASSERT_TRUE(writeSavedFiles(saved, folder.path()));
    }

    template <typename T = QWidget>
    static T* element(Screen& screen, const QString& name)
    {
        T* found = screen.window()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // A left click through the window's real input path.
    static void click(QWidget* target)
    {
        ASSERT_NE(target, nullptr);
        QWidget* top = target->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        const QPoint at = target->mapTo(top, target->rect().center());
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    // A left click just inside the element's bottom-right corner, away from any text
    // (and clear of a neighbour that overlaps its last pixel row).
    static void clickCorner(QWidget* target)
    {
        ASSERT_NE(target, nullptr);
        QWidget* top = target->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        const QPoint at = target->mapTo(top, QPoint(target->width() - 3, target->height() - 3));
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    template <typename T = QWidget>
    static void click(Screen& screen, const QString& name)
    {
        click(element<T>(screen, name));
    }

    static bool onView(Screen& screen) { return screen.isLoaded() && screen.window()->isVisible(); }

    QTemporaryDir folder;
    QString previousFolder;
    RecordingSoundSink sounds;
    std::unique_ptr<ScreenRegistry> registry;
    int quits = 0;
    std::vector<QUrl> opened;
};

}  // namespace tessolo::testing
