// An exercise sheet in the window: opened through Qt's file dialog, its tasks in the list, a
// task picked with the mouse, handed in, closed, and opened again from the shelf's file.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "dialog_fixture.h"
#include "qt/sheet_shelf_files.h"
#include "window/control_ids.h"

namespace tessaro {

// Each private slot runs as its own test on a fresh window from DialogFixture. openSheet sits
// under private: rather than private slots:, so Qt Test never runs it as a test.
class ExerciseSheetTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void the_task_list_shows_the_sheet_and_a_click_picks_a_task();
    void handing_in_writes_the_submission_and_the_shelf_keeps_the_work();

  private:
    void openSheet(const QTemporaryDir& folder);
};

// A failing QVERIFY here returns only from this helper, not from the calling test, which then goes
// on and fails at its own checks.
void ExerciseSheetTest::openSheet(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("blatt.txt"));
    QFile sheet(path);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    // The sheet is written as UTF-8 because the title and the turnstile are not ASCII. Task
    // formulas use the letter form, e.g. (AsB), which the task list later shows as (A→B).
    sheet.write(QString::fromUtf16(u"Übungsblatt: Blatt 1\n"
                                   u"Aufgabe 1 (2 Punkte): (AsA)\n"
                                   u"Aufgabe 2 (1 Punkt): A, (AsB) ⊢ B\n")
                    .toUtf8());
    sheet.close();
    FileDialogSeen seen;
    // The answer is armed before the click. The file dialog that the click opens is modal, and
    // only the answer's timer answers it; seen receives how the dialog was set up.
    ModalAnswer answer(choosingFile(path, &seen));
    click(ids::OpenSheetButton);
    QVERIFY(answer.seen());
    // Only the first filter is checked, so further filters may follow it.
    QCOMPARE(seen.filters.first(), QStringLiteral("Textdateien (*.txt)"));
}

void ExerciseSheetTest::the_task_list_shows_the_sheet_and_a_click_picks_a_task() {
    auto* tasks = widget<QListWidget>(ids::TaskList);
    QVERIFY(!tasks->isVisible());
    QTemporaryDir folder;
    openSheet(folder);

    // Opening the sheet shows the list and selects a task at once. Row 0 is current, and its goal
    // is already the only line in the proof list.
    QVERIFY(tasks->isVisible());
    QCOMPARE(shown(ids::SheetTitle), QStringLiteral("Blatt 1"));
    // Each row is the task header from the file with glyphs in place of letters, plus a status
    // suffix that reads "– offen" while the task is unsolved.
    QCOMPARE(rowsOf(tasks),
             (QStringList{QString::fromUtf16(u"Aufgabe 1 (2 Punkte): (A→A) – offen"),
                          QString::fromUtf16(u"Aufgabe 2 (1 Punkt): A, (A→B) ⊢ B – offen")}));
    QCOMPARE(tasks->currentRow(), 0);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});

    clickRow(ids::TaskList, 1);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             (QStringList{QStringLiteral("A"), QString::fromUtf16(u"(A→B)")}));
    enterLine(QStringLiteral("Also"), QStringLiteral("B"), QStringLiteral("SB"),
              QStringLiteral("1"), QStringLiteral("0"));
    QCOMPARE(tasks->item(1)->text(),
             QString::fromUtf16(u"Aufgabe 2 (1 Punkt): A, (A→B) ⊢ B – gelöst"));
    QCOMPARE(tasks->currentRow(), 1);
}

void ExerciseSheetTest::handing_in_writes_the_submission_and_the_shelf_keeps_the_work() {
    QTemporaryDir folder;
    // The shelf keeps its files in regal inside the temporary folder. The state holds only a
    // pointer to it, so the shelf lives on this stack frame for the whole test.
    FileSheetShelf shelf(folder.filePath(QStringLiteral("regal")).toStdString());
    window_->state().sheetShelf = &shelf;
    openSheet(folder);
    // The assumption alone leaves task 1 unfinished, so the submission below is saved from
    // unfinished work.
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    typeInto(ids::StudentName, QStringLiteral("Jana Muster"));
    // The submission takes the student's name and number from these fields, and the name comes
    // back from the shelf when the sheet is reopened.
    typeInto(ids::StudentNumber, QStringLiteral("1234567"));

    const QString path = folder.filePath(QStringLiteral("abgabe.txt"));
    {
        FileDialogSeen seen;
        ModalAnswer answer(choosingFile(path, &seen));
        click(ids::SaveSubmissionButton);
        QVERIFY(answer.seen());
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
    }
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Only the header line is fixed here, with its CRLF ending. The rest of the submission is not
    // compared.
    QVERIFY(saved.readAll().startsWith("Tessaro-Abgabe 1\r\n"));
    QCOMPARE(shown(ids::Message), QStringLiteral("Die Abgabe ist gespeichert."));

    // This step comes after the submission and solves task 1, so the window now holds work the
    // saved submission lacks.
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    click(ids::CloseSheetButton);  // asks nothing: the shelf has the work
    // Closing returns to the layout without a sheet: the task list is hidden, the open button is
    // back, and game mode is usable again.
    QVERIFY(!widget<QListWidget>(ids::TaskList)->isVisible());
    QVERIFY(widget(ids::OpenSheetButton)->isVisible());
    QVERIFY(widget(ids::GameMode)->isEnabled());
    const QStringList entries =
        QDir(folder.filePath(QStringLiteral("regal"))).entryList(QDir::Files);
    QCOMPARE(entries.size(), 1);
    // One shelf file per sheet. The pattern checks only the shape of the name (64 lowercase hex
    // digits and .txt), not which digest it is.
    QVERIFY(
        QRegularExpression(QStringLiteral("^[0-9a-f]{64}\\.txt$")).match(entries[0]).hasMatch());

    // Reopening the same sheet file restores the kept work. The proof shows the goal, the
    // assumption and the conclusion, task 1 is solved, and the name field is filled again.
    openSheet(folder);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             (QStringList{QString::fromUtf16(u"(A→A)"), QStringLiteral("A"),
                          QString::fromUtf16(u"(A→A)")}));
    QCOMPARE(widget<QListWidget>(ids::TaskList)->item(0)->text(),
             QString::fromUtf16(u"Aufgabe 1 (2 Punkte): (A→A) – gelöst"));
    QCOMPARE(widget<QLineEdit>(ids::StudentName)->text(), QStringLiteral("Jana Muster"));

    // A name that is no fingerprint names no file, wherever it points.
    shelf.keep("../../ausserhalb", "Tessaro-Abgabe 1");
    QVERIFY(!shelf.kept("../../ausserhalb"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("ausserhalb.txt"))));
    // The shelf folder lists exactly the same files as before, so the rejected name wrote nothing
    // inside it either.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("regal"))).entryList(QDir::Files), entries);
}

}  // namespace tessaro

// Each test file is its own program. QTEST_MAIN creates the application object and runs this
// class's slots.
QTEST_MAIN(tessaro::ExerciseSheetTest)
#include "exercise_sheet_test.moc"
