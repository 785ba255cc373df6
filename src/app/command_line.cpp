#include "app/command_line.h"

#include "core/game_folder.h"
#include "core/languages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <array>
#include <cstring>

namespace tessolo {

namespace {

// Qt's own options, which its application object takes out of the arguments
// later: accepted here so that they are no error, and kept out of --help.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr std::array kQtOptions{
    QtOption{"platform", true},      QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},        QtOption{"qmljsdebugger", true},      QtOption{"qwindowgeometry", true},
    QtOption{"geometry", true},      QtOption{"qwindowicon", true},        QtOption{"icon", true},
    QtOption{"qwindowtitle", true},  QtOption{"title", true},              QtOption{"session", true},
    QtOption{"display", true},       QtOption{"name", true},               QtOption{"style", true},
    QtOption{"stylesheet", true},    QtOption{"reverse", false},           QtOption{"widgetcount", false},
    QtOption{"nograb", false},       QtOption{"dograb", false},            QtOption{"sync", false},
};

// The languages the game speaks, "A, B or C": every one of `items` but the
// last joined by a comma, the last by "or".
QString alternatives(const QStringList& items)
{
    QString list = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        list = (i + 1 == items.size() ? QCoreApplication::translate("CommandLine", "%1 or %2")
                                      : QCoreApplication::translate("CommandLine", "%1, %2"))
                   .arg(list, items[i]);
    return list;
}

// The codes a player may ask for, English last: "de, fr, es or en"; with
// `named`, each followed by its name, "de (German)".
QString languageChoices(bool named)
{
    QStringList items;
    QString english;
    for (const LanguageRow& row : languageRows()) {
        QString item = QString::fromLatin1(row.code);
        if (named)
            item = QCoreApplication::translate("CommandLine", "%1 (%2)")
                       .arg(item, QCoreApplication::translate("CommandLine", row.name));
        if (QLatin1String(row.code) == QLatin1String("en"))
            english = item;
        else
            items.append(item);
    }
    items.append(english);
    return alternatives(items);
}

// The names of the translated languages: "German, French or Spanish".
QString translatedNames()
{
    QStringList names;
    for (const LanguageRow& row : languageRows())
        if (QLatin1String(row.code) != QLatin1String("en"))
            names.append(QCoreApplication::translate("CommandLine", row.name));
    return alternatives(names);
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    // Started with nothing after its name, as from the desktop's menu: plain
    // play, and no parser to build.
    if (arguments.size() <= 1)
        return CommandLine{};

    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform xcb").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Tessolo, the picture logic puzzle: fill a grid with pictures so that no picture repeats\n"
        "in any row, column or coloured region.\n\n"
        "Started inside a game folder (one holding Images/ and wav/) it plays there and keeps its\n"
        "options and fastest times there; an installed game keeps them in the player's own folder.\n\n"
        "It speaks the desktop's language (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) when that is\n"
        "%1, and English otherwise.")
                                        .arg(translatedNames()));
    // Qt's own help option would offer --help-all, Qt's options, which mean
    // nothing to a player.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption gameFolder(QStringList{QStringLiteral("game-folder")},
                                        QCoreApplication::translate("CommandLine",
                                                                    "Play in DIR (made when missing): its saved "
                                                                    "files, and its pictures and sounds when it "
                                                                    "holds them."),
                                        QCoreApplication::translate("CommandLine", "DIR"));
    parser.addOption(gameFolder);
    const QCommandLineOption language(
        QStringList{QStringLiteral("language")},
        QCoreApplication::translate("CommandLine", "Speak the language CODE: %1, whatever the desktop's.")
            .arg(languageChoices(true)),
        QCoreApplication::translate("CommandLine", "CODE"));
    parser.addOption(language);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    // Read first: the help and the errors come in the language asked for.
    const bool parsed = parser.parse(arguments);
    line.language = parser.value(language);
    if (!parsed) {
        line.action = CommandLine::Action::Error;
        line.text = parser.errorText();
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::Help;
        line.text = parser.helpText();
        // Without the application object Qt cannot name the program, and with
        // one (for a translated help) it names it by its whole path.
        line.text.replace(QLatin1String("<executable_name>"), QLatin1String("tessolo"));
        const qsizetype usageEnd = line.text.indexOf(QLatin1Char('\n'));
        if (QCoreApplication::instance() && usageEnd > 0)
            line.text.replace(0, usageEnd,
                              line.text.left(usageEnd).replace(arguments.constFirst(), QLatin1String("tessolo")));
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Version;
        line.text = QStringLiteral("tessolo ") + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Error;
        line.text = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst());
        return line;
    }
    if (parser.isSet(language) && spokenLanguage(line.language).isEmpty()) {
        line.action = CommandLine::Action::Error;
        line.text = QCoreApplication::translate("CommandLine", "--language takes %1.").arg(languageChoices(false));
        return line;
    }
    if (parser.isSet(gameFolder)) {
        line.gameFolder = parser.value(gameFolder);
        if (line.gameFolder.isEmpty()) {
            line.action = CommandLine::Action::Error;
            line.text = QCoreApplication::translate("CommandLine", "--game-folder needs a folder.");
            return line;
        }
    }
    line.platformNamed = parser.isSet(QStringLiteral("platform"));
    return line;
}

