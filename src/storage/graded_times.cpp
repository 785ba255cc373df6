#include "storage/graded_times.h"

#include "core/game_file_check.h"
#include "core/game_state.h"
#include "storage/saved_files.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

namespace tessolo {

namespace {

// A grade's key as the rules name it: a short word of small letters.
bool isGradeKey(QByteArrayView value)
{
    return !value.isEmpty() && value.size() <= 16
           && std::all_of(value.begin(), value.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

GradedTable& tableOf(GradedTimes& times, int boardsize, QByteArrayView grade)
{
    for (GradedTable& table : times.tables)
        if (table.boardsize == boardsize && table.grade == grade)
            return table;
    times.tables.push_back({boardsize, grade.toByteArray(), {}});
    return times.tables.back();
}

}  // namespace

const GradedTable* GradedTimes::find(int boardsize, QByteArrayView grade) const
{
    for (const GradedTable& table : tables)
        if (table.boardsize == boardsize && table.grade == grade)
            return &table;
    return nullptr;
}

int enterGradedTime(GradedTimes& times, int boardsize, QByteArrayView grade, int16_t seconds)
{
    if (!isBoardSize(boardsize) || !isGradeKey(grade) || seconds < 0)
        return -1;
    GradedTable& table = tableOf(times, boardsize, grade);
    const auto at = std::find_if(table.times.begin(), table.times.end(),
                                 [&](const GradedTime& kept) { return kept.seconds >= seconds; });
    const auto place = static_cast<int>(at - table.times.begin());
    if (place >= kGradedPlaces)
        return -1;
    table.times.insert(at, {seconds, {}});
    if (table.times.size() > static_cast<std::size_t>(kGradedPlaces))
        table.times.pop_back();
    return place;
}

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
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        bool sizeRead = false, secondsRead = false;
        const int boardsize = fields[0].toInt(&sizeRead);
        const int seconds = fields[2].toInt(&secondsRead);
        if (!sizeRead || !secondsRead || !isBoardSize(boardsize) || !isGradeKey(fields[1]) || seconds < 0
            || seconds > 9999)
            continue;
        const qsizetype nameAt = fields[0].size() + fields[1].size() + fields[2].size() + 3;
        const QString name = cleanPlayerName(QString::fromUtf8(line.mid(nameAt)));
        GradedTable& table = tableOf(times, boardsize, fields[1]);
        if (table.times.size() >= static_cast<std::size_t>(kGradedPlaces))
            continue;
        // Kept fastest first whatever order the lines came in.
        const auto at = std::upper_bound(table.times.begin(), table.times.end(), seconds,
                                         [](int s, const GradedTime& kept) { return s < kept.seconds; });
        table.times.insert(at, {static_cast<int16_t>(seconds), name});
    }
    std::erase_if(times.tables, [](const GradedTable& table) { return table.times.empty(); });
    return times;
}

GradedTimes readGradedTimes(const QString& folder)
{
    QFile file;
    const QString name = QString::fromLatin1(kGradedTimesFile);
    if (!openGameFile(file, folder.isEmpty() ? name : QDir(folder).filePath(name), GameFileKind::Saved))
        return {};
    const qint64 limit = maxGameFileSize(GameFileKind::Saved);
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
