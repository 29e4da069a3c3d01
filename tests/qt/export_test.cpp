// The four ways a proof leaves the window: the clipboard, LaTeX, the print dialog and PDF.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

class ExportTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void buttons_wait_for_line_0();
    void copy_puts_the_proof_on_the_clipboard();
    void pdf_is_written_where_the_dialog_says();
    void print_opens_the_print_dialog();

  private:
    void enterProofOfSelfImplication();
};

void ExportTest::enterProofOfSelfImplication() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
}

void ExportTest::buttons_wait_for_line_0() {
    const int buttons[] = {ids::CopyProofButton, ids::LatexExportButton, ids::PrintButton,
                           ids::PdfExportButton};
    for (int id : buttons) QVERIFY(!widget(id)->isEnabled());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    for (int id : buttons) QVERIFY(widget(id)->isEnabled());
}

void ExportTest::copy_puts_the_proof_on_the_clipboard() {
    enterProofOfSelfImplication();
    // Clearing first keeps a leftover clipboard text from passing the comparison.
    QApplication::clipboard()->clear();
    click(ids::CopyProofButton);
    // The expected text is exact, padding and the single | marker included, so any change to the
    // column layout must be made here too.
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf16(u"0.    Es-gilt  (A→A)  | Beh\n"
                                u"1.    Sei      A      | AR\n"
                                u"2. |  Also     (A→A)  | SE 1 1\n"));
}

void ExportTest::pdf_is_written_where_the_dialog_says() {
    enterProofOfSelfImplication();
    QTemporaryDir folder;
    // The name has a space and a non-ASCII letter, so the path must pass from the dialog to the
    // PDF writer unchanged.
    const QString path = folder.filePath(QString::fromUtf16(u"Beweis für A.pdf"));
    FileDialogSeen seen;
    {
        ModalAnswer answer(choosingFile(path, &seen));
        click(ids::PdfExportButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY2(bytes.startsWith("%PDF"), bytes.left(40).constData());
    QVERIFY(bytes.size() > 1000);  // a page with text, not an empty document
    // The state's notices stay empty, so the export left no message behind.
    QVERIFY(window_->state().notices.empty());
}

void ExportTest::print_opens_the_print_dialog() {
    enterProofOfSelfImplication();
    // reject is called by name through the meta-object, because the answer receives the dialog
    // only as a QWidget.
    ModalAnswer answer([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject"); });
    click(ids::PrintButton);
    QVERIFY(answer.seen());
    // The class name comes from the modal's meta-object, so this confirms that Qt's own print
    // dialog opened.
    QCOMPARE(answer.className(), QStringLiteral("QPrintDialog"));
    QVERIFY(!window_->state().requests.print);  // taken, and cancelled in the dialog
}

}  // namespace tessaro

QTEST_MAIN(tessaro::ExportTest)
#include "export_test.moc"
