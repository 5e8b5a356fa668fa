#pragma once

#include <csignal>

#include <sys/resource.h>

namespace plonx {

/// While it exists, a write fails part of the way through, as it does on a disk with only this much room.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{bytesLeft, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

}  // namespace plonx
