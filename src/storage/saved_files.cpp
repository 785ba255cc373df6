// The two saved files, byte for byte: one value a line, every line ended by
// CR LF, integers in the plain "0" format, names as UTF-8.
//
// Reading is lenient only where a file written elsewhere could differ and
// the meaning is still plain:
// - a line may end in a bare LF, and the last line may lack its line end;
// - an integer line may have spaces around the number and leading zeros;
//   an empty integer line, a "+" sign, or any other text before or after the
//   number is a failure, like a number outside -32768..32767;
// - a name line that is not valid UTF-8 is taken as Windows-1252, the code
//   page such files were written in elsewhere;
// - lines after the last value are ignored;
// - a file over kMaxSavedFileSize is refused before it is read, and so is
//   anything that is not a plain file (a pipe would never answer) and a
//   symbolic link in the file's place (a saved file is the game's own).
// Names lose any control character or line break, on the way in and out,
// so the one-name-a-line format holds whatever a name contained.
//
// Each file is replaced whole or not at all (storage/kept_file.h), and what
// a save reads first is read through the same folder descriptor. A file
// the reading could not use to its end is kept beside it before it is
// replaced, so that nothing the game could not read is ever lost.

#include "storage/saved_files.h"

#include "storage/graded_times.h"

#include "core/game_file_check.h"
#include "storage/kept_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <optional>
#include <string_view>

namespace tessolo {

namespace {

QString pathIn(const QString& folder, const char* name)
{
    const QString file = QString::fromLatin1(name);
    return folder.isEmpty() ? file : QDir(folder).filePath(file);
}

// The lines of one saved file, read whole into memory (it is small).
class LineReader {
public:
    bool open(const QString& path)
    {
        // Only a plain file: opening a pipe or a device of that name could
        // wait for ever, and the title screen would never come.
        QFile file;
        if (!openGameFile(file, path, GameFileKind::Saved))
            return false;
        // A file that grows while it is read is still read no further than
        // one byte past the limit.
        data_ = file.read(kMaxSavedFileSize + 1);
        return file.error() == QFileDevice::NoError && data_.size() <= kMaxSavedFileSize;
    }

    // Read through the save's own folder descriptor, for a save that writes next.
    bool open(KeptFolder& folder, const char* name, bool* isFile = nullptr)
    {
        std::optional<QByteArray> bytes = folder.read(QString::fromLatin1(name), kMaxSavedFileSize, isFile);
        if (!bytes)
            return false;
        data_ = std::move(*bytes);
        return true;
    }

