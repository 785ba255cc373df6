// Which language a player gets: --language first, then the LANGUAGE list,
// then the locale as the C library reads it; English, with no translation,
// for anything the game does not speak.

#include "core/languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tessolo {
namespace {

TEST(Languages, ALocaleOrListNameGivesItsLanguage)
{
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"},  {"es_ES@euro", "es"}, {"de", "de"},   {"DE_at.utf8", "de"},
        {"es-MX", "es"},       {"en_GB.UTF-8", "en"}, {"C", "en"},   {"C.UTF-8", "en"}, {"POSIX", "en"},
        {"xx_XX.UTF-8", ""},   {"", ""},         {"deu", ""},          {"  fr  ", "fr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenLanguage(QString::fromLatin1(c.name)), QString::fromLatin1(c.code)) << c.name;
}

TEST(Languages, TheAskedThenTheListThenTheLocale)
{
    using Environment = std::map<std::string, QString>;
    const struct {
        const char* asked;
        Environment environment;
        const char* language;  // empty: English
    } cases[] = {
        {"", {}, ""},
        {"", {{"LANG", "C.UTF-8"}}, ""},
        {"", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"", {{"LANG", "en_US.UTF-8"}}, ""},
        {"", {{"LANG", "xx_XX.UTF-8"}}, ""},
        // LC_ALL over LC_MESSAGES over LANG, as the C library takes them.
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
        {"", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, ""},
        // The list's first language the game speaks; English ends the search.
        {"", {{"LANGUAGE", "xx:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {"", {{"LANGUAGE", "xx:xx_XX"}, {"LANG", "es_ES.UTF-8"}}, "es"},
        {"", {{"LANGUAGE", "es"}, {"LANG", "C"}}, "es"},
        // Asked for on the command line, whatever the desktop speaks.
        {"de", {{"LANGUAGE", "fr"}, {"LANG", "es_ES.UTF-8"}}, "de"},
        {"en", {{"LANG", "de_DE.UTF-8"}}, ""},
        {"fr_FR", {}, "fr"},
        // A language the game does not speak is refused in the desktop's.
        {"xx", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"xx_XX", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"xx", {{"LANG", "C"}}, ""},
    };
    for (const auto& c : cases) {
        const Environment& environment = c.environment;
        const QString language = chooseLanguage(QString::fromLatin1(c.asked), [&environment](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? QString() : found->second;
        });
        EXPECT_EQ(language, QString::fromLatin1(c.language)) << "asked '" << c.asked << "'";
    }
}

TEST(Languages, TranslationsLieInTheDataFolderThenBesideTheProgram)
{
    EXPECT_EQ(translationFolders(QStringLiteral("/usr/share/tessolo"), QStringLiteral("/usr/games")),
              (QStringList{QStringLiteral("/usr/share/tessolo/translations"), QStringLiteral("/usr/games/translations")}));
    EXPECT_EQ(translationFolders(QString(), QStringLiteral("/opt/t")), QStringList{QStringLiteral("/opt/t/translations")});
}

}  // namespace
}  // namespace tessolo
