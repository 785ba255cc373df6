/*
 * Shows the five best times of each level for the board size in play, and takes the player's name
 * for a new entry. createWindow builds one frame a level with its rows hidden, and formLoad fills
 * the rows from gameState(). openNameEntry lays an edit box over one row and starts a timer; at
 * each tick captureName copies the box into the tables in gameState(), at the current size, level
 * and newrank. Continue and the window's close handler both lead to continueClicked, which
 * captures once more before it unloads.
 */
#include "fastest/ui/fastest_times_screen.h"

#include "core/game_state.h"
#include "core/twips.h"
#include "storage/saved_files.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace tessolo {

namespace {

constexpr int kWidth = 15210;   // twips
constexpr int kHeight = 4050;
constexpr int kBoardHeight = 11520;
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kSilver(192, 192, 192);
// Each frame is 4815 wide, so the step of 5010 leaves 195 twips between neighbours.
constexpr std::array<int, 3> kFrameLefts{180, 5190, 10200};

// boardsize is an index, 0 for 4x4 up to 2 for 6x6, and is not checked here; formLoad tests it
// first.
QString titleFor(int boardsize)
{
    static const std::array<QString, 3> titles{
        QStringLiteral("Tessolo 4x4 Fastest Times"),
        QStringLiteral("Tessolo 5x5 Fastest Times"),
        QStringLiteral("Tessolo 6x6 Fastest Times"),
    };
    return titles[static_cast<std::size_t>(boardsize)];
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    // Without this a child widget does not paint its own Window colour and its parent shows
    // through.
    widget->setAutoFillBackground(true);
}

bool validIndex(int value, int count) { return value >= 0 && value < count; }

}  // namespace

FastestTimesScreen::FastestTimesScreen(QObject* parent) : Screen(QStringLiteral("highscores"), parent) {}

// May be called before or after the window is made: a loaded window is attached at once if both
// native handles exist, otherwise createWindow attaches it from owner_.
void FastestTimesScreen::setOwnerWindow(QWidget* owner)
{
    owner_ = owner;
    if (isLoaded() && owner_ && window_->windowHandle() && owner_->windowHandle())
        window_->windowHandle()->setTransientParent(owner_->windowHandle());
}

QWidget* FastestTimesScreen::createWindow()
{
    window_ = new ScreenWindow(QSize(toPixels(kWidth), toPixels(kHeight)), kRed);
    // Closing the window takes the same path as Continue, so a name still being typed is kept.
    window_->setCloseHandler([this] { continueClicked(); });

    const QFont big = gameFont(Face::Arial, 20.25, true);
    const QFont row = gameFont(Face::Arial, 12, true);

    CaptionStyle heading{big, kYellow, std::nullopt, Qt::AlignHCenter | Qt::AlignTop, false, false};
    title_ = new CaptionLabel(window_, QStringLiteral("Label2"), {0, 120, 15240, 600},
                              QStringLiteral("Tessolo 4x4 Fastest Times"), heading);
    CaptionLabel* proceed = makeCommand(window_, QStringLiteral("Label3_0"), {12960, 120, 1935, 495},
                                        QStringLiteral("Continue"), gameFont(Face::Arial, 18, true));
    connect(proceed, &CaptionLabel::clicked, this, &FastestTimesScreen::continueClicked);

    for (int i = 0; i < 3; ++i) {
        auto* frame = new QFrame(window_);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        setFill(frame, kRed);
        placeAt(frame, {kFrameLefts[static_cast<std::size_t>(i)], 720, 4815, 2535});
        frames_[static_cast<std::size_t>(i)] = frame;

        CaptionStyle levelStyle{row, kYellow, std::nullopt, Qt::AlignHCenter | Qt::AlignTop, false, false};
        new CaptionLabel(frame, QStringLiteral("Label6_%1").arg(i), {120, 240, 5040, 360},
                         QStringLiteral("Level %1").arg(i + 1), levelStyle);

        CaptionStyle designRow{row, kSilver, std::nullopt, Qt::AlignLeft | Qt::AlignTop, false, false};
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            // Rows are numbered through all three levels: level index 2, rank 3 is row 13.
            // formLoad and openNameEntry use the same sum, so the 5 must stay equal to kRanks.
            const int k = 5 * i + r;
            // Rank 0 starts at 600 and rank 4 at 2040, ending at 2400, within the frame's height
            // of 2535.
            const int top = 600 + 360 * r;
            auto* name = new CaptionLabel(frame, QStringLiteral("Label8_%1").arg(k), {480, top, 3480, 360},
                                          QStringLiteral("Solo Play"), designRow);
            auto* time = new CaptionLabel(frame, QStringLiteral("Label9_%1").arg(k), {3960, top, 960, 360},
                                          QStringLiteral("88888"), designRow);
            name->hide();
            time->hide();
            names_[static_cast<std::size_t>(k)] = name;
            times_[static_cast<std::size_t>(k)] = time;
        }

        // A child of the frame, as the name labels are, so openNameEntry can set its position
        // straight from a label's.
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setFont(row);
        box->setMaxLength(kNameLength);
        placeAt(box, {480, 0, 3375, 405});
        box->hide();
        nameBoxes_[static_cast<std::size_t>(i)] = box;
    }

    prompt_ = new CaptionLabel(window_, QStringLiteral("Label1"), {0, 3360, 15240, 600},
                               QStringLiteral("Type your name in the box"), heading);
    prompt_->hide();

    capture_ = new QTimer(window_);
    capture_->setObjectName(QStringLiteral("Timer1"));
    // Ten captures a second once openNameEntry starts it, so the tables follow the typing without
    // waiting for Continue.
    capture_->setInterval(100);
    connect(capture_, &QTimer::timeout, this, &FastestTimesScreen::captureName);

    if (owner_) {
        // winId() forces the native window into being; before that windowHandle() can be null and
        // there would be nothing to attach.
        window_->winId();
        if (window_->windowHandle() && owner_->windowHandle())
            window_->windowHandle()->setTransientParent(owner_->windowHandle());
    }
    return window_;
}

