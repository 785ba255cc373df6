// tessolo_assets: draws every picture, writes the hand cursor and synthesises
// every sound of the game folder, the same bytes on every run.
//
//   tessolo_assets [--stamp FILE] GAME_DIR   Images/, wav/ and, when absent,
//                                            the default saved files
//   tessolo_assets --contact-sheet DIR       contact-4x4.png .. contact-6x6.png
//   tessolo_assets --icons DIR NAME          the program's icons in DIR/hicolor/
//   tessolo_assets --saved-files DIR         only the default saved files, for
//                                            the installed data

#include "art_output.h"
#include "cursor.h"
#include "default_saved_files.h"
#include "front_art.h"
#include "icons.h"
#include "marks.h"
#include "picture_sets.h"
#include "rule_examples.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void usage()
{
    std::fputs("usage: tessolo_assets [--stamp FILE] GAME_DIR\n"
               "       tessolo_assets --contact-sheet DIR\n"
               "       tessolo_assets --icons DIR NAME\n"
               "       tessolo_assets --saved-files DIR\n",
               stderr);
}

bool report(bool ok, const char* what)
{
    if (!ok)
        std::fprintf(stderr, "tessolo_assets: could not write %s\n", what);
    return ok;
}

int writeGameFolder(const QString& gameDir, const QString& stamp)
{
    QStringList missingThemes;
    bool ok = report(art::writePictureSets(gameDir, missingThemes), "the picture sets");
    for (const QString& theme : missingThemes)
        std::fprintf(stderr, "tessolo_assets: no art for the theme \"%s\"; its pictures are plain numbered tiles\n",
                     qPrintable(theme));
    ok = report(art::writeFrontArt(gameDir), "the front pictures") && ok;
    ok = report(art::writeMarks(gameDir), "the given-cell marks") && ok;
    ok = report(art::writeCursor(gameDir), "the hand cursor") && ok;
    ok = report(art::writeRuleExamples(gameDir), "the rule examples") && ok;
    ok = report(art::writeSounds(QDir(gameDir).filePath(QStringLiteral("wav"))), "the sounds") && ok;
    ok = report(art::writeDefaultSavedFiles(gameDir), "the default saved files") && ok;
    if (!ok)
        return 1;
    // The stamp tells the build the folder is complete; its content never
    // changes, so it holds no time.
    if (!stamp.isEmpty() && !report(art::writeFileIfChanged(stamp, QByteArrayLiteral("tessolo game folder\n")),
                                    "the stamp"))
        return 1;
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Fonts need a GUI application; no window is ever shown. A build machine
    // often has no session folder; give Qt a private one so it stays quiet.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QString stamp;
    if (args.size() == 2 && args[0] == QLatin1StringView("--contact-sheet"))
        return report(art::writeContactSheets(args[1]), "the contact sheets") ? 0 : 1;
    if (args.size() == 3 && args[0] == QLatin1StringView("--icons"))
        return report(art::writeIcons(args[1], args[2]), "the icons") ? 0 : 1;
    if (args.size() == 2 && args[0] == QLatin1StringView("--saved-files"))
        return report(art::writeDefaultSavedFiles(args[1]), "the default saved files") ? 0 : 1;
    if (args.size() == 3 && args[0] == QLatin1StringView("--stamp")) {
        stamp = args[1];
        args.remove(0, 2);
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        usage();
        return 2;
    }
    return writeGameFolder(args[0], stamp);
}
