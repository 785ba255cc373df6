// A spy between the game and the X server, preloaded into the real program by
// the bad-input end-to-end tests. It lets every request through and notes in
// the file named by TESSOLO_XSPY_LOG the two the tests look for: a bell (the
// system's default sound, played for a sound file that is missing) and a
// pointer made from a picture, with its hotspot in screen pixels (the hand
// pointer read from "Images\H_POINT.cur"; Qt makes the standard arrow from
// the cursor font or theme, not through these calls). It also notes each
// pointer move the game reads, at its place on the screen, so that a test
// can wait until the game has seen the pointer where it was put.

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void note(const char* what)
{
    const char* path = std::getenv("TESSOLO_XSPY_LOG");
    if (!path || !*path)
        return;
    if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s\n", what);
        std::fclose(log);
    }
}

// The real function. Qt's X plugin and the xcb libraries it needs are loaded
// privately, out of RTLD_NEXT's sight, so look in the library itself too.
template <typename Function>
Function next(const char* library, const char* name)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        if (void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD))
            found = dlsym(handle, name);
    }
    if (!found) {
        std::fprintf(stderr, "xspy: no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

// A pointer move among the events the game reads: the core protocol's, or
// the input extension's (which Qt uses where the server has it), noted as
// "pointer X Y" in screen pixels.
void notePointer(const xcb_generic_event_t* event)
{
    if (!event)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(event);
    int x = 0;
    int y = 0;
    switch (event->response_type & 0x7f) {
    case XCB_MOTION_NOTIFY: {
        const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
        x = motion->root_x;
        y = motion->root_y;
        break;
    }
    case XCB_GE_GENERIC: {
        // The input extension's motion (event type 6): after the 32 bytes of
        // the wire event xcb keeps the full sequence, then the place on the
        // screen in 16.16 fixed point.
        std::uint16_t type = 0;
        std::memcpy(&type, bytes + 8, sizeof type);
        if (type != 6)
            return;
        std::int32_t rootX = 0;
        std::int32_t rootY = 0;
        std::memcpy(&rootX, bytes + 36, sizeof rootX);
        std::memcpy(&rootY, bytes + 40, sizeof rootY);
        x = rootX >> 16;
        y = rootY >> 16;
        break;
    }
    default:
        return;
    }
    char line[64];
    std::snprintf(line, sizeof line, "pointer %d %d", x, y);
    note(line);
}

}  // namespace

extern "C" {

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c)
{
    using Wait = xcb_generic_event_t* (*)(xcb_connection_t*);
    static const auto real = next<Wait>("libxcb.so.1", "xcb_wait_for_event");
    xcb_generic_event_t* event = real(c);
    notePointer(event);
    return event;
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c)
{
    using Poll = xcb_generic_event_t* (*)(xcb_connection_t*);
    static const auto real = next<Poll>("libxcb.so.1", "xcb_poll_for_event");
    xcb_generic_event_t* event = real(c);
    notePointer(event);
    return event;
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c)
{
    using Poll = xcb_generic_event_t* (*)(xcb_connection_t*);
    static const auto real = next<Poll>("libxcb.so.1", "xcb_poll_for_queued_event");
    xcb_generic_event_t* event = real(c);
    notePointer(event);
    return event;
}

xcb_void_cookie_t xcb_bell(xcb_connection_t* c, int8_t percent)
{
    note("bell");
    using Bell = xcb_void_cookie_t (*)(xcb_connection_t*, int8_t);
    static const auto real = next<Bell>("libxcb.so.1", "xcb_bell");
    return real(c, percent);
}

// The render extension's picture pointer, which Qt uses when the server has
// it; noted with its hotspot in screen pixels.
xcb_void_cookie_t xcb_render_create_cursor(xcb_connection_t* c, uint32_t cid, uint32_t source, uint16_t x,
                                           uint16_t y)
{
    char line[64];
    std::snprintf(line, sizeof line, "picture-pointer %u %u", unsigned{x}, unsigned{y});
    note(line);
    using Create = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t, uint32_t, uint16_t, uint16_t);
    static const auto real = next<Create>("libxcb-render.so.0", "xcb_render_create_cursor");
    return real(c, cid, source, x, y);
}

// The core protocol's two-colour picture pointer, without the render extension.
xcb_void_cookie_t xcb_create_cursor(xcb_connection_t* c, xcb_cursor_t cid, xcb_pixmap_t source, xcb_pixmap_t mask,
                                    uint16_t fore_red, uint16_t fore_green, uint16_t fore_blue, uint16_t back_red,
                                    uint16_t back_green, uint16_t back_blue, uint16_t x, uint16_t y)
{
    char line[64];
    std::snprintf(line, sizeof line, "picture-pointer %u %u", unsigned{x}, unsigned{y});
    note(line);
    using Create = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_cursor_t, xcb_pixmap_t, xcb_pixmap_t, uint16_t,
                                         uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t);
    static const auto real = next<Create>("libxcb.so.1", "xcb_create_cursor");
    return real(c, cid, source, mask, fore_red, fore_green, fore_blue, back_red, back_green, back_blue, x, y);
}

}  // extern "C"
