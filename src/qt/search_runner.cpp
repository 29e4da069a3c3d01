#include "qt/search_runner.h"

#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <stop_token>
#include <utility>

#include "commands/hint_search.h"

namespace tessaro {

// Every thread is stopped and joined before the object goes, so no answer is posted to it
// afterwards; one posted before is dropped with the object's pending events.
SearchRunner::~SearchRunner() {
    cancelAll();
    running_.clear();
}

void SearchRunner::start(int id, HintJob job) {
    const std::uint64_t key = ++lastKey_;
    running_.push_back({key, std::jthread()});
    running_.back().thread =
        std::jthread([this, key, id, job = std::move(job)](std::stop_token stop) {
            // The search polls a flag; a stop request sets it from whichever thread asks.
            std::atomic<bool> stopped{false};
            const std::stop_callback onStop(stop, [&stopped] { stopped.store(true); });
            HintAnswer answer = runHintSearch(job, &stopped);
            QMetaObject::invokeMethod(
                this, [this, key, id, answer = std::move(answer)] { finish(key, id, answer); },
                Qt::QueuedConnection);
        });
}

void SearchRunner::cancelAll() {
    for (Running& search : running_) search.thread.request_stop();
}

void SearchRunner::finish(std::uint64_t key, int id, const HintAnswer& answer) {
    const auto found = std::find_if(running_.begin(), running_.end(),
                                    [key](const Running& search) { return search.key == key; });
    if (found == running_.end()) return;
    const bool stopped = found->thread.get_stop_source().stop_requested();
    running_.erase(found);  // the thread has posted its answer and ends: joined at once
    if (!stopped) answered_(id, answer);
}

}  // namespace tessaro
