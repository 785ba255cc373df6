// Reads a screenshot of one of the game's screens and tells, for every text
// element of that screen's design (captions, commands, options, tick boxes),
// whether the words it shows keep within it: an element's ink is every pixel
// that stands out from the element's own ground (its most common colour),
// leaving out where other elements lie over it. Ink on its right column or
// its bottom row (inside its border lines, where it has them) is lettering
// cut off by the edge or a neighbour's running into it; on its left column
// too, when it touches both sides. Words set flush left or at the top touch
// those edges by design, and a word cut at the top shows in the widget tests.
//
//   tessolo_ink_checker SCREENSHOT SCREEN [NAME...]
// SCREEN is title, start, rules, fastest (the panel, as it lies over a board),
// 4x4, 5x5 or 6x6; the screen is the screenshot's size, each window where the
// game places it. The elements NAMEd are passed by (a row the name box lies
// over). Prints one line per element, "NAME ink" (words within it),
// "NAME blank" (nothing shown) or "NAME cut left|right|top|bottom ..." and
// exits with status 1 when any element is cut, 2 on a usage fault.

#include "design/screen_layout.h"
#include "core/game_state.h"

#include <QCoreApplication>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace tessolo;

namespace {

bool showsWords(ElementKind kind)
{
    return kind == ElementKind::Caption || kind == ElementKind::Command || kind == ElementKind::Option
           || kind == ElementKind::TickBox;
}

// The colour most of an area shows.
QRgb groundOf(const QImage& shot, const QRect& area)
{
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xffffff];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

// Whether a pixel stands out from the ground, beyond a shade of smoothing.
bool inked(QRgb pixel, QRgb ground)
{
    return std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                     std::abs(qBlue(pixel) - qBlue(ground))})
           > 72;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: tessolo_ink_checker SCREENSHOT title|start|rules|fastest|4x4|5x5|6x6 [NAME...]\n", stderr);
        return 2;
    }
    const QStringList ignored = args.mid(3);
    const QImage shot = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "tessolo_ink_checker: cannot read %s\n", qPrintable(args[1]));
        return 2;
    }
    const QString which = args[2];
    const QRect screen = shot.rect();
    const ScreenLayout* layout = nullptr;
    QPoint origin;
    auto centred = [&screen](const ScreenLayout& l) {
        return centredOrigin(screen, QSize(toPixels(l.width), toPixels(l.height)));
    };
    if (which == QLatin1String("title")) {
        layout = &titleLayout();
    } else if (which == QLatin1String("start")) {
        layout = &startLayout();
    } else if (which == QLatin1String("rules")) {
        layout = &rulesLayout();
    } else if (which == QLatin1String("fastest")) {
        layout = &fastestTimesLayout();
        origin = fastestTimesOrigin(screen);
    } else {
        for (int size = 0; size < kBoardSizes; ++size)
            if (which == QString::fromStdString(sizeCaption(size)))
                layout = &boardLayout(size);
    }
    if (!layout) {
        std::fprintf(stderr, "tessolo_ink_checker: no screen called %s\n", qPrintable(which));
        return 2;
    }
    if (which != QLatin1String("fastest"))
        origin = centred(*layout);

    auto onScreen = [&](const ElementPlace& element) {
        const TwipRect r = layout->windowRect(element.name);
        return QRect(origin.x() + toPixels(r.left), origin.y() + toPixels(r.top), toPixels(r.width),
                     toPixels(r.height));
    };
    bool cut = false;
    for (const ElementPlace& element : layout->elements) {
        if (!showsWords(element.kind))
            continue;
        if (ignored.contains(QString::fromStdString(element.name)))
            continue;
        QRect area = onScreen(element).intersected(screen);
        // An element in a frame shows only inside the frame's sunken box.
        if (!element.frame.empty())
            area = area.intersected(onScreen(layout->at(element.frame)).adjusted(2, 2, -2, -2));
        // Where other elements lie over it (a caption below it reaching into
        // its last lines, a picture), their pixels are theirs, not its own.
        std::vector<QRect> others;
        for (const ElementPlace& other : layout->elements)
            if (&other != &element && other.kind != ElementKind::Frame && !onScreen(other).contains(area))
                others.push_back(onScreen(other));
        auto own = [&others](int x, int y) {
            return std::none_of(others.begin(), others.end(), [x, y](const QRect& o) { return o.contains(x, y); });
        };
        if (area.width() < 5 || area.height() < 5)
            continue;
        const QRgb ground = groundOf(shot, area.adjusted(1, 1, -1, -1));
        // A border line (a command's, the level box's) runs the whole side:
        // the words lie inside it.
        auto wholeLine = [&](int x0, int y0, int dx, int dy, int count) {
            for (int i = 0; i < count; ++i)
                if (!inked(shot.pixel(x0 + i * dx, y0 + i * dy), ground))
                    return false;
            return true;
        };
        for (int pass = 0; pass < 2; ++pass) {
            const QRect was = area;
            if (wholeLine(was.left(), was.top(), 1, 0, was.width()))
                area.setTop(area.top() + 1);
            if (wholeLine(was.left(), was.bottom(), 1, 0, was.width()))
                area.setBottom(area.bottom() - 1);
            if (wholeLine(was.left(), was.top(), 0, 1, was.height()))
                area.setLeft(area.left() + 1);
            if (wholeLine(was.right(), was.top(), 0, 1, was.height()))
                area.setRight(area.right() - 1);
        }
        bool any = false;
        bool left = false, right = false, top = false, bottom = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!own(x, y) || !inked(shot.pixel(x, y), ground))
                    continue;
                any = true;
                left |= x == area.left();
                right |= x == area.right();
                top |= y == area.top();
                bottom |= y == area.bottom();
            }
        }
        // Words set flush against the left or the top (and an option's or a
        // tick box's mark, at its left edge) touch that edge by design; words
        // that run out of their element run out at the right or below, and
        // centred words at both sides.
        const bool flush = (left != right) && left;
        if (flush)
            left = false;
        top = false;
        QString line = QString::fromStdString(element.name);
        if (left || right || top || bottom) {
            cut = true;
            line += QStringLiteral(" cut");
            if (left)
                line += QStringLiteral(" left");
            if (right)
                line += QStringLiteral(" right");
            if (top)
                line += QStringLiteral(" top");
            if (bottom)
                line += QStringLiteral(" bottom");
        } else {
            line += any ? QStringLiteral(" ink") : QStringLiteral(" blank");
        }
        std::printf("%s\n", qPrintable(line));
    }
    return cut ? 1 : 0;
}
