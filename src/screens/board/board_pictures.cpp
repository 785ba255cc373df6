/*
 * Loads the board's pixmaps and hands them to its elements: banner and thumbnails for the chooser,
 * one scaled picture shared by the n pieces that show it, and a mark for each given cell. Decoded
 * pixmaps stay in pieceSet_ and marks_ from one puzzle to the next until forget() empties both.
 * newBuiltInMark() has to run before drawMarks(), which falls back on its pixmap when a mark file
 * gives none. The pieces need their final size before showPieces(), as the first piece's size
 * decides what is loaded.
 */
#include "screens/board/board_pictures.h"

#include "board/picture_catalogue.h"
#include "design/picture_words.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_window.h"
#include "ui/elements.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessolo {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BoardPictures::BoardPictures(const BoardVariant& variant) : variant_(variant) {}

const QPixmap& BoardPictures::newBuiltInMark()
{
    builtInMark_ = builtInMark(variant_);
    return builtInMark_;
}

void BoardPictures::showChooser(BoardElements& ui) const
{
    if (ui.banner)
        ui.banner->setPictureFile(fromView(kBannerFile));
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    // The smaller count ends the loop, so the catalogue is not indexed past its end when the
    // variant counts more sets than it holds.
    for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets.size()); ++k) {
        PictureElement* thumb = ui.thumbnails[static_cast<std::size_t>(k)];
        thumb->setPictureFile(fromView(sets[static_cast<std::size_t>(k)].thumbnail));
        thumb->setAccessibleName(QCoreApplication::translate(
            "Pictures", std::string(pictureSetName(sets[static_cast<std::size_t>(k)])).c_str()));
    }
    if (variant_.bannerInChooser)
        ui.thumbnails.back()->setPictureFile(fromView(kBannerFile));
}

// Expects `set` to be a valid catalogue index, as nothing here clamps it. Set, size and ratio
// together decide whether the kept pixmaps still fit, so a change of ratio alone loads them again.
void BoardPictures::showPieces(BoardElements& ui, int set)
{
    const int n = variant_.n;
    const std::span<const PictureSet> sets = pictureCatalogue(variant_.boardsize);
    const PictureSet& pictures = sets[static_cast<std::size_t>(set)];
    const QSize size = ui.pieces[0]->size();
    const qreal ratio = pictureRatio();
    // One file read per picture number and visit; the leader's copies share its pixmap.
    if (pieceSet_.set != set || pieceSet_.size != size || pieceSet_.ratio != ratio) {
        std::vector<QString> files;
        for (int p = 1; p <= n; ++p)
            files.push_back(fromView(pictures.pictures[static_cast<std::size_t>(p - 1)]));
        pieceSet_ = {set, size, ratio, loadScaledPictures(files, size, ratio)};
    }
    for (int p = 1; p <= n; ++p) {
        const QPixmap& picture = pieceSet_.pictures[static_cast<std::size_t>(p - 1)];
        // Pieces lie in blocks of n by picture: with n = 4, picture 2 goes to pieces 4 to 7.
        for (int copy = 0; copy < n; ++copy)
            ui.pieces[static_cast<std::size_t>((p - 1) * n + copy)]->setPicture(picture);
    }
}

void BoardPictures::drawMarks(BoardElements& ui, const BoardPlay& play)
{
    // Each given cell's mark sits on its piece's top-right corner, in front of it.
    const BoardVariant& v = variant_;
    // A new puzzle may give other cells, so every mark is hidden before the ones now needed are
    // shown.
    for (PictureElement* mark : ui.marks)
        mark->hide();
    // The mark files not read yet this visit, read together.
    if (v.markPictures != MarkPictures::BuiltIn) {
        std::vector<std::string> missing;
        for (int k = 0; k < v.cellCount(); ++k) {
            if (!play.isGiven(k))
                continue;
            const std::string file = v.markFile({k % v.n, k / v.n});
            const auto known = [&](const std::string& name) { return name == file; };
            // Cells may share a mark file, so its name is looked for among the kept marks and in
            // the list being gathered; it is then read and stored once.
            if (std::none_of(marks_.begin(), marks_.end(), [&](const auto& m) { return known(m.first); }) &&
                std::none_of(missing.begin(), missing.end(), known))
                missing.push_back(file);
        }
        std::vector<QString> names;
        for (const std::string& file : missing)
            names.push_back(QString::fromStdString(file));
        const int size = toPixels(v.markSize);
        const std::vector<QPixmap> read = loadScaledPictures(names, {size, size});
        for (std::size_t i = 0; i < missing.size(); ++i)
            // A missing mark file leaves the design's own mark.
            marks_.emplace_back(missing[i], read[i].isNull() ? builtInMark_ : read[i]);
    }
    for (int r = 0; r < v.n; ++r) {
        for (int c = 0; c < v.n; ++c) {
            const int k = v.n * r + c;
            if (!play.isGiven(k))
                continue;
            PictureElement* mark = ui.marks[static_cast<std::size_t>(k)];
            placeAt(mark, v.markRect(k));
            if (v.markPictures != MarkPictures::BuiltIn)
                mark->setPicture(markPicture({c, r}));
            mark->raise();
            mark->show();
        }
    }
}

QPixmap BoardPictures::markPicture(Cell cell)
{
    const std::string file = variant_.markFile(cell);
    for (const auto& [name, picture] : marks_)
        if (name == file)
            return picture;
    const int size = toPixels(variant_.markSize);
    QPixmap picture = loadScaledPicture(QString::fromStdString(file), {size, size});
    // A missing mark file leaves the design's own mark.
    if (picture.isNull())
        picture = builtInMark_;
    // Stored under the file's name even when it is the fallback, so a missing file is not tried
    // again until forget().
    marks_.emplace_back(file, picture);
    return picture;
}

// The fresh PieceSet has set -1, which matches no catalogue index, so the next showPieces() loads
// again.
void BoardPictures::forget()
{
    marks_.clear();
    pieceSet_ = {};
}

}  // namespace tessolo
