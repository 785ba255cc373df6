// The sound plugin: the game's six short WAV files played through PulseAudio's
// simple interface. It links Qt Core and libpulse-simple only, nothing of the
// game: about a fifth of what Qt Multimedia would map (the game needs none of
// it), and no sound path for a player who keeps Play Sound off.
//
// One thread of its own does everything that can wait: it reaches the
// server, reads and decodes each file when it is first asked for (only the
// sounds a game plays take memory), and writes the samples of the sound
// playing in small steps, so that a new sound stops the one playing at the
// next step. The game's thread only hands it requests and never waits.

#include "ui/pulse_sample_layout.h"
#include "ui/sound_effects.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tessolo {

namespace {

// What PulseAudio can play.
bool validLayout(const SampleLayout& layout)
{
    return layout.rate > 0 && layout.rate <= PA_RATE_MAX && layout.channels > 0 && layout.channels <= PA_CHANNELS_MAX;
}

struct Samples {
    SampleLayout layout{};
    QByteArray bytes;
};

quint16 le16(const char* p)
{
    return static_cast<quint16>(static_cast<quint8>(p[0]) | static_cast<quint8>(p[1]) << 8);
}

quint32 le32(const char* p)
{
    return quint32{le16(p)} | quint32{le16(p + 2)} << 16;
}

// The samples of a RIFF/WAVE file in a plain format, or nothing. They are
// kept in the file's own bytes, its headers taken off in place: a copy would
// leave the file's bytes behind as free memory of the sound's thread, at
// every sound's first playing.
std::optional<Samples> decodeWav(QByteArray file)
{
    const char* data = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Samples samples;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const qsizetype length = le32(data + pos + 4);
        const qsizetype body = pos + 8;
        if (length > size - body)
            return std::nullopt;
        if (std::memcmp(data + pos, "fmt ", 4) == 0 && length >= 16) {
            quint16 format = le16(data + body);
            const quint16 channels = le16(data + body + 2);
            const quint32 rate = le32(data + body + 4);
            const quint16 bits = le16(data + body + 14);
            if (format == 0xfffe && length >= 26)  // the extensible header names its format
                format = le16(data + body + 24);
            pa_sample_format_t sampleFormat = PA_SAMPLE_INVALID;
            if (format == 1 && bits == 8)
                sampleFormat = PA_SAMPLE_U8;
            else if (format == 1 && bits == 16)
                sampleFormat = PA_SAMPLE_S16LE;
            else if (format == 1 && bits == 24)
                sampleFormat = PA_SAMPLE_S24LE;
            else if (format == 1 && bits == 32)
                sampleFormat = PA_SAMPLE_S32LE;
            else if (format == 3 && bits == 32)
                sampleFormat = PA_SAMPLE_FLOAT32LE;
            samples.layout = {sampleFormat, rate, static_cast<uint8_t>(channels)};
            if (sampleFormat == PA_SAMPLE_INVALID || !validLayout(samples.layout))
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(data + pos, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            const qsizetype frame = static_cast<qsizetype>(pa_frame_size(&samples.layout));
            const qsizetype count = length - length % frame;
            file.truncate(body + count);
            file.remove(0, body);
            samples.bytes = std::move(file);
            if (samples.bytes.isEmpty())
                return std::nullopt;
            return samples;
        }
        pos = body + length + (length & 1);
    }
    return std::nullopt;
}

bool sameLayout(const SampleLayout& a, const SampleLayout& b)
{
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// All the worker works on, shared with its thread, so that a thread stuck on
// a server that hangs can be left behind when the game closes, instead of
// holding the game open.
class Worker final {
public:
    explicit Worker(void (*failed)()) : failed_(failed) {}

    void prepare(const QStringList& paths)
    {
        {
            const std::lock_guard lock(mutex_);
            for (const QString& path : paths)
                toRead_.push_back(path);
            connectWanted_ = true;
        }
        wake_.notify_one();
    }

    bool isLoaded(const QString& path) const
    {
        const std::lock_guard lock(mutex_);
        return sounds_.contains(path);
    }

    void play(const QString& path)
    {
        {
            const std::lock_guard lock(mutex_);
            request_ = path;
            ++generation_;
        }
        wake_.notify_one();
    }

    void quit()
    {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
    }

    // Whether the thread has finished within `span`.
    bool finishedWithin(std::chrono::milliseconds span)
    {
        std::unique_lock lock(mutex_);
        return finishedCue_.wait_for(lock, span, [this] { return finished_; });
    }

private:
    // One step of a sound: a new request is taken up at most this late.
    static constexpr std::chrono::milliseconds kStep{10};
    // What the server holds ahead of what it plays: short, so that a flush
    // leaves little behind and the start of a sound waits for nothing.
    static constexpr std::chrono::milliseconds kAhead{40};
    // A server that could not be reached is tried again no sooner than this.
    static constexpr std::chrono::seconds kRetry{3};

public:
    // The thread's whole life: it ends when told to quit.
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || generation_ != served_ || !toRead_.empty() || connectWanted_; });
            if (quit_)
                break;
            if (generation_ != served_) {
                served_ = generation_;
                const QString path = request_;
                lock.unlock();
                playNow(path);
                lock.lock();
            } else if (!toRead_.empty()) {
                const QString path = toRead_.front();
                toRead_.pop_front();
                lock.unlock();
                samplesOf(path);
                lock.lock();
            } else {
                connectWanted_ = false;
                // The first file read names the format the stream opens with.
                std::optional<SampleLayout> layout;
                if (!sounds_.isEmpty())
                    layout = sounds_.begin().value()->layout;
                lock.unlock();
                if (layout)
                    openStream(*layout);
                lock.lock();
            }
        }
        lock.unlock();
        closeStream();
        lock.lock();
        finished_ = true;
        lock.unlock();
        finishedCue_.notify_all();
    }

