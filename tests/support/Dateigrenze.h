#pragma once

#include <csignal>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace TestSupport {

#ifdef _WIN32
// Windows has no file-size limit for a process: a test that needs one fails here, named, instead of
// passing without the failure it is about (the Windows build lists such tests as not run, with the
// reason; ImageWriterWinTest covers a failed write the Windows way).
class TDateiGrenze {
  public:
    explicit TDateiGrenze(long long bytes) {
        ADD_FAILURE() << "no file-size limit of " << bytes << " bytes on Windows";
    }
};
#else

// While it lives, no file of the process may grow beyond `bytes`: a write past that fails with EFBIG
// (the signal that would end the process is ignored meanwhile), as on a full disk.
class TDateiGrenze {
  public:
    explicit TDateiGrenze(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher_), 0);
        rlimit knapp = vorher_;
        knapp.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    }
    ~TDateiGrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    TDateiGrenze(const TDateiGrenze&) = delete;
    TDateiGrenze& operator=(const TDateiGrenze&) = delete;

  private:
    void (*signal_)(int);
    rlimit vorher_{};
};
#endif

} // namespace TestSupport
