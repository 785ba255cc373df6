#pragma once
// The objectNames of the front screens', the boards' and the Fastest Times
// panel's elements, by what each element is. The names are what the tests and a
// screen reader's tree find the elements by from outside; each is written
// here once, and the screens' designs and the screens use these constants.
// An element array's name ("Option1") takes its index: "Option1_2".

#include <string_view>

namespace tessolo::names {

namespace title {
inline constexpr std::string_view kWindow = "Titlefrm";
inline constexpr std::string_view kNamePicture = "Image1_0";
inline constexpr std::string_view kOpening = "Image1_1";
inline constexpr std::string_view kLogo = "Image2";
inline constexpr std::string_view kOk = "Label5";
inline constexpr std::string_view kExit = "Label7";
inline constexpr std::string_view kNotice = "Label2";
}  // namespace title

namespace start {
inline constexpr std::string_view kWindow = "Startplay2";
inline constexpr std::string_view kNamePicture = "Image1_0";
inline constexpr std::string_view kLogo = "Image2";
inline constexpr std::string_view kSizeHeading = "Label2_1";
inline constexpr std::string_view kSizes = "Option1";  // by board size
inline constexpr std::string_view kRules = "Label6";
inline constexpr std::string_view kTimersOn = "Check2";
inline constexpr std::string_view kPlaySound = "Check1";
inline constexpr std::string_view kHideDesktop = "Check3";
inline constexpr std::string_view kLevelHeading = "Label2_0";
inline constexpr std::string_view kLevels = "Label1";  // by level
inline constexpr std::string_view kWebLink = "Label2_12";
inline constexpr std::string_view kExit = "Label3_0";
inline constexpr std::string_view kNotice = "Label5";
}  // namespace start

namespace rules {
inline constexpr std::string_view kWindow = "Fandlerules";
inline constexpr std::string_view kSizes = "Option1";  // by board size
inline constexpr std::string_view kNamePicture = "Image1_0";
inline constexpr std::string_view kLogo = "Image2";
inline constexpr std::string_view kBoardName = "Label1_6";
inline constexpr std::string_view kHeading = "Label1_0";
inline constexpr std::string_view kRuleText = "Label1_2";
inline constexpr std::string_view kPuzzleHeading = "Label1_3";
inline constexpr std::string_view kSolutionHeading = "Label1_1";
inline constexpr std::string_view kPuzzle = "Image3";
inline constexpr std::string_view kSolution = "Image4";
inline constexpr std::string_view kInstallNote = "Label1_4";
inline constexpr std::string_view kExit = "Label3_0";
}  // namespace rules

namespace fastest {
inline constexpr std::string_view kWindow = "highscores";
inline constexpr std::string_view kTitle = "Label2";
inline constexpr std::string_view kContinue = "Label3_0";
inline constexpr std::string_view kFrames = "Frame1";         // by level
inline constexpr std::string_view kLevelHeadings = "Label6";  // by level
inline constexpr std::string_view kNames = "Label8";          // by kRanks * level + rank
inline constexpr std::string_view kTimes = "Label9";          // the same
inline constexpr std::string_view kNameBoxes = "Text1";       // by level
inline constexpr std::string_view kPrompt = "Label1";
inline constexpr std::string_view kCapture = "Timer1";        // takes in the name being typed
// A board's graded puzzles' tables, shown in place of the levels' frames.
inline constexpr std::string_view kGradedFrames = "GradedFrame";      // by grade
inline constexpr std::string_view kGradedHeadings = "GradedHeading";  // by grade
inline constexpr std::string_view kGradedNames = "GradedName";        // by kRanks * grade + rank
inline constexpr std::string_view kGradedTimes = "GradedTime";        // the same
inline constexpr std::string_view kGradedNameBoxes = "GradedNameBox"; // by grade
}  // namespace fastest

namespace board {
inline constexpr std::string_view kRegions = "Shape1";     // the coloured rectangles, by region
inline constexpr std::string_view kCells = "Image1";       // by cell, r * N + c
inline constexpr std::string_view kPieces = "Image2";      // by piece
inline constexpr std::string_view kHomeSlots = "Image3";   // by piece: its place in the tray
inline constexpr std::string_view kThumbnails = "Image4";  // by picture set; on 4x4 the banner follows them
inline constexpr std::string_view kMarks = "Image5";       // by cell: a given cell's mark
inline constexpr std::string_view kBanner = "Image6";      // beside the chooser on 5x5 and 6x6
inline constexpr std::string_view kCommands = "Label3";    // in the order of the board's commands
inline constexpr std::string_view kLevelHeading = "Label2_3";
inline constexpr std::string_view kLevelBox = "Label1_0";
inline constexpr std::string_view kClockHeading = "Label2_0";
inline constexpr std::string_view kClock = "Label2_1";
inline constexpr std::string_view kClockUnit = "Label2_2";
inline constexpr std::string_view kRuleText = "Label1_1";  // the board's rule, which the rules screen shows too
inline constexpr std::string_view kVerdict = "Label7";
inline constexpr std::string_view kClockTimer = "Timer1";  // the clock's second
inline constexpr std::string_view kCheckTimer = "Timer2";  // the answer check, a second after the grid fills
}  // namespace board

}  // namespace tessolo::names
