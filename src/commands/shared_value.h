// An unchanging value that the steps of one undo history share: the last one to let go of it
// frees it. The history lives on one thread, so the count is a plain number: sharing a value
// costs no atomic operation, as it does with std::shared_ptr, and a step shares dozens.
#pragma once

#include <utility>

namespace tessaro {

template <typename T>
class SharedValue {
  public:
    SharedValue() = default;  // none

    template <typename... Args>
    static SharedValue make(Args&&... args) {
        SharedValue made;
        made.box_ = new Box{1, T(std::forward<Args>(args)...)};
        return made;
    }

    SharedValue(const SharedValue& other) noexcept : box_(other.box_) {
        if (box_ != nullptr) ++box_->count;
    }
    SharedValue(SharedValue&& other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
    SharedValue& operator=(const SharedValue& other) noexcept {
        if (other.box_ != nullptr) ++other.box_->count;
        release();
        box_ = other.box_;
        return *this;
    }
    SharedValue& operator=(SharedValue&& other) noexcept {
        if (this != &other) {
            release();
            box_ = std::exchange(other.box_, nullptr);
        }
        return *this;
    }
    ~SharedValue() { release(); }

    const T& operator*() const { return box_->value; }
    const T* operator->() const { return &box_->value; }
    explicit operator bool() const { return box_ != nullptr; }
    // The same value, not merely an equal one.
    bool operator==(const SharedValue& other) const { return box_ == other.box_; }

  private:
    struct Box {
        int count;
        T value;
    };

    void release() noexcept {
        if (box_ != nullptr && --box_->count == 0) delete box_;
        box_ = nullptr;
    }

    Box* box_ = nullptr;
};

}  // namespace tessaro
