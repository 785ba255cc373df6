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
    case KeptFileFailure::NotAllowed: return saving(QT_TRANSLATE_NOOP("Saving", "the game folder may not be written"));
    case KeptFileFailure::NotAFile:
        return saving(QT_TRANSLATE_NOOP("Saving", "something that is not the game's file stands in its place"));
    case KeptFileFailure::NoFolder: return saving(QT_TRANSLATE_NOOP("Saving", "the game folder is gone"));
    case KeptFileFailure::None:
    case KeptFileFailure::NothingKept:
    case KeptFileFailure::Failed: break;
    }
    // The system's own words, which come in the player's language too.
    return saving(QT_TRANSLATE_NOOP("Saving", "the system said: %1"))
        .arg(QString::fromLocal8Bit(std::strerror(why.error != 0 ? why.error : EIO)));
}

}  // namespace

QString notKeptOnce(KeptThing what, const KeptFileResult& why)
{
    static std::set<std::pair<KeptThing, KeptFileFailure>> told;
    if (why.ok() || why.failure == KeptFileFailure::NothingKept || !told.insert({what, why.failure}).second)
        return {};
    return notKeptSentence(what, why);
}

QString notKeptSentence(KeptThing what, const KeptFileResult& why)
{
    const QString sentence = what == KeptThing::TimesAndOptions
                                 ? saving(QT_TRANSLATE_NOOP("Saving", "The fastest times and options could not be kept: %1."))
                                 : saving(QT_TRANSLATE_NOOP("Saving", "The board options could not be kept: %1."));
    return sentence.arg(reasonOf(why));
}

}  // namespace tessolo
