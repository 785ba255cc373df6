#include "screens/front/rules_screen.h"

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

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

RulesScreen::RulesScreen(QObject* parent) : ScreenWith(screenName(rulesLayout()), parent) {}

QWidget* RulesScreen::createWindow()
{
    const ScreenLayout& design = rulesLayout();
    RulesElements& ui = newElements();
    auto* w = new ScreenWindow(windowSize(design), windowColour(design));
    w->setAccessibleName(QCoreApplication::translate("Reading", "The Rules of Tessolo"));
    w->setCloseHandler([this] { exitClicked(); });
    ui.window = w;

    for (int i = 0; i < kBoardSizes; ++i) {
        const ElementPlace& e = design.at("Option1", i);
        auto* option = new OptionButton(elementText(e), w);
        option->setObjectName(elementName(e));
        option->setFont(elementFont(e));
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, designColour(e.style.text));
        p.setColor(QPalette::ButtonText, designColour(e.style.text));
        option->setPalette(p);
        placeAt(option, e.rect);
        option->setChecked(i == 0);
        if (i == 0)
            w->setFirstForKeys(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { sizeClicked(i); });
    }

    auto picture = [&](std::string_view name) { return makePicture(w, design.at(name)); };
    ui.title = new NamePicture(w, design.at("Image1_0"));
    ui.logo = picture("Image2");
    ui.title->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo, the picture logic puzzle"));
    ui.logo->setAccessibleName(QCoreApplication::translate("Reading", "Tessolo Games"));

    ui.boardName = makeCaption(w, design.at("Label1_6"));
    makeCaption(w, design.at("Label1_0"));
    ui.ruleText = makeCaption(w, design.at("Label1_2"));
    makeCaption(w, design.at("Label1_3"));
    makeCaption(w, design.at("Label1_1"));

    ui.puzzle = picture("Image3");
    ui.solution = picture("Image4");

    makeCaption(w, design.at("Label1_4"));

    CaptionLabel* exit = makeCommand(w, design.at("Label3_0"));
    connect(exit, &CaptionLabel::clicked, this, &RulesScreen::exitClicked);
    return w;
}

void RulesScreen::formLoad()
{
    const ScreenLayout& design = rulesLayout();
    placeform(ui_->window);
    ui_->title->setPictureFile(elementText(design.at("Image1_0")));
    ui_->logo->setPictureFile(elementText(design.at("Image2")));
    showExample(0);
    sayRule();
}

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
    ui_->ruleText->setText(elementText(boardLayout(index).at("Label1_1")));
    sayRule();
}

void RulesScreen::exitClicked()
{
    if (!isLoaded())
        return;
    unload();
    playSound(gameState(), GameSound::Click);
}

}  // namespace tessolo
