// Plays game sounds through the game's own player, for the sound end-to-end
// test, and measures what a recording of them holds.
//
//   tessolo_play_sound FOLDER STEP...
//       Works in FOLDER as the game does. Each STEP is either a sound named as
//       the game names it ("wav\click.wav"), played through playwav, or "+MS",
//       which keeps the event loop running that many milliseconds.
//   tessolo_play_sound --measure FILE
//       FILE is raw 16-bit stereo audio at 44100 Hz (what parec records).
//       Prints "peak P" (0 to 1) and "sounding MS": the time from the first to
//       the last 10 ms block louder than -40 dBFS (0 when none is).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/sound_player.h"

namespace {

int measure(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    constexpr int channels = 2;
    constexpr int blockFrames = 441;  // 10 ms
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
    const qsizetype frameCount = bytes.size() / (2 * channels);

    int peak = 0;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype block = 0; block * blockFrames < frameCount; ++block) {
        int blockPeak = 0;
        const qsizetype end = std::min<qsizetype>(frameCount, (block + 1) * blockFrames);
        for (qsizetype f = block * blockFrames; f < end; ++f) {
            for (int c = 0; c < channels; ++c)
                blockPeak = std::max(blockPeak, std::abs(static_cast<int>(samples[f * channels + c])));
        }
        peak = std::max(peak, blockPeak);
        if (blockPeak > 328) {  // -40 dBFS
            if (first < 0)
                first = block;
            last = block;
        }
    }
    std::printf("peak %.4f\n", peak / 32768.0);
    std::printf("sounding %lld\n", first < 0 ? 0LL : static_cast<long long>((last - first + 1) * 10));
    return 0;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--measure")
        return measure(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER STEP... | --measure FILE\n", argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const QString step = QString::fromLocal8Bit(argv[i]);
        if (step.startsWith(QLatin1Char('+'))) {
            runFor(step.mid(1).toInt());
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        tessolo::playwav(step);
        // The game goes on at once: report how long the call held it up.
        std::printf("played %s in %lld ms\n", argv[i], static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    }
    return 0;
}
