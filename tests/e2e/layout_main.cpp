// tessolo_layout: where every element of the game lies on a screen, in
// pixels, from the same design tables the screens build themselves from, so
// that the end-to-end tests and the benchmarks click what the game shows.
//
//   tessolo_layout [--screen WIDTHxHEIGHT] [FILE]
//
// writes (to FILE, or to standard output) a file for bash to source: the
// associative array `layout_rect`, keyed "SCREEN" for a window and
// "SCREEN.NAME" for an element by its objectName, each "left top width
// height" in screen pixels, `layout_text`, keyed alike, what an element
// shows as designed (a caption, or a picture's file as the game names it),
// and `layout_screen`, the screen size it is for
// (1024x768 unless told), and `layout_boards`, the boards' SCREEN names by
// board size. SCREEN is title, start, rules, fastest (the Fastest Times
// panel, as it lies over a board), 4x4, 5x5 or 6x6.

#include "design/screen_layout.h"
#include "core/game_state.h"

#include <QByteArray>
#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <cstdio>

using namespace tessolo;

namespace {

// The screens before the boards in the file.
constexpr int kFrontScreens = 4;

struct PlacedScreen {
    const char* key;
    const ScreenLayout* layout;
    QPoint origin;  // where its window lies on the screen
};

QString rectText(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// A word for bash, as it is: single quotes, and each quote within closed,
// escaped and opened again.
QString quoted(const std::string& text)
{
    QString q = QString::fromStdString(text);
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QRect onScreen(const TwipRect& r, QPoint origin)
{
    return {origin.x() + toPixels(r.left), origin.y() + toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

QString layoutFile(const QSize& screenSize)
{
    const QRect screen(QPoint(0, 0), screenSize);
    auto centred = [&](const ScreenLayout& l) {
        return centredOrigin(screen, QSize(toPixels(l.width), toPixels(l.height)));
    };
    std::vector<PlacedScreen> screens{
        {"title", &titleLayout(), centred(titleLayout())},
        {"start", &startLayout(), centred(startLayout())},
        {"rules", &rulesLayout(), centred(rulesLayout())},
        {"fastest", &fastestTimesLayout(), fastestTimesOrigin(screen)},
    };
    for (int size = 0; size < kBoardSizes; ++size) {
        const ScreenLayout& board = boardLayout(size);
        screens.push_back({nullptr, &board, centred(board)});
    }

    QString out;
    QTextStream s(&out);
    s << "# Where the game's windows and elements lie on a " << screenSize.width() << " x " << screenSize.height()
      << " screen,\n# in pixels (left top width height), written by tessolo_layout from the game's design.\n";
    s << "layout_screen=" << screenSize.width() << 'x' << screenSize.height() << '\n';
    // The boards' names in the layout, by board size.
    s << "layout_boards=(";
    for (int size = 0; size < kBoardSizes; ++size)
        s << (size ? " " : "") << QString::fromStdString(sizeCaption(size));
    s << ")\n";
    s << "declare -gA layout_rect=(\n";
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const PlacedScreen& placed = screens[static_cast<std::size_t>(i)];
        const ScreenLayout& l = *placed.layout;
        const QString key = placed.key ? QString::fromLatin1(placed.key)
                                       : QString::fromStdString(sizeCaption(i - kFrontScreens));
        s << "  [" << key << "]=\"" << rectText(onScreen({0, 0, l.width, l.height}, placed.origin)) << "\"\n";
        for (const ElementPlace& e : l.elements)
            s << "  [" << key << '.' << QString::fromStdString(e.name)
              << "]=\"" << rectText(onScreen(l.windowRect(e.name), placed.origin)) << "\"\n";
    }
    s << ")\n";
    // What an element shows as the design gives it: a caption, or the file of
    // the picture ("Images\..."), for the elements that have one.
    s << "declare -gA layout_text=(\n";
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        const PlacedScreen& placed = screens[static_cast<std::size_t>(i)];
        const QString key = placed.key ? QString::fromLatin1(placed.key)
                                       : QString::fromStdString(sizeCaption(i - kFrontScreens));
        for (const ElementPlace& e : placed.layout->elements)
            if (!e.text.empty())
                s << "  [" << key << '.' << QString::fromStdString(e.name) << "]=" << quoted(e.text) << '\n';
    }
    s << ")\n";
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    QSize screen(1024, 768);
    QString file;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--screen") && i + 1 < argc) {
            const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[++i]));
            if (!m.hasMatch()) {
                std::fputs("tessolo_layout: the screen is WIDTHxHEIGHT\n", stderr);
                return 2;
            }
            screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (!arg.startsWith(QLatin1Char('-')) && file.isEmpty()) {
            file = arg;
        } else {
            std::fputs("usage: tessolo_layout [--screen WIDTHxHEIGHT] [FILE]\n", stderr);
            return 2;
        }
    }
    const QByteArray bytes = layoutFile(screen).toUtf8();
    if (file.isEmpty())
        return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
                       == static_cast<std::size_t>(bytes.size())
                   ? 0
                   : 1;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "tessolo_layout: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
