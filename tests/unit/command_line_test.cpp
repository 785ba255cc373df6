// The program's command line, read before any window exists: what each
// argument asks for, Qt's own options let through, and whether the game can
// expect a display.

#include "app/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessolo {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, EachArgumentAsksForWhatItSays)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessolo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    struct Case {
        QStringList arguments;
        Action action;
        QString gameFolder;
        bool platformNamed;
        QString textHas;
    };
    const Case cases[] = {
        {{}, Action::Play, {}, false, {}},
        {{"--help"}, Action::Help, {}, false, "--game-folder <DIR>"},
        {{"-h"}, Action::Help, {}, false, "Usage: tessolo"},
        {{"--game-folder", "x", "--help"}, Action::Help, {}, false, "--version"},
        {{"--version"}, Action::Version, {}, false, "tessolo 1.2.3\n"},
        {{"-v"}, Action::Version, {}, false, "tessolo 1.2.3\n"},
        {{"--game-folder", "/some/where"}, Action::Play, "/some/where", false, {}},
        {{"--game-folder=rel/dir"}, Action::Play, "rel/dir", false, {}},
        // Qt's options, with and without a value, are Qt's business.
        {{"-platform", "offscreen", "-style", "fusion", "-reverse"}, Action::Play, {}, true, {}},
        {{"-display", ":3", "--game-folder", "d"}, Action::Play, "d", false, {}},
        {{"--bogus"}, Action::Error, {}, false, "bogus"},
        {{"stray"}, Action::Error, {}, false, "stray"},
        {{"--game-folder"}, Action::Error, {}, false, "game-folder"},
        {{"--game-folder="}, Action::Error, {}, false, "needs a folder"},
        {{"--help"}, Action::Help, {}, false, "--language <CODE>"},
        {{"--language", "de"}, Action::Play, {}, false, {}},
        {{"--language=fr_FR.UTF-8", "--game-folder", "g"}, Action::Play, "g", false, {}},
        {{"--language", "xx"}, Action::Error, {}, false, "de, fr, es or en"},
        {{"--language"}, Action::Error, {}, false, "language"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("/usr/bin/tessolo")} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.gameFolder, c.gameFolder);
        EXPECT_EQ(line.platformNamed, c.platformNamed);
        if (!c.textHas.isEmpty()) {
            EXPECT_TRUE(line.text.contains(c.textHas)) << line.text.toStdString();
        }
    }
}

TEST(CommandLine, TheLanguageAskedForIsKeptAsGiven)
{
    EXPECT_EQ(parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--language"), QStringLiteral("es")}).language,
              QStringLiteral("es"));
    EXPECT_TRUE(parseCommandLine({QStringLiteral("tessolo")}).language.isEmpty());
    // Even beside a wrong argument, so that the error comes in that language.
    const CommandLine wrong =
        parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--bogus"), QStringLiteral("--language=de")});
    EXPECT_EQ(wrong.action, CommandLine::Action::Error);
    EXPECT_EQ(wrong.language, QStringLiteral("de"));
}

TEST(CommandLine, HelpKeepsQtsOptionsOutOfSight)
{
    const CommandLine line = parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--help")});
    EXPECT_FALSE(line.text.contains(QLatin1String("platform")));
    EXPECT_FALSE(line.text.contains(QLatin1String("help-all")));
}

