/*
 * Owns one POSIX file descriptor, with -1 meaning none, and closes it on destruction. It can be
 * moved but never copied, so each descriptor has a single owner.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace tumblo {

// An open file descriptor, closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    // Leaves the source at -1, so only this object closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Swapping hands this object's old descriptor to `other`, which closes it when it is
        // destroyed.
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace tumblo
