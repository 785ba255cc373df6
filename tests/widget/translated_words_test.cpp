// The words the game says in each language: every caption of every screen's
// design and every picture's name has its translation (a text added to the
// design without a mark for the translators shows here), the sentences a
// screen reader says come out whole with the picture's name agreeing, the
// verdict counts its seconds as the language does, and English stays word
// for word as the game always said it.

#include "board/board_play.h"
#include "board/board_variant.h"
#include "design/picture_words.h"
#include "board/picture_catalogue.h"
#include "core/languages.h"
#include "design/hint_words.h"
#include "design/kept_words.h"
#include "design/place_names.h"
#include "design/region_words.h"
#include "design/screen_layout.h"
#include "design/spoken_words.h"
#include "storage/saved_files.h"
#include "ui/tagline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessolo::testing {
namespace {

// Checks the translation files along two paths. The parameterized fixture loads one language and
// looks texts up in its translator directly, so a missing entry shows by itself. The plain tests
// install a translator in the application, call the functions that build sentences or write files,
// compare the results and remove the translator again. That installed translator, like the default
// locale, is state of the whole process, so each round of a loop has to undo its own changes
// before the next begins.
std::vector<const ScreenLayout*> everyDesign()
{
    // A screen outside the board sizes has to be listed here by hand, or its captions go
    // unchecked; the boards follow kBoardSizes. The pointers are to layouts the functions return
    // by reference, so nothing here owns them.
    std::vector<const ScreenLayout*> designs{&titleLayout(), &startLayout(), &rulesLayout(), &fastestTimesLayout()};
    for (int size = 0; size < kBoardSizes; ++size)
        designs.push_back(&boardLayout(size));
    return designs;
}

// Whether a text holds a word (two letters or more running), so it is one to
// translate; "4x4" and "88888" read the same in every language.
bool hasWords(const std::string& text)
{
    // The cast matters because std::isalpha is undefined for negative values, which bytes of UTF-8
    // text become where char is signed.
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // Both letters must be neighbours: in "4x4" the pairs are 4x and x4, so the search reaches the
    // end and the answer is false. An empty or one-character text has no pair and also gives
    // false.
    return std::adjacent_find(text.begin(), text.end(),
                              [&letter](char a, char b) { return letter(a) && letter(b); }) != text.end();
}

class Translated : public ::testing::TestWithParam<const char*> {
protected:
    // A failed load is fatal here, so googletest skips the test body instead of reporting every
    // text as missing. For "de" the base name is "tessolo_de", to which QTranslator can add its
    // own suffix.
    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(GetParam()),
                                    QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
    }

    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    bool translates(const char* context, std::string_view english) const
    {
        // A string_view need not end in a null, which translate() requires, hence the copy. Only
        // an empty result counts as missing: a translation spelled like the English passes. The
        // context has to match the one in the translation file, or the lookup finds nothing.
        return !translator.translate(context, std::string(english).c_str()).isEmpty();
    }

    QTranslator translator;
};

TEST_P(Translated, EveryCaptionOfEveryScreenAndEveryPictureName)
{
    for (const ScreenLayout* design : everyDesign())
        for (const ElementPlace& element : design->elements)
            if (element.kind != ElementKind::Picture && hasWords(element.text)) {
                // A caption made from a template is translated as the template.
                EXPECT_TRUE(translates("Design", element.textTemplate.empty() ? std::string_view(element.text)
                                                                              : element.textTemplate))
                    << design->screen << " " << element.name << ": \"" << element.text << "\" in " << GetParam();
            }
    EXPECT_TRUE(translates("Design", kBoardCaptionTemplate));
    EXPECT_TRUE(translates("Design", kFastestTimesTitleTemplate));
    for (int size = 0; size < kBoardSizes; ++size) {
        for (const PictureSet& set : pictureCatalogue(size)) {
            EXPECT_TRUE(translates("Pictures", pictureSetName(set))) << pictureSetName(set);
            for (int p = 1; p <= static_cast<int>(set.pictures.size()); ++p)
                EXPECT_TRUE(translates("Pictures", pictureName(set, p))) << pictureName(set, p) << " in " << GetParam();
        }
    }
}

// Every colour a region may have is named in every language, by words of its
// own: never the "coloured" of a colour without them.
TEST_P(Translated, EveryRegionColourIsNamed)
{
    for (const RegionColour& colour : everyRegionColour()) {
        ASSERT_TRUE(hasRegionWords(colour.key)) << colour.key << " has no words";
        const std::vector<const char*> sources = regionWordSources(colour.key);
        ASSERT_FALSE(sources.empty()) << colour.key;
        for (const char* english : sources)
            EXPECT_TRUE(translates("Places", english)) << "\"" << english << "\" in " << GetParam();
    }
    EXPECT_FALSE(hasRegionWords("ultramarine"));
}

