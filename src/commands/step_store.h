// Values the undo steps hold by number, each once however many steps hold it: a step that
// keeps a control's text or rows copies a number, not the text. Items are never changed once
// written; those no step holds any more go back for reuse when the history collects them, and
// keep their memory, so that a step after the first hundred allocates little.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaro {

template <typename Item>
class StepStore {
  public:
    // A fresh item for the caller to write, and its number. Until the next collection it holds
    // whatever it held before (its memory kept), so the caller writes all of it.
    std::uint32_t add() {
        if (!unused_.empty()) {
            const std::uint32_t number = unused_.back();
            unused_.pop_back();
            return number;
        }
        items_.emplace_back();
        return static_cast<std::uint32_t>(items_.size() - 1);
    }

    const Item& operator[](std::uint32_t number) const { return items_[number]; }
    Item& operator[](std::uint32_t number) { return items_[number]; }

    // A collection: beginCollection, keep for every number a step holds, then endCollection,
    // which lets `release` empty each of the others and takes them back. Item 0 is always kept.
    void beginCollection() { kept_.assign(items_.size(), 0); }
    void keep(std::uint32_t number) { kept_[number] = 1; }
    template <typename Release>
    void endCollection(Release release) {
        unused_.clear();
        for (std::uint32_t number = static_cast<std::uint32_t>(items_.size()); number-- > 1;)
            if (!kept_[number]) {
                release(items_[number]);
                unused_.push_back(number);
            }
        inUse_ = items_.size() - unused_.size();
    }

    // A store may grow to `growth` times what was in use at the last collection, and `room`
    // more, before the next, which reads every step held: the more memory an item holds
    // (the rows of a list hold a block of their own), the sooner.
    StepStore(std::size_t growth, std::size_t room) : growth_(growth), room_(room) {}

    // Whether `more` new items would call for a collection first.
    bool wantsCollection(std::size_t more) const {
        return unused_.size() < more && items_.size() + more > growth_ * inUse_ + room_;
    }

    void clear() {
        items_.resize(1);
        unused_.clear();
        inUse_ = 1;
    }

    std::size_t size() const { return items_.size(); }

  private:
    std::vector<Item> items_ = std::vector<Item>(1);
    std::vector<std::uint32_t> unused_;  // numbers to hand out again, the lowest last
    std::vector<unsigned char> kept_;    // bytes, not bits: read for every step held
    std::size_t inUse_ = 1;
    std::size_t growth_;
    std::size_t room_;
};

}  // namespace tessaro
