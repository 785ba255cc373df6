#pragma once
// The languages the game speaks, and which one a player gets.
//
// The languages are one list, translations/languages.txt, which the build
// turns into languageRows(). English is the game's own language, written in
// its source; every other comes as a translation
// ("translations/tessolo_de.qm" in the game's data, beside Images/ and
// wav/), with Qt's own for the few words Qt draws
// itself (the name box's menu). A player gets the language asked for on the
// command line (--language de), else the first the LANGUAGE list names that
// the game speaks, else the language of the locale (LC_ALL, LC_MESSAGES,
// LANG, as the C library reads them). Anything else, "C" among them, is
// English, and English loads no translation at all.

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace tessolo {

// A language the game speaks: its two-letter code, and its name in English,
// marked for translation in the context "CommandLine", where it is said.
struct LanguageRow {
    const char* code;
    const char* name;
};

// Every language the game speaks, English first, in the order of the list.
std::span<const LanguageRow> languageRows();

// The translated languages, by their two-letter codes.
QStringList translatedLanguages();

// The code of a language the game speaks for a name as a locale or the
// LANGUAGE list spells it ("de_DE.UTF-8", "fr_CA", "es", "de@euro"): a
// translated language's code, "en" for English (and "C" or "POSIX"), or
// empty for a language the game does not speak.
QString spokenLanguage(const QString& name);

// The language to speak, from --language (`asked`, empty when not given)
// and the environment (`variable` looks one up; empty when unset): a code
// of translatedLanguages(), or empty for English. A language asked for that
// the game does not speak leaves the environment's.
QString chooseLanguage(const QString& asked, const std::function<QString(const char*)>& variable);
// The same in this program's own environment.
QString chooseLanguage(const QString& asked);

// Loads the game's translation into `language` from the first of `folders`
// that holds "tessolo_<language>.qm", and Qt's own from Qt's translations,
// and installs both in the application, which must exist. False when the
// game's own translation was found nowhere: the game then speaks English.
bool installTranslations(const QString& language, const QStringList& folders);

// Where the translations of a game whose data lies in `dataFolder` are
// looked for: its translations folder, then the one beside the program.
QStringList translationFolders(const QString& dataFolder, const QString& programFolder);

}  // namespace tessolo
