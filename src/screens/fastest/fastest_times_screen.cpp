#include "screens/fastest/fastest_times_screen.h"

#include "design/screen_layout.h"
#include "core/game_state.h"
#include "core/twips.h"
#include "storage/saved_files.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/screen_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>


namespace tessolo {

namespace {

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
    widget->setAutoFillBackground(true);
}

bool validIndex(int value, int count) { return value >= 0 && value < count; }

// A row as a screen reader says it: "1. Ann, 42 seconds".
QString rowReading(int rank, const QString& name, int seconds)
{
    QString words = QStringLiteral("%1. ").arg(rank + 1);
    if (seconds <= 0)
        return words + QStringLiteral("Empty");
    if (!name.isEmpty())
        words += name + QStringLiteral(", ");
    return words + (seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds));
}

}  // namespace

FastestTimesScreen::FastestTimesScreen(QObject* parent)
    : ScreenWith(screenName(fastestTimesLayout()), parent)
{
}

void FastestTimesScreen::setOwnerWindow(QWidget* owner)
{
    owner_ = owner;
    if (isLoaded() && owner_ && ui_->window->windowHandle() && owner_->windowHandle())
        ui_->window->windowHandle()->setTransientParent(owner_->windowHandle());
}

QWidget* FastestTimesScreen::createWindow()
{
    const ScreenLayout& design = fastestTimesLayout();
    FastestTimesElements& ui = newElements();
    // A tool window: the window system then knows it belongs to its board
    // (Qt writes WM_TRANSIENT_FOR only for such windows) and keeps it above.
    ui.window =
        new ScreenWindow(windowSize(design), windowColour(design), nullptr, Qt::Tool);
    ui.window->setAccessibleName(QStringLiteral("Tessolo Fastest Times"));
    ui.window->setCloseHandler([this] { continueClicked(); });

    ui.title = makeCaption(ui.window, design.at("Label2"));
    CaptionLabel* proceed = makeCommand(ui.window, design.at("Label3_0"));
    connect(proceed, &CaptionLabel::clicked, this, &FastestTimesScreen::continueClicked);

    for (int i = 0; i < kLevels; ++i) {
        const ElementPlace& framePlace = design.at("Frame1", i);
        auto* frame = new QFrame(ui.window);
        frame->setObjectName(elementName(framePlace));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        setFill(frame, designColour(framePlace.style.fill.value_or(design.background)));
        frame->setAccessibleName(QStringLiteral("Level %1").arg(i + 1));
        placeAt(frame, framePlace.rect);
        ui.frames[static_cast<std::size_t>(i)] = frame;

        makeCaption(frame, design.at("Label6", i));

        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            const int k = FastestTimes::kRanks * i + r;
            auto* name = makeCaption(frame, design.at("Label8", k));
            auto* time = makeCaption(frame, design.at("Label9", k));
            // The time is read in its row, with the rank and the name.
            time->setReading(Reading::Folded);
            name->hide();
            time->hide();
            ui.names[static_cast<std::size_t>(k)] = name;
            ui.times[static_cast<std::size_t>(k)] = time;
        }

        const ElementPlace& boxPlace = design.at("Text1", i);
        auto* box = new QLineEdit(frame);
        box->setObjectName(elementName(boxPlace));
        box->setFont(elementFont(boxPlace));
        box->setMaxLength(kNameLength);
        box->setAccessibleName(QStringLiteral("Your name"));
        placeAt(box, boxPlace.rect);
        box->hide();
        ui.nameBoxes[static_cast<std::size_t>(i)] = box;
    }

    ui.prompt = makeCaption(ui.window, design.at("Label1"));
    ui.prompt->hide();

    ui.capture = new QTimer(ui.window);
    ui.capture->setObjectName(QStringLiteral("Timer1"));
    ui.capture->setInterval(100);
    connect(ui.capture, &QTimer::timeout, this, &FastestTimesScreen::captureName);

    if (owner_) {
        ui.window->winId();
        if (ui.window->windowHandle() && owner_->windowHandle())
            ui.window->windowHandle()->setTransientParent(owner_->windowHandle());
    }
    return ui.window;
}

