#pragma once
// A full disk for tests, without root and without a special file system:
// while a DiskFull lives, this process cannot make any file larger than
// `bytes` (the file-size limit); writes beyond it fail as on a full disk.
// Only regular files are limited, so test output on pipes is unaffected.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes)
    {
        // Past the limit the kernel would kill the process instead of
        // failing the write.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace testsupport
