/*
 * Shows the rules of the three board sizes, each with a puzzle and its solution. The texts and
 * picture names come from the table in boardRules(), and one index, 0 to 2, picks the table row
 * and the option button alike. createWindow fills in the first board's words, formLoad its
 * pictures, and sizeClicked later swaps both. The shared state is only read, for the sound setting
 * on leaving.
 */
#include "screens/rules_screen.h"

#include "core/game_state.h"
#include "core/sound_player.h"
#include "screens/front_elements.h"
#include "ui/elements.h"
#include "ui/fonts.h"
#include "ui/screen_window.h"
#include "ui/window_placement.h"

#include <QRadioButton>

namespace tessolo {

const std::array<BoardRules, 3>& boardRules()
{
    // Built on the first call and shared from then on, so the references handed out stay valid.
    // The row order must match the option buttons, which use their loop index as the row number.
    static const std::array<BoardRules, 3> rules{{
        {"images\\4x4puzzle.jpg", "images\\4x4solution.jpg", "4x4 Board",
         "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
         "pictures in each column are different, all the pictures in each diagonal are different and all the "
         "pictures in each quarter are different."},
        {"images\\5x5puzzle.jpg", "images\\5x5solution.jpg", "5x5 Board",
         "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
         "pictures in each column are different and all the pictures along each diagonal are different."},
        {"images\\6x6puzzle2.jpg", "images\\6x6solution2.jpg", "6x6 Board",
         "Drag and drop the pictures into the grid so that all the pictures in each row are different, all the "
         "pictures in each column are different and all the pictures in each of the six coloured rectangles are "
         "different."},
    }};
    return rules;
}

namespace {

CaptionLabel* makeText(QWidget* parent, const QString& name, const TwipRect& rect, const QString& text,
                       double points, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    CaptionStyle style{gameFont(Face::Arial, points, false), kFrontBlue, std::nullopt, alignment, false, true};
    return new CaptionLabel(parent, name, rect, text, style);
}

}  // namespace

RulesScreen::RulesScreen(QObject* parent) : ScreenWith(QStringLiteral("Fandlerules"), parent) {}

QWidget* RulesScreen::createWindow()
{
    RulesElements& ui = newElements();
    auto* w = new ScreenWindow(gameWindowSize(), Qt::white);
    w->setAccessibleName(QStringLiteral("The Rules of Tessolo"));
    w->setCloseHandler([this] { exitClicked(); });
    ui.window = w;

    static constexpr std::array<int, 3> optionTops{360, 840, 1320};
    const auto& rules = boardRules();
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* option = new OptionButton(QString::fromLatin1(rules[at].name), w);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setFont(gameFont(Face::Arial, 15.75, true));
        QPalette p = option->palette();
        p.setColor(QPalette::WindowText, kFrontBlue);
        p.setColor(QPalette::ButtonText, kFrontBlue);
        option->setPalette(p);
        placeAt(option, {360, optionTops[at], 2295, 495});
        // Row 0 is checked to agree with the first board's text set below and with showExample(0)
        // in formLoad; change one and the others must follow.
        option->setChecked(i == 0);
        // clicked reports the player's choice only; the setChecked call above does not raise it.
        connect(option, &QRadioButton::clicked, this, [this, i] { sizeClicked(i); });
    }

    ui.title = new PictureElement(w, QStringLiteral("Image1_0"), {4800, 120, 4995, 1800});
    ui.logo = new PictureElement(w, QStringLiteral("Image2"), {13560, 120, 1500, 2085});
    ui.title->setAccessibleName(QStringLiteral("Tessolo, the picture logic puzzle"));
    ui.logo->setAccessibleName(QStringLiteral("Tessolo Games"));

    // Only the board name and the rule text are kept in ui, because sizeClicked replaces them; the
    // other captions stay as made here.
    ui.boardName = makeText(w, QStringLiteral("Label1_6"), {360, 2280, 14895, 765}, QString::fromLatin1(rules[0].name), 24);
    makeText(w, QStringLiteral("Label1_0"), {4920, 2280, 4530, 540}, QStringLiteral("The Rules of Tessolo"), 24);
    ui.ruleText = makeText(w, QStringLiteral("Label1_2"), {360, 3000, 14535, 1725}, QString::fromLatin1(rules[0].text), 18);
    makeText(w, QStringLiteral("Label1_3"), {1320, 4320, 5415, 525}, QStringLiteral("Puzzle"), 24, Qt::AlignHCenter | Qt::AlignTop);
    makeText(w, QStringLiteral("Label1_1"), {8280, 4320, 5415, 525}, QStringLiteral("Solution"), 24,
             Qt::AlignHCenter | Qt::AlignTop);

    // Left without a picture here: showExample gives both their files.
    ui.puzzle = new PictureElement(w, QStringLiteral("Image3"), {1320, 4920, 5400, 5400});
    ui.solution = new PictureElement(w, QStringLiteral("Image4"), {8280, 4920, 5400, 5400});

    makeText(w, QStringLiteral("Label1_4"), {360, 10620, 11775, 885},
             QStringLiteral("High scores will only be saved if Tessolo is installed on your hard disk. To install "
                            "Tessolo run the setup program on the CD-ROM."),
             18);

    CaptionLabel* exit = makeCommand(w, QStringLiteral("Label3_0"), {13560, 10920, 1695, 495}, QStringLiteral("Exit"),
                                     gameFont(Face::Arial, 18, true));
    connect(exit, &CaptionLabel::clicked, this, &RulesScreen::exitClicked);
    return w;
}

void RulesScreen::formLoad()
{
    placeform(ui_->window);
    ui_->title->setPictureFile(QStringLiteral("Images\\tessolo2.jpg"));
    ui_->logo->setPictureFile(QStringLiteral("Images\\logo2.jpg"));
    showExample(0);
}

void RulesScreen::showExample(int index)
{
    // The index is not checked here: formLoad passes 0 and sizeClicked has tested its own.
    const BoardRules& rules = boardRules()[static_cast<std::size_t>(index)];
    ui_->puzzle->setPictureFile(QString::fromLatin1(rules.puzzle));
    ui_->solution->setPictureFile(QString::fromLatin1(rules.solution));
    const QString board = QString::fromLatin1(rules.name);
    // The spoken name has to change with the picture: row 1 gives "A puzzle on the 5x5 Board".
    ui_->puzzle->setAccessibleName(QStringLiteral("A puzzle on the %1").arg(board));
    ui_->solution->setAccessibleName(QStringLiteral("Its solution"));
}

void RulesScreen::sizeClicked(int index)
{
    // operator[] on std::array promises no range check, so the test has to come before the lookup.
    if (!isLoaded() || index < 0 || index > 2)
        return;
    const BoardRules& rules = boardRules()[static_cast<std::size_t>(index)];
    showExample(index);
    // These two are not part of showExample, since createWindow already gives them the first
    // board's words.
    ui_->boardName->setText(QString::fromLatin1(rules.name));
    ui_->ruleText->setText(QString::fromLatin1(rules.text));
}

void RulesScreen::exitClicked()
{
    if (!isLoaded())
        return;
    // No other screen is opened here: the start screen stays loaded while the rules are up.
    unload();
    // Can be read after unload(), because the setting lives in the shared state and not in the
    // window.
    if (gameState().soundon == 1)
        playwav(QStringLiteral("wav\\click.wav"));
}

}  // namespace tessolo
