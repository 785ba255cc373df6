/*
 * Builds the rules window from its design and swaps the board name, rule, example puzzle and
 * solution when a size option is clicked. The window starts with the captions its design gives and
 * with option 0 ticked; loading adds the pictures of board 0 and has the rule spoken. From then on
 * each click on an option replaces all four together. The click handlers do nothing while the
 * screen is not loaded.
 */
#include "screens/front/rules_screen.h"

#include "design/element_names.h"
#include "board/board_variant.h"
#include "core/game_state.h"
#include "design/spoken_words.h"
#include "screens/front/front_elements.h"
#include "ui/elements.h"
#include "ui/screen_window.h"
#include "ui/sound_player.h"
#include "ui/spoken_notices.h"
#include "ui/window_placement.h"

#include <QCoreApplication>
#include <QRadioButton>

#include <array>

namespace tessolo {

namespace {

// A string_view need not end in a null byte, so its length is passed along; the bytes are read as
// UTF-8.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

RulesScreen::RulesScreen(QObject* parent) : ScreenWith(screenName(rulesLayout()), parent) {}

// The options are children of the window, so Qt deletes them along with it.
QWidget* RulesScreen::createWindow()
{
    const ScreenLayout& design = rulesLayout();
    RulesElements& ui = newElements();
    auto* w = new ScreenWindow(windowSize(design), windowColour(design));
    w->setAccessibleName(QCoreApplication::translate("Reading", "The Rules of Tessolo"));
    // Closing the window takes the same path as the Exit caption, click sound included.
    w->setCloseHandler([this] { exitClicked(); });
    ui.window = w;

    for (int i = 0; i < kBoardSizes; ++i) {
        const ElementPlace& e = design.at(names::rules::kSizes, i);
        auto* option = new OptionButton(elementText(e), w);
        option->setObjectName(elementName(e));
        option->setFont(elementFont(e));
        QPalette p = option->palette();
        // WindowText also colours the focus frame that OptionButton paints.
        p.setColor(QPalette::WindowText, designColour(e.style.text));
        p.setColor(QPalette::ButtonText, designColour(e.style.text));
        option->setPalette(p);
        placeAt(option, e.rect);
        // setChecked emits no clicked signal, so sizeClicked does not run while the window is
        // still being built.
        option->setChecked(i == 0);
        if (i == 0)
            w->setFirstForKeys(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { sizeClicked(i); });
    }

    auto picture = [&](std::string_view name) { return makePicture(w, design.at(name)); };
    ui.title = new NamePicture(w, design.at(names::rules::kNamePicture));
    ui.logo = picture(names::rules::kLogo);
    ui.title->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo, the picture logic puzzle"));
    ui.logo->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo Games"));

    ui.boardName = makeCaption(w, design.at(names::rules::kBoardName));
    makeCaption(w, design.at(names::rules::kHeading));
    ui.ruleText = makeCaption(w, design.at(names::rules::kRuleText));
    makeCaption(w, design.at(names::rules::kPuzzleHeading));
    makeCaption(w, design.at(names::rules::kSolutionHeading));

    ui.puzzle = picture(names::rules::kPuzzle);
    ui.solution = picture(names::rules::kSolution);

    makeCaption(w, design.at(names::rules::kInstallNote));

    CaptionLabel* exit = makeCommand(w, design.at(names::rules::kExit));
    connect(exit, &CaptionLabel::clicked, this, &RulesScreen::exitClicked);
    return w;
}

void RulesScreen::formLoad()
{
    const ScreenLayout& design = rulesLayout();
    placeform(ui_->window);
    ui_->title->setPictureFile(elementText(design.at(names::rules::kNamePicture)));
    ui_->logo->setPictureFile(elementText(design.at(names::rules::kLogo)));
    // Index 0 has to match the option ticked in createWindow.
    showExample(0);
    sayRule();
}

// Reads the text back from the two captions, so a caller changes them first.
void RulesScreen::sayRule()
{
    // The rules text is said as the screen opens and as a board is chosen.
    SpokenNotices::of(ui_->window).say(
        ruleSentence(ui_->boardName->text(), ui_->ruleText->text()));
}

void RulesScreen::showExample(int index)
{
    const RulePictures pictures = rulePictures(index);
    ui_->puzzle->setPictureFile(fromView(pictures.puzzle));
    ui_->solution->setPictureFile(fromView(pictures.solution));
    // arg() fills both places of %1: an n of 4 gives "A puzzle on the 4x4 Board".
    ui_->puzzle->setAccessibleName(QCoreApplication::translate("Reading", "A puzzle on the %1x%1 Board")
                                       .arg(boardVariant(index).n));
    ui_->solution->setAccessibleName(QCoreApplication::translate("Reading", "Its solution"));
}

void RulesScreen::sizeClicked(int index)
{
    if (!isLoaded() || !isBoardSize(index))
        return;
    showExample(index);
    // The board's own rule, word for word as the board shows it.
    ui_->boardName->setText(boardText(kBoardCaptionTemplate, index));
    // Taken from the board's own layout, not from the design of this screen.
    ui_->ruleText->setText(elementText(boardLayout(index).at(names::board::kRuleText)));
    sayRule();
}

// A second call finds the screen unloaded and does nothing, so the sound is not played twice.
void RulesScreen::exitClicked()
{
    if (!isLoaded())
        return;
    unload();
    playSound(gameState(), GameSound::Click);
}

}  // namespace tessolo
