/*
 * Builds the initial options and times files as CR LF text and puts them in the game folder. Each
 * file goes through writeIfAbsent, which hands over to writeFileIfChanged only when nothing exists
 * at the path.
 */
#include "default_saved_files.h"

#include "art_output.h"

#include "core/game_state.h"
#include "storage/saved_files.h"

#include <QDir>
#include <QFileInfo>

namespace art {

namespace {

constexpr char kLineEnd[] = "\r\n";

bool writeIfAbsent(const QString& path, const QByteArray& bytes)
{
    // Only existence counts: a file with other content, even an empty one, is kept and reported as
    // success.
    if (QFileInfo::exists(path))
        return true;
    return writeFileIfChanged(path, bytes);
}

}  // namespace

QByteArray defaultLastGame()
{
    QByteArray bytes;
    // soundon, timerson, hidedesktop, boardsize (4x4)
    for (const char* value : {"1", "1", "1", "0"})
        bytes.append(value).append(kLineEnd);
    return bytes;
}

QByteArray defaultHighScore()
{
    using tessolo::FastestTimes;
    QByteArray bytes;
    for (int rank = 0; rank < FastestTimes::kRanks; ++rank) {
        for (int table = 0; table < FastestTimes::kTables; ++table)
            bytes.append("0").append(kLineEnd);
        for (int table = 0; table < FastestTimes::kTables; ++table)
            bytes.append(kLineEnd);
    }
    return bytes;
}

bool writeDefaultSavedFiles(const QString& gameDir)
{
    const QDir dir(gameDir);
    // Both results are taken before they are combined, so a failure of the first file does not
    // skip the second.
    const bool lastGame = writeIfAbsent(dir.filePath(QLatin1StringView(tessolo::kLastGameFile)), defaultLastGame());
    const bool highScore =
        writeIfAbsent(dir.filePath(QLatin1StringView(tessolo::kHighScoreFile)), defaultHighScore());
    return lastGame && highScore;
}

}  // namespace art
