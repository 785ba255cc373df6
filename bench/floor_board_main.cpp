// The floor of the board figures: a bare Qt program that, on a click on its
// window of the start screen's size, opens a frameless window of a board's
// size holding as many pictures as a board of the size: for each of the N x N cells a framed cell, a framed
// home slot in the tray, a piece on it and a corner mark (hidden); the pieces
// show a picture set drawn at random, each of its N files read once; then the
// banner, and the chooser's thumbnails, read but hidden as the board hides
// them. It draws what a board shows besides its pictures too: the coloured
// regions, the commands, the level and its box, and the rule, in the board's
// fonts, the rule fitted to its place as the game fits it; a board with the
// clock off shows neither the clock nor Fastest Times, and no verdict.
// A click on the big window is its New Puzzle: every piece and mark hidden,
// the pieces sent home, the set's N pictures shown again (decoded once, on
// the first showing, and kept, as the game keeps them), half the pieces laid
// into cells with their marks, all shown again. A click on the board's Exit
// is Exit to the start screen: the two saved files written again, the board
// window gone and the start screen's window shown again with its elements,
// its pictures the ones decoded when it first showed. The probe times and
// counts it exactly as it does the game; bench/FLOORS.md says why each step
// is the fair one.
//   tessolo_floor_board BOARDSIZE     (run in a game folder)

#include "board/board_variant.h"
#include "board/picture_catalogue.h"
#include "design/screen_layout.h"
#include "core/file_resolver.h"
#include "core/game_state.h"
#include "core/twips.h"

#include "ui/fonts.h"
#include "ui/text_fitting.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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

// The pictures this program has shown, each decoded once at the size it is
// drawn at and kept for the run, as the game keeps the pictures it has shown.
QPixmap keptPicture(std::string_view name, QSize size)
{
    static std::map<std::pair<std::string, std::pair<int, int>>, QPixmap> kept;
    const auto key = std::make_pair(std::string(name), std::make_pair(size.width(), size.height()));
    if (const auto at = kept.find(key); at != kept.end())
        return at->second;
    return kept[key] = picture(name, size);
}

QColor colour(RgbColour rgb)
{
    return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
}

// A plain label showing an element's caption in its face, colours and place.
QLabel* caption(QWidget* parent, const ElementPlace& element, const QRect& rect)
{
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(element.style.wordWrap);
    label->setFont(gameFont(element.style.face, element.style.points, element.style.bold));
    switch (element.style.align) {
    case TextAlign::TopLeft: label->setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case TextAlign::TopCentre: label->setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    case TextAlign::Centre: label->setAlignment(Qt::AlignCenter); break;
    }
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour(element.style.text));
    if (element.style.fill) {
        p.setColor(QPalette::Window, colour(*element.style.fill));
        label->setAutoFillBackground(true);
    }
    label->setPalette(p);
    if (element.style.border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setText(elementCaption(element));
    return label;
}

// The start screen's window with every element it shows: its pictures,
// captions, commands, options and tick boxes, each in its place.
std::unique_ptr<ClickWindow> startWindow()
{
    const ScreenLayout& start = startLayout();
    auto window = std::make_unique<ClickWindow>(QSize(toPixels(start.width), toPixels(start.height)),
                                                colour(start.background));
    for (const ElementPlace& element : start.elements) {
        const QRect rect = pixels(start.windowRect(element.name));
        switch (element.kind) {
        case ElementKind::Picture: {
            auto* label = new QLabel(window.get());
            label->setGeometry(rect);
            if (!element.text.empty())
                label->setPixmap(keptPicture(element.text, rect.size()));
            break;
        }
        case ElementKind::Caption:
        case ElementKind::Command:
            caption(window.get(), element, rect);
            break;
        case ElementKind::Option:
        case ElementKind::TickBox: {
            QAbstractButton* box = element.kind == ElementKind::Option
                                       ? static_cast<QAbstractButton*>(new QRadioButton(window.get()))
                                       : new QCheckBox(window.get());
            box->setGeometry(rect);
            box->setFont(gameFont(element.style.face, element.style.points, element.style.bold));
            box->setText(elementCaption(element));
            break;
        }
        case ElementKind::Frame:
            framed(window.get(), rect);
            break;
        case ElementKind::NameBox:
        case ElementKind::Shape:
            break;
        }
    }
    window->move(centredOrigin(window->screen()->geometry(), window->size()));
    return window;
}

// The hand pointer over a board's command, read from the game's pointer file
// the first time a command is hovered, as the game reads it.
class HandOnHover final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            static_cast<QWidget*>(watched)->setCursor(hand());
        return false;
    }

