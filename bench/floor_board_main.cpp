// The floor of the board figures: a bare Qt program that, on a click on its
// window of the start screen's size, opens a frameless window of a board's
// size holding as many pictures as a board of the size: for each of the N x N cells a framed cell, a framed
// home slot in the tray, a piece on it and a corner mark (hidden); the pieces
// show a picture set drawn at random, each of its N files read once; then the
// banner, and the chooser's thumbnails, read but hidden as the board hides
// them. A click on the big window is its New Puzzle: every piece and mark
// hidden, the pieces sent home, the set's N files read again, half the pieces
// laid into cells with their marks, all shown again. The probe times it
// exactly as it times the game.
//   tessolo_floor_board BOARDSIZE     (run in a game folder)

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/screen_layout.h"
#include "core/file_resolver.h"
#include "core/game_state.h"
#include "core/twips.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string_view>
#include <vector>

namespace {

using namespace tessolo;

QRect pixels(const TwipRect& r) { return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)}; }

QLabel* framed(QWidget* parent, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QPixmap picture(std::string_view name, QSize size)
{
    QImageReader reader(resolveGameFile(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A frameless window of a plain colour that answers a click.
class ClickWindow final : public QWidget {
public:
    ClickWindow(QSize size, const QColor& colour) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setFixedSize(size);
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
        setAutoFillBackground(true);
    }
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (onClick)
            onClick();
    }
};

class FloorBoard {
public:
    explicit FloorBoard(int boardsize)
        : variant_(boardVariant(boardsize)), sets_(pictureCatalogue(boardsize)), random_(std::random_device{}())
    {
        set_ = std::uniform_int_distribution<int>(0, static_cast<int>(sets_.size()) - 1)(random_);
        // In the start screen's place and size.
        const ScreenLayout& start = startLayout();
        launcher_ = std::make_unique<ClickWindow>(QSize(toPixels(start.width), toPixels(start.height)), Qt::white);
        launcher_->move(centredOrigin(launcher_->screen()->geometry(), launcher_->size()));
        launcher_->onClick = [this] { open(); };
        launcher_->show();
    }

private:
    void open()
    {
        const Rgb floor = levelColour(0);
        board_ = std::make_unique<ClickWindow>(QSize(toPixels(kGameWindowWidth), toPixels(kGameWindowHeight)),
                                               QColor(floor.r, floor.g, floor.b));
        board_->onClick = [this] { newPuzzle(); };
        const int count = variant_.cellCount();
        for (int k = 0; k < count; ++k)
            framed(board_.get(), pixels(variant_.cellRect(k)));
        for (int k = 0; k < count; ++k)
            framed(board_.get(), pixels(variant_.trayRect(k)));
        for (int k = 0; k < count; ++k)
            pieces_.push_back(framed(board_.get(), pixels(variant_.trayRect(k))));
        const int markSide = toPixels(variant_.markSize);
        QPixmap markPicture(markSide, markSide);
        markPicture.fill(QColor(0, 0, 160));
        for (int k = 0; k < count; ++k) {
            auto* mark = new QLabel(board_.get());
            mark->resize(markSide, markSide);
            mark->setPixmap(markPicture);
            mark->hide();
            marks_.push_back(mark);
        }
        const ScreenLayout& design = boardLayout(variant_.boardsize);
        for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets_.size()); ++k) {
            auto* thumb = new QLabel(board_.get());
            thumb->setGeometry(pixels(design.at("Image4", k).rect));
            thumb->setPixmap(picture(sets_[static_cast<std::size_t>(k)].thumbnail, thumb->size()));
            thumb->hide();
        }
        auto* banner = new QLabel(board_.get());
        banner->setGeometry(
            pixels(design.at(variant_.bannerInChooser ? "Image4_" + std::to_string(variant_.pictureSetCount) : "Image6").rect));
        banner->setPixmap(picture(kBannerFile, banner->size()));
        banner->setVisible(!variant_.bannerInChooser);
        setPictures();
        board_->move(centredOrigin(board_->screen()->geometry(), board_->size()));
        board_->show();
        launcher_.release()->deleteLater();  // as the start screen goes when a board opens
    }

    void setPictures()
    {
        const PictureSet& set = sets_[static_cast<std::size_t>(set_)];
        const int n = variant_.n;
        for (int p = 0; p < n; ++p) {
            const QPixmap pixmap = picture(set.pictures[static_cast<std::size_t>(p)], pieces_[0]->size());
            for (int copy = 0; copy < n; ++copy)
                pieces_[static_cast<std::size_t>(p * n + copy)]->setPixmap(pixmap);
        }
    }

    void newPuzzle()
    {
        for (QLabel* piece : pieces_)
            piece->hide();
        for (QLabel* mark : marks_)
            mark->hide();
        const int count = variant_.cellCount();
        for (int k = 0; k < count; ++k)
            pieces_[static_cast<std::size_t>(k)]->move(pixels(variant_.trayRect(k)).topLeft());
        setPictures();
        std::vector<int> cells(static_cast<std::size_t>(count));
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), random_);
        for (int k = 0; k < count; k += 2) {
            const QRect cell = pixels(variant_.cellRect(cells[static_cast<std::size_t>(k)]));
            pieces_[static_cast<std::size_t>(k)]->move(cell.topLeft());
            QLabel* mark = marks_[static_cast<std::size_t>(k)];
            mark->move(cell.right() + 1 - mark->width(), cell.top());
            mark->show();
        }
        for (QLabel* piece : pieces_)
            piece->show();
    }

    const BoardVariant& variant_;
    std::span<const PictureSet> sets_;
    std::mt19937 random_;
    int set_ = 0;
    std::unique_ptr<ClickWindow> launcher_;
    std::unique_ptr<ClickWindow> board_;
    std::vector<QLabel*> pieces_;
    std::vector<QLabel*> marks_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int boardsize = argc > 1 ? std::atoi(argv[1]) : 0;
    if (!isBoardSize(boardsize)) {
        std::fprintf(stderr, "usage: %s [BOARDSIZE 0..%d]\n", argv[0], kBoardSizes - 1);
        return 2;
    }
    FloorBoard floor(boardsize);
    return app.exec();
}
