// A full disk for the end-to-end tests where the machine lets no test mount a
// small file system of its own: preloaded into the real program, it fails
// every write to a plain file directly in the folder TESSOLO_FULL_DISK_DIR
// (a path without links) with ENOSPC, as a full disk does. With
// TESSOLO_FULL_DISK_FILES set to names joined by ':', only files whose names
// begin with one of them are refused ("highscore.inf" also covers the
// temporary "highscore.inf.XXXXXX" a save writes first).

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool nameListed(const char* name)
{
    const char* files = std::getenv("TESSOLO_FULL_DISK_FILES");
    if (!files || !*files)
        return true;
    while (*files) {
        const char* end = std::strchr(files, ':');
        const std::size_t length = end ? static_cast<std::size_t>(end - files) : std::strlen(files);
        if (length > 0 && std::strncmp(name, files, length) == 0)
            return true;
        if (!end)
            break;
        files = end + 1;
    }
    return false;
}

bool refused(int fd)
{
    const char* folder = std::getenv("TESSOLO_FULL_DISK_DIR");
    if (!folder || !*folder)
        return false;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const std::size_t length = std::strlen(folder);
    if (std::strncmp(path, folder, length) != 0 || path[length] != '/')
        return false;
    const char* name = path + length + 1;
    return !std::strchr(name, '/') && nameListed(name);
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (count > 0 && refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, count);
}

ssize_t writev(int fd, const struct iovec* parts, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (count > 0 && refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, parts, count);
}

ssize_t pwrite(int fd, const void* data, size_t count, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (count > 0 && refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, count, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t count, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (count > 0 && refused(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, data, count, offset);
}

}  // extern "C"
