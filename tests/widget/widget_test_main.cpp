// The widget tests run inside one QApplication on the offscreen platform.

#include "storage/unfinished_file.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TESSOLO_WIDGET_PLATFORM);
    QApplication app(argc, argv);
    tessolo::loadGameFonts();
    // Many tests play boards at once in the one game folder: each keeps its
    // unfinished puzzles in a folder of its own.
    QTemporaryDir keptPuzzles;
    tessolo::setUnfinishedFolder(keptPuzzles.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
