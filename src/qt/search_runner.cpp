#include "qt/search_runner.h"

#include <QThread>
#include <algorithm>

#include "commands/hint_search.h"

namespace tessaro {

SearchRunner::~SearchRunner() {
    cancelAll();
    for (const Running& search : running_) {
        search.thread->wait();
        delete search.thread;
    }
}

void SearchRunner::start(int id, const std::string& job) {
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto answer = std::make_shared<std::string>();
    QThread* thread = QThread::create(
        [job, cancelled, answer] { *answer = runHintSearch(job, cancelled.get()); });
    running_.push_back({thread, cancelled});
    connect(thread, &QThread::finished, this, [this, thread, id, cancelled, answer] {
        std::erase_if(running_,
                      [thread](const Running& search) { return search.thread == thread; });
        thread->deleteLater();
        if (!cancelled->load()) emit answered(id, QString::fromLatin1(*answer));
    });
    thread->start();
}

void SearchRunner::cancelAll() {
    for (const Running& search : running_) search.cancelled->store(true);
}

}  // namespace tessaro
