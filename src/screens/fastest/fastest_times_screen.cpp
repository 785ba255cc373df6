#include "screens/fastest/fastest_times_screen.h"

#include "board/graded_puzzle.h"
#include "design/element_names.h"
#include "design/hint_words.h"
#include "design/screen_layout.h"
#include "design/spoken_words.h"
#include "core/game_state.h"
#include "core/twips.h"
#include "storage/saved_files.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/screen_window.h"
#include "ui/spoken_notices.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>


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

// A row as a screen reader says it: "1. Ann, 42 seconds"; no seconds, an empty row.
QString rowReading(int rank, const QString& name, std::optional<int> entered)
{
    if (!entered)
        return QCoreApplication::translate("Reading", "%1. Empty").arg(rank + 1);
    const int seconds = *entered;
    // Counted in the player's language; in English "1 second", "2 seconds".
    const QString time = seconds == 1 ? QCoreApplication::translate("Reading", "%n second", nullptr, seconds)
                                      : QCoreApplication::translate("Reading", "%n seconds", nullptr, seconds);
    if (name.isEmpty())
        return QCoreApplication::translate("Reading", "%1. %2").arg(rank + 1).arg(time);
    return QCoreApplication::translate("Reading", "%1. %2, %3").arg(rank + 1).arg(name, time);
}

// A name in its row, drawn as it stands:
// - on the row's own baseline whatever script it is written in: a glyph the
//   row's font lacks comes from a fallback font, whose taller ascent would
//   otherwise push the whole line down;
// - isolated, so that it reads in its own direction while the row keeps its
//   own: the name on the left, the time on the right;
// - cut short with an ellipsis only where it would run past its place into
//   the time beside it, so every name that fits draws as it always did (the
//   table keeps it whole).
class NameCaption final : public CaptionLabel {
public:
    using CaptionLabel::CaptionLabel;

protected:
    void paintText(QPaintEvent*) override
    {
        if (text().isEmpty())
            return;
        const QRect room = contentsRect();
        const QFontMetricsF metrics(font());
        const QString shown = QChar(0x2068)  // FIRST STRONG ISOLATE
                              + metrics.elidedText(text(), Qt::ElideRight, room.width())
                              + QChar(0x2069);  // POP DIRECTIONAL ISOLATE
        QTextLayout layout(shown, font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal drop = line.isValid() ? line.ascent() - metrics.ascent() : 0;
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(QRectF(room).translated(0, -drop),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, shown);
    }
};

// The name box's limit in characters a player sees (a letter with its
// accents, an emoji with its modifiers, a flag), never half of one. What is
// typed or pasted past the limit is left out, as a full box refuses it.
class NameLengthValidator final : public QValidator {
public:
    NameLengthValidator(int graphemes, QObject* parent) : QValidator(parent), graphemes_(graphemes) {}

