/*
 * Lowers the process's soft file-size limit for the object's lifetime with SIGXFSZ ignored, and
 * the destructor restores both.
 */
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

namespace testing_support {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &savedSignal_), 0);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    rlimit limited = saved_;
    // Only the soft limit changes, so restoring it stays within the hard limit.
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedSignal_, nullptr);
}

}  // namespace testing_support
