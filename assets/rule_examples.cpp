#include "rule_examples.h"

#include "art_output.h"
#include "marks.h"
#include "picture_sets.h"

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/screen_layout.h"
#include "core/random_source.h"
#include "core/twips.h"
#include "ui/corner_mark.h"

#include <QPainter>

#include <random>

namespace art {

namespace {

// The examples are shown with this level's given cells: the easiest puzzle
// explains the rules best.
constexpr int kExampleLevel = 0;
// The theme the examples are drawn in: offered on every board size, and its
// shapes are told apart at a glance even at the example's scale.
constexpr std::string_view kExampleTheme = "shapes";

// Draws from a generator with a fixed seed, so every build shows the same
// example. Reseeding keeps the sequence going rather than restarting it.
class FixedRandom final : public tessolo::RandomSource {
public:
    explicit FixedRandom(std::uint32_t seed) : gen_(seed) {}
    void reseed() override {}
    float rnd() override { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 gen_;
};

QColor toColour(tessolo::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The game folder has one picture folder, "Images". The rules screen spells
// it "images", which the game's resolver matches without regard to case, so
// its pictures go into "Images" with all the others.
std::string inPictureFolder(std::string_view gameName)
{
    static constexpr std::string_view folder = "Images\\";
    std::string name(gameName);
    if (QLatin1StringView(name.data(), static_cast<qsizetype>(qMin(name.size(), folder.size())))
            .compare(QLatin1StringView(folder.data(), static_cast<qsizetype>(folder.size())), Qt::CaseInsensitive)
        == 0)
        name.replace(0, folder.size(), folder);
    return name;
}

const tessolo::PictureSet& exampleSet(int boardsize)
{
    for (const tessolo::PictureSet& set : tessolo::pictureCatalogue(boardsize))
        if (set.theme == kExampleTheme)
            return set;
    return tessolo::pictureCatalogue(boardsize).front();
}

}  // namespace

RuleExample makeRuleExample(int boardsize)
{
    const tessolo::BoardVariant& variant = tessolo::boardVariant(boardsize);
    // One seed per size, so the three examples do not share a pattern.
    FixedRandom random(20261218u + static_cast<std::uint32_t>(boardsize));
    RuleExample example;
    example.boardsize = boardsize;
    tessolo::makeSolution(variant, random, example.solution);
    tessolo::makeStartKeys(variant, random, example.solution, kExampleLevel, example.keys);
    return example;
}

int ruleExampleSide()
{
    // The rules screen's puzzle and solution elements are squares of one size.
    return tessolo::toPixels(tessolo::rulesLayout().at("Image3").rect.width);
}

QImage drawRuleExample(const RuleExample& example, bool solved)
{
    const tessolo::BoardVariant& variant = tessolo::boardVariant(example.boardsize);
    const int side = ruleExampleSide();
    QImage image = blankCanvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The board's grid as the board draws it: the region rectangles behind
    // the cells, mapped from twips onto the picture with a white margin.
    QRectF span;
    for (const tessolo::RegionShape& shape : variant.shapes)
        span |= QRectF(shape.rect.left, shape.rect.top, shape.rect.width, shape.rect.height);
    const double margin = side * 0.025;
    const double scale = (side - 2 * margin) / qMax(span.width(), span.height());
    auto map = [&](const tessolo::TwipRect& r) {
        return QRectF(margin + (r.left - span.left()) * scale, margin + (r.top - span.top()) * scale, r.width * scale,
                      r.height * scale);
    };
    p.setPen(Qt::NoPen);
    for (const tessolo::RegionShape& shape : variant.shapes) {
        p.setBrush(toColour(shape.colour));
        p.drawRect(map(shape.rect));
    }

    const tessolo::PictureSet& set = exampleSet(example.boardsize);
    const QString theme = QString::fromLatin1(set.theme.data(), static_cast<qsizetype>(set.theme.size()));
    const int n = variant.n;
    const double markSide = variant.markSize * scale;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int k = n * r + c;
            const QRectF cell = map(variant.cellRect(k));
            const bool given = example.keys.fixed[static_cast<std::size_t>(k)] == 1;
            p.fillRect(cell, Qt::white);
            if (given || solved) {
                const int picture = example.solution.grid.at(c, r);
                const std::string_view item = tessolo::pictureItem(set, picture);
                paintThemePicture(p, cell, theme, QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())),
                                  n, picture);
            }
            if (given && !solved) {
                // The given cells carry the board's own mark on their corner.
                const int m = qMax(4, qRound(markSide));
                p.drawImage(QRectF(cell.right() - m, cell.top(), m, m),
                            tessolo::drawCornerMark(markColour(variant, {c, r}), m * 2));
            }
            p.setPen(QPen(QColor(0, 0, 0), 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            p.setPen(Qt::NoPen);
        }
    }
    return image;
}

std::string rulePuzzleFile(int boardsize)
{
    return inPictureFolder(tessolo::rulePictures(boardsize).puzzle);
}

std::string ruleSolutionFile(int boardsize)
{
    return inPictureFolder(tessolo::rulePictures(boardsize).solution);
}

bool writeRuleExamples(const QString& gameDir)
{
    bool ok = true;
    for (int size = 0; size < tessolo::kBoardSizes; ++size) {
        const RuleExample example = makeRuleExample(size);
        ok = writeGameJpeg(gameDir, rulePuzzleFile(size), drawRuleExample(example, false)) && ok;
        ok = writeGameJpeg(gameDir, ruleSolutionFile(size), drawRuleExample(example, true)) && ok;
    }
    return ok;
}

}  // namespace art
