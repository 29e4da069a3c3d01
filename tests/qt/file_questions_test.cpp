// The file dialogs: opened in the folder of the last file; the exports' dialogs with a proposed
// name and the filter of their kind, the derivation's and the list file's with neither.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialog_fixture.h"
#include "qt/qt_file_dialogs.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// How a file dialog asked: where it opened, the name it proposed, its filters and ending.
struct FileDialogAsked {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QString folder;
    QString proposedName;
    QStringList filters;
    QString ending;
};

// Notes how the dialog asked, then chooses the file, or cancels when there is none.
ModalAnswer::Answer noting(FileDialogAsked* asked, const QString& chosen = QString()) {
    return [asked, chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Any other modal, such as a message box, is closed unanswered, so a stray dialog cannot
        // hang the test.
        if (!dialog) {
            modal->close();
            return;
        }
        asked->mode = dialog->acceptMode();
        asked->folder = dialog->directory().absolutePath();
        // The name field is found by its object name inside Qt's widget-based file dialog. The
        // answer reads the proposed name from it and later types the chosen path into it.
        asked->proposedName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        asked->filters = dialog->nameFilters();
        asked->ending = dialog->defaultSuffix();
        // With no chosen path the dialog is rejected, and the caller sees a cancel.
        if (chosen.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
        // The path is typed into the field first and then accepted, as if the user had entered and
        // confirmed it.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

}  // namespace

class FileQuestionsTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void dialogs_open_in_the_folder_of_the_last_file_with_its_name();
    void a_list_file_is_saved_under_the_name_as_typed();
    void filters_follow_the_kind_of_file_data();
    void filters_follow_the_kind_of_file();
};

void FileQuestionsTest::dialogs_open_in_the_folder_of_the_last_file_with_its_name() {
    QTemporaryDir folder;
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    const QStringList noFilter = {QStringLiteral("All Files (*)")};  // Qt's default: none set

    FileDialogAsked save;
    {
        ModalAnswer answer(noting(&save, folder.filePath(QString::fromUtf16(u"Beweis für A.txt"))));
        click(ids::SaveDerivationButton);
        QVERIFY(answer.seen());
    }
    // The derivation's save dialog proposes no name and sets no filter, unlike the export dialogs.
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QCOMPARE(save.proposedName, QString());
    QCOMPARE(save.filters, noFilter);

    FileDialogAsked load;
    {
        ModalAnswer answer(noting(&load));
        click(ids::LoadDerivationButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(load.mode, QFileDialog::AcceptOpen);
    // After the save, the load dialog opens in the folder of the file just saved, even though it
    // proposes no name.
    QCOMPARE(load.folder, QDir(folder.path()).absolutePath());
    QCOMPARE(load.proposedName, QString());  // no file chosen beforehand

    FileDialogAsked saveAgain;
    window_->activateWindow();  // keys go to the active window, which the closed dialog was
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    {
        ModalAnswer answer(noting(&saveAgain));
        // Ctrl+S on the formula field opens the same save dialog as the button, and it starts in
        // that folder too.
        QTest::keySequence(widget(ids::Formula), QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(answer.seen());
    }
    QCOMPARE(saveAgain.folder, QDir(folder.path()).absolutePath());
    QCOMPARE(saveAgain.proposedName, QString());

    FileDialogAsked list;
    {
        ModalAnswer answer(noting(&list));
        click(ids::SaveListButton);
        QVERIFY(answer.seen());
    }
    // The list file's dialog shares the last folder with the derivation's dialogs.
    QCOMPARE(list.folder, QDir(folder.path()).absolutePath());
    QCOMPARE(list.proposedName, QString());
    QCOMPARE(list.filters, noFilter);
}

void FileQuestionsTest::a_list_file_is_saved_under_the_name_as_typed() {
    QTemporaryDir folder;
    FileDialogAsked save;
    {
        ModalAnswer answer(noting(&save, folder.filePath(QStringLiteral("Sammlung"))));
        click(ids::SaveListButton);
        QVERIFY(answer.seen());
    }
    // No default suffix is set, so the file keeps the name exactly as typed. "Sammlung" is written
    // as is, with no .txt added.
    QCOMPARE(save.ending, QString());
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Sammlung"))));
}

// One row per FileKind. Derivation and collections set no filter and no ending; LaTeX and PDF set
// a filter for their kind and their extension as ending. The kind is stored as an int and cast
// back in the test.
void FileQuestionsTest::filters_follow_the_kind_of_file_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("ending");
    QTest::newRow("derivation") << int(FileKind::Derivation) << QString() << QString();
    QTest::newRow("collections") << int(FileKind::Collections) << QString() << QString();
    QTest::newRow("latex") << int(FileKind::Latex) << QStringLiteral("LaTeX-Dateien (*.tex)")
                           << "tex";
    QTest::newRow("pdf") << int(FileKind::Pdf) << QStringLiteral("PDF-Dateien (*.pdf)") << "pdf";
}

void FileQuestionsTest::filters_follow_the_kind_of_file() {
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QString, ending);
    QTemporaryDir folder;
    // The dialogs object is called directly, without a window button, so each kind can be asked in
    // both modes.
    QtFileDialogs dialogs(window_.get());
    // The proposed name is Beweis. followed by the ending. For LaTeX that gives Beweis.tex; for
    // the kinds without an ending it is just "Beweis.".
    const FileQuestion question{FileKind(kind), u"Beweis." + ending.toStdU16String(),
                                folder.path().toStdString()};
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        FileDialogAsked asked;
        ModalAnswer answer(noting(&asked));
        // Both asks block in the modal dialog until the answer rejects it, and then return an
        // empty optional.
        const auto path = mode == QFileDialog::AcceptSave ? dialogs.askSavePath(question)
                                                          : dialogs.askOpenPath(question);
        QVERIFY(answer.seen());
        QVERIFY(!path);  // cancelled
        QCOMPARE(asked.mode, mode);
        // With a filter, the dialog lists it and then "Alle Dateien (*)". Without one, Qt falls
        // back to its own "All Files (*)".
        const QStringList filters = filter.isEmpty()
                                        ? QStringList{QStringLiteral("All Files (*)")}  // none set
                                        : QStringList{filter, QStringLiteral("Alle Dateien (*)")};
        QCOMPARE(asked.filters, filters);
        // The ending applies only when saving. The open dialog has no default suffix, even for
        // LaTeX and PDF.
        QCOMPARE(asked.ending, mode == QFileDialog::AcceptSave ? ending : QString());
        // In both modes the dialog opens in the question's folder and proposes the question's
        // name.
        QCOMPARE(asked.folder, QDir(folder.path()).absolutePath());
        QCOMPARE(asked.proposedName, QStringLiteral("Beweis.") + ending);
    }
}

}  // namespace tessaro

QTEST_MAIN(tessaro::FileQuestionsTest)
#include "file_questions_test.moc"
