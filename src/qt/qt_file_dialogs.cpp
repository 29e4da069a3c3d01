#include "qt/qt_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QString>

namespace tessaro {
namespace {

std::optional<std::filesystem::path> pathOf(const QString& chosen) {
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(
        QFile::encodeName(chosen).toStdString());  // the file system's own bytes
}

}  // namespace

std::optional<std::filesystem::path> QtFileDialogs::askSavePath(const FileQuestion&) {
    return pathOf(QFileDialog::getSaveFileName(parent_));
}

std::optional<std::filesystem::path> QtFileDialogs::askOpenPath(const FileQuestion&) {
    return pathOf(QFileDialog::getOpenFileName(parent_));
}

}  // namespace tessaro
