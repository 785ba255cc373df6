#include "design/hint_words.h"

#include <QStringList>

namespace tessolo {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString cellName(Cell cell)
{
    return QStringLiteral("row %1, column %2").arg(cell.r + 1).arg(cell.c + 1);
}

// "A", "A and B", "A, B and C".
QString listOf(const QStringList& items)
{
    if (items.isEmpty())
        return {};
    QString list = items.front();
    for (qsizetype i = 1; i < items.size(); ++i)
        list = (i + 1 == items.size() ? QStringLiteral("%1 and %2") : QStringLiteral("%1, %2")).arg(list, items[i]);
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
        return QStringLiteral("row %1").arg(place.number);
    case GroupPlace::Kind::Column:
        return QStringLiteral("column %1").arg(place.number);
    case GroupPlace::Kind::Block: {
        const std::string_view colour = variant.regionColours.at(static_cast<std::size_t>(place.number - 1)).name;
        const QString name = colour.empty() ? QString::number(place.number) : fromView(colour);
        const RegionFault fault = variant.judgeRegions[static_cast<std::size_t>(group)].fault;
        return (fault == RegionFault::Quarters ? QStringLiteral("the %1 quarter") : QStringLiteral("the %1 rectangle"))
            .arg(name);
    }
    case GroupPlace::Kind::Diagonal:
        return place.number == 1 ? QStringLiteral("the diagonal from the top left")
                                 : QStringLiteral("the diagonal from the top right");
    }
    return {};
}

QString pictureInSentence(const PictureSet& set, int picture)
{
    const QString name = fromView(pictureName(set, picture));
    // Faces have names of their own, and a flag keeps its country's capital.
    if (set.theme == "faces")
        return name;
    if (set.theme == "flags")
        return QStringLiteral("the %1").arg(name);
    QString lower = name;
    if (!lower.isEmpty())
        lower[0] = lower[0].toLower();
    return QStringLiteral("the %1").arg(lower);
}

QString hintPointer(const BoardVariant& variant, const Hint& hint)
{
    const QString place = hint.pointsAtGroup() ? groupName(variant, hint.group) : cellName(hint.cell);
    return QStringLiteral("Look at %1.").arg(place);
}

QString hintReason(const BoardVariant& variant, const PictureSet& set, const Hint& hint)
{
    const QString picture = pictureInSentence(set, hint.picture);
    switch (hint.kind) {
    case HintKind::RuleBroken:
        return QStringLiteral("Take %1 out of %2: %3 already has one, in %4.")
            .arg(picture, cellName(hint.cell), groupName(variant, hint.group), cellName(hint.other));
    case HintKind::NotInSolution:
        return QStringLiteral("Take %1 out of %2: the puzzle cannot be finished with it there.")
            .arg(picture, cellName(hint.cell));
    case HintKind::NakedSingle: {
        QStringList reasons;
        for (const GroupPictures& group : hint.reasons) {
            QStringList pictures;
            for (int p : group.pictures)
                pictures << pictureInSentence(set, p);
            reasons << QStringLiteral("%1 has %2").arg(groupName(variant, group.group), listOf(pictures));
        }
        return QStringLiteral("Only %1 fits in %2: %3.").arg(picture, cellName(hint.cell), reasons.join(QStringLiteral(", ")));
    }
    case HintKind::HiddenSingle: {
        QStringList groups;
        for (const RuledOut& out : hint.ruledOut) {
            const QString name = groupName(variant, out.group);
            if (!groups.contains(name))
                groups << name;
        }
        if (groups.isEmpty())
            return QStringLiteral("In %1, %2 can only go in %3: it is the only empty cell.")
                .arg(groupName(variant, hint.group), picture, cellName(hint.cell));
        return (groups.size() == 1 ? QStringLiteral("In %1, %2 can only go in %3: %4 already has one.")
                                   : QStringLiteral("In %1, %2 can only go in %3: %4 already have one."))
            .arg(groupName(variant, hint.group), picture, cellName(hint.cell), listOf(groups));
    }
    case HintKind::FromSolution:
        return QStringLiteral("%1 goes in %2.").arg(capitalised(picture), cellName(hint.cell));
    }
    return {};
}

QString hintDoneSentence(const PictureSet& set, const Hint& hint)
{
    const QString picture = capitalised(pictureInSentence(set, hint.picture));
    return hint.places() ? QStringLiteral("%1 is now in %2.").arg(picture, cellName(hint.cell))
                         : QStringLiteral("%1 went back to the tray.").arg(picture);
}

QString hintTimeNote()
{
    return QStringLiteral("After a hint, no fastest time is recorded for this puzzle.");
}

QString withTimeNote(const QString& text, bool first)
{
    return first ? QStringLiteral("%1 %2").arg(text, hintTimeNote()) : text;
}

}  // namespace tessolo
