// The game's picture catalogue against the sets written out by hand: their
// order, every file name, and the spellings that are easy to get wrong; and
// the names a screen reader says for the sets and their pictures.

#include "board/picture_catalogue.h"
#include "core/game_state.h"
#include "design/picture_words.h"
#include "picture_sets_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tessolo::testing {
namespace {

// Sets are matched to the hand-written table by index, so a set moved within a board fails just as
// a misspelt file does. The tests below that look sets up by number lean on this order.
TEST(PictureCatalogue, EverySetInOrderWithEveryFile)
{
    for (int size = 0; size < kBoardSizes; ++size) {
        const std::vector<ExpectedSet>& expected = expectedPictureSets()[static_cast<std::size_t>(size)];
        const std::span<const PictureSet> sets = pictureCatalogue(size);
        // This has to stop the test, not just record a failure: the loop indexes both lists by the
        // table's length and would read past the end of a shorter catalogue.
        ASSERT_EQ(sets.size(), expected.size()) << "board " << size;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "board " << size << " set " << k);
            EXPECT_EQ(sets[k].theme, expected[k].theme);
            EXPECT_EQ(sets[k].thumbnail, expected[k].thumbnail);
            ASSERT_EQ(sets[k].pictures.size(), expected[k].pictures.size());
            // A set has one picture for each row of its board: 4 on board 0, 5 on board 1, 6 on
            // board 2. The check above compares only with the table, so this one also catches a
            // table that is wrong in the same way.
            ASSERT_EQ(sets[k].pictures.size(), static_cast<std::size_t>(size + 4));
            for (std::size_t p = 0; p < expected[k].pictures.size(); ++p)
                EXPECT_EQ(sets[k].pictures[p], expected[k].pictures[p]) << "picture " << p + 1;
        }
    }
    // The banner is compared once, outside the loop, because it belongs to no board.
    EXPECT_EQ(kBannerFile, kExpectedBanner);
}

// Index of the first set with this theme on the board, or -1 when there is none. The -1 matches
// the mark for an absent theme in the table below, so both cases go through one comparison.
int setOf(int size, std::string_view theme)
{
    const std::span<const PictureSet> sets = pictureCatalogue(size);
    for (std::size_t k = 0; k < sets.size(); ++k)
        if (sets[k].theme == theme)
            return static_cast<int>(k);
    return -1;
}

// A set's number means something only together with its board: dice are set 2 on the 4x4 board but
// set 0 on the other two.
TEST(PictureCatalogue, OneThemeHasADifferentNumberOnEachBoard)
{
    // -1: the theme is not offered on that board.
    const struct {
        const char* theme;
        // Indexed by board size, so it needs an entry for each of the kBoardSizes boards; a
        // further board needs a further column here.
        int sets[3];
    } themes[] = {
        {"dice", {2, 0, 0}},      {"polyhedra", {0, 7, 5}}, {"cards", {1, -1, -1}},  {"vehicles", {7, -1, -1}},
        {"numbers", {-1, 5, 3}},  {"letters", {-1, 6, 4}},  {"faces", {3, 3, -1}},   {"patterns", {5, 2, -1}},
        {"shapes", {6, 1, 1}},    {"flags", {4, 4, 2}},
    };
    for (const auto& t : themes)
        for (int size = 0; size < kBoardSizes; ++size)
            EXPECT_EQ(setOf(size, t.theme), t.sets[size]) << t.theme << " on board " << size;
}

TEST(PictureCatalogue, SpellingsThatDifferFromThePattern)
{
    const struct {
        // Sets count from 0 but pictures from 1, which leaves picture 0 free to stand for the
        // thumbnail.
        int size, set, picture;  // picture 0: the thumbnail
        const char* file;
    } cases[] = {
        {1, 0, 1, "Images\\dice\\1-5x5.jpg"},
        {1, 7, 4, "Images\\polyhedra\\tetra105x5.jpg"},  // the size straight after the picture's name
        {1, 7, 5, "Images\\polyhedra\\tetra55x5.jpg"},
        {2, 5, 6, "Images\\polyhedra\\greatdodec6x6.jpg"},
        {0, 0, 4, "Images\\polyhedra\\tetra10.jpg"},      // the 4x4 polyhedra carry no size
        {1, 5, 0, "Images\\numbers\\number.jpg"},         // singular, unlike the folder
        {2, 4, 0, "Images\\letters\\letter.jpg"},
    };
    for (const auto& c : cases) {
        const PictureSet& set = pictureCatalogue(c.size)[static_cast<std::size_t>(c.set)];
        // Picture 4 of a set lies at index 3; the thumbnail has a field of its own and must be
        // picked out before the subtraction.
        const std::string_view file =
            c.picture == 0 ? set.thumbnail : set.pictures[static_cast<std::size_t>(c.picture - 1)];
        EXPECT_EQ(file, c.file) << "board " << c.size << " set " << c.set << " picture " << c.picture;
    }
}

