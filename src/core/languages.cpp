#include "core/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tessolo {

QStringList translatedLanguages()
{
    QStringList codes;
    for (const LanguageRow& row : languageRows())
        if (QLatin1String(row.code) != QLatin1String("en"))
            codes.append(QString::fromLatin1(row.code));
    return codes;
}

QString spokenLanguage(const QString& name)
{
    // "de_DE.UTF-8@euro": the language is what comes before the territory,
    // the encoding and the modifier.
    QString code = name.trimmed();
    for (const QChar stop : {QLatin1Char('_'), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype at = code.indexOf(stop);
        if (at >= 0)
            code.truncate(at);
    }
    code = code.toLower();
    if (code == QLatin1String("en") || code == QLatin1String("c") || code == QLatin1String("posix"))
        return QStringLiteral("en");
    return translatedLanguages().contains(code) ? code : QString();
}

QString chooseLanguage(const QString& asked, const std::function<QString(const char*)>& variable)
{
    auto asEnglish = [](const QString& code) { return code == QLatin1String("en") ? QString() : code; };
    // A language the game does not speak is no choice: the desktop's
    // language stands, so that the refusal of it comes in words the player
    // reads.
    if (const QString code = spokenLanguage(asked); !code.isEmpty())
        return asEnglish(code);
    // The player's list of languages, best first: the first the game speaks
    // (English included) is the one.
    const QStringList listed = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : listed) {
        const QString code = spokenLanguage(name);
        if (!code.isEmpty())
            return asEnglish(code);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (!value.isEmpty())
            return asEnglish(spokenLanguage(value));
    }
    return {};
}

QString chooseLanguage(const QString& asked)
{
    return chooseLanguage(asked, [](const char* name) { return qEnvironmentVariable(name); });
}

QStringList translationFolders(const QString& dataFolder, const QString& programFolder)
{
    QStringList folders;
    for (const QString& base : {dataFolder, programFolder})
        if (!base.isEmpty())
            folders.append(QDir(base).filePath(QStringLiteral("translations")));
    return folders;
}

bool installTranslations(const QString& language, const QStringList& folders)
{
    // Kept for as long as the program runs, as the application holds them.
    static QTranslator game;
    static QTranslator qt;
    bool found = false;
    for (const QString& folder : folders) {
        if (game.load(QStringLiteral("tessolo_") + language, folder)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    QCoreApplication::installTranslator(&game);
    if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return true;
}

}  // namespace tessolo
