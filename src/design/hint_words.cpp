/*
 * Turns hints, solving steps and mistakes, which arrive as numbers for cells, groups and pictures,
 * into sentences in the player's language. Small helpers name a cell, a group or a picture, and
 * the sentence functions put those phrases into the blanks of whole translated sentences.
 * hintReason is the widest path: it words each step through stepWords, then the placement or
 * removal the hint ends in. Nothing is cached, so the words follow the translation installed at
 * the time of the call.
 */
#include "design/hint_words.h"

#include "design/picture_words.h"
#include "design/region_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>

namespace tessolo {

namespace {

QString fromView(std::string_view text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every sentence is written whole with its blanks, for a translator to order;
// a picture comes in as a whole phrase, a group as one a sentence may start
// with or put after a word ("Look at ...").
QString hints(const char* sentence)
{
    // QT_TRANSLATE_NOOP at the callers only marks the literal for the translation tools; the
    // lookup happens here, under the same context "Hints". Without a translation the English
    // sentence comes back.
    return QCoreApplication::translate("Hints", sentence);
}

QString cellName(Cell cell)
{
    // Cells count from 0 inside the game and from 1 for the player: r = 0, c = 2 reads "row 1,
    // column 3".
    return hints(QT_TRANSLATE_NOOP("Hints", "row %1, column %2")).arg(cell.r + 1).arg(cell.c + 1);
}

// "A", "A and B", "A, B and C".
QString listOf(const QStringList& items)
{
    if (items.isEmpty())
        return {};
    QString list = items.front();
    // The list grows from the left, and only the last item is joined by "and". For A, B, C the
    // first pass gives "A, B" and the second "A, B and C". Both blanks are filled in one arg call,
    // so a percent sign inside an item is not taken for a blank.
    for (qsizetype i = 1; i < items.size(); ++i)
        list = (i + 1 == items.size() ? hints(QT_TRANSLATE_NOOP("Hints", "%1 and %2"))
                                      : hints(QT_TRANSLATE_NOOP("Hints", "%1, %2")))
                   .arg(list, items[i]);
    return list;
}

QString capitalised(QString text)
{
    // The check keeps an empty text from being indexed.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

QString groupName(const BoardVariant& variant, int group)
{
    // groupPlace sorts the group number into a kind and a number within that kind; the row and
    // column numbers go into the words as they are.
    const GroupPlace place = groupPlace(variant, group);
    switch (place.kind) {
    case GroupPlace::Kind::Row:
        return hints(QT_TRANSLATE_NOOP("Hints", "row %1")).arg(place.number);
    case GroupPlace::Kind::Column:
        return hints(QT_TRANSLATE_NOOP("Hints", "column %1")).arg(place.number);
    case GroupPlace::Kind::Block: {
        // Block numbers start at 1 and the colours at 0, hence the minus one; at() throws if the
        // variant has no colour for the block.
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
    // The English name serves both as the translation key and as the test for whether a
    // translation was found.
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
    // A flag with a translated name has already left above with "the picture ..."; this is reached
    // only when the name is still the English one.
    if (set.theme == "flags")
        return hints(QT_TRANSLATE_NOOP("Hints", "the %1")).arg(name);
    // An ordinary English name loses its capital in mid-sentence: "Yellow Star" would become "the
    // yellow Star", since only the first letter changes.
    QString lower = name;
    if (!lower.isEmpty())
        lower[0] = lower[0].toLower();
    return hints(QT_TRANSLATE_NOOP("Hints", "the %1")).arg(lower);
}

QString gradeName(std::string_view key)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> names{{
        {"gentle", QT_TRANSLATE_NOOP("Grades", "Gentle")},
        {"tricky", QT_TRANSLATE_NOOP("Grades", "Tricky")},
        {"fiendish", QT_TRANSLATE_NOOP("Grades", "Fiendish")},
        {"diabolical", QT_TRANSLATE_NOOP("Grades", "Diabolical")},
    }};
    for (const auto& [named, words] : names)
        if (named == key)
            return QCoreApplication::translate("Grades", words);
    // An unknown key is shown as it stands, untranslated, rather than as an empty name.
    return fromView(key);
}

// Words one elimination step, choosing the sentence by the kind of deduction. Which fields of the
// step are read depends on that kind, so a new deduction needs both its case here and the matching
// fields filled.
QString stepWords(const BoardVariant& variant, const PictureSet& set, const Step& step)
{
    const auto cellsNamed = [&](const std::vector<int>& cells) {
        QStringList names;
        for (int k : cells)
            names << cellName({k % variant.n, k / variant.n});
        return listOf(names);
    };
    // The set of pictures is a bit mask in which bit p stands for picture p and bit 0 is not read:
    // the value 10 (binary 1010) names pictures 1 and 3, in that order.
    const auto picturesNamed = [&](unsigned pictures) {
        QStringList names;
        for (int p = 1; p <= variant.n; ++p)
            if (pictures >> p & 1u)
                names << pictureInSentence(set, p);
        return listOf(names);
    };
    // Steps about several pictures may leave this number at 0, so the name is looked up only for a
    // real picture.
    const QString picture = step.picture > 0 ? pictureInSentence(set, step.picture) : QString();
    switch (step.deduction) {
    // Singles get no sentence here; hintReason words a placement from the kind of the hint itself.
    case Deduction::HiddenSingle:
    case Deduction::NakedSingle:
        return {};
    case Deduction::Pair:
    case Deduction::Triple:
        // A hidden pair or triple is told from the group's side, which leaves those cells for
        // those pictures alone. The other form is told from the cells' side and rules the pictures
        // out elsewhere in the group.
        if (step.hidden)
            return hints(QT_TRANSLATE_NOOP("Hints", "%1 needs %2 in %3, so nothing else can go there."))
                .arg(capitalised(groupName(variant, step.group)), picturesNamed(step.pictures), cellsNamed(step.cells));
        return hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only take %3 between them, so no other cell of %1 can take those."))
            .arg(groupName(variant, step.group), cellsNamed(step.cells), picturesNamed(step.pictures));
    case Deduction::Confined:
        return hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only go in %3, all in %4, so no other cell of %4 can take it."))
            .arg(groupName(variant, step.group), picture, cellsNamed(step.cells), groupName(variant, step.otherGroup));
    case Deduction::Fish:
        // Groups %4 and %5 come twice in the sentence but are passed once, as arg fills every copy
        // of a numbered blank.
        return hints(QT_TRANSLATE_NOOP("Hints", "In %1 and %2, %3 can only go in %4 and %5, which then hold it, so no other cell of %4 or %5 can take it."))
            .arg(groupName(variant, step.group), groupName(variant, step.otherGroup), picture,
                 groupName(variant, step.coverGroups[0]), groupName(variant, step.coverGroups[1]));
    case Deduction::Trial: {
        const QString place = cellName({step.cell % variant.n, step.cell / variant.n});
        // A trial fails in one of two ways: a group is left with no place for the missing picture,
        // or a cell is left with no picture. An otherGroup of 0 or more marks the first; a
        // negative one leads to the cell below.
        if (step.otherGroup >= 0)
            return hints(QT_TRANSLATE_NOOP("Hints", "If %1 went in %2, the single steps after it would leave %3 no place for %4, so it cannot go there."))
                .arg(picture, place, groupName(variant, step.otherGroup), pictureInSentence(set, step.missing));
        // With no other cell recorded as emptied, the sentence names the tried cell itself.
        const int k = step.emptyCell >= 0 ? step.emptyCell : step.cell;
        return hints(QT_TRANSLATE_NOOP("Hints", "If %1 went in %2, the single steps after it would leave no picture for %3, so it cannot go there."))
            .arg(picture, place, cellName({k % variant.n, k / variant.n}));
    }
    }
    return {};
}

// Gives only the place to look, a group or a cell, and never names the picture.
QString hintPointer(const BoardVariant& variant, const Hint& hint)
{
    const QString place = hint.pointsAtGroup() ? groupName(variant, hint.group) : cellName(hint.cell);
    return hints(QT_TRANSLATE_NOOP("Hints", "Look at %1.")).arg(place);
}

// Explains the whole hint. With steps present, their sentences come first and the closing one is
// made by a second call on a copy of the hint.
QString hintReason(const BoardVariant& variant, const PictureSet& set, const Hint& hint)
{
    if (!hint.steps.empty()) {
        QStringList sentences;
        for (const Step& step : hint.steps)
            sentences << stepWords(variant, set, step);
        Hint placing = hint;
        // Clearing the steps makes the second call take the switch below instead of recursing
        // again. The copy keeps takenBySteps and ruledOut, which is how the closing sentence knows
        // to say "So ... now".
        placing.steps.clear();
        sentences << hintReason(variant, set, placing);
        return sentences.join(QLatin1Char(' '));
    }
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
        // Each group is listed with the pictures it already holds, giving text such as "row 1 has
        // the red star and the blue star"; the reasons are then joined with commas.
        for (const GroupPictures& group : hint.reasons) {
            QStringList pictures;
            for (int p : group.pictures)
                pictures << pictureInSentence(set, p);
            reasons << hints(QT_TRANSLATE_NOOP("Hints", "%1 has %2")).arg(groupName(variant, group.group), listOf(pictures));
        }
        // When steps ruled out some of the pictures, the groups alone do not explain the cell, so
        // the list of reasons is left out and the sentence leans on the steps told before it.
        if (!hint.takenBySteps.empty())
            return hints(QT_TRANSLATE_NOOP("Hints", "So only %1 fits in %2 now."))
                .arg(picture, cellName(hint.cell));
        return hints(QT_TRANSLATE_NOOP("Hints", "Only %1 fits in %2: %3."))
            .arg(picture, cellName(hint.cell), reasons.join(QStringLiteral(", ")));
    }
    case HintKind::HiddenSingle: {
        // A negative group marks a cell ruled out by a step rather than by a group. It is tested
        // before the loop below, which then meets only groups that have a name.
        const bool bySteps = std::any_of(hint.ruledOut.begin(), hint.ruledOut.end(),
                                         [](const RuledOut& out) { return out.group < 0; });
        if (bySteps)
            return hints(QT_TRANSLATE_NOOP("Hints", "So in %1, %2 can only go in %3 now."))
                .arg(groupName(variant, hint.group), picture, cellName(hint.cell));
        QStringList groups;
        for (const RuledOut& out : hint.ruledOut) {
            const QString name = groupName(variant, out.group);
            // Several cells can be ruled out by the same group, which should be said once: row 2,
            // row 2 and column 3 give "row 2 and column 3 already have one".
            if (!groups.contains(name))
                groups << name;
        }
        // Nothing had to be ruled out, so no other cell of the group was open.
        if (groups.isEmpty())
            return hints(QT_TRANSLATE_NOOP("Hints", "In %1, %2 can only go in %3: it is the only empty cell."))
                .arg(groupName(variant, hint.group), picture, cellName(hint.cell));
        // One group and several groups have separate sentences, so that a translator can make the
        // verb agree in each.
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
    // The picture opens both sentences, so its phrase gets a capital: "the yellow star" becomes
    // "The yellow star".
    const QString picture = capitalised(pictureInSentence(set, hint.picture));
    return hint.places() ? hints(QT_TRANSLATE_NOOP("Hints", "%1 is now in %2.")).arg(picture, cellName(hint.cell))
                         : hints(QT_TRANSLATE_NOOP("Hints", "%1 went back to the tray.")).arg(picture);
}

// Returns a phrase without capital or full stop, to be put into a larger text. With no groups
// given, the blank is filled with nothing.
QString mistakeWords(const BoardVariant& variant, std::span<const int> groups)
{
    QStringList names;
    for (int group : groups)
        names << groupName(variant, group);
    return hints(QT_TRANSLATE_NOOP("Hints", "repeats its picture in %1")).arg(listOf(names));
}

// Finds the first row or column, in the order of judgeRegions, that holds a picture twice, and
// returns an empty text when there is none. `placed` is read as r * n + c without a range check,
// so it must cover the whole grid.
QString repeatingLineNote(const BoardVariant& variant, const PictureSet& set, std::span<const int16_t> placed)
{
    for (std::size_t g = 0; g < variant.judgeRegions.size(); ++g) {
        const RuleRegion& region = variant.judgeRegions[g];
        // Blocks and diagonals are passed over; the note speaks of rows and columns only.
        if (region.fault != RegionFault::RowOrColumn)
            continue;
        std::vector<int> seen(static_cast<std::size_t>(variant.n + 1), 0);
        for (const Cell& c : region.cells) {
            const int16_t p = placed[static_cast<std::size_t>(c.r * variant.n + c.c)];
            // The order of these tests matters: the range check comes first, so that only pictures
            // 1 to n are used as an index and counted. The second sighting of a picture brings its
            // count to 2 and falls through to the note.
            if (p <= 0 || p > variant.n || ++seen[static_cast<std::size_t>(p)] < 2)
                continue;
            QString line = groupName(variant, static_cast<int>(g));
            if (!line.isEmpty())
                line[0] = line[0].toUpper();
            return hints(QT_TRANSLATE_NOOP("Hints", "%1 holds %2 twice")).arg(line, pictureInSentence(set, p));
        }
    }
    return {};
}

QString nothingToHintSentence()
{
    return hints(QT_TRANSLATE_NOOP("Hints", "The grid is full and right: there is nothing to hint"));
}

QString hintTimeNote()
{
    return hints(QT_TRANSLATE_NOOP("Hints", "After a hint, no fastest time is recorded for this puzzle."));
}

QString withTimeNote(const QString& text, bool first)
{
    // The note follows the text only when `first` is set; otherwise the text returns unchanged,
    // which lets a caller avoid repeating the note.
    return first ? QStringLiteral("%1 %2").arg(text, hintTimeNote()) : text;
}

}  // namespace tessolo