    State validate(QString& input, int& pos) const override
    {
        std::vector<qsizetype> bounds = boundaries(input);
        // What the tables keep (cleanPlayerName) must hold the whole name too.
        auto count = [&bounds] { return static_cast<qsizetype>(bounds.size()) - 1; };
        // What the tables keep (cleanPlayerName) must hold the whole name too.
        while (count() > graphemes_ || input.toUcs4().size() > kMaxNameLength) {
            const qsizetype excess = std::max<qsizetype>(1, count() - graphemes_);
            // The characters just typed or pasted lie before the cursor.
            const auto at = std::upper_bound(bounds.begin(), bounds.end(), static_cast<qsizetype>(pos));
            const qsizetype end = (at - bounds.begin()) - 1;
            if (end == 0) {
                input.truncate(bounds[static_cast<std::size_t>(count() - std::min(excess, count()))]);
            } else {
                const qsizetype start = end - std::min(excess, end);
                const qsizetype from = bounds[static_cast<std::size_t>(start)];
                input.remove(from, bounds[static_cast<std::size_t>(end)] - from);
                pos = static_cast<int>(from);
            }
            pos = std::min(pos, static_cast<int>(input.size()));
            bounds = boundaries(input);
        }
        return Acceptable;
    }

private:
    static std::vector<qsizetype> boundaries(const QString& text)
    {
        std::vector<qsizetype> bounds{0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
            bounds.push_back(next);
        return bounds;
    }

    int graphemes_;
};

// The graded table of `boardsize` and its grade `grade` (an index into its
// grades); none until a time enters it.
GradedTable* gradedTable(int boardsize, int grade)
{
    const std::string_view key = boardGrades(boardVariant(boardsize))[static_cast<std::size_t>(grade)].key;
    return gameState().graded.find(boardsize, QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
}

QFrame* makeFrame(QWidget* window, const ElementPlace& place, const ScreenLayout& design, const QString& reading)
{
    auto* frame = new QFrame(window);
    frame->setObjectName(elementName(place));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFill(frame, designColour(place.style.fill.value_or(design.background)));
    frame->setAccessibleName(reading);
    placeAt(frame, place.rect);
    return frame;
}

// A row's name and time, hidden until the tables fill them.
std::pair<CaptionLabel*, CaptionLabel*> makeRow(QWidget* frame, const ElementPlace& namePlace,
                                                const ElementPlace& timePlace)
{
    auto* name = new NameCaption(frame, elementName(namePlace), namePlace.rect, elementText(namePlace),
                                 captionStyle(namePlace));
    auto* time = makeCaption(frame, timePlace);
    // The time is read in its row, with the rank and the name.
    time->setReading(Reading::Folded);
    name->hide();
    time->hide();
    return {name, time};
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
    ui.window->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo Fastest Times"));
    ui.window->setCloseHandler([this] { continueClicked(); });
    // R, which the name box takes for a letter while it is open.
    ui.window->installEventFilter(this);

    ui.title = makeCaption(ui.window, design.at(names::fastest::kTitle));
    CaptionLabel* proceed = makeCommand(ui.window, design.at(names::fastest::kContinue));
    connect(proceed, &CaptionLabel::clicked, this, &FastestTimesScreen::continueClicked);

    if (gradedBoard_) {
        makeGradedTables(*gradedBoard_);
    } else {
        for (int i = 0; i < kLevels; ++i) {
            QFrame* frame = makeFrame(ui.window, design.at(names::fastest::kFrames, i), design,
                                      QCoreApplication::translate("Reading", "Level %1").arg(i + 1));
            ui.frames[static_cast<std::size_t>(i)] = frame;
            makeCaption(frame, design.at(names::fastest::kLevelHeadings, i));
            for (int r = 0; r < FastestTimes::kRanks; ++r) {
                const int k = FastestTimes::kRanks * i + r;
                std::tie(ui.names[static_cast<std::size_t>(k)], ui.times[static_cast<std::size_t>(k)]) =
                    makeRow(frame, design.at(names::fastest::kNames, k), design.at(names::fastest::kTimes, k));
            }
            ui.nameBoxes[static_cast<std::size_t>(i)] = makeNameBox(frame, design.at(names::fastest::kNameBoxes, i));
        }
    }

    ui.prompt = makeCaption(ui.window, design.at(names::fastest::kPrompt));
    ui.prompt->hide();

    ui.capture = new QTimer(ui.window);
    ui.capture->setObjectName(QString::fromLatin1(names::fastest::kCapture.data(), names::fastest::kCapture.size()));
    ui.capture->setInterval(100);
    connect(ui.capture, &QTimer::timeout, this, &FastestTimesScreen::captureName);

    if (owner_) {
        ui.window->winId();
        if (ui.window->windowHandle() && owner_->windowHandle())
            ui.window->windowHandle()->setTransientParent(owner_->windowHandle());
    }
    return ui.window;
}

QLineEdit* FastestTimesScreen::makeNameBox(QWidget* frame, const ElementPlace& boxPlace)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(elementName(boxPlace));
    box->setFont(elementFont(boxPlace));
    // The limit counts what a player sees; a character may take several
    // code units (an emoji two, a flag four), which the box's own limit counts.
    box->setValidator(new NameLengthValidator(kNameLength, box));
    box->setAccessibleName(QCoreApplication::translate("Reading", "Your name"));
    // Return in the name box does what "Continue" does, and the board
    // says the name was kept.
    connect(box, &QLineEdit::returnPressed, this, [this, box] {
        const QString kept = cleanPlayerName(box->text());
        const QPointer<QWidget> board = owner_;
        continueClicked();
        if (board)
            SpokenNotices::of(board->window()).say(nameKeptSentence(kept));
    });
    placeAt(box, boxPlace.rect);
    box->hide();
    return box;
}

void FastestTimesScreen::makeGradedTables(int boardsize)
{
    const ScreenLayout& design = fastestGradedLayout(boardsize);
    const std::span<const Grade> grades = boardGrades(boardVariant(boardsize));
    for (int g = 0; g < static_cast<int>(grades.size()); ++g) {
        const QString name = gradeName(grades[static_cast<std::size_t>(g)].key);
        QFrame* frame = makeFrame(ui_->window, design.at(names::fastest::kGradedFrames, g), design, name);
        ui_->gradedFrames.push_back(frame);
        makeCaption(frame, design.at(names::fastest::kGradedHeadings, g))->setText(name);
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            const int k = FastestTimes::kRanks * g + r;
            const auto [rowName, rowTime] =
                makeRow(frame, design.at(names::fastest::kGradedNames, k), design.at(names::fastest::kGradedTimes, k));
            ui_->gradedNames.push_back(rowName);
            ui_->gradedTimes.push_back(rowTime);
        }
        ui_->gradedBoxes.push_back(makeNameBox(frame, design.at(names::fastest::kGradedNameBoxes, g)));
    }
}

void FastestTimesScreen::fillGradedTables(int boardsize)
{
    const std::span<const Grade> grades = boardGrades(boardVariant(boardsize));
    for (std::size_t g = 0; g < grades.size(); ++g) {
        const GradedTable* table = gradedTable(boardsize, static_cast<int>(g));
        for (std::size_t r = 0; r < static_cast<std::size_t>(FastestTimes::kRanks); ++r) {
            const std::size_t k = FastestTimes::kRanks * g + r;
            const bool entered = table && r < table->times.size();
            CaptionLabel* name = ui_->gradedNames[k];
            CaptionLabel* time = ui_->gradedTimes[k];
            name->setText(entered ? table->times[r].name : QString());
            time->setText(entered ? QString::number(table->times[r].seconds) : QString());
            name->setAccessibleName(rowReading(static_cast<int>(r), name->text(),
                                               entered ? std::optional<int>(table->times[r].seconds) : std::nullopt));
            name->show();
            // Every entry shows its time, a solve under a second too.
            time->setVisible(entered);
        }
    }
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
    const int s = gradedBoard_.value_or(state.boardsize);
    if (gradedBoard_) {
        ui_->title->setText(boardText(kFastestTimesTitleTemplate, s));
        fillGradedTables(s);
    } else if (isBoardSize(s)) {
        ui_->title->setText(boardText(kFastestTimesTitleTemplate, s));
        for (int r = 0; r < FastestTimes::kRanks; ++r) {
            for (int l = 0; l < kLevels; ++l) {
                const int table = FastestTimes::tableIndex(s, l);
                const auto k = static_cast<std::size_t>(FastestTimes::kRanks * l + r);
                const auto slot = static_cast<std::size_t>(r);
                ui_->names[k]->setText(state.times.bestname[static_cast<std::size_t>(table)][slot]);
                ui_->times[k]->setText(QString::number(state.times.besttime[static_cast<std::size_t>(table)][slot]));
                const int seconds = state.times.besttime[static_cast<std::size_t>(table)][slot];
                ui_->names[k]->setAccessibleName(
                    rowReading(r, ui_->names[k]->text(), seconds > 0 ? std::optional<int>(seconds) : std::nullopt));
            }
        }
    }
    const QColor filled = designColour(kFastestRowFilled);
    for (CaptionLabel* row : ui_->gradedNames)
        setTextColour(row, filled);
    for (CaptionLabel* row : ui_->gradedTimes)
        setTextColour(row, filled);
    if (gradedBoard_)
        return;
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
    gradedEntry_.reset();
}

void FastestTimesScreen::showGradedTables(std::optional<int> boardsize)
{
    if (boardsize && !isBoardSize(*boardsize))
        boardsize.reset();
    if (boardsize == gradedBoard_)
        return;
    gradedBoard_ = boardsize;
    // Made afresh with the other tables; the caller shows it again.
    if (isLoaded())
        unload();
}

void FastestTimesScreen::setBackground(const QColor& colour)
{
    window();
    // In view mode a reader hears the tables as the panel opens, one row a line.
    QTimer::singleShot(0, ui_->window, [this] {
        if (isLoaded() && !inNameEntry())
            SpokenNotices::of(ui_->window).say(tablesSentence());
    });
    for (QFrame* frame : ui_->frames)
        if (frame)
            setFill(frame, colour);
    for (QFrame* frame : ui_->gradedFrames)
        setFill(frame, colour);
    ui_->window->setBackground(colour);
}

QString FastestTimesScreen::tablesSentence() const
{
    const GameState& state = gameState();
    if (isLoaded() && gradedBoard_) {
        const std::span<const Grade> grades = boardGrades(boardVariant(*gradedBoard_));
        std::vector<QString> headings;
        std::vector<QStringList> filled(grades.size());
        for (std::size_t g = 0; g < grades.size(); ++g) {
            headings.push_back(gradeName(grades[g].key));
            for (std::size_t r = 0; r < static_cast<std::size_t>(FastestTimes::kRanks); ++r)
                if (ui_->gradedTimes[FastestTimes::kRanks * g + r]->isVisibleTo(ui_->window))
                    filled[g] << ui_->gradedNames[FastestTimes::kRanks * g + r]->accessibleName();
        }
        return gradedTablesReading(*gradedBoard_, headings, filled, FastestTimes::kRanks);
    }
    if (!isLoaded() || !isBoardSize(state.boardsize))
        return {};
    std::array<QStringList, kLevels> filled;
    for (int l = 0; l < kLevels; ++l) {
        const int table = FastestTimes::tableIndex(state.boardsize, l);
        for (int r = 0; r < FastestTimes::kRanks; ++r)
            if (state.times.besttime[static_cast<std::size_t>(table)][static_cast<std::size_t>(r)] > 0)
                filled[static_cast<std::size_t>(l)]
                    << ui_->names[static_cast<std::size_t>(FastestTimes::kRanks * l + r)]->accessibleName();
    }
    const bool gradedToo = std::any_of(state.graded.tables.begin(), state.graded.tables.end(), [&](const GradedTable& t) {
        return t.boardsize == state.boardsize && !t.times.empty();
    });
    return tablesReading(state.boardsize, filled, FastestTimes::kRanks, gradedToo);
}

bool FastestTimesScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (isLoaded() && watched == ui_->window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_R && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            !key->isAutoRepeat() && !inNameEntry()) {
            SpokenNotices::of(ui_->window).say(tablesSentence());
            return true;
        }
        // The other tables, once this event is done with the window it turns away.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
        if (plain && !inNameEntry() && key->key() == Qt::Key_PageDown && !gradedBoard_
            && isBoardSize(gameState().boardsize)) {
            QTimer::singleShot(0, this, [this] { turnPage(gameState().boardsize); });
            return true;
        }
        if (plain && !inNameEntry() && key->key() == Qt::Key_PageUp && gradedBoard_) {
            QTimer::singleShot(0, this, [this] { turnPage(std::nullopt); });
            return true;
        }
    }
    return ScreenWith::eventFilter(watched, event);
}