private:
    // The samples of the file at `path`, read on first use; null when it
    // holds no sound this plays. Worker thread only.
    std::shared_ptr<const Samples> samplesOf(const QString& path)
    {
        {
            const std::lock_guard lock(mutex_);
            if (std::shared_ptr<const Samples> found = sounds_.value(path))
                return found;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        std::optional<Samples> samples = decodeWav(file.readAll());
        if (!samples)
            return nullptr;
        auto read = std::make_shared<const Samples>(std::move(*samples));
        const std::lock_guard lock(mutex_);
        sounds_.insert(path, read);
        return read;
    }

    bool openStream(const SampleLayout& layout)
    {
        if (stream_ && sameLayout(layout, streamLayout_))
            return true;
        closeStream();
        const auto now = std::chrono::steady_clock::now();
        if (lastFailure_ && now - *lastFailure_ < kRetry)
            return false;
        const auto bytesFor = [&](std::chrono::milliseconds span) {
            return static_cast<uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(span.count()) * 1000, &layout));
        };
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = bytesFor(kAhead);
        // Playing starts with the first step, and starts again after the
        // silence between two sounds as soon as one step has come.
        attr.prebuf = bytesFor(kStep);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        int error = 0;
        stream_ = pa_simple_new(nullptr, "Tessolo", PA_STREAM_PLAYBACK, nullptr, "game sounds", &layout, nullptr,
                                &attr, &error);
        if (!stream_) {
            lastFailure_ = now;
            if (!toldNoServer_) {
                toldNoServer_ = true;
                std::fprintf(stderr, "tessolo: no sound server (%s); playing without sound\n", pa_strerror(error));
            }
            return false;
        }
        lastFailure_.reset();
        streamLayout_ = layout;
        return true;
    }

    void closeStream()
    {
        if (stream_)
            pa_simple_free(stream_);
        stream_ = nullptr;
    }

    void playNow(const QString& path)
    {
        if (stream_) {
            // What is still queued of the sound before goes at once.
            if (pa_simple_flush(stream_, nullptr) < 0)
                closeStream();
        }
        if (path.isEmpty())
            return;
        const std::shared_ptr<const Samples> samples = samplesOf(path);
        if (!samples) {
            tellFailed();
            return;
        }
        if (!openStream(samples->layout))
            return;
        const qsizetype step = static_cast<qsizetype>(
            pa_usec_to_bytes(static_cast<pa_usec_t>(kStep.count()) * 1000, &samples->layout));
        const quint64 mine = generation();
        for (qsizetype at = 0; at < samples->bytes.size(); at += step) {
            if (generation() != mine)
                return;
            const size_t bytes = static_cast<size_t>(std::min(step, samples->bytes.size() - at));
            if (pa_simple_write(stream_, samples->bytes.constData() + at, bytes, nullptr) < 0) {
                closeStream();
                return;
            }
        }
    }

    quint64 generation() const
    {
        const std::lock_guard lock(mutex_);
        return generation_;
    }

    // The game's beep for a file that holds no sound, on the game's thread.
    void tellFailed()
    {
        if (QCoreApplication* app = QCoreApplication::instance(); app && failed_)
            QMetaObject::invokeMethod(app, failed_, Qt::QueuedConnection);
    }

    void (*failed_)();

    // Shared with the worker, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    bool finished_ = false;
    std::condition_variable finishedCue_;
    bool connectWanted_ = false;
    QString request_;  // empty: silence
    quint64 generation_ = 0;
    quint64 served_ = 0;
    std::deque<QString> toRead_;
    QHash<QString, std::shared_ptr<const Samples>> sounds_;

    // The worker's own.
    pa_simple* stream_ = nullptr;
    SampleLayout streamLayout_{};
    std::optional<std::chrono::steady_clock::time_point> lastFailure_;
    bool toldNoServer_ = false;
};

class PulseSoundEffects final : public QObject, public SoundEffects {
public:
    PulseSoundEffects(QObject* owner, void (*failed)()) : QObject(owner), worker_(std::make_shared<Worker>(failed))
    {
        thread_ = std::thread([worker = worker_] { worker->run(); });
    }

    ~PulseSoundEffects() override
    {
        worker_->quit();
        // A server that hangs in the middle of a write never lets the thread
        // go: the game closes all the same, and the thread keeps what it
        // works on alive until the process ends.
        if (worker_->finishedWithin(kLetGo))
            thread_.join();
        else
            thread_.detach();
    }

    QObject* object() override { return this; }
    void prepare(const QStringList& paths) override { worker_->prepare(paths); }
    bool isLoaded(const QString& path) const override { return worker_->isLoaded(path); }
    void play(const QString& path) override { worker_->play(path); }
    void stop() override { worker_->play(QString()); }

private:
    // Far longer than a step of a sound takes to write.
    static constexpr std::chrono::milliseconds kLetGo{500};

    std::shared_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace

class PulseSoundEffectsPlugin final : public QObject, public SoundEffectsPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSOLO_SOUND_EFFECTS_IID)
    Q_INTERFACES(tessolo::SoundEffectsPlugin)
public:
    SoundEffects* create(QObject* owner, void (*failed)()) override { return new PulseSoundEffects(owner, failed); }
};

}  // namespace tessolo

#include "pulse_sound_effects.moc"