// --game-folder DIR: a missing DIR is made when the folder above can hold it;
// otherwise the line becomes a FolderError whose one line says why, and the
// program ends with the status of a bad command line. The English lines are
// the game's own, word for word.
TEST(CommandLine, ANamedFolderIsMadeOrRefusedWithAReason)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto at = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    QFile file(at("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QDir().mkpath(at("closed"));
    QDir().mkpath(at("locked-above"));
    QDir().mkpath(at("read-only"));
    QDir().mkpath(at("existing"));
    ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling")));
    ::chmod(QFile::encodeName(at("closed")).constData(), 0);
    ::chmod(QFile::encodeName(at("locked-above")).constData(), 0555);
    ::chmod(QFile::encodeName(at("read-only")).constData(), 0555);
    // Longer than a name on disk may be: making it fails in the C library.
    const std::string tooLong(300, 'n');
    const QString tooLongWhy = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    struct Case {
        const char* folder;
        bool playable;
        const char* line;  // why not: %1 the folder, %2 the folder above it, %3 the C library's words
        bool exists;       // afterwards
    };
    const Case cases[] = {
        {"new", true, "", true},
        {"existing", true, "", true},
        // A read-only folder plays and keeps nothing, as a read-only game folder does.
        {"read-only", true, "", true},
        {"no/such/parent", false, "cannot play in the game folder: cannot make the folder %1: %2 is not a folder.",
         false},
        {"a-file", false, "cannot play in the game folder: %1 is not a folder.", true},
        {"a-file/below", false, "cannot play in the game folder: cannot make the folder %1: %2 is not a folder.",
         false},
        {"closed", false, "cannot play in the game folder: the folder %1 cannot be read.", true},
        {"locked-above/new", false, "cannot play in the game folder: cannot make the folder %1: %2 cannot be written.",
         false},
        {"dangling", false, "cannot play in the game folder: %1 is a link to nothing.", false},
        {tooLong.c_str(), false, "cannot play in the game folder: cannot make the folder %1: %3.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder).substr(0, 40));
        const QString folder = at(c.folder);
        CommandLine line = parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--game-folder"), folder});
        ASSERT_EQ(line.action, Action::Play);
        readyGameFolder(line);
        EXPECT_EQ(line.action, c.playable ? Action::Play : Action::FolderError);
        if (!c.playable) {
            const QString above = QFileInfo(folder).absolutePath();
            const QString expected = QString::fromLatin1(c.line)
                                         .replace(QLatin1String("%1"), folder)
                                         .replace(QLatin1String("%2"), above)
                                         .replace(QLatin1String("%3"), tooLongWhy);
            EXPECT_EQ(line.text.toStdString(), expected.toStdString());
        }
        EXPECT_EQ(QFileInfo::exists(at(c.folder)), c.exists);
        if (c.playable) {
            EXPECT_TRUE(QFileInfo(at(c.folder)).isDir());
        }
    }
    // Nothing to ready without the option, or after a usage error.
    CommandLine plain = parseCommandLine({QStringLiteral("tessolo")});
    readyGameFolder(plain);
    EXPECT_EQ(plain.action, Action::Play);
    CommandLine bad = parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--bogus")});
    readyGameFolder(bad);
    EXPECT_EQ(bad.action, Action::Error);
    for (const char* name : {"closed", "locked-above", "read-only"})
        ::chmod(QFile::encodeName(at(name)).constData(), 0755);
}

// A folder in the installed data (here where XDG_DATA_DIRS points), there
// or still to be made, is refused for that before anything is made in it.
TEST(CommandLine, AFolderInTheInstalledDataIsRefusedUnmade)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString installed = root.filePath(QStringLiteral("share/games/tessolo"));
    for (const char* inside : {"Images", "wav"})
        ASSERT_TRUE(QDir().mkpath(installed + QLatin1Char('/') + QLatin1String(inside)));
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet("XDG_DATA_DIRS") ? std::optional(qgetenv("XDG_DATA_DIRS")) : std::nullopt;
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(QStringLiteral("share"))));
    for (const QString& folder :
         {installed, installed + QStringLiteral("/mine"), installed + QStringLiteral("/Images/new")}) {
        SCOPED_TRACE(folder.toStdString());
        CommandLine line = parseCommandLine({QStringLiteral("tessolo"), QStringLiteral("--game-folder"), folder});
        readyGameFolder(line);
        EXPECT_EQ(line.action, Action::FolderError);
        EXPECT_EQ(line.refusal.reason, NamedFolderRefusal::Reason::InstalledData);
        EXPECT_EQ(line.text, installedFolderMessage(folder));
    }
    EXPECT_FALSE(QFileInfo::exists(installed + QStringLiteral("/mine")));
    EXPECT_FALSE(QFileInfo::exists(installed + QStringLiteral("/Images/new")));
    if (saved)
        qputenv("XDG_DATA_DIRS", *saved);
    else
        qunsetenv("XDG_DATA_DIRS");
}