// A file's picture without folder, board size and extension, as the asset
// painters name it: "1" for "dice\\1-5x5.jpg", "tetra10" for "tetra105x5.jpg".
std::string itemOf(std::string_view file)
{
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so a bare file name is kept
    // whole.
    std::string item(file.substr(file.rfind('\\') + 1));
    // Takes it that the name ends in a four-character extension; with fewer than four characters
    // the position would wrap and erase would throw.
    item.erase(item.size() - 4);  // ".jpg"
    // The size is cut from the end only, so "tetra55x5" becomes "tetra5" and keeps the 5 that
    // belongs to its name. A name without a size, such as "tetra10", passes unchanged, and the
    // length test keeps a name that is nothing but a size from becoming empty.
    for (const char* size : {"4x4", "5x5", "6x6"})
        if (item.size() > 3 && item.ends_with(size))
            item.erase(item.size() - 3);
    // Must follow the size cut, since only then is the dash last: "1-5x5" becomes "1-" and then
    // "1".
    if (item.ends_with('-'))
        item.pop_back();
    return item;
}

// Names must differ among the sets of one board and among the pictures of one set. The same name
// may return on another board, which is why both collections start afresh in their loops.
TEST(PictureNames, EverySetAndEveryPictureHasItsOwnName)
{
    for (int size = 0; size < kBoardSizes; ++size) {
        std::set<std::string_view> setNames;
        for (const PictureSet& set : pictureCatalogue(size)) {
            SCOPED_TRACE(::testing::Message() << "board " << size << " " << set.theme);
            EXPECT_FALSE(pictureSetName(set).empty());
            // insert reports false in second when the name is already there, so one call both
            // records the name and finds the duplicate.
            EXPECT_TRUE(setNames.insert(pictureSetName(set)).second) << "two sets named " << pictureSetName(set);
            std::set<std::string_view> names;
            for (int p = 1; p <= static_cast<int>(set.pictures.size()); ++p) {
                const std::string_view name = pictureName(set, p);
                EXPECT_FALSE(name.empty()) << "picture " << p;
                EXPECT_TRUE(names.insert(name).second) << "two pictures named " << name;
            }
            // Pictures count from 1, so 0 and one past the last are the nearest numbers outside
            // the set; both must give an empty name.
            EXPECT_TRUE(pictureName(set, 0).empty());
            EXPECT_TRUE(pictureName(set, static_cast<int>(set.pictures.size()) + 1).empty());
        }
    }
}

// The map outlives the board loop, so each board's names are held against those of the boards
// before it.
TEST(PictureNames, OnePictureHasOneNameOnEveryBoard)
{
    // A file moved in one set's list but not its name would give the picture
    // another name on that board.
    std::map<std::string, std::string_view> nameOf;  // "theme/item"
    for (int size = 0; size < kBoardSizes; ++size) {
        for (const PictureSet& set : pictureCatalogue(size)) {
            for (int p = 1; p <= static_cast<int>(set.pictures.size()); ++p) {
                // Cutting the size makes the keys of different boards meet: "dice\1-5x5.jpg"
                // becomes "dice/1", whatever board the file is for. The theme stays in the key so
                // that equal items of two themes are not compared.
                const std::string key =
                    std::string(set.theme) + "/" + itemOf(set.pictures[static_cast<std::size_t>(p - 1)]);
                // emplace leaves an existing entry alone, so known points at the name from the
                // first sighting, and fresh tells whether this is that sighting.
                const auto [known, fresh] = nameOf.emplace(key, pictureName(set, p));
                EXPECT_TRUE(fresh || known->second == pictureName(set, p))
                    << key << " is " << known->second << " and " << pictureName(set, p);
            }
        }
    }
}

TEST(PictureNames, SayWhatThePainterDraws)
{
    // One picture of each theme, named by what its painter puts on the piece.
    const struct {
        const char* theme;
        const char* item;
        const char* name;
    } cases[] = {
        {"cards", "spades", "Ace of spades"},    {"dice", "3", "Three"},
        {"shapes", "square", "Red square"},      {"shapes", "polygon", "Blue hexagon"},
        {"shapes", "doughnut", "Orange ring"},   {"flags", "sa", "South African flag"},
        {"letters", "E", "Letter E"},            {"numbers", "6", "Number 6"},
        {"polyhedra", "tetra5", "Five tetrahedra"}, {"polyhedra", "greatdodec", "Great dodecahedron"},
        {"vehicles", "fire", "Fire engine"},     {"faces", "scruff", "Scruff"},
        {"patterns", "link", "Silver chain"},
    };
    for (const auto& c : cases) {
        // Counts matches over all boards. A theme or item misspelt in the table would never reach
        // the name check and would pass unnoticed without the count.
        int found = 0;
        for (int size = 0; size < kBoardSizes; ++size) {
            for (const PictureSet& set : pictureCatalogue(size)) {
                if (set.theme != c.theme)
                    continue;
                for (int p = 1; p <= static_cast<int>(set.pictures.size()); ++p) {
                    // Comparing the item rather than the file lets one row find the picture on
                    // every board that has it, whether its file carries a size or not.
                    if (itemOf(set.pictures[static_cast<std::size_t>(p - 1)]) != c.item)
                        continue;
                    ++found;
                    EXPECT_EQ(pictureName(set, p), c.name) << c.theme << "/" << c.item << " on board " << size;
                }
            }
        }
        EXPECT_GT(found, 0) << c.theme << "/" << c.item << " is on no board";
    }
}

}  // namespace
}  // namespace tessolo::testing
