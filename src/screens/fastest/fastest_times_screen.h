#pragma once
// The Fastest Times panel (highscores): the three level tables of the chosen
// board size, five rows each, laid over the top of the board. In view mode it
// only shows the tables; in name-entry mode a name box lies over the new
// entry's name and a 100 ms capture copies what is typed into the table, so
// the name is kept however the panel is left.
//
// Over a board that plays a graded puzzle the panel shows that board's
// graded puzzles' tables instead, a frame a grade headed by its name, in
// both modes, the same way: the levels' frames are not made then. In view
// mode Page Down turns from the levels' tables to the graded puzzles' of the
// chosen size, Page Up back.

#include "core/game_state.h"
#include "ui/screen.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QLineEdit;

namespace tessolo {

class CaptionLabel;
class ScreenWindow;
struct ElementPlace;

struct FastestTimesElements {
    ScreenWindow* window = nullptr;
    CaptionLabel* title = nullptr;
    CaptionLabel* prompt = nullptr;
    std::array<QFrame*, kLevels> frames{};
    std::array<CaptionLabel*, kLevels * FastestTimes::kRanks> names{};  // by kRanks * level + rank
    std::array<CaptionLabel*, kLevels * FastestTimes::kRanks> times{};  // the same
    std::array<QLineEdit*, kLevels> nameBoxes{};                        // by level
    QTimer* capture = nullptr;              // takes in the name being typed
    // The graded puzzles' tables of one board, by grade, in place of the
    // levels' frames (which are not made then).
    std::vector<QFrame*> gradedFrames;
    std::vector<CaptionLabel*> gradedNames;  // by kRanks * grade + rank
    std::vector<CaptionLabel*> gradedTimes;  // the same
    std::vector<QLineEdit*> gradedBoxes;     // by grade
};

class FastestTimesScreen final : public ScreenWith<FastestTimesElements> {
    Q_OBJECT
public:
    static constexpr int kNameLength = 25;

    explicit FastestTimesScreen(QObject* parent = nullptr);

    // The window the panel lies over; it stays above that window.
    void setOwnerWindow(QWidget* owner);

    // View mode: the frames and the panel in the board's colour (loads the panel first).
    void setBackground(const QColor& colour);
    // Name-entry mode: the name box of `level` over the name of row `rank`, the
    // prompt and the capture. An open panel is not loaded again.
    void openNameEntry(int level, int rank);
    bool inNameEntry() const;

    // The tables the panel shows from now on: the levels' of the chosen size
    // (none), or the graded puzzles' of board size `boardsize`. A panel on
    // view with the other tables is loaded again (a name being typed kept).
    void showGradedTables(std::optional<int> boardsize);
    std::optional<int> gradedBoard() const { return gradedBoard_; }
    // Name-entry mode for a graded puzzle's time: the name box of grade
    // `grade` (an index into the board's grades) over its row `place`.
    void openGradedNameEntry(int grade, int place);

    // "Continue": the name (in name-entry mode) is stored, the panel unloaded.
    void continueClicked();
    // One tick of the name capture.
    void captureName();

    // What a reader hears of the tables: each table's filled rows, with how
    // many places are free. Said as the panel opens in view mode, and again on R.
    QString tablesSentence() const;

protected:
    QWidget* createWindow() override;
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeNameBox(QWidget* frame, const ElementPlace& place);
    void makeGradedTables(int boardsize);
    // View mode: the other tables, in the panel's colour, said as it opens.
    void turnPage(std::optional<int> gradedBoard);
    void fillGradedTables(int boardsize);
    void putNameBox(QLineEdit* box, const QWidget* row, QWidget* frame, const QString& prompt);

    QPointer<QWidget> owner_;
    std::optional<int> gradedBoard_;
    // The graded entry whose name is being typed: its grade and place.
    std::optional<std::pair<int, int>> gradedEntry_;
};

}  // namespace tessolo