namespace {

// Why `folder` cannot be played in, in the language installed: one sentence
// for each reason, so that a translation may word each as a whole.
QString refusalMessage(const QString& folder, const NamedFolderRefusal& refusal)
{
    using Reason = NamedFolderRefusal::Reason;
    switch (refusal.reason) {
    case Reason::None:
        break;
    case Reason::NotAFolder:
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: %1 is not a folder.")
            .arg(folder);
    case Reason::Unreadable:
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: the folder %1 cannot be "
                                                          "read.")
            .arg(folder);
    case Reason::LinkToNothing:
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: %1 is a link to nothing.")
            .arg(folder);
    case Reason::AboveNotAFolder:
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: cannot make the folder "
                                                          "%1: %2 is not a folder.")
            .arg(folder, refusal.above);
    case Reason::AboveNotWritable:
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: cannot make the folder "
                                                          "%1: %2 cannot be written.")
            .arg(folder, refusal.above);
    case Reason::NotMade:
        // The C library's own words, in the language of the locale once an
        // application object has set it, else in English.
        return QCoreApplication::translate("CommandLine", "cannot play in the game folder: cannot make the folder "
                                                          "%1: %2.")
            .arg(folder, QString::fromLocal8Bit(std::strerror(refusal.error)));
    case Reason::InstalledData:
        return installedFolderMessage(folder);
    }
    return {};
}

}  // namespace

void readyGameFolder(CommandLine& line)
{
    if (line.action != CommandLine::Action::Play || line.gameFolder.isEmpty())
        return;
    // The installed data is weighed first, so that nothing is made inside it.
    if (namedInInstalledData(gameFolderPlaces(line.gameFolder)))
        line.refusal = {NamedFolderRefusal::Reason::InstalledData, {}, 0};
    else
        line.refusal = readyNamedFolder(line.gameFolder);
    if (line.refusal.reason == NamedFolderRefusal::Reason::None)
        return;
    line.action = CommandLine::Action::FolderError;
    line.text = refusalMessage(line.gameFolder, line.refusal);
}

void retranslateCommandLine(CommandLine& line, const QStringList& arguments)
{
    if (line.action == CommandLine::Action::FolderError)
        line.text = refusalMessage(line.gameFolder, line.refusal);
    else
        line = parseCommandLine(arguments);
}

QString installedFolderMessage(const QString& folder)
{
    return QCoreApplication::translate("CommandLine",
                                       "cannot play in the game folder: %1 holds the installed game, which is not a "
                                       "player's; name a folder of your own.")
        .arg(folder);
}

namespace {

template <typename Given>
bool displayNamed(const CommandLine& line, Given given)
{
    return line.platformNamed || given("QT_QPA_PLATFORM") || given("DISPLAY") || given("WAYLAND_DISPLAY");
}

}  // namespace

bool displayExpected(const CommandLine& line, const QProcessEnvironment& environment)
{
    return displayNamed(line, [&environment](const char* name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    });
}

bool displayExpected(const CommandLine& line)
{
    // Three names looked up where they lie: a copy of the whole environment
    // would bring in the code of Qt's process launcher.
    return displayNamed(line, [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

namespace {

// The words `source`, from `words` when it has them, else from the
// translations installed in the application (the source itself without any).
QString translated(const char* source, const QTranslator* words)
{
    if (words) {
        const QString found = words->translate("CommandLine", source);
        if (!found.isEmpty())
            return found;
    }
    return QCoreApplication::translate("CommandLine", source);
}

}  // namespace

QString noDisplayMessage(const QString& detail, const QTranslator* words)
{
    // Whole sentences, so that a translation may word each as a whole.
    const char* const none =
        QT_TRANSLATE_NOOP("CommandLine", "Tessolo needs a graphical desktop (an X11 or Wayland display), and none was "
                                         "found.");
    const char* const because = QT_TRANSLATE_NOOP("CommandLine", "Tessolo needs a graphical desktop: %1.");
    return QStringLiteral("tessolo: ")
           + (detail.isEmpty() ? translated(none, words) : translated(because, words).arg(detail));
}

QString unopenedDisplay(const QString& display, const QTranslator* words)
{
    return translated(QT_TRANSLATE_NOOP("CommandLine", "the display %1 could not be opened"), words).arg(display);
}

}  // namespace tessolo