// Worded again once a translation is installed, a refused folder stays
// refused for the reason first found, even when it could be had by now; a
// usage error is read again from the arguments.
TEST(CommandLine, RewordingKeepsWhatWasFound)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("later/new"));
    const QStringList arguments{QStringLiteral("tessolo"), QStringLiteral("--game-folder"), folder};
    CommandLine line = parseCommandLine(arguments);
    readyGameFolder(line);
    ASSERT_EQ(line.action, Action::FolderError);
    const QString said = line.text;
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("later"))));
    retranslateCommandLine(line, arguments);
    EXPECT_EQ(line.action, Action::FolderError);
    EXPECT_EQ(line.text, said);
    EXPECT_FALSE(QFileInfo::exists(folder));

    const QStringList wrong{QStringLiteral("tessolo"), QStringLiteral("--bogus")};
    CommandLine usage = parseCommandLine(wrong);
    usage.text.clear();
    retranslateCommandLine(usage, wrong);
    EXPECT_EQ(usage.action, Action::Error);
    EXPECT_TRUE(usage.text.contains(QLatin1String("bogus"))) << usage.text.toStdString();
}

struct DisplayCase {
    const char* variable;  // set to a value, or none
    const char* value;
    bool platformNamed;
    bool expected;
};
const DisplayCase kDisplayCases[] = {
    {nullptr, nullptr, false, false},
    {"DISPLAY", ":0", false, true},
    {"WAYLAND_DISPLAY", "wayland-0", false, true},
    {"QT_QPA_PLATFORM", "offscreen", false, true},
    {"DISPLAY", "", false, false},  // set but empty is no display
    {"XDG_SESSION_TYPE", "x11", false, false},
    {nullptr, nullptr, true, true},  // -platform on the command line
};

TEST(CommandLine, ADisplayIsExpectedFromAnyOfItsSigns)
{
    for (const DisplayCase& c : kDisplayCases) {
        SCOPED_TRACE(c.variable ? c.variable : "nothing");
        QProcessEnvironment environment;
        if (c.variable)
            environment.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
        CommandLine line;
        line.platformNamed = c.platformNamed;
        EXPECT_EQ(displayExpected(line, environment), c.expected);
    }
}

// The program asks its own environment, read the same way.
TEST(CommandLine, ADisplayIsExpectedFromTheProgramsOwnEnvironment)
{
    const char* const watched[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"};
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
    for (const char* name : watched)
        saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    for (const DisplayCase& c : kDisplayCases) {
        SCOPED_TRACE(c.variable ? c.variable : "nothing");
        for (const char* name : watched)
            qunsetenv(name);
        if (c.variable)
            qputenv(c.variable, c.value);
        CommandLine line;
        line.platformNamed = c.platformNamed;
        EXPECT_EQ(displayExpected(line), c.expected);
    }
    for (const auto& [name, value] : saved) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

TEST(CommandLine, TheNoDisplayMessageIsOneLine)
{
    for (const QString& detail : {QString(), QStringLiteral("the display :9 could not be opened")}) {
        const QString message = noDisplayMessage(detail);
        EXPECT_FALSE(message.contains(QLatin1Char('\n')));
        EXPECT_TRUE(message.contains(QLatin1String("graphical desktop")));
        EXPECT_TRUE(message.contains(detail));
    }
}

}  // namespace
}  // namespace tessolo