// The tagline over the title and rules screens' art is in the player's
// language, and its words keep inside their place on both pictures.
TEST_P(Translated, TheTaglineIsTranslatedAndFitsItsPlace)
{
    QCoreApplication::installTranslator(&translator);
    const QString words = taglineText();
    EXPECT_NE(words, QStringLiteral("the picture logic puzzle")) << GetParam();
    for (const ScreenLayout* design : {&titleLayout(), &rulesLayout()}) {
        const ElementPlace& name = design->at("Image1_0");
        QImage picture(toPixels(name.rect.width), toPixels(name.rect.height), QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            paintTagline(painter, taglineArea(picture.size()), words);
        }
        const QRect place = taglineArea(picture.size()).toAlignedRect();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << design->screen << " in " << GetParam();
        EXPECT_TRUE(place.contains(ink)) << design->screen << " in " << GetParam() << ": the words reach "
                                         << ink.left() << ".." << ink.right() << " of " << place.left() << ".."
                                         << place.right();
        // Legible: not shrunk below half the place's height.
        EXPECT_GE(ink.height() * 2, place.height()) << design->screen << " in " << GetParam();
    }
}

// The translated languages, from their list.
std::vector<const char*> translatedCodes()
{
    std::vector<const char*> codes;
    for (const LanguageRow& row : languageRows())
        if (std::string_view(row.code) != "en")
            codes.push_back(row.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::ValuesIn(translatedCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The sentences in each language, English first: a language installed, then
// taken away again, leaves English as it was.
TEST(TranslatedWords, SentencesComeOutWholeInEachLanguage)
{
    const BoardVariant& four = boardVariant(0);
    const BoardVariant& five = boardVariant(1);
    const BoardVariant& six = boardVariant(2);
    // Cells are {column, row} counted from zero, so {2, 1} is spoken as row 2, column 3. The
    // tray's 5 is spoken as it stands, as place 5.
    const PiecePlace cell{PiecePlace::Kind::Cell, {2, 1}, 0};
    const PiecePlace tray{PiecePlace::Kind::Tray, {}, 5};
    // One second and 42 seconds exercise the singular and plural forms: German needs "Sekunde" and
    // "Sekunden", while the English text says "seconds" for both.
    Verdict one;
    one.timed = true;
    one.seconds = 1;
    Verdict many = one;
    many.seconds = 42;
    Verdict diagonals;
    diagonals.fault = RegionFault::Diagonals;
    // A hint on the 4x4 board's shapes: the yellow star's place, and a look at the
    // board's first rule region, its blue quarter.
    const PictureSet& shapes = *std::find_if(pictureCatalogue(0).begin(), pictureCatalogue(0).end(),
                                             [](const PictureSet& set) { return set.theme == "shapes"; });
    Hint fromSolution;
    fromSolution.kind = HintKind::FromSolution;
    fromSolution.cell = {2, 1};
    fromSolution.picture = 3;
    Hint firstRegion;
    firstRegion.kind = HintKind::HiddenSingle;
    firstRegion.group = 0;
    // The 6x6 board's rectangle of its first cell, which is orange.
    const auto orangeRectangle = static_cast<std::size_t>(std::find_if(six.judgeRegions.begin(), six.judgeRegions.end(),
                                                                       [](const RuleRegion& region) {
                                                                           // The kind of region is tested as well as the
                                                                           // corner, since a region of another kind can start
                                                                           // at the same cell. The match relies on the corner
                                                                           // being the first cell the region lists.
                                                                           return region.fault == RegionFault::Rectangles
                                                                                  && region.cells.front().c == 0
                                                                                  && region.cells.front().r == 0;
                                                                       })
                                                          - six.judgeRegions.begin());
    // The order of said is fixed by the list of calls in the loop below; a sentence added to one
    // must be added at the same position in the other, for every language.
    struct Case {
        const char* language;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"en",
         {"Yellow star in row 2, column 3, given", "Ace of hearts, tray place 5",
          "Row 1, column 1, empty, blue quarter, on a diagonal", "Row 3, column 3, Red square, on both diagonals",
          "Row 5, column 1, empty, pink rectangle", "Correct in 1 seconds!!!", "Correct in 42 seconds!!!",
          "The Diagonals are Wrong!", "Yellow star lifted", "42 seconds, second fastest of 4x4 level 1: type your name",
          "The orange rectangle", "The yellow star goes in row 2, column 3.", "Look at the blue quarter."}},
        {"de",
         {"Gelber Stern in Reihe 2, Spalte 3, vorgegeben", "Herz-Ass, Ablage, Platz 5",
          "Reihe 1, Spalte 1, leer, blaues Viertel, auf einer Diagonale",
          "Reihe 3, Spalte 3, Rotes Quadrat, auf beiden Diagonalen", "Reihe 5, Spalte 1, leer, rosa Rechteck",
          "Richtig in 1 Sekunde!!!", "Richtig in 42 Sekunden!!!", "Die Diagonalen sind falsch!",
          "Gelber Stern aufgenommen", "42 Sekunden, Platz 2 auf 4x4, Stufe 1: Schreib deinen Namen",
          "Das orange Rechteck", "Das Bild „Gelber Stern“ gehört in Reihe 2, Spalte 3.", "Schau dir das blaue Viertel an."}},
        {"fr",
         {"Étoile jaune, ligne 2, colonne 3, fixe", "As de cœur, réserve, place 5",
          "Ligne 1, colonne 1, vide, quart bleu, sur une diagonale",
          "Ligne 3, colonne 3, Carré rouge, sur les deux diagonales", "Ligne 5, colonne 1, vide, rectangle rose",
          "Juste en 1 seconde\u00A0!!!", "Juste en 42 secondes\u00A0!!!", "Diagonales fausses\u00A0!",
          "Étoile jaune\u00A0: en main", "42 secondes, deuxième meilleur temps du 4x4 niveau 1\u00A0: écris ton nom",
          "Le rectangle orange", "L'image «\u00A0Étoile jaune\u00A0» va dans la case ligne 2, colonne 3.",
          "Regarde le quart bleu."}},
        {"es",
         {"Estrella amarilla en la fila 2, columna 3, de salida", "As de corazones, bandeja, puesto 5",
          "Fila 1, columna 1, vacía, cuarto azul, en una diagonal",
          "Fila 3, columna 3, Cuadrado rojo, en las dos diagonales", "Fila 5, columna 1, vacía, rectángulo rosa",
          "¡Bien, en 1 segundo!", "¡Bien, en 42 segundos!", "¡Las diagonales están mal!",
          "Estrella amarilla: en la mano", "42 segundos, segundo mejor tiempo del 4x4 nivel 1: escribe tu nombre",
          "El rectángulo naranja", "La imagen «Estrella amarilla» va en la casilla de la fila 2, columna 3.",
          "Mira el cuarto azul."}},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        // The source texts are already English, so that case runs with no translator at all.
        if (std::string(c.language) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(c.language),
                                        QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        // The sentences are looked up while these calls run, so the list must be built between
        // installing and removing the translator. In namePromptSentence the place counts from
        // zero: 1 gives "second fastest", and the two zeros give 4x4 and level 1.
        const std::vector<std::string> said{
            pieceName("Yellow star", cell, true),
            pieceName("Ace of hearts", tray, false),
            emptyCellName(four, {0, 0}),
            filledCellName(five, {2, 2}, "Red square", false),
            emptyCellName(six, {0, 4}),
            verdictText(one).toStdString(),
            verdictText(many).toStdString(),
            verdictText(diagonals).toStdString(),
            liftedSentence("Yellow star").toStdString(),
            namePromptSentence(42, 1, 0, 0).toStdString(),
            regionHeading(six, six.judgeRegions[orangeRectangle]).toStdString(),
            hintReason(four, shapes, fromSolution).toStdString(),
            hintPointer(four, firstRegion).toStdString(),
        };
        EXPECT_EQ(said, c.said) << c.language;
        // Qt asks installed translators newest first and falls back to older ones, so one left
        // behind could fill a gap in the next language and hide it.
        QCoreApplication::removeTranslator(&translator);
    }
}

// A grade's name in a sentence stands as a name, quoted or after the word
// for a grade, so that no word need agree with it: the name prompt of a
// graded table, the cover while one is dealt, and the kept puzzle's summary
// (a graded one by its grade, a level's as before).
TEST(TranslatedWords, AGradeStandsAsANameInEachLanguage)
{
    const BoardVariant& five = boardVariant(1);
    KeptPuzzle graded;
    graded.boardsize = 1;
    graded.seconds = 42;
    graded.grade = 1;
    graded.pieces = {five.cellRect(0).topLeft(), five.cellRect(6).topLeft()};
    KeptPuzzle level = graded;
    level.grade.reset();
    level.level = 2;
    struct Case {
        const char* language;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"en",
         {"42 seconds, fastest of 5x5 Tricky graded puzzles: type your name",
          "42 seconds, second fastest of 5x5 Tricky graded puzzles: type your name", "Dealing a Fiendish puzzle…",
          "5x5 Tricky, Dice, 2 of 25 placed, 42 seconds", "5x5 level 3, Dice, 2 of 25 placed, 42 seconds"}},
        {"de",
         {"42 Sekunden, Bestzeit auf 5x5, Schwierigkeit „Knifflig“: Schreib deinen Namen",
          "42 Sekunden, Platz 2 auf 5x5, Schwierigkeit „Knifflig“: Schreib deinen Namen",
          "Ein Rätsel der Schwierigkeit „Teuflisch“ wird erstellt …",
          "5x5, Schwierigkeit „Knifflig“, Würfel, 2 von 25 gelegt, 42 Sekunden",
          "5x5 Stufe 3, Würfel, 2 von 25 gelegt, 42 Sekunden"}},
        {"fr",
         {"42 secondes, meilleur temps du 5x5, difficulté «\u00A0Astucieux\u00A0»\u00A0: écris ton nom",
          "42 secondes, deuxième meilleur temps du 5x5, difficulté «\u00A0Astucieux\u00A0»\u00A0: écris ton nom",
          "Préparation d’une grille de difficulté «\u00A0Redoutable\u00A0»…",
          "5x5, difficulté «\u00A0Astucieux\u00A0», Dés, 2 sur 25 placées, 42 secondes",
          "5x5 niveau 3, Dés, 2 sur 25 placées, 42 secondes"}},
        {"es",
         {"42 segundos, mejor tiempo del 5x5, dificultad «Ingenioso»: escribe tu nombre",
          "42 segundos, segundo mejor tiempo del 5x5, dificultad «Ingenioso»: escribe tu nombre",
          "Preparando un puzle de dificultad «Endiablado»…",
          "5x5, dificultad «Ingenioso», Dados, 2 de 25 colocadas, 42 segundos",
          "5x5 nivel 3, Dados, 2 de 25 colocadas, 42 segundos"}},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        if (std::string(c.language) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(c.language),
                                        QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
            QCoreApplication::installTranslator(&translator);
        }
        const std::vector<std::string> said{
            gradedNamePromptSentence(42, 0, 1, gradeName("tricky")).toStdString(),
            gradedNamePromptSentence(42, 1, 1, gradeName("tricky")).toStdString(),
            dealingWords(gradeName("fiendish")).toStdString(),
            keptPuzzleSummary(graded).toStdString(),
            keptPuzzleSummary(level).toStdString(),
        };
        EXPECT_EQ(said, c.said) << c.language;
        QCoreApplication::removeTranslator(&translator);
    }
}

// The words of a text, in lower case: its runs of letters.
std::vector<QString> wordsOf(const QString& text)
{
    std::vector<QString> words;
    QString word;
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isLetter()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// Every coloured region has words of its own in every language, in a hint
// ("the blue quarter") as in the reading of a cell and of a region, and no
// German, French or Spanish words carry an English colour word, but for the
// ones the language writes the same ("orange", and in French "turquoise").
// Nor does any region, in any language, say what a colour without words of
// its own is given. The English colour words are what tells one region's
// English name from another's on the same board.
TEST(TranslatedWords, EveryRegionColourHasWordsOfItsOwnInEachLanguage)
{
    struct Region {
        const BoardVariant* variant;
        int group;
    };
    // The coloured regions of each board that has them, by board.
    std::vector<std::vector<Region>> boards;
    for (int size = 0; size < kBoardSizes; ++size) {
        const BoardVariant& variant = boardVariant(size);
        std::vector<Region> regions;
        for (std::size_t g = 0; g < variant.judgeRegions.size(); ++g) {
            const RegionFault fault = variant.judgeRegions[g].fault;
            if (fault == RegionFault::Quarters || fault == RegionFault::Rectangles)
                regions.push_back({&variant, static_cast<int>(g)});
        }
        if (!regions.empty())
            boards.push_back(regions);
    }
    ASSERT_FALSE(boards.empty());
    // What each language says of a region: its hint's name, the heading a
    // reader hears for it, what a mistake in it adds, and the reading of its
    // cells' regions.
    const auto sayings = [](const Region& region) {
        const RuleRegion& rule = region.variant->judgeRegions[static_cast<std::size_t>(region.group)];
        const int groups[] = {region.group};
        std::vector<QString> said{groupName(*region.variant, region.group), regionHeading(*region.variant, rule),
                                  mistakeWords(*region.variant, groups)};
        for (const Cell& cell : rule.cells)
            said.push_back(QString::fromStdString(cellRegions(*region.variant, cell)));
        return said;
    };

    // The same boards with every colour one that has no words: what a region
    // says when its colour's words are missing.
    std::map<const BoardVariant*, BoardVariant> wordless;
    for (const auto& regions : boards) {
        BoardVariant copy = *regions.front().variant;
        for (RegionColour& colour : copy.regionColours)
            colour.key = "a colour with no words";
        wordless.emplace(regions.front().variant, copy);
    }
    const auto checkOwnWords = [&](const Region& region, const std::vector<QString>& said) {
        const std::vector<QString> without = sayings({&wordless.at(region.variant), region.group});
        for (std::size_t k = 0; k < said.size(); ++k)
            EXPECT_NE(said[k], without[k]) << "a colour's words are missing: " << said[k].toStdString();
    };

    std::map<const BoardVariant*, std::vector<std::vector<QString>>> english;
    std::set<QString> colourWords;
    for (const auto& regions : boards) {
        std::map<QString, int> seen;  // in how many of the board's regions' names a word is
        for (const Region& region : regions) {
            english[region.variant].push_back(sayings(region));
            checkOwnWords(region, english[region.variant].back());
            const std::vector<QString> words = wordsOf(groupName(*region.variant, region.group));
            for (const QString& word : std::set<QString>(words.begin(), words.end()))
                ++seen[word];
        }
        for (const auto& [word, count] : seen)
            if (regions.size() > 1 && count < static_cast<int>(regions.size()))
                colourWords.insert(word);
    }
    ASSERT_GE(colourWords.size(), 6U);

    const struct {
        const char* language;
        std::set<QString> sameAsEnglish;
    } languages[] = {
        {"de", {QStringLiteral("orange")}},
        {"fr", {QStringLiteral("orange"), QStringLiteral("turquoise")}},
        {"es", {}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(language.language),
                                    QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        for (const auto& regions : boards) {
            std::set<QString> names, headings;
            for (std::size_t r = 0; r < regions.size(); ++r) {
                const std::vector<QString> said = sayings(regions[r]);
                const std::vector<QString>& inEnglish = english[regions[r].variant][r];
                checkOwnWords(regions[r], said);
                names.insert(said[0]);
                headings.insert(said[1]);
                EXPECT_NE(said[0], inEnglish[0]) << "the hint's name is English: " << said[0].toStdString();
                EXPECT_NE(said[1], inEnglish[1]) << "the heading is English: " << said[1].toStdString();
                for (const QString& text : said)
                    for (const QString& word : wordsOf(text))
                        EXPECT_FALSE(colourWords.count(word) && !language.sameAsEnglish.count(word))
                            << "the English colour \"" << word.toStdString() << "\" in \"" << text.toStdString() << "\"";
            }
            // Each colour its own words: no two regions of a board named alike.
            EXPECT_EQ(names.size(), regions.size());
            EXPECT_EQ(headings.size(), regions.size());
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// The saved files are the same bytes whatever the language: the numbers as
// plain digits, the names as they were typed.
TEST(TranslatedWords, SavedFilesDoNotChangeWithTheLanguage)
{
    GameState state;
    state.soundon = 1;
    state.timerson = 1;
    state.boardsize = 2;
    state.times.besttime[0][0] = 1234;
    state.times.bestname[0][0] = QStringLiteral("Jörg Müßig");
    state.times.besttime[4][2] = 7;
    state.times.bestname[4][2] = QStringLiteral("Iñigo Peña");
    state.times.besttime[8][4] = 32000;
    state.times.bestname[8][4] = QStringLiteral("Zoé Françoise");
    auto saved = [&state]() {
        QTemporaryDir folder;
        EXPECT_TRUE(writeSavedFiles(state, folder.path()));
        QByteArray bytes;
        for (const char* name : {kLastGameFile, kHighScoreFile}) {
            QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            bytes += file.readAll() + '|';
        }
        return bytes;
    };
    const QByteArray english = saved();
    EXPECT_TRUE(english.contains("Jörg Müßig\r\n")) << english.constData();
    for (const char* language : translatedCodes()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("tessolo_") + QString::fromLatin1(language),
                                    QStringLiteral(TESSOLO_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        const QLocale before;
        QLocale::setDefault(QLocale(QString::fromLatin1(language)));
        EXPECT_EQ(saved(), english) << language;
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
}  // namespace tessolo::testing
