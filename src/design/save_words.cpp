/*
 * Words the message shown when times or options could not be saved: a sentence chosen by what was
 * lost, with the reason for the failure set into it. notKeptOnce holds back repeats and passes the
 * rest to notKeptSentence.
 */
#include "design/save_words.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

namespace tessolo {

namespace {

QString saving(const char* text)
{
    return QCoreApplication::translate("Saving", text);
}

QString reasonOf(const KeptFileResult& why)
{
    switch (why.failure) {
    case KeptFileFailure::DiskFull: return saving(QT_TRANSLATE_NOOP("Saving", "the disk is full"));
    case KeptFileFailure::NotAllowed: return saving(QT_TRANSLATE_NOOP("Saving", "the folder may not be written"));
    // Something else than a plain file stands at the file's name.
    case KeptFileFailure::NotAFile: return saving(QT_TRANSLATE_NOOP("Saving", "the file's name is taken"));
    case KeptFileFailure::NoFolder: return saving(QT_TRANSLATE_NOOP("Saving", "the game folder is gone"));
    case KeptFileFailure::None:
    case KeptFileFailure::NothingKept:
    // An error number of 0 would make strerror describe a success, so EIO stands in for it.
    case KeptFileFailure::Failed: break;
    }
    // The system's own words, which come in the player's language too.
    return QString::fromLocal8Bit(std::strerror(why.error != 0 ? why.error : EIO));
}

}  // namespace

KeptThing notKeptAtExit(const SavedFilesResult& saved)
{
    return saved.optionsWritten ? KeptThing::FastestTimes : KeptThing::TimesAndOptions;
}

QString notKeptOnce(KeptThing what, const KeptFileResult& why)
{
    // Lasts for the whole run. The order of the tests matters: a success returns before the insert
    // and isn't recorded. The error number isn't part of the key, so two different system errors
    // under Failed are told once for the same thing.
    static std::set<std::pair<KeptThing, KeptFileFailure>> told;
    if (why.ok() || why.failure == KeptFileFailure::NothingKept || !told.insert({what, why.failure}).second)
        return {};
    return notKeptSentence(what, why);
}

// Expects a real failure, as it doesn't check ok(). BoardOptions with DiskFull gives "Board
// options not kept: the disk is full."
QString notKeptSentence(KeptThing what, const KeptFileResult& why)
{
    const char* sentence = QT_TRANSLATE_NOOP("Saving", "Fastest times and options not kept: %1.");
    if (what == KeptThing::FastestTimes)
        sentence = QT_TRANSLATE_NOOP("Saving", "Options kept, fastest times not: %1.");
    else if (what == KeptThing::BoardOptions)
        sentence = QT_TRANSLATE_NOOP("Saving", "Board options not kept: %1.");
    return saving(sentence).arg(reasonOf(why));
}

}  // namespace tessolo
