// The file dialogs of the window: Qt's own save and open dialogs, with no filter, no proposed
// name and no read-only option. The save dialog asks before it overwrites a file.
#pragma once

#include "window/file_dialogs.h"

class QWidget;

namespace tessaro {

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> askSavePath(
        const FileQuestion&) override;  // nullopt: cancelled
    std::optional<std::filesystem::path> askOpenPath(
        const FileQuestion&) override;  // nullopt: cancelled

  private:
    QWidget* parent_;  // the window the dialogs are modal to
};

}  // namespace tessaro
