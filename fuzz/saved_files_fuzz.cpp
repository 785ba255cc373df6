// libFuzzer target: reading "lastgame.inf" and "highscore.inf" from any bytes.

#include "saved_files_check.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* readFolder = nullptr;
QTemporaryDir* writeFolder = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed folders when the machine has them: the fuzzer writes
    // the two files many thousand times a second.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tessolo-fuzz-XXXXXX")
                                                                    : QString();
    readFolder = base.isEmpty() ? new QTemporaryDir : new QTemporaryDir(base);
    writeFolder = base.isEmpty() ? new QTemporaryDir : new QTemporaryDir(base);
    if (!readFolder->isValid() || !writeFolder->isValid()) {
        std::fprintf(stderr, "saved_files_fuzz: no temporary folder\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const char* fault = tessolo::fuzzcheck::check(input, readFolder->path(), writeFolder->path())) {
        std::fprintf(stderr, "saved_files_fuzz: %s\n", fault);
        std::abort();
    }
    return 0;
}
