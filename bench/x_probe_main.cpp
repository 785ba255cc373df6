// The probe behind `make bench`: it starts a program on an X server (Xvfb),
// drives it with real input through the XTEST extension and times what the
// server sees of it through the DAMAGE extension, so the game is measured
// from outside, exactly as a player's display would see it.
//
// Usage: tessolo_xprobe [--quiet MS] -- PROGRAM ARGS...
// The script comes on standard input, one action a line:
//   wait-window W H NAME      a window of W x H mapped since the last input,
//                             wholly painted and then quiet: prints NAME and
//                             the time from the last input (or the start) to
//                             its last paint
//   click X Y                 move there, press and release the left button
//   right-click X Y           the same with the right button
//   settle NAME               the first paint after the last input, then quiet
//                             (a click that paints nothing is a failure)
//   drag-piece SIZE MOVES NAME  presses on the first tray piece of the board
//                             of SIZE that moves, then MOVES moves of one pixel
//                             (the board centred on the screen, as the game
//                             places it)
//   drag-at X Y MOVES NAME    the same from a fixed point
//   (either with "count" after NAME: the moves counted under callgrind, as
//   NAME.ir, instructions a move)
//   sleep MS
//   listen                    starts recording what the sound server plays
//                             (parec on the null sink "capture")
//   sound NAME                waits for a sound after the last input: prints
//                             NAME and the time from the input to the first
//                             10 ms of the recording louder than -40 dBFS
//   cg-zero                   zeroes the counts of a program run under
//                             callgrind (callgrind_control)
//   cg-count NAME [PER]       dumps them: prints NAME and the instructions
//                             since the last cg-zero, divided by PER; the
//                             dumps are $TESSOLO_PROBE_CALLGRIND_OUT.1, .2, ...
//   wait-exit NAME            waits for the program to end: its peak memory
//   kill NAME                 ends the program (SIGTERM): its peak memory
// Every figure is printed as "NAME VALUE UNIT". A window that never comes
// ends the program and the probe with status 2.

#include "board/board_variant.h"
#include "design/screen_layout.h"
#include "core/twips.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <numeric>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessolo {
namespace {

using Nanos = std::int64_t;

Nanos now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Nanos{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

double toMillis(Nanos ns) { return static_cast<double>(ns) / 1e6; }

// Request numbers of the two extensions, from their protocol definitions.
constexpr std::uint8_t kDamageQueryVersion = 0;
constexpr std::uint8_t kDamageCreate = 1;
constexpr std::uint8_t kDamageReportRawRectangles = 0;
constexpr std::uint8_t kDamageNotifyMore = 0x80;
constexpr std::uint8_t kXTestFakeInput = 2;

xcb_extension_t damageExtension{"DAMAGE", 0};
xcb_extension_t xtestExtension{"XTEST", 0};

struct Window {
    int width = 0;
    int height = 0;
    bool mapped = false;
    Nanos mappedAt = 0;
    Nanos lastPaint = 0;
    std::vector<std::uint8_t> painted;
    long paintedCount = 0;

    void resize(int w, int h)
    {
        width = w;
        height = h;
        painted.assign(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)), 0);
        paintedCount = 0;
    }
    bool wholly() const { return width > 0 && paintedCount == long{width} * height; }
};

class Probe {
public:
    Probe(int quietMs) : quiet_(Nanos{quietMs} * 1000000) {}
    bool connect();
    bool launch(char** argv);
    int run(std::istream& script);

private:
    void send(xcb_extension_t& ext, std::uint8_t minor, std::vector<std::uint8_t> request);
    void fakeInput(std::uint8_t type, std::uint8_t detail, int x, int y);
    void moveTo(int x, int y) { fakeInput(XCB_MOTION_NOTIFY, 0, x, y); }
    // Handles what has come, or waits until something comes or `until` passes.
    void pump(Nanos until);
    // Handles everything that comes until `until`.
    void pumpUntil(Nanos until);
    bool drain();
    void handle(xcb_generic_event_t* event);
    void report(const std::string& name, double value, const char* unit);