void FastestTimesScreen::formLoad()
{
    // Over the top edge of the centred board, one pixel below it.
    const QScreen* screen = ui_->window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        ui_->window->move(fastestTimesOrigin(screen->geometry()));

    const GameState& state = gameState();
    const int s = state.boardsize;
    if (isBoardSize(s)) {
        ui_->title->setText(QString::fromStdString(fastestTimesTitle(s)));
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            for (int l = 0; l < kLevels; ++l) {
                const int table = FastestTimes::tableIndex(s, l);
                const auto k = static_cast<std::size_t>(FastestTimes::kRanks * l + r);
                const auto slot = static_cast<std::size_t>(r);
                ui_->names[k]->setText(state.times.bestname[static_cast<std::size_t>(table)][slot]);
                ui_->times[k]->setText(QString::number(state.times.besttime[static_cast<std::size_t>(table)][slot]));
                ui_->names[k]->setAccessibleName(
                    rowReading(r, ui_->names[k]->text(), state.times.besttime[static_cast<std::size_t>(table)][slot]));
            }
        }
    }
    const QColor filled = designColour(kFastestRowFilled);
    for (std::size_t i = 0; i < ui_->names.size(); ++i) {
        setTextColour(ui_->names[i], filled);
        setTextColour(ui_->times[i], filled);
        ui_->names[i]->show();
        // An empty slot (time 0) shows its name, which is empty, and no time.
        ui_->times[i]->setVisible(ui_->times[i]->text().toInt() > 0);
    }
}

void FastestTimesScreen::formUnload()
{
    // Whatever was typed since the last tick is kept too.
    if (inNameEntry())
        captureName();
}

void FastestTimesScreen::setBackground(const QColor& colour)
{
    window();
    for (QFrame* frame : ui_->frames)
        setFill(frame, colour);
    ui_->window->setBackground(colour);
}

void FastestTimesScreen::openNameEntry(int level, int rank)
{
    window();
    if (!isLevel(level) || !validIndex(rank, FastestTimes::kRanks))
        return;
    QLineEdit* box = ui_->nameBoxes[static_cast<std::size_t>(level)];
    const CaptionLabel* row = ui_->names[static_cast<std::size_t>(FastestTimes::kRanks * level + rank)];
    // Over the row's own name, a little higher so the box's frame surrounds it.
    box->move(box->x(), row->y() - toPixels(60));
    box->show();
    box->raise();
    box->setFocus();
    ui_->prompt->show();
    ui_->capture->start();
}

bool FastestTimesScreen::inNameEntry() const
{
    return ui_ && ui_->capture && ui_->capture->isActive();
}

void FastestTimesScreen::captureName()
{
    if (!isLoaded())
        return;
    GameState& state = gameState();
    const int s = state.boardsize;
    const int l = state.level;
    const int rank = state.newrank;
    if (!isBoardSize(s) || !isLevel(l) || !validIndex(rank, FastestTimes::kRanks))
        return;
    const auto table = static_cast<std::size_t>(FastestTimes::tableIndex(s, l));
    state.times.bestname[table][static_cast<std::size_t>(rank)] =
        cleanPlayerName(ui_->nameBoxes[static_cast<std::size_t>(l)]->text());
}

void FastestTimesScreen::continueClicked()
{
    if (!isLoaded())
        return;
    if (inNameEntry())
        captureName();
    // The keys go back to the board the panel lay over, not to whatever
    // window the window system would pick.
    const bool hadKeys = ui_->window->isActiveWindow();
    unload();
    if (hadKeys && owner_)
        owner_->activateWindow();
}

}  // namespace tessolo
