/*
 * Gives the words for a coloured region from one table, by the colour's key, the kind of region
 * and its place in the sentence. ownWords does the lookup for the three public functions;
 * regionWords falls back to "coloured" when it finds nothing, while the other two report that the
 * colour has no words. Texts stay English in the table and are translated in regionWords.
 */
#include "design/region_words.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>

namespace tessolo {

namespace {

// A colour's words, written whole so that in each language the colour's word
// agrees with the region's ("das blaue Viertel", "le rectangle bleu").
struct ColourWords {
    std::string_view key;
    const char* quarter;
    const char* rectangle;
    const char* theQuarter;
    const char* theRectangle;
};

// The fallback has to stay last, since regionWords takes it by back(); a new colour goes before it
// and raises the count.
constexpr std::array<ColourWords, 7> kWords{{
    {"blue", QT_TRANSLATE_NOOP("Places", "blue quarter"), QT_TRANSLATE_NOOP("Places", "blue rectangle"),
     QT_TRANSLATE_NOOP("Places", "the blue quarter"), QT_TRANSLATE_NOOP("Places", "the blue rectangle")},
    {"orange", QT_TRANSLATE_NOOP("Places", "orange quarter"), QT_TRANSLATE_NOOP("Places", "orange rectangle"),
     QT_TRANSLATE_NOOP("Places", "the orange quarter"), QT_TRANSLATE_NOOP("Places", "the orange rectangle")},
    {"turquoise", QT_TRANSLATE_NOOP("Places", "turquoise quarter"),
     QT_TRANSLATE_NOOP("Places", "turquoise rectangle"), QT_TRANSLATE_NOOP("Places", "the turquoise quarter"),
     QT_TRANSLATE_NOOP("Places", "the turquoise rectangle")},
    {"green", QT_TRANSLATE_NOOP("Places", "green quarter"), QT_TRANSLATE_NOOP("Places", "green rectangle"),
     QT_TRANSLATE_NOOP("Places", "the green quarter"), QT_TRANSLATE_NOOP("Places", "the green rectangle")},
    {"red", QT_TRANSLATE_NOOP("Places", "red quarter"), QT_TRANSLATE_NOOP("Places", "red rectangle"),
     QT_TRANSLATE_NOOP("Places", "the red quarter"), QT_TRANSLATE_NOOP("Places", "the red rectangle")},
    {"pink", QT_TRANSLATE_NOOP("Places", "pink quarter"), QT_TRANSLATE_NOOP("Places", "pink rectangle"),
     QT_TRANSLATE_NOOP("Places", "the pink quarter"), QT_TRANSLATE_NOOP("Places", "the pink rectangle")},
    // The one fallback, last: a colour without words of its own.
    {"", QT_TRANSLATE_NOOP("Places", "coloured quarter"), QT_TRANSLATE_NOOP("Places", "coloured rectangle"),
     QT_TRANSLATE_NOOP("Places", "the coloured quarter"), QT_TRANSLATE_NOOP("Places", "the coloured rectangle")},
}};

// The test for an empty key keeps the fallback entry, whose key is empty, from being found as a
// colour's own words; without it hasRegionWords would say true for an empty key.
const ColourWords* ownWords(std::string_view key)
{
    for (const ColourWords& words : kWords)
        if (!key.empty() && words.key == key)
            return &words;
    return nullptr;
}

}  // namespace

QString regionWords(std::string_view colourKey, RegionFault fault, RegionForm form)
{
    const ColourWords* found = ownWords(colourKey);
    const ColourWords& words = found ? *found : kWords.back();
    // Any fault other than Quarters gets the rectangle's words, so a row or a diagonal shouldn't
    // be passed in.
    const bool quarter = fault == RegionFault::Quarters;
    // Definite and Heading share a source text: "blue", Quarters and Heading pick "the blue
    // quarter", which becomes "The blue quarter" after translation, so headings need no entries of
    // their own.
    const char* source = form == RegionForm::Bare ? (quarter ? words.quarter : words.rectangle)
                                                  : (quarter ? words.theQuarter : words.theRectangle);
    QString text = QCoreApplication::translate("Places", source);
    // A heading opens a sentence: the definite words, capitalised.
    if (form == RegionForm::Heading && !text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

bool hasRegionWords(std::string_view colourKey)
{
    return ownWords(colourKey) != nullptr;
}

std::vector<const char*> regionWordSources(std::string_view colourKey)
{
    const ColourWords* words = ownWords(colourKey);
    if (!words)
        return {};
    // The pointers lead to string literals and outlive the vector. Headings are missing because
    // they are made from the definite words.
    return {words->quarter, words->rectangle, words->theQuarter, words->theRectangle};
}

}  // namespace tessolo
