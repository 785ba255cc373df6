#include "storage/preferences.h"

#include "core/game_file_check.h"
#include "core/game_state.h"
#include "storage/kept_file.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

namespace tessolo {

namespace {

constexpr QByteArrayView kGroup = "[board]";
constexpr QByteArrayView kShowMistakes = "show-mistakes";
constexpr QByteArrayView kOutlineRegions = "outline-regions";
constexpr QByteArrayView kPencil = "pencil";
constexpr QByteArrayView kTidyMarks = "tidy-marks";
constexpr QByteArrayView kPickOutSame = "pick-out-same";

// The ticks as the file names them, in the order it writes them. The
// pencil's ticks are written only when set away from their defaults, so a
// player who never touches them keeps the file as it always was.
struct TickKey {
    QByteArrayView key;
    bool Preferences::*tick;
    bool always;
};
constexpr TickKey kTicks[] = {
    {kShowMistakes, &Preferences::showMistakes, true},
    {kOutlineRegions, &Preferences::outlineRegions, true},
    {kPencil, &Preferences::pencil, false},
    {kTidyMarks, &Preferences::tidyMarks, false},
    {kPickOutSame, &Preferences::pickOutSame, false},
};

constexpr QByteArrayView kGradedPrefix = "graded-";

QString pathIn(const QString& folder)
{
    const QString file = QString::fromLatin1(kPreferencesFile);
    return folder.isEmpty() ? file : QDir(folder).filePath(file);
}

// Exact and case-sensitive: "TRUE", "yes" and an empty value all count as off.
bool isOn(QByteArrayView value)
{
    return value == "1" || value == "true";
}

}  // namespace

QByteArray preferencesText(const Preferences& preferences)
{
    QByteArray text;
    text += kGroup.toByteArray() + '\n';
    const Preferences defaults;
    for (const TickKey& t : kTicks)
        if (t.always || preferences.*t.tick != defaults.*t.tick)
            text += t.key.toByteArray() + '=' + (preferences.*t.tick ? '1' : '0') + '\n';
    // Only a chosen grade is written, so a player who never chose one keeps
    // the file as it was.
    for (int size = 0; size < kBoardSizes; ++size)
        if (const QByteArray& grade = preferences.gradedPuzzles[static_cast<std::size_t>(size)]; isGradeKey(grade))
            text += kGradedPrefix.toByteArray() + QByteArray::number(size) + '=' + grade + '\n';
    return text;
}

Preferences parsePreferences(QByteArrayView text)
{
    Preferences preferences;
    bool inBoard = false;
    for (const QByteArray& raw : text.toByteArray().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inBoard = line == kGroup;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inBoard || eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        for (const TickKey& t : kTicks)
            if (key == t.key)
                preferences.*t.tick = isOn(value);
        if (key.startsWith(kGradedPrefix) && key.size() == kGradedPrefix.size() + 1) {
            const int size = key.back() - '0';
            if (isBoardSize(size) && isGradeKey(value))
                preferences.gradedPuzzles[static_cast<std::size_t>(size)] = value;
        }
    }
    return preferences;
}

Preferences readPreferences(const QString& folder)
{
    QFile file;
    if (!openGameFile(file, pathIn(folder), GameFileKind::Settings))
        return {};
    const qint64 limit = maxGameFileSize(GameFileKind::Settings);
    // The one extra byte reveals a file over the limit, which is then refused whole instead of
    // being parsed cut short.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return {};
    return parsePreferences(bytes);
}

KeptFileResult writePreferences(const Preferences& preferences, const QString& folder)
{
    // A game with no folder of its own keeps no ticks either (the writer
    // writes nothing into the folder it reads its defaults from).
    return writeKeptFile(folder, QString::fromLatin1(kPreferencesFile), preferencesText(preferences));
}

}  // namespace tessolo