private:
    static const QCursor& hand()
    {
        static const QCursor pointer = [] {
            QImageReader reader(resolveGameFile(QStringLiteral("Images\\H_POINT.cur")), "cur");
            const QImage image = reader.read();
            return image.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(QPixmap::fromImage(image), 0, 0);
        }();
        return pointer;
    }
};

// Writes a saved file again, whole and atomically, as the game's Exit saves.
void saveAgain(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    QSaveFile save(name);
    if (save.open(QIODevice::WriteOnly) && save.write(bytes) == bytes.size())
        save.commit();
}

class FloorBoard {
public:
    explicit FloorBoard(int boardsize)
        : variant_(boardVariant(boardsize)), sets_(pictureCatalogue(boardsize)), random_(std::random_device{}())
    {
        showStart();
    }

private:
    // In the start screen's place and size, with its elements.
    void showStart()
    {
        launcher_ = startWindow();
        launcher_->onClick = [this] { open(); };
        launcher_->show();
    }

    void open()
    {
        // Each visit draws its picture set, as a board's does.
        const int sets = std::min(variant_.pictureSetCount, static_cast<int>(sets_.size()));
        set_ = std::uniform_int_distribution<int>(0, sets - 1)(random_);
        const Rgb floor = levelColour(0);
        board_ = std::make_unique<ClickWindow>(QSize(toPixels(kGameWindowWidth), toPixels(kGameWindowHeight)),
                                               QColor(floor.r, floor.g, floor.b));
        const ScreenLayout& design = boardLayout(variant_.boardsize);
        const QRect exit = pixels(design.at("Label3_0").rect);
        board_->onClick = [this, exit] {
            if (exit.contains(board_->mapFromGlobal(QCursor::pos())))
                leave();
            else
                newPuzzle();
        };
        for (const ElementPlace& element : design.elements) {
            if (element.kind != ElementKind::Shape || !element.style.fill)
                continue;
            auto* shape = new QWidget(board_.get());
            shape->setGeometry(pixels(element.rect));
            QPalette p = shape->palette();
            p.setColor(QPalette::Window, colour(*element.style.fill));
            shape->setPalette(p);
            shape->setAutoFillBackground(true);
        }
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
        for (int k = 0; k < variant_.pictureSetCount && k < static_cast<int>(sets_.size()); ++k) {
            auto* thumb = new QLabel(board_.get());
            thumb->setGeometry(pixels(design.at("Image4", k).rect));
            thumb->setPixmap(keptPicture(sets_[static_cast<std::size_t>(k)].thumbnail, thumb->size()));
            thumb->hide();
        }
        auto* banner = new QLabel(board_.get());
        banner->setGeometry(
            pixels(design.at(variant_.bannerInChooser ? "Image4_" + std::to_string(variant_.pictureSetCount) : "Image6").rect));
        banner->setPixmap(keptPicture(kBannerFile, banner->size()));
        banner->setVisible(!variant_.bannerInChooser);
        // What a board with the clock off shows of its words.
        auto* hand = new HandOnHover(board_.get());
        for (const char* name : {"Label3_0", "Label3_1", "Label3_2", "Label3_4", "Label3_5", "Label2_3", "Label1_0"}) {
            QLabel* label = caption(board_.get(), design.at(name), pixels(design.at(name).rect));
            if (design.at(name).kind == ElementKind::Command)
                label->installEventFilter(hand);
        }
        const ElementPlace& rule = design.at("Label1_1");
        shrinkToFit(caption(board_.get(), rule, pixels(rule.rect)),
                    gameFont(rule.style.face, rule.style.points, rule.style.bold));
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
            const QPixmap pixmap = keptPicture(set.pictures[static_cast<std::size_t>(p)], pieces_[0]->size());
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

    // Exit: the options and the fastest times saved, the board gone, the
    // start screen back.
    void leave()
    {
        saveAgain(QStringLiteral("lastgame.inf"));
        saveAgain(QStringLiteral("highscore.inf"));
        pieces_.clear();
        marks_.clear();
        board_.release()->deleteLater();  // the click runs inside it
        showStart();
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
    loadGameFonts();
    const int boardsize = argc > 1 ? std::atoi(argv[1]) : 0;
    if (!isBoardSize(boardsize)) {
        std::fprintf(stderr, "usage: %s [BOARDSIZE 0..%d]\n", argv[0], kBoardSizes - 1);
        return 2;
    }
    FloorBoard floor(boardsize);
    return app.exec();
}
