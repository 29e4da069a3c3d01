// The modal dialogs of the window: Qt's file dialogs for both files, the message box for a
// file problem, the question before closing with unsaved work, and the about box.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "dialog_fixture.h"
#include "files/derivation_file.h"
#include "files/file_texts.h"
#include "qt/about_dlg.h"
#include "window/control_ids.h"

namespace tessaro {

class FilesAndDialogsTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void file_buttons_ask_with_qt_file_dialogs();
    void theorem_is_collected_and_the_list_file_saved_and_loaded();
    void file_problem_appears_in_a_message_box();
    void escape_does_not_close_the_window();
    void closing_with_nothing_unsaved_asks_nothing();
    void closing_with_unsaved_work_asks_first();
    void about_box_opens_from_its_menu_entry_and_names_the_version();
    void about_box_carries_the_licence_text();
};

void FilesAndDialogsTest::file_buttons_ask_with_qt_file_dialogs() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf16(u"Beweis für A.txt"));
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));

    FileDialogSeen save;
    {
        ModalAnswer answer(choosingFile(path, &save));
        click(ids::SaveDerivationButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    // The save dialog is left to ask before overwriting an existing file.
    QVERIFY(save.confirmsOverwrite);
    QCOMPARE(save.filters, QStringList{QStringLiteral("All Files (*)")});  // Qt's default: none set
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The derivation file is CRLF-separated text. The performator, the letter-form formula and the
    // rule appear as typed, and the surrounding numbers are fixed exactly by this comparison.
    QCOMPARE(saved.readAll(),
             QByteArray("1\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n"));

    click(ids::ResetButton);
    FileDialogSeen open;
    {
        ModalAnswer answer(choosingFile(path, &open));
        click(ids::LoadDerivationButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
}

void FilesAndDialogsTest::theorem_is_collected_and_the_list_file_saved_and_loaded() {
    // A quantified formula in letter form. Q is listed as Λ once collected.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("QxF(x)"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    // The schema button stays hidden for this proof, so the theorem button is the one used.
    QVERIFY(!widget(ids::CollectSchemaButton)->isVisible());
    click(ids::CollectTheoremButton);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::TheoremList)),
             QStringList{QString::fromUtf16(u"(ΛxF(x)→ΛxF(x))")});

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("sammlung.txt"));
    FileDialogSeen seen;
    {
        ModalAnswer answer(choosingFile(saved, &seen));
        click(ids::SaveListButton);
        QVERIFY(answer.seen());
    }
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A count precedes each group. The saved file has 0 schemas and then 1 theorem; the file
    // written below has 1 schema and then 0 theorems.
    QCOMPARE(file.readAll(), QByteArray("0\r\n1\r\n(QxF(x)sQxF(x))\r\n1\r\n0\r\n"));

    const QString other = folder.filePath(QStringLiteral("andere.txt"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("1\r\n(AsA)\r\n0\r\n1\r\n0\r\n");
    otherFile.close();
    {
        // Loading replaces both collections, so the theorem collected above is gone afterwards.
        ModalAnswer answer(choosingFile(other, &seen));
        click(ids::LoadListButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(rowsOf(widget<QListWidget>(ids::SchemaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(widget<QListWidget>(ids::TheoremList)->count(), 0);
}

void FilesAndDialogsTest::file_problem_appears_in_a_message_box() {
    // A derivation file that is not there: the model's German notice is shown as it stands.
    struct MissingFile : FileDialogs {
        // For the click, the save ask cancels and the open ask returns a path that does not exist.
        std::optional<std::filesystem::path> askSavePath(const FileQuestion&) override {
            return std::nullopt;
        }
        std::optional<std::filesystem::path> askOpenPath(const FileQuestion&) override {
            return std::filesystem::path("/nonexistent/tessaro/beweis.txt");
        }
    } missingFile;
    FileDialogs* qtDialogs = window_->state().fileDialogs;
    // The window's dialogs are swapped only for this click and set back right after it, while
    // missingFile is still in scope.
    window_->state().fileDialogs = &missingFile;

    // Clicks OK on the message box that the failed load opens; the click would otherwise wait on
    // it.
    ModalAnswer answer(QStringLiteral("OK"));
    click(ids::LoadDerivationButton);
    window_->state().fileDialogs = qtDialogs;

    const std::filesystem::path path = *missingFile.askOpenPath({});
    // The expected notice comes from the same model calls on the same path, so the test does not
    // fix the German wording.
    const std::u16string notice =
        file_texts::derivationLoadNotice(path, readDerivationFile(path).problem);
    QVERIFY(answer.seen());
    // Only a prefix of the notice's length is compared, so the box may add text after the notice.
    QCOMPARE(answer.text().left(int(notice.size())), QString::fromStdU16String(notice));
    // The problem goes to the message box, not into the state's notices.
    QVERIFY(window_->state().notices.empty());
}

void FilesAndDialogsTest::escape_does_not_close_the_window() {
    // The armed Ja would answer a close question. Its staying unseen shows that Escape, in a field
    // or on a button, asks nothing and closes nothing.
    ModalAnswer answer(QStringLiteral("Ja"));
    QTest::keyClick(widget(ids::Performator), Qt::Key_Escape);
    // Reset on an empty proof opens no question either.
    QTest::mouseClick(widget(ids::ResetButton), Qt::LeftButton);
    QTest::keyClick(widget(ids::ResetButton), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QVERIFY(!answer.seen());
}

void FilesAndDialogsTest::closing_with_nothing_unsaved_asks_nothing() {
    ModalAnswer answer(QStringLiteral("Nein"));
    // close returns true when the window accepts the close event.
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    QVERIFY(!answer.seen());
}

void FilesAndDialogsTest::closing_with_unsaved_work_asks_first() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // Entering a line marks the proof unsaved, and that is what makes closing ask first.
    QVERIFY(window_->state().proofUnsaved);
    const QString question = QString::fromUtf16(
        u"Der Beweis oder die Sammlungen enthalten ungespeicherte Änderungen. Trotzdem beenden?");

    {
        ModalAnswer answer(QStringLiteral("Nein"));
        // Nein refuses the close: close returns false and the window stays open.
        QVERIFY(!window_->close());
        QVERIFY(answer.seen());
        // Compared by a prefix of the question's length, so extra text in the box does not matter.
        QCOMPARE(answer.text().left(question.size()), question);
        QVERIFY(answer.buttons().contains(QStringLiteral("Ja")));
        QVERIFY(answer.buttons().contains(QStringLiteral("Nein")));
        QVERIFY(window_->isVisible());
    }
    {
        ModalAnswer answer(QStringLiteral("Ja"));
        // Ja lets the close through.
        QVERIFY(window_->close());
        QVERIFY(answer.seen());
        QVERIFY(!window_->isVisible());
    }
}

void FilesAndDialogsTest::about_box_opens_from_its_menu_entry_and_names_the_version() {
    QStringList entries;
    // With ActionsContextMenu the window's actions are its context menu, so their texts in order
    // are the menu entries.
    for (QAction* action : window_->actions()) entries << action->text();
    // Undo and redo, a separator, the help, the about entry and the settings.
    const QStringList expected{QString::fromUtf16(u"Rückgängig"),
                               QString::fromUtf16(u"Wiederholen"),
                               QString(),
                               QStringLiteral("Hilfe"),
                               QString::fromUtf16(u"&Info über Tessaro..."),
                               QString::fromUtf16(u"Einstellungen")};
    QCOMPARE(entries, expected);
    QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);

    ModalAnswer answer(QStringLiteral("OK"));
    // The action is found by its text rather than by a fixed position.
    window_->actions().at(entries.indexOf(expected[4]))->trigger();
    QVERIFY(answer.seen());
    // The class name, namespace included, shows that the window's own about dialog opened.
    QCOMPARE(answer.className(), QStringLiteral("tessaro::CAboutDlg"));
    // TESSARO_VERSION is a string-literal macro joined to the literal at compile time.
    QVERIFY(answer.text().contains(QStringLiteral("Tessaro, Version " TESSARO_VERSION)));
    QVERIFY(answer.text().contains(QStringLiteral("Lizenz: MIT")));
    QVERIFY(window_->isVisible());
}

// The whole licence of the source tree, word for word (the box wraps it at its own width), in
// a box that the keyboard reaches and that nobody can type into.
void FilesAndDialogsTest::about_box_carries_the_licence_text() {
    // Reads the LICENSE file at the root of the source tree, named by the TESSARO_SOURCE_DIR
    // macro.
    QFile file(QStringLiteral(TESSARO_SOURCE_DIR "/LICENSE"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString licence = QString::fromUtf8(file.readAll());
    QVERIFY(licence.startsWith(QStringLiteral("MIT License")));
    QVERIFY(licence.contains(QStringLiteral("Copyright (c) 2026 Die Tessaro-Entwickler")));

    CAboutDlg about;
    auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("aboutLicenceText"));
    QVERIFY(text);
    // simplified() collapses every run of whitespace, so the box's wrapping does not matter. The
    // count of blank-line breaks below catches lost paragraph breaks that simplified() would hide.
    QCOMPARE(text->toPlainText().simplified(), licence.simplified());
    QCOMPARE(text->toPlainText().count(QStringLiteral("\n\n")),
             licence.count(QStringLiteral("\n\n")));
    QVERIFY(text->isReadOnly());
    // TabFocus is one bit of the policy, so StrongFocus passes as well.
    QVERIFY(text->focusPolicy() & Qt::TabFocus);
    auto* caption = about.findChild<QLabel*>(QStringLiteral("aboutLicence"));
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Lizenz: MIT"));
}

}  // namespace tessaro

QTEST_MAIN(tessaro::FilesAndDialogsTest)
#include "files_and_dialogs_test.moc"
