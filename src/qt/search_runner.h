// Runs the searches the commands ask for on threads of their own, so that the window keeps
// answering while one runs; the answer comes back on the window's thread.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace tessaro {

class SearchRunner : public QObject {
    Q_OBJECT

  public:
    explicit SearchRunner(QObject* parent = nullptr) : QObject(parent) {}
    ~SearchRunner() override;  // stops every search and waits for its thread

    void start(int id, const std::string& job);
    void cancelAll();  // a stopped search ends within a millisecond, unanswered

  signals:
    void answered(int id, const QString& answer);  // on the window's thread

  private:
    struct Running {
        QThread* thread;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    std::vector<Running> running_;
};

}  // namespace tessaro