    bool waitWindow(int w, int h, const std::string& name, Nanos timeout);
    bool settle(const std::string& name, Nanos timeout);
    bool drag(int x, int y, int moves, const std::string& name, bool probeFirst, bool count = false);
    bool listen();
    void readSound();
    bool waitSound(const std::string& name, Nanos timeout);
    bool callgrind(const char* what, const std::string& arg);
    bool countInstructions(const std::string& name, double per);
    // Waits for a whole paint that began after `since`; returns its time or 0.
    Nanos waitPaint(Nanos since, Nanos timeout);
    void endProgram(const std::string& name, bool kill);

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::uint8_t damageEvent_ = 0;
    Nanos quiet_;
    Nanos mark_ = 0;
    Nanos lastPaintAny_ = 0;
    Nanos lastBatchEnd_ = 0;
    std::map<xcb_window_t, Window> windows_;
    pid_t child_ = -1;
    bool childEnded_ = false;
    // The recording of the sound server's sink, 16-bit stereo at 44100 Hz.
    pid_t recorder_ = -1;
    int soundFd_ = -1;
    std::vector<std::int16_t> soundBlock_;
    Nanos onset_ = 0;  // when the last sound began: a loud block after a quiet one
    bool wasLoud_ = false;
    int dumps_ = 0;
};

bool Probe::connect()
{
    int screenNumber = 0;
    conn_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(conn_)) {
        std::fprintf(stderr, "xprobe: cannot reach the X server\n");
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
    screenWidth_ = it.data->width_in_pixels;
    screenHeight_ = it.data->height_in_pixels;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &damageExtension);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(conn_, &xtestExtension);
    if (!damage || !damage->present || !xtest || !xtest->present) {
        std::fprintf(stderr, "xprobe: the X server lacks DAMAGE or XTEST\n");
        return false;
    }
    damageEvent_ = damage->first_event;

    // The server answers DAMAGE requests only after the version is agreed.
    std::vector<std::uint8_t> query(12, 0);
    query[4] = 1;  // major version 1
    query[8] = 1;  // minor version 1
    iovec parts[3];
    parts[2].iov_base = query.data();
    parts[2].iov_len = query.size();
    xcb_protocol_request_t request{1, &damageExtension, kDamageQueryVersion, 0};
    const unsigned sequence = xcb_send_request(conn_, XCB_REQUEST_CHECKED, parts + 2, &request);
    xcb_generic_error_t* error = nullptr;
    std::free(xcb_wait_for_reply(conn_, sequence, &error));
    if (error) {
        std::free(error);
        return false;
    }

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(conn_);
    return true;
}

void Probe::send(xcb_extension_t& ext, std::uint8_t minor, std::vector<std::uint8_t> request)
{
    iovec parts[3];
    parts[2].iov_base = request.data();
    parts[2].iov_len = request.size();
    xcb_protocol_request_t proto{1, &ext, minor, 1};
    xcb_send_request(conn_, 0, parts + 2, &proto);
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

void put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value)
{
    std::memcpy(bytes.data() + at, &value, 2);
}

void Probe::fakeInput(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    std::vector<std::uint8_t> request(36, 0);
    request[4] = type;
    request[5] = detail;
    put32(request, 8, 0);  // now
    put32(request, 12, root_);
    put16(request, 24, static_cast<std::int16_t>(x));
    put16(request, 26, static_cast<std::int16_t>(y));
    send(xtestExtension, kXTestFakeInput, std::move(request));
    xcb_flush(conn_);
}

bool Probe::launch(char** argv)
{
    mark_ = now();
    child_ = fork();
    if (child_ < 0)
        return false;
    if (child_ == 0) {
        execvp(argv[0], argv);
        std::perror("xprobe: exec");
        _exit(127);
    }
    return true;
}

