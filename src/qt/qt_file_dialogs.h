// The file dialogs of the window: Qt's own save and open dialogs, opened in the folder the
// question names, with its proposed name, and filters for the kind of file (and "Alle
// Dateien"). The save dialog asks before it overwrites a file and adds the kind's ending to a
// name typed without one.
#pragma once

#include "window/file_dialogs.h"

class QWidget;

namespace tessaro {

// A question with "Ja" and "Nein", modal to the window; Return gives the default answer,
// Escape "Nein".
bool askYesNoBox(QWidget* parent, const YesNoQuestion& question);

class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> askSavePath(
        const FileQuestion& question) override;  // nullopt: cancelled
    std::optional<std::filesystem::path> askOpenPath(
        const FileQuestion& question) override;  // nullopt: cancelled

  private:
    QWidget* parent_;  // the window the dialogs are modal to
};

}  // namespace tessaro