    std::optional<QByteArrayView> nextLine()
    {
        if (pos_ >= data_.size())
            return std::nullopt;
        const qsizetype end = data_.indexOf('\n', pos_);
        const qsizetype stop = end < 0 ? data_.size() : end;
        QByteArrayView line(data_.constData() + pos_, stop - pos_);
        pos_ = end < 0 ? data_.size() : end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

private:
    QByteArray data_;
    qsizetype pos_ = 0;
};

std::optional<int16_t> parseInt16(QByteArrayView text)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    bool negative = false;
    if (i < end && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == end)
        return std::nullopt;
    long value = 0;
    for (; i < end; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// Windows-1252 bytes 0x80..0x9F; the rest of the page is Latin-1. The five
// bytes the page leaves undefined keep their C1 code, which the name cleaning
// then drops.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromCp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

QString decodeName(QByteArrayView bytes)
{
    // Stateless: a line that ends inside a UTF-8 sequence (as "Jos\xe9" does)
    // is no UTF-8, not a sequence waiting for more bytes.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = fromCp1252(bytes);
    return cleanPlayerName(text);
}

bool readLastGame(GameState& state, LineReader& reader)
{
    int16_t* const fields[] = {&state.soundon, &state.timerson, &state.hidedesktop, &state.boardsize};
    for (int16_t* field : fields) {
        const auto line = reader.nextLine();
        if (!line)
            return false;
        const auto value = parseInt16(*line);
        if (!value)
            return false;
        *field = *value;
    }
    // Only the three sizes exist; anything else starts at 4x4.
    if (!isBoardSize(state.boardsize))
        state.boardsize = 0;
    return true;
}

bool readHighScores(FastestTimes& times, LineReader& reader)
{
    for (std::size_t slot = 0; slot < FastestTimes::kRanks; ++slot) {
        for (auto& table : times.besttime) {
            const auto line = reader.nextLine();
            if (!line)
                return false;
            const auto value = parseInt16(*line);
            if (!value)
                return false;
            table[slot] = *value;
        }
        for (auto& table : times.bestname) {
            const auto line = reader.nextLine();
            if (!line)
                return false;
            table[slot] = decodeName(*line);
        }
    }
    return true;
}

void appendLine(QByteArray& out, const QByteArray& text)
{
    out.append(text);
    out.append("\r\n");
}

void appendNumber(QByteArray& out, int16_t value)
{
    appendLine(out, QByteArray::number(value));
}

bool readLastGame(GameState& state, const QString& folder)
{
    LineReader reader;
    return reader.open(pathIn(folder, kLastGameFile)) && readLastGame(state, reader);
}

bool readHighScores(FastestTimes& times, const QString& folder)
{
    LineReader reader;
    return reader.open(pathIn(folder, kHighScoreFile)) && readHighScores(times, reader);
}

// Whether the saved file `name` is there, a plain file, and one that the
// reading cannot use to its end: the reading the title screen did failed on
// it too.
bool isDamaged(KeptFolder& folder, const char* name)
{
    LineReader reader;
    bool isFile = false;
    if (!reader.open(folder, name, &isFile))
        return isFile;
    GameState scratch;
    return name == std::string_view(kLastGameFile) ? !readLastGame(scratch, reader)
                                                   : !readHighScores(scratch.times, reader);
}

}  // namespace

QString cleanPlayerName(const QString& name)
{
    QString clean;
    clean.reserve(name.size());
    int kept = 0;
    for (qsizetype i = 0; i < name.size() && kept < kMaxNameLength; ++i) {
        const QChar ch = name[i];
        char32_t code = ch.unicode();
        bool pair = false;
        if (ch.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(ch, name[i + 1]);
            pair = true;
        } else if (ch.isSurrogate()) {
            continue;  // half a character has no way into a UTF-8 file
        }
        const QChar::Category category = QChar::category(code);
        if (category != QChar::Other_Control && category != QChar::Separator_Line
            && category != QChar::Separator_Paragraph) {
            clean.append(ch);
            if (pair)
                clean.append(name[i + 1]);
            ++kept;
        }
        if (pair)
            ++i;
    }
    return clean;
}

void readSavedFiles(GameState& state, const QString& folder)
{
    // The tables are read even when the options were not: the next save
    // writes what is in memory, and the times must be there.
    const bool options = readLastGame(state, folder);
    const bool tables = readHighScores(state.times, folder);
    state.loadfailed = options && tables ? 0 : 1;
    state.timesOnDisk = state.times;
    // The graded puzzles' tables, in their own file: none there is none yet.
    state.graded = readGradedTimes(folder);
    state.gradedOnDisk = state.graded;
}

bool readFastestTimes(FastestTimes& times, const QString& folder)
{
    FastestTimes read;
    if (!readHighScores(read, folder))
        return false;
    times = read;
    return true;
}

bool readFastestTimes(FastestTimes& times, KeptFolder& folder)
{
    LineReader reader;
    FastestTimes read;
    if (!reader.open(folder, kHighScoreFile) || !readHighScores(read, reader))
        return false;
    times = read;
    return true;
}

SavedFilesResult writeSavedFiles(const GameState& state, KeptFolder& folder)
{
    const auto old = [&folder](const char* name) {
        return isDamaged(folder, name) ? KeptFolder::OldFile::KeepAside : KeptFolder::OldFile::Replace;
    };
    QByteArray options;
    for (const int16_t value : {state.soundon, state.timerson, state.hidedesktop, state.boardsize})
        appendNumber(options, value);
    const SavedFilesResult lastGame{folder.write(QString::fromLatin1(kLastGameFile), options, old(kLastGameFile))};
    if (!lastGame)
        return lastGame;

    QByteArray scores;
    for (std::size_t slot = 0; slot < FastestTimes::kRanks; ++slot) {
        for (const auto& table : state.times.besttime)
            appendNumber(scores, table[slot]);
        for (const auto& table : state.times.bestname)
            appendLine(scores, cleanPlayerName(table[slot]).toUtf8());
    }
    return {folder.write(QString::fromLatin1(kHighScoreFile), scores, old(kHighScoreFile)), true};
}

SavedFilesResult writeSavedFiles(const GameState& state, const QString& folder)
{
    KeptFolder kept(folder);
    return writeSavedFiles(state, kept);
}

}  // namespace tessolo
