#pragma once
// A full disk for the test's own process: while a FileSizeLimit lives, no file of the process can
// grow beyond the limit (a write past it fails with EFBIG instead of raising SIGXFSZ).
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedSignal_ {};
};

}  // namespace testing_support
