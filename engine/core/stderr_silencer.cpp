/*
 * Points descriptor 2 at /dev/null on construction and puts the saved duplicate back on
 * destruction; a negative saved_ means there is nothing to restore.
 */
#include "engine/core/stderr_silencer.hpp"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define LOMAVIA_HAS_FDS 1
#endif

namespace engine {

StderrSilencer::StderrSilencer() {
#ifdef LOMAVIA_HAS_FDS
    std::fflush(stderr);
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(null_fd, STDERR_FILENO) < 0) {
        ::close(saved_);
        saved_ = -1;
    }
    ::close(null_fd);
#endif
}

StderrSilencer::~StderrSilencer() {
#ifdef LOMAVIA_HAS_FDS
    if (saved_ < 0) return;
    // Text still buffered must drain into /dev/null before the descriptor is switched back.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
#endif
}

}  // namespace engine
