// Runs the searches the commands ask for on threads of their own, so that the window keeps
// answering while one runs; the answer comes back on the window's thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <list>
#include <thread>

#include "assistant/hint_job.h"

namespace tessaro {

class SearchRunner : public QObject {
  public:
    using Answered = std::function<void(int id, const HintAnswer& answer)>;

    // `answered` is called on the window's thread, for every search that was not stopped.
    explicit SearchRunner(Answered answered) : answered_(std::move(answered)) {}
    ~SearchRunner() override;  // stops every search and waits for its thread

    void start(int id, HintJob job);
    void cancelAll();  // a stopped search ends within a millisecond, unanswered

  private:
    struct Running {
        std::uint64_t key;
        std::jthread thread;  // its stop source is the search's stop flag
    };
    void finish(std::uint64_t key, int id, const HintAnswer& answer);

    Answered answered_;
    std::list<Running> running_;
    std::uint64_t lastKey_ = 0;
};

}  // namespace tessaro
