#include "design/hint_words.h"

#include "design/picture_words.h"
#include "design/region_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace tessolo {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every sentence is written whole with its blanks, for a translator to order;
// a picture comes in as a whole phrase, a group as one a sentence may start
// with or put after a word ("Look at ...").
QString hints(const char* sentence)
{
    return QCoreApplication::translate("Hints", sentence);
}

QString cellName(Cell cell)
{
    return hints(QT_TRANSLATE_NOOP("Hints", "row %1, column %2")).arg(cell.r + 1).arg(cell.c + 1);
}

// "A", "A and B", "A, B and C".
QString listOf(const QStringList& items)
{
    if (items.isEmpty())
        return {};
    QString list = items.front();
    for (qsizetype i = 1; i < items.size(); ++i)
        list = (i + 1 == items.size() ? hints(QT_TRANSLATE_NOOP("Hints", "%1 and %2"))
                                      : hints(QT_TRANSLATE_NOOP("Hints", "%1, %2")))
                   .arg(list, items[i]);
    return list;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString groupName(const BoardVariant& variant, int group)
{
    const GroupPlace place = groupPlace(variant, group);
    switch (place.kind) {
    case GroupPlace::Kind::Row:
        return hints(QT_TRANSLATE_NOOP("Hints", "row %1")).arg(place.number);
    case GroupPlace::Kind::Column:
        return hints(QT_TRANSLATE_NOOP("Hints", "column %1")).arg(place.number);
    case GroupPlace::Kind::Block: {
        const std::string_view colour = variant.regionColours.at(static_cast<std::size_t>(place.number - 1)).key;
        return regionWords(colour, variant.judgeRegions[static_cast<std::size_t>(group)].fault, RegionForm::Definite);
    }
    case GroupPlace::Kind::Diagonal:
        return place.number == 1 ? hints(QT_TRANSLATE_NOOP("Hints", "the diagonal from the top left"))
                                 : hints(QT_TRANSLATE_NOOP("Hints", "the diagonal from the top right"));
    }
    return {};
}

QString pictureInSentence(const PictureSet& set, int picture)
{
    const QString english = fromView(pictureName(set, picture));
    const QString name = QCoreApplication::translate("Pictures", english.toUtf8().constData());
    // Faces have names of their own, and a flag keeps its country's capital.
    if (set.theme == "faces")
        return name;
    // In another language a picture comes in by its whole name, as a title,
    // so that no word of the sentence need agree with it ("das Bild
    // „Gelber Stern“").
    if (name != english)
        return hints(QT_TRANSLATE_NOOP("Hints", "the picture %1")).arg(name);
    if (set.theme == "flags")
        return hints(QT_TRANSLATE_NOOP("Hints", "the %1")).arg(name);
    QString lower = name;
    if (!lower.isEmpty())
        lower[0] = lower[0].toLower();
    return hints(QT_TRANSLATE_NOOP("Hints", "the %1")).arg(lower);
}

QString hintPointer(const BoardVariant& variant, const Hint& hint)
{
    const QString place = hint.pointsAtGroup() ? groupName(variant, hint.group) : cellName(hint.cell);
    return hints(QT_TRANSLATE_NOOP("Hints", "Look at %1.")).arg(place);
}

QString hintReason(const BoardVariant& variant, const PictureSet& set, const Hint& hint)
{
    const QString picture = pictureInSentence(set, hint.picture);
    switch (hint.kind) {
    case HintKind::RuleBroken:
        return hints(QT_TRANSLATE_NOOP("Hints", "Take %1 out of %2: %3 already has one, in %4."))
            .arg(picture, cellName(hint.cell), groupName(variant, hint.group), cellName(hint.other));
    case HintKind::NotInSolution:
        return hints(QT_TRANSLATE_NOOP("Hints", "Take %1 out of %2: the puzzle cannot be finished with it there."))
            .arg(picture, cellName(hint.cell));
    case HintKind::NakedSingle: {
        QStringList reasons;
        for (const GroupPictures& group : hint.reasons) {
            QStringList pictures;
            for (int p : group.pictures)
                pictures << pictureInSentence(set, p);
            reasons << hints(QT_TRANSLATE_NOOP("Hints", "%1 has %2")).arg(groupName(variant, group.group), listOf(pictures));
        }
        return hints(QT_TRANSLATE_NOOP("Hints", "Only %1 fits in %2: %3."))
            .arg(picture, cellName(hint.cell), reasons.join(QStringLiteral(", ")));
    }
    case HintKind::HiddenSingle: {
        QStringList groups;
        for (const RuledOut& out : hint.ruledOut) {
            const QString name = groupName(variant, out.group);
            if (!groups.contains(name))
                groups << name;
        }
        if (groups.isEmpty())
            return hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only go in %3: it is the only empty cell."))
                .arg(groupName(variant, hint.group), picture, cellName(hint.cell));
        return (groups.size() == 1 ? hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only go in %3: %4 already has one."))
                                   : hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only go in %3: %4 already have one.")))
            .arg(groupName(variant, hint.group), picture, cellName(hint.cell), listOf(groups));
    }
    case HintKind::FromSolution:
        return hints(QT_TRANSLATE_NOOP("Hints", "%1 goes in %2.")).arg(capitalised(picture), cellName(hint.cell));
    }
    return {};
}

QString hintDoneSentence(const PictureSet& set, const Hint& hint)
{
    const QString picture = capitalised(pictureInSentence(set, hint.picture));
    return hint.places() ? hints(QT_TRANSLATE_NOOP("Hints", "%1 is now in %2.")).arg(picture, cellName(hint.cell))
                         : hints(QT_TRANSLATE_NOOP("Hints", "%1 went back to the tray.")).arg(picture);
}

QString mistakeWords(const BoardVariant& variant, std::span<const int> groups)
{
    QStringList names;
    for (int group : groups)
        names << groupName(variant, group);
    return hints(QT_TRANSLATE_NOOP("Hints", "repeats its picture in %1")).arg(listOf(names));
}

QString hintTimeNote()
{
    return hints(QT_TRANSLATE_NOOP("Hints", "After a hint, no fastest time is recorded for this puzzle."));
}

QString withTimeNote(const QString& text, bool first)
{
    return first ? QStringLiteral("%1 %2").arg(text, hintTimeNote()) : text;
}

}  // namespace tessolo
