// When a running search must end before its work bound: the window's time bound, and a
// student who pressed "Tipp" again to stop it. The search polls it between steps, from its
// own thread; the flag may be set from any other.
#pragma once

#include <atomic>
#include <chrono>

namespace tessaro {

struct SearchStop {
    const std::atomic<bool>* cancelled = nullptr;  // none: only the work bound
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

    bool reached() const {
        if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed)) return true;
        return deadline != std::chrono::steady_clock::time_point::max() &&
               std::chrono::steady_clock::now() >= deadline;
    }
};

}  // namespace tessaro