void FastestTimesScreen::turnPage(std::optional<int> gradedBoard)
{
    if (!isLoaded() || inNameEntry())
        return;
    const QColor colour = ui_->window->palette().color(QPalette::Window);
    showGradedTables(gradedBoard);
    setBackground(colour);
    show();
}

void FastestTimesScreen::openNameEntry(int level, int rank)
{
    window();
    if (gradedBoard_ || !isLevel(level) || !validIndex(rank, FastestTimes::kRanks))
        return;
    // The box says the time and the rank it asks a name for.
    QString prompt;
    const GameState& state = gameState();
    if (isBoardSize(state.boardsize)) {
        const int table = FastestTimes::tableIndex(state.boardsize, level);
        const int seconds = state.times.besttime[static_cast<std::size_t>(table)][static_cast<std::size_t>(rank)];
        prompt = namePromptSentence(seconds, rank, state.boardsize, level);
    }
    putNameBox(ui_->nameBoxes[static_cast<std::size_t>(level)],
               ui_->names[static_cast<std::size_t>(FastestTimes::kRanks * level + rank)],
               ui_->frames[static_cast<std::size_t>(level)], prompt);
}

void FastestTimesScreen::openGradedNameEntry(int grade, int place)
{
    window();
    if (!gradedBoard_ || !validIndex(grade, static_cast<int>(ui_->gradedBoxes.size()))
        || !validIndex(place, kGradedPlaces))
        return;
    const GradedTable* table = gradedTable(*gradedBoard_, grade);
    if (!table || place >= static_cast<int>(table->times.size()))
        return;
    gradedEntry_.emplace(grade, place);
    putNameBox(ui_->gradedBoxes[static_cast<std::size_t>(grade)],
               ui_->gradedNames[static_cast<std::size_t>(FastestTimes::kRanks * grade + place)],
               ui_->gradedFrames[static_cast<std::size_t>(grade)],
               gradedNamePromptSentence(table->times[static_cast<std::size_t>(place)].seconds, place, *gradedBoard_,
                                        gradeName(boardGrades(boardVariant(*gradedBoard_))[static_cast<std::size_t>(grade)].key)));
}

void FastestTimesScreen::putNameBox(QLineEdit* box, const QWidget* row, QWidget* frame, const QString& prompt)
{
    // Over the row's own name, a little higher so the box's frame surrounds it.
    box->move(box->x(), row->y() - toPixels(60));
    if (!prompt.isEmpty())
        box->setAccessibleName(prompt);
    // The prompt names its table: the table's frame around the box, which a
    // reader says before what gets the focus, would say it first on its own.
    // The panel is made afresh on each visit, so its frames read as before.
    frame->setAccessibleName(QString());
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
    if (gradedBoard_) {
        if (!gradedEntry_)
            return;
        const auto [grade, place] = *gradedEntry_;
        GradedTable* table = gradedTable(*gradedBoard_, grade);
        if (table && place < static_cast<int>(table->times.size()))
            table->times[static_cast<std::size_t>(place)].name =
                cleanPlayerName(ui_->gradedBoxes[static_cast<std::size_t>(grade)]->text());
        return;
    }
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
