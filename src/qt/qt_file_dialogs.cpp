/*
 * Answers the window's file questions with Qt's own save and open dialogs and its yes/no questions
 * with a message box. kindOf maps a file kind to the dialog's name filter and default ending. ask
 * builds one modal dialog from that kind, the question's folder and its proposed name. Both
 * QtFileDialogs methods go through ask, differing only in the accept mode.
 */
#include "qt/qt_file_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "commands/window_questions.h"
#include "window/window_behaviour.h"

namespace tessaro {
namespace {

// The exports' files have a kind of their own; the derivation and the list file are asked for
// with no filter and no default ending, as they always were.
struct KindOfFile {
    QString filter;  // the kind's own files, first in the dialog's list; empty: no filter
    QString ending;  // added to a name saved without one
};

// Derivation and Collections break out to the empty KindOfFile, so their dialogs get neither a
// filter nor an ending; a value outside the enum ends there too.
KindOfFile kindOf(FileKind kind) {
    switch (kind) {
        case FileKind::Latex:
            return {QStringLiteral("LaTeX-Dateien (*.tex)"), QStringLiteral("tex")};
        case FileKind::Pdf: return {QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf")};
        case FileKind::ExerciseSheet:
        case FileKind::Submission:
            return {QStringLiteral("Textdateien (*.txt)"), QStringLiteral("txt")};
        case FileKind::Derivation:
        case FileKind::Collections: break;
    }
    return {};
}

std::optional<std::filesystem::path> ask(QWidget* parent, const FileQuestion& question,
                                         QFileDialog::AcceptMode mode) {
    const KindOfFile kind = kindOf(question.kind);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Saving accepts a name that does not exist yet; opening accepts only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    if (!kind.filter.isEmpty()) {
        dialog.setNameFilters({kind.filter, QStringLiteral("Alle Dateien (*)")});
        // The ending is added only when saving a kind with a filter: "blatt" saved as PDF becomes
        // "blatt.pdf".
        if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(kind.ending);
    }
    // decodeName turns the path's file-system bytes into a QString; encodeName below turns the
    // choice back.
    if (!question.folder.empty())
        dialog.setDirectory(QFile::decodeName(question.folder.string().c_str()));
    if (!question.proposedName.empty())
        dialog.selectFile(QString::fromStdU16String(question.proposedName));
    // Cancelling or choosing nothing gives nullopt; of several selected files only the first
    // counts.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The file system's own bytes.
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtFileDialogs::askSavePath(const FileQuestion& question) {
    return ask(parent_, question, QFileDialog::AcceptSave);
}

std::optional<std::filesystem::path> QtFileDialogs::askOpenPath(const FileQuestion& question) {
    return ask(parent_, question, QFileDialog::AcceptOpen);
}

bool askYesNoBox(QWidget* parent, const YesNoQuestion& asked) {
    // NoButton leaves the box with only the two buttons added below, captioned by the program's
    // own texts.
    QMessageBox question(QMessageBox::Question,
                         QString::fromStdU16String(std::u16string(staticCaption("window"))),
                         QString::fromStdU16String(asked.text), QMessageBox::NoButton, parent);
    QPushButton* yes =
        question.addButton(QString::fromStdU16String(YesCaption), QMessageBox::YesRole);
    QPushButton* no = question.addButton(QString::fromStdU16String(NoCaption), QMessageBox::NoRole);
    // Return presses Yes or No as the question asks; Escape always presses No.
    question.setDefaultButton(asked.yesByDefault ? yes : no);
    question.setEscapeButton(no);
    question.exec();
    // Any way of closing other than the yes button counts as "Nein".
    return question.clickedButton() == yes;
}

}  // namespace tessaro