void Probe::handle(xcb_generic_event_t* event)
{
    const Nanos at = now();
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (create->parent != root_)
            return;
        Window& window = windows_[create->window];
        window.resize(create->width, create->height);
        // Watch it from birth, so no paint is missed between map and watch.
        std::vector<std::uint8_t> request(16, 0);
        put32(request, 4, xcb_generate_id(conn_));
        put32(request, 8, create->window);
        request[12] = kDamageReportRawRectangles;
        send(damageExtension, kDamageCreate, std::move(request));
        xcb_flush(conn_);
    } else if (type == XCB_DESTROY_NOTIFY) {
        windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        auto found = windows_.find(configure->window);
        if (found != windows_.end() &&
            (found->second.width != configure->width || found->second.height != configure->height))
            found->second.resize(configure->width, configure->height);
    } else if (type == XCB_MAP_NOTIFY) {
        auto found = windows_.find(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        if (found != windows_.end()) {
            found->second.mapped = true;
            found->second.mappedAt = at;
        }
    } else if (type == XCB_UNMAP_NOTIFY) {
        auto found = windows_.find(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
        if (found != windows_.end())
            found->second.mapped = false;
    } else if (type == damageEvent_) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(event);
        std::uint32_t drawable = 0;
        std::int16_t x = 0, y = 0;
        std::uint16_t w = 0, h = 0;
        std::memcpy(&drawable, bytes + 4, 4);
        std::memcpy(&x, bytes + 16, 2);
        std::memcpy(&y, bytes + 18, 2);
        std::memcpy(&w, bytes + 20, 2);
        std::memcpy(&h, bytes + 22, 2);
        lastPaintAny_ = at;
        if (std::getenv("TESSOLO_PROBE_DEBUG"))
            std::fprintf(stderr, "paint %x %d,%d %ux%u%s at %.3f\n", drawable, x, y, w, h,
                         (bytes[1] & kDamageNotifyMore) ? " more" : "", toMillis(at - mark_));
        if (!(bytes[1] & kDamageNotifyMore))
            lastBatchEnd_ = at;
        auto found = windows_.find(drawable);
        if (found == windows_.end())
            return;
        Window& window = found->second;
        window.lastPaint = at;
        const int x0 = std::max(0, int{x}), y0 = std::max(0, int{y});
        const int x1 = std::min(window.width, x + w), y1 = std::min(window.height, y + h);
        for (int row = y0; row < y1; ++row)
            for (int col = x0; col < x1; ++col) {
                std::uint8_t& cell = window.painted[static_cast<std::size_t>(row * window.width + col)];
                if (!cell) {
                    cell = 1;
                    ++window.paintedCount;
                }
            }
    }
}

bool Probe::drain()
{
    bool any = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(conn_)) {
        handle(event);
        std::free(event);
        any = true;
    }
    return any;
}

void Probe::pump(Nanos until)
{
    readSound();
    if (drain() || xcb_connection_has_error(conn_))
        return;
    const Nanos left = until - now();
    if (left <= 0)
        return;
    pollfd pfd[2] = {{xcb_get_file_descriptor(conn_), POLLIN, 0}, {soundFd_, POLLIN, 0}};
    timespec wait{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
    ppoll(pfd, soundFd_ >= 0 ? 2 : 1, &wait, nullptr);
    readSound();
    drain();
}

bool Probe::listen()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    recorder_ = fork();
    if (recorder_ < 0)
        return false;
    if (recorder_ == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        execlp("parec", "parec", "-d", "capture.monitor", "--latency-msec=5", "--raw", "--format=s16le",
               "--channels=2", "--rate=44100", static_cast<char*>(nullptr));
        std::perror("xprobe: parec");
        _exit(127);
    }
    close(fds[1]);
    soundFd_ = fds[0];
    fcntl(soundFd_, F_SETFL, fcntl(soundFd_, F_GETFL) | O_NONBLOCK);
    return true;
}

