// What each picture of the catalogue is to the art that draws it: every file
// is named after the picture it holds, and no two pictures of a set are one.

#include "board/picture_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tessolo {
namespace {

TEST(PictureItems, EveryFileIsNamedAfterItsPicture)
{
    for (int size = 0; size < 3; ++size) {
        const std::string board = std::to_string(size + 4) + "x" + std::to_string(size + 4);
        for (const PictureSet& set : pictureCatalogue(size)) {
            std::set<std::string_view> items;
            for (int p = 1; p <= static_cast<int>(set.pictures.size()); ++p) {
                SCOPED_TRACE(::testing::Message() << "board " << size << " " << set.theme << " picture " << p);
                const std::string_view item = pictureItem(set, p);
                ASSERT_FALSE(item.empty());
                EXPECT_TRUE(items.insert(item).second) << "two pictures are " << item;
                // The board's size follows the name, straight or after a dash,
                // or (the 4x4 polyhedra) not at all.
                const std::string stem = "Images\\" + std::string(set.theme) + "\\" + std::string(item);
                const std::string file(set.pictures[static_cast<std::size_t>(p - 1)]);
                EXPECT_TRUE(file == stem + board + ".jpg" || file == stem + "-" + board + ".jpg" ||
                            file == stem + ".jpg")
                    << file;
            }
        }
    }
}

TEST(PictureItems, NoneOutsideTheSet)
{
    const PictureSet& dice = pictureCatalogue(0)[2];
    ASSERT_EQ(dice.theme, "dice");
    EXPECT_EQ(pictureItem(dice, 4), "4");
    EXPECT_TRUE(pictureItem(dice, 0).empty());
    EXPECT_TRUE(pictureItem(dice, 5).empty()) << "the 4x4 dice have four pictures";
    PictureSet unknown = dice;
    unknown.theme = "marbles";
    EXPECT_TRUE(pictureItem(unknown, 1).empty());
}

}  // namespace
}  // namespace tessolo
