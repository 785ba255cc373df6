/*
 * Turns the graded puzzles' times into text lines and back, and moves that text to and from disk
 * by two routes. A save goes through its KeptFolder, where a failed read gives no value, so the
 * caller can tell it from an empty file. The overloads taking a folder path give empty tables
 * instead. Both routes share one formatter and one parser.
 */
#include "storage/graded_times.h"

#include "core/game_file_check.h"
#include "core/game_state.h"
#include "storage/saved_files.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

namespace tessolo {

QByteArray gradedTimesText(const GradedTimes& times)
{
    QByteArray text;
    for (const GradedTable& table : times.tables)
        for (const GradedTime& time : table.times)
            text += QByteArray::number(table.boardsize) + ' ' + table.grade + ' ' + QByteArray::number(time.seconds) + ' '
                    + cleanPlayerName(time.name).toUtf8() + '\n';
    return text;
}

GradedTimes parseGradedTimes(QByteArrayView text)
{
    GradedTimes times;
    for (QByteArray line : text.toByteArray().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Consecutive spaces yield an empty field, so "0  gentle 37 Anna" has "gentle" where the
        // seconds belong and is skipped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        // The range check also keeps the later cast to int16_t from overflowing.
        bool sizeRead = false, secondsRead = false;
        const int boardsize = fields[0].toInt(&sizeRead);
        const int seconds = fields[2].toInt(&secondsRead);
        if (!sizeRead || !secondsRead || !isBoardSize(boardsize) || !isGradeKey(fields[1]) || seconds < 0
            || seconds > 9999)
            continue;
        // The 3 counts the separating spaces: for "0 gentle 37 Anna" this is 1 + 6 + 2 + 3 = 12,
        // where "Anna" starts. Cutting the line here, not joining fields, keeps spaces inside a
        // name.
        const qsizetype nameAt = fields[0].size() + fields[1].size() + fields[2].size() + 3;
        const QString name = cleanPlayerName(QString::fromUtf8(line.mid(nameAt)));
        GradedTable& table = times.tableOf(boardsize, fields[1]);
        if (table.times.size() >= static_cast<std::size_t>(kGradedPlaces))
            continue;
        // Kept fastest first whatever order the lines came in.
        const auto at = std::upper_bound(table.times.begin(), table.times.end(), seconds,
                                         [](int s, const GradedTime& kept) { return s < kept.seconds; });
        // Equal times keep their file order: with 37 and 50 held, another 37 goes between them.
        table.times.insert(at, {static_cast<int16_t>(seconds), name});
    }
    std::erase_if(times.tables, [](const GradedTable& table) { return table.times.empty(); });
    return times;
}

std::optional<GradedTimes> readGradedTimes(KeptFolder& folder)
{
    const std::optional<QByteArray> bytes =
        folder.read(QString::fromLatin1(kGradedTimesFile), maxGameFileSize(GameFileKind::Saved));
    if (!bytes)
        return std::nullopt;
    return parseGradedTimes(*bytes);
}

KeptFileResult writeGradedTimes(const GradedTimes& times, KeptFolder& folder)
{
    const QString name = QString::fromLatin1(kGradedTimesFile);
    // A file there that does not read is kept beside it, as a saved file is.
    bool isFile = false;
    // Only a plain file that could not be read whole leaves isFile true without a value; a missing
    // file leaves it false. The read also records the file's identity, which write compares before
    // replacing it.
    const bool read = folder.read(name, maxGameFileSize(GameFileKind::Saved), &isFile).has_value();
    return folder.write(name, gradedTimesText(times),
                        !read && isFile ? KeptFolder::OldFile::KeepAside : KeptFolder::OldFile::Replace);
}

GradedTimes readGradedTimes(const QString& folder)
{
    QFile file;
    const QString name = QString::fromLatin1(kGradedTimesFile);
    if (!openGameFile(file, folder.isEmpty() ? name : QDir(folder).filePath(name), GameFileKind::Saved))
        return {};
    const qint64 limit = maxGameFileSize(GameFileKind::Saved);
    // The extra byte tells a file exactly at the limit, which is accepted, from a longer one,
    // which is refused.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit)
        return {};
    return parseGradedTimes(bytes);
}

KeptFileResult writeGradedTimes(const GradedTimes& times, const QString& folder)
{
    return writeKeptFile(folder, QString::fromLatin1(kGradedTimesFile), gradedTimesText(times));
}

}  // namespace tessolo
