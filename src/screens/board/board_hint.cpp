/*
 * Gives a hint in stages, telling more each time it is asked for while the pieces stay put. next()
 * finds or advances the hint, words() and pointed() turn its stage into text and cells, show()
 * puts both on the board, and drop() takes them off. words(), pointed() and show() need a hint, so
 * call them only after next() has returned something other than Nothing.
 */
#include "screens/board/board_hint.h"

#include "design/element_names.h"
#include "design/hint_words.h"
#include "design/screen_layout.h"
#include "screens/board/board_elements.h"
#include "screens/board/board_help.h"
#include "screens/board/board_reading.h"
#include "screens/board/board_window.h"
#include "ui/design_elements.h"
#include "ui/elements.h"
#include "ui/spoken_notices.h"

#include <QTimer>

#include <algorithm>

namespace tessolo {

BoardHint::BoardHint(const BoardVariant& variant, BoardPlay& play) : variant_(variant), play_(play) {}

HintStage BoardHint::next()
{
    const std::vector<int16_t> placed = play_.placed();
    // Pieces placed differently make the old hint stale, so a new one starts again from stage 0.
    if (!hint_ || placed != position_) {
        hint_ = play_.hint();
        position_ = placed;
        stage_ = 0;
        // Read before noteHint() below, which records this hint as given.
        first_ = hint_ && !play_.hintGiven();
    }
    if (!hint_)
        return HintStage::Nothing;  // a full grid, correct: nothing to hint
    play_.noteHint();
    // Stops at Place, so asking further repeats the last stage.
    stage_ = std::min(stage_ + 1, static_cast<int>(HintStage::Place));
    return static_cast<HintStage>(stage_);
}

QString BoardHint::words() const
{
    if (stage_ == static_cast<int>(HintStage::WhereToLook))
        return withTimeNote(hintPointer(variant_, *hint_), first_);
    // The note went with where to look: it is told once a puzzle.
    return hintReason(variant_, picturesOnView(variant_, play_), *hint_);
}

std::vector<int> BoardHint::pointed() const
{
    const int n = variant_.n;
    if (stage_ == static_cast<int>(HintStage::WhereToLook) && hint_->pointsAtGroup()) {
        std::vector<int> cells;
        for (const Cell& c : variant_.judgeRegions[static_cast<std::size_t>(hint_->group)].cells)
            cells.push_back(c.r * n + c.c);
        return cells;
    }
    // The cell's number in row order: row 1, column 2 on a board of 4 is 6.
    return {hint_->cell.r * n + hint_->cell.c};
}

void BoardHint::show(BoardElements& ui, BoardHelpLayer& layer)
{
    const QString text = words();
    // In the rules' place and style, which it stands in for while on view.
    const ElementPlace& rules = boardLayout(variant_.boardsize).at(names::board::kRuleText);
    // Made at the first hint and then reused.
    if (!text_)
        text_ = new CaptionLabel(ui.window, QStringLiteral("HintText"), rules.rect, text, captionStyle(rules));
    text_->setText(text);
    // A screen reader reads the hint by its name, as it reads every caption,
    // and is told it as it appears.
    text_->setAccessibleName(text);
    SpokenNotices::of(ui.window).say(text);
    shrinkToFit(text_, elementFont(rules));
    ui.ruleText->hide();
    text_->show();

    layer.setPointer(pointed());
    if (!pointerTimer_) {
        pointerTimer_ = new QTimer(ui.window);
        pointerTimer_->setObjectName(QStringLiteral("HintPointer"));
        pointerTimer_->setSingleShot(true);
        pointerTimer_->setInterval(kPointerMilliseconds);
        // The timer is made once and keeps this layer, so later calls must pass the same one. As
        // the connection's context, the layer ends the connection when it is destroyed.
        QObject::connect(pointerTimer_, &QTimer::timeout, &layer, [&layer] { layer.setPointer({}); });
    }
    // Starting again gives a new hint's frames their full time.
    pointerTimer_->start();
}

void BoardHint::drop(BoardElements& ui, BoardHelpLayer* layer)
{
    reset();
    // The rules come back only if the hint had replaced them. isHidden() is the label's own state,
    // whereas isVisible() would also be false under a hidden window.
    if (text_ && !text_->isHidden()) {
        text_->hide();
        ui.ruleText->show();
    }
    stopPointer();
    // The layer is null when no help has been drawn yet.
    if (layer)
        layer->setPointer({});
}

bool BoardHint::lapsedBy(const PlayEffects& fx) const
{
    return hint_ && (fx.newPuzzle || fx.piecesLaidOut || fx.chooserToggled || play_.placed() != position_);
}

void BoardHint::reset()
{
    // position_ can stay, since a missing hint_ alone makes next() look afresh.
    hint_.reset();
    stage_ = 0;
}

void BoardHint::stopPointer()
{
    if (pointerTimer_)
        pointerTimer_->stop();
}

}  // namespace tessolo