void FastestTimesScreen::formLoad()
{
    // Over the top edge of the centred board, one pixel below it.
    const QScreen* screen = window_->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        // At 15 twips a pixel, a 1920x1080 screen is 28800x16200 twips: left is 6795 or 453
        // pixels, top is 2355 or 157 pixels. On a screen smaller than the board these turn
        // negative, and floor still rounds them the same way, where a bare cast would round
        // towards zero.
        const double left = (toTwips(area.width()) - kWidth) / 2.0;
        const double top = (toTwips(area.height()) - kBoardHeight) / 2.0 + 15;
        window_->move(area.left() + static_cast<int>(std::floor(left / kTwipsPerPixel)),
                      area.top() + static_cast<int>(std::floor(top / kTwipsPerPixel)));
    }

    const GameState& state = gameState();
    const int s = state.boardsize;
    // Guards titleFor and the table lookup, which both use s as an index.
    if (validIndex(s, 3)) {
        title_->setText(titleFor(s));
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            for (int l = 0; l < 3; ++l) {
                const int table = FastestTimes::tableIndex(s, l);
                const auto k = static_cast<std::size_t>(5 * l + r);
                const auto slot = static_cast<std::size_t>(r);
                names_[k]->setText(state.times.bestname[static_cast<std::size_t>(table)][slot]);
                times_[k]->setText(QString::number(state.times.besttime[static_cast<std::size_t>(table)][slot]));
            }
        }
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        setTextColour(names_[i], kYellow);
        setTextColour(times_[i], kYellow);
        names_[i]->show();
        // An empty slot (time 0) shows its name, which is empty, and no time.
        times_[i]->setVisible(times_[i]->text().toInt() > 0);
    }
}

// The capture has to come before the pointers are cleared, because captureName reads the name
// boxes. owner_ is kept, so that a window created later is attached to the same owner.
void FastestTimesScreen::forgetElements()
{
    // Whatever was typed since the last tick is kept too.
    if (inNameEntry())
        captureName();
    window_ = nullptr;
    title_ = nullptr;
    prompt_ = nullptr;
    frames_.fill(nullptr);
    names_.fill(nullptr);
    times_.fill(nullptr);
    nameBoxes_.fill(nullptr);
    capture_ = nullptr;
}

void FastestTimesScreen::setBackground(const QColor& colour)
{
    window();
    for (QFrame* frame : frames_)
        setFill(frame, colour);
    window_->setBackground(colour);
}

// level and rank only choose where the box appears. captureName goes by level and newrank in
// gameState(), so the caller must pass the same values, or the text is read from another level's
// box or stored in another row. An index out of range opens nothing.
void FastestTimesScreen::openNameEntry(int level, int rank)
{
    window();
    if (!validIndex(level, 3) || !validIndex(rank, FastestTimes::kRanks))
        return;
    QLineEdit* box = nameBoxes_[static_cast<std::size_t>(level)];
    const CaptionLabel* row = names_[static_cast<std::size_t>(5 * level + rank)];
    // Over the row's own name, a little higher so the box's frame surrounds it.
    box->move(box->x(), row->y() - toPixels(60));
    box->show();
    box->raise();
    box->setFocus();
    prompt_->show();
    capture_->start();
}

// The running timer is what marks name entry. The null test covers the time before createWindow
// and after forgetElements.
bool FastestTimesScreen::inNameEntry() const
{
    return capture_ != nullptr && capture_->isActive();
}

// Overwrites the stored name each time, so the last capture wins. A size, level or rank out of
// range leaves the tables untouched.
void FastestTimesScreen::captureName()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    const int s = state.boardsize;
    const int l = state.level;
    const int rank = state.newrank;
    if (!validIndex(s, 3) || !validIndex(l, 3) || !validIndex(rank, FastestTimes::kRanks))
        return;
    const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(s, l));
    state.times.bestname[table][static_cast<std::size_t>(rank)] =
        cleanPlayerName(nameBoxes_[static_cast<std::size_t>(l)]->text());
}

void FastestTimesScreen::continueClicked()
{
    if (!isLoaded())
        return;
    // The last tick may be up to a tenth of a second old, so the box is read again while it still
    // exists.
    if (inNameEntry())
        captureName();
    unload();
}

}  // namespace tessolo
