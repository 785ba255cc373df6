// Preloaded into the game while it is measured: notes every file the process
// opens, with the time, so the drag figure can count the files read while a
// piece moves (there must be none). TESSOLO_OPEN_LOG names the log.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

// Stays -1 when no log is named or the log can't be opened, and note() then returns at once, so
// the wrappers only forward. Opens made before the constructor below has run go unrecorded for the
// same reason.
int logFd = -1;

__attribute__((constructor)) void openLog()
{
    // The raw system call keeps the log's own opening out of the wrappers below. O_APPEND puts
    // each line at the end of the file, and O_CLOEXEC keeps the descriptor from passing to a
    // program started by exec.
    const char* path = getenv("TESSOLO_OPEN_LOG");
    if (path && *path)
        logFd = static_cast<int>(
            syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
}

// Runs before the real call, so an attempt that then fails is logged too. The stamp is monotonic
// time in nanoseconds: 12 s and 345 ns gives 12000000345.
void note(const char* path)
{
    if (logFd < 0)
        return;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char line[512];
    const int n = snprintf(line, sizeof line, "%lld %s\n",
                           static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, path ? path : "");
    // snprintf returns the length the whole line needed, not what fitted: for n = 600 only the 511
    // characters held in the buffer are written, without the closing zero.
    if (n > 0)
        (void)!write(logFd, line, static_cast<size_t>(n < static_cast<int>(sizeof line) ? n : sizeof line - 1));
}

template <typename F>
F next(const char* name)
{
    // RTLD_NEXT searches the libraries after this one; calling the function by name would come
    // back to the wrapper and recurse.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// O_TMPFILE shares a bit with O_DIRECTORY, so all its bits must match; otherwise opening a
// directory would make the wrappers read a mode argument that was not passed.
bool takesMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

}  // namespace

extern "C" {

// The real function is looked up on the first call and kept in the static; mode is passed as 0
// when the flags call for none.
#define TESSOLO_OPEN(NAME)                                                   \
    int NAME(const char* path, int flags, ...)                               \
    {                                                                        \
        mode_t mode = 0;                                                     \
        if (takesMode(flags)) {                                              \
            va_list args;                                                    \
            va_start(args, flags);                                           \
            mode = static_cast<mode_t>(va_arg(args, int));                   \
            va_end(args);                                                    \
        }                                                                    \
        note(path);                                                          \
        static auto real = next<int (*)(const char*, int, ...)>(#NAME);      \
        return real(path, flags, mode);                                      \
    }

// The path is logged as given, so one relative to dir appears without its directory.
#define TESSOLO_OPENAT(NAME)                                                 \
    int NAME(int dir, const char* path, int flags, ...)                      \
    {                                                                        \
        mode_t mode = 0;                                                     \
        if (takesMode(flags)) {                                              \
            va_list args;                                                    \
            va_start(args, flags);                                           \
            mode = static_cast<mode_t>(va_arg(args, int));                   \
            va_end(args);                                                    \
        }                                                                    \
        note(path);                                                          \
        static auto real = next<int (*)(int, const char*, int, ...)>(#NAME); \
        return real(dir, path, flags, mode);                                 \
    }

TESSOLO_OPEN(open)
TESSOLO_OPEN(open64)
TESSOLO_OPENAT(openat)
TESSOLO_OPENAT(openat64)

int __open_2(const char* path, int flags)
{
    // glibc's fortified headers call the _2 forms, which take no mode.
    note(path);
    static auto real = next<int (*)(const char*, int)>("__open_2");
    return real(path, flags);
}

int __open64_2(const char* path, int flags)
{
    note(path);
    static auto real = next<int (*)(const char*, int)>("__open64_2");
    return real(path, flags);
}

int __openat_2(int dir, const char* path, int flags)
{
    note(path);
    static auto real = next<int (*)(int, const char*, int)>("__openat_2");
    return real(dir, path, flags);
}

int __openat64_2(int dir, const char* path, int flags)
{
    note(path);
    static auto real = next<int (*)(int, const char*, int)>("__openat64_2");
    return real(dir, path, flags);
}

// Needs its own wrapper because glibc's fopen opens the file internally, without calling the
// exported open.
FILE* fopen(const char* path, const char* mode)
{
    note(path);
    static auto real = next<FILE* (*)(const char*, const char*)>("fopen");
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    note(path);
    static auto real = next<FILE* (*)(const char*, const char*)>("fopen64");
    return real(path, mode);
}

}  // extern "C"
