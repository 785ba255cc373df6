// The other user's side of the swapped-names test: swaps each named file of
// a folder with a bait beside it (a link to one of the player's own files, a
// pipe, a file of the other user's), by renameat2(RENAME_EXCHANGE), round and
// round until the file STOP appears in the folder, then prints how many swaps
// it made.
//
//   tessolo_swap_names FOLDER NAME=TARGET...
//
// Each NAME's bait is "NAME.bait", a link to TARGET, made here.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tessolo_swap_names FOLDER NAME=TARGET...\n");
        return 2;
    }
    const int folder = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        std::perror("tessolo_swap_names: folder");
        return 2;
    }
    struct Bait {
        std::string name;
        std::string bait;
    };
    std::vector<Bait> baits;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos)
            return 2;
        Bait b{arg.substr(0, eq), arg.substr(0, eq) + ".bait"};
        ::unlinkat(folder, b.bait.c_str(), 0);
        // A link to the player's file, a pipe and a file of our own, in turn.
        const int kind = (i - 2) % 3;
        int made = 0;
        if (kind == 0)
            made = ::symlinkat(arg.substr(eq + 1).c_str(), folder, b.bait.c_str());
        else if (kind == 1)
            made = ::mkfifoat(folder, b.bait.c_str(), 0666);
        else {
            const int fd = ::openat(folder, b.bait.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            made = fd < 0 ? -1 : ::close(fd);
        }
        if (made != 0) {
            std::perror("tessolo_swap_names: bait");
            return 2;
        }
        baits.push_back(b);
    }
    long swaps = 0;
    struct stat info {};
    while (::fstatat(folder, "STOP", &info, AT_SYMLINK_NOFOLLOW) != 0) {
        for (const Bait& b : baits) {
            if (::renameat2(folder, b.name.c_str(), folder, b.bait.c_str(), RENAME_EXCHANGE) == 0)
                ++swaps;
        }
    }
    std::printf("swaps %ld\n", swaps);
    return 0;
}