void Probe::readSound()
{
    if (soundFd_ < 0)
        return;
    constexpr std::size_t kBlock = 441 * 2;  // 10 ms of stereo samples
    std::int16_t buffer[4096];
    for (;;) {
        const ssize_t got = read(soundFd_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        const Nanos at = now();
        for (ssize_t i = 0; i < got / 2; ++i) {
            soundBlock_.push_back(buffer[i]);
            if (soundBlock_.size() < kBlock)
                continue;
            int peak = 0;
            for (std::int16_t v : soundBlock_)
                peak = std::max(peak, std::abs(int{v}));
            soundBlock_.clear();
            const bool loud = peak > 328;  // -40 dBFS
            if (loud && !wasLoud_)
                onset_ = at;
            wasLoud_ = loud;
        }
    }
}

bool Probe::waitSound(const std::string& name, Nanos timeout)
{
    if (soundFd_ < 0) {
        std::fprintf(stderr, "xprobe: sound %s without listen\n", name.c_str());
        return false;
    }
    const Nanos deadline = mark_ + timeout;
    while (onset_ < mark_ && now() < deadline)
        pump(std::min(deadline, now() + 2000000));
    if (onset_ < mark_) {
        std::fprintf(stderr, "xprobe: no sound heard for %s\n", name.c_str());
        return false;
    }
    report(name, toMillis(onset_ - mark_), "ms");
    return true;
}

// Runs callgrind_control on the program: callgrind("-z", "") or ("-d", NAME).
bool Probe::callgrind(const char* what, const std::string& arg)
{
    const pid_t control = fork();
    if (control < 0)
        return false;
    if (control == 0) {
        const std::string pid = std::to_string(child_);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        if (arg.empty())
            execlp("callgrind_control", "callgrind_control", what, pid.c_str(), static_cast<char*>(nullptr));
        else
            execlp("callgrind_control", "callgrind_control", what, arg.c_str(), pid.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The program answers only while its events are handled: keep pumping.
    int status = 0;
    pid_t done = 0;
    const Nanos deadline = now() + Nanos{120} * 1000000000;
    while ((done = waitpid(control, &status, WNOHANG)) == 0 && now() < deadline)
        pump(now() + 5000000);
    if (done == 0) {
        ::kill(control, SIGKILL);
        waitpid(control, &status, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Probe::countInstructions(const std::string& name, double per)
{
    const char* out = std::getenv("TESSOLO_PROBE_CALLGRIND_OUT");
    if (!out || !callgrind("-d", name))
        return false;
    const std::string file = std::string(out) + "." + std::to_string(++dumps_);
    // The dump is written as the command ends; read its totals.
    for (const Nanos deadline = now() + Nanos{30} * 1000000000; now() < deadline; pump(now() + 50000000)) {
        std::ifstream dump(file);
        std::string line;
        while (std::getline(dump, line)) {
            if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
                report(name, std::atof(line.c_str() + line.find(':') + 1) / per, "Ir");
                return true;
            }
        }
    }
    std::fprintf(stderr, "xprobe: no callgrind dump %s for %s\n", file.c_str(), name.c_str());
    return false;
}

void Probe::pumpUntil(Nanos until)
{
    while (now() < until && !xcb_connection_has_error(conn_))
        pump(until);
}

void Probe::report(const std::string& name, double value, const char* unit)
{
    std::printf(std::strcmp(unit, "KiB") == 0 ? "%s %.0f %s\n" : "%s %.3f %s\n", name.c_str(), value, unit);
    std::fflush(stdout);
}

bool Probe::waitWindow(int w, int h, const std::string& name, Nanos timeout)
{
    const Nanos deadline = now() + timeout;
    Window* found = nullptr;
    while (!found && now() < deadline) {
        pump(std::min(deadline, now() + 2000000));
        for (auto& [id, window] : windows_)
            if (window.mapped && window.mappedAt >= mark_ && window.width == w && window.height == h &&
                window.wholly())
                found = &window;
    }
    if (!found) {
        std::fprintf(stderr, "xprobe: no %d x %d window painted for %s\n", w, h, name.c_str());
        return false;
    }
    // Count the paints that follow at once (pictures arriving late) as part of it.
    while (now() - found->lastPaint < quiet_)
        pump(found->lastPaint + quiet_);
    report(name, toMillis(found->lastPaint - mark_), "ms");
    return true;
}

bool Probe::settle(const std::string& name, Nanos timeout)
{
    const Nanos deadline = mark_ + timeout;
    while (lastPaintAny_ < mark_ && now() < deadline)
        pump(std::min(deadline, now() + 2000000));
    if (lastPaintAny_ < mark_) {
        std::fprintf(stderr, "xprobe: nothing painted for %s\n", name.c_str());
        return false;
    }
    while (now() - lastPaintAny_ < quiet_)
        pump(lastPaintAny_ + quiet_);
    report(name, toMillis(lastPaintAny_ - mark_), "ms");
    return true;
}

Nanos Probe::waitPaint(Nanos since, Nanos timeout)
{
    const Nanos deadline = since + timeout;
    while (lastBatchEnd_ < since && now() < deadline)
        pump(deadline);
    return lastBatchEnd_ >= since ? lastBatchEnd_ : 0;
}

bool Probe::drag(int x, int y, int moves, const std::string& name, bool probeFirst, bool count)
{
    moveTo(x, y);
    pumpUntil(now() + 20000000);
    fakeInput(XCB_BUTTON_PRESS, 1, x, y);
    pumpUntil(now() + 20000000);
    // Head for the middle of the screen, to and fro over 60 pixels, so the
    // pointer never reaches the window's edge.
    const int direction = x < screenWidth_ / 2 ? 1 : -1;
    if (probeFirst) {
        const Nanos sent = now();
        moveTo(x + direction, y);
        if (!waitPaint(sent, 1000000000)) {  // a given piece never moves
            fakeInput(XCB_BUTTON_RELEASE, 1, x + direction, y);
            pumpUntil(now() + 20000000);
            return false;
        }
    }
    if (count && !callgrind("-z", ""))
        return false;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(moves));
    int missed = 0;
    int offset = probeFirst ? 1 : 0;
    int step = 1;
    const Nanos from = now();
    for (int i = 0; i < moves; ++i) {
        if (offset + step > 60 || offset + step < 0)
            step = -step;
        offset += step;
        const Nanos sent = now();
        moveTo(x + direction * offset, y);
        const Nanos painted = waitPaint(sent, 1000000000);
        if (painted)
            micros.push_back(static_cast<double>(painted - sent) / 1e3);
        else
            ++missed;
    }
    const Nanos to = now();
    if (count && !countInstructions(name + ".ir", moves))
        return false;
    fakeInput(XCB_BUTTON_RELEASE, 1, x + direction * offset, y);
    pumpUntil(now() + quiet_);
    if (micros.empty())
        return false;
    std::sort(micros.begin(), micros.end());
    report(name + ".median", micros[micros.size() / 2], "us");
    report(name + ".mean", std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size()), "us");
    report(name + ".p99", micros[micros.size() * 99 / 100], "us");
    report(name + ".missed", missed, "moves");
    std::printf("%s.window %lld %lld ns\n", name.c_str(), static_cast<long long>(from), static_cast<long long>(to));
    std::fflush(stdout);
    return true;
}

void Probe::endProgram(const std::string& name, bool kill)
{
    if (recorder_ > 0) {
        ::kill(recorder_, SIGTERM);
        waitpid(recorder_, nullptr, 0);
        recorder_ = -1;
        close(soundFd_);
        soundFd_ = -1;
    }
    if (childEnded_)
        return;
    if (kill)
        ::kill(child_, SIGTERM);
    int status = 0;
    rusage usage{};
    const Nanos deadline = now() + (kill ? Nanos{60} : Nanos{20}) * 1000000000;
    pid_t done = 0;
    while ((done = wait4(child_, &status, WNOHANG, &usage)) == 0 && now() < deadline)
        pump(now() + 5000000);
    if (done == 0) {
        std::fprintf(stderr, "xprobe: the program did not end for %s\n", name.c_str());
        ::kill(child_, SIGKILL);
        wait4(child_, &status, 0, &usage);
    }
    childEnded_ = true;
    report(name + ".maxrss", static_cast<double>(usage.ru_maxrss), "KiB");
}

int Probe::run(std::istream& script)
{
    constexpr Nanos kWindowTimeout = Nanos{120} * 1000000000;  // valgrind is slow
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string action, name;
        words >> action;
        bool ok = true;
        if (action.empty() || action[0] == '#') {
            continue;
        } else if (action == "wait-window") {
            int w = 0, h = 0;
            words >> w >> h >> name;
            ok = waitWindow(w, h, name, kWindowTimeout);
        } else if (action == "click" || action == "right-click") {
            int x = 0, y = 0;
            words >> x >> y;
            const std::uint8_t button = action == "click" ? 1 : 3;
            moveTo(x, y);
            pumpUntil(now() + 30000000);
            fakeInput(XCB_BUTTON_PRESS, button, x, y);
            fakeInput(XCB_BUTTON_RELEASE, button, x, y);
            mark_ = now();
        } else if (action == "settle") {
            words >> name;
            ok = settle(name, kWindowTimeout);
        } else if (action == "listen") {
            ok = listen();
        } else if (action == "sound") {
            words >> name;
            ok = waitSound(name, Nanos{20} * 1000000000);
        } else if (action == "cg-zero") {
            ok = callgrind("-z", "");
        } else if (action == "cg-count") {
            double per = 1;
            words >> name >> per;
            ok = countInstructions(name, per > 0 ? per : 1);
        } else if (action == "drag-piece") {
            int size = 0, moves = 0;
            std::string flag;
            words >> size >> moves >> name >> flag;
            const BoardVariant& variant = boardVariant(size);
            const ScreenLayout& board = boardLayout(size);
            const QPoint origin = centredOrigin(QRect(0, 0, screenWidth_, screenHeight_),
                                                QSize(toPixels(board.width), toPixels(board.height)));
            ok = false;
            for (int piece = 0; piece < variant.cellCount() && !ok; ++piece) {
                const TwipRect r = variant.trayRect(piece);
                ok = drag(origin.x() + toPixels(r.left + r.width / 2), origin.y() + toPixels(r.top + r.height / 2),
                          moves, name, true, flag == "count");
            }
            if (!ok)
                std::fprintf(stderr, "xprobe: no tray piece of board %d moved for %s\n", size, name.c_str());
        } else if (action == "drag-at") {
            int x = 0, y = 0, moves = 0;
            std::string flag;
            words >> x >> y >> moves >> name >> flag;
            ok = drag(x, y, moves, name, true, flag == "count");
            if (!ok)
                std::fprintf(stderr, "xprobe: nothing moved at %d, %d for %s\n", x, y, name.c_str());
        } else if (action == "sleep") {
            int ms = 0;
            words >> ms;
            pumpUntil(now() + Nanos{ms} * 1000000);
        } else if (action == "wait-exit" || action == "kill") {
            words >> name;
            endProgram(name, action == "kill");
        } else {
            std::fprintf(stderr, "xprobe: unknown action %s\n", action.c_str());
            ok = false;
        }
        if (!ok) {
            endProgram("failed", true);
            return 2;
        }
    }
    endProgram("end", true);
    return 0;
}

}  // namespace
}  // namespace tessolo

int main(int argc, char** argv)
{
    int quietMs = 100;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--quiet" && first + 1 < argc)
            quietMs = std::atoi(argv[++first]);
        else if (arg == "--") {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: tessolo_xprobe [--quiet MS] -- PROGRAM ARGS... < SCRIPT\n");
        return 1;
    }
    tessolo::Probe probe(quietMs);
    if (!probe.connect() || !probe.launch(argv + first))
        return 1;
    return probe.run(std::cin);
}
