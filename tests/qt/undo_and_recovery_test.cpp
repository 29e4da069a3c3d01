// Undo and redo in the window (keys and context menu), the question at the end after an undo,
// and the question at start-up when the last run left its work behind.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "commands/recovery.h"
#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

namespace fs = std::filesystem;

// Tests undo and redo in the window, the question on closing and the recovery offer at start-up,
// driving the real window through the fixture's helpers and reading back its list rows, fields and
// state. Each test enters proof lines with enterLine, then works keys, context-menu actions, close
// or offerRecovery. Any modal question is answered by a ModalAnswer set up before the command that
// opens it. The recovery tests write a leftover session into a temporary folder with leftoverIn
// and hand that folder to offerRecovery.
class UndoAndRecoveryTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void keys_undo_and_redo_the_last_change_even_in_an_entry_field();
    void context_menu_offers_undo_and_redo_when_there_is_a_step();
    void typing_not_yet_a_step_is_undone_before_the_last_step_data();
    void typing_not_yet_a_step_is_undone_before_the_last_step();
    void closing_asks_only_when_undo_left_the_saved_proof();
    void start_up_restores_the_last_session_on_ja();
    void start_up_discards_the_last_session_on_nein();
    void start_up_without_a_leftover_asks_nothing();

  private:
    QStringList formulaRows() const { return rowsOf(widget<QListWidget>(ids::FormulaList)); }
    QString fieldText(int id) const { return widget<QLineEdit>(id)->text(); }
    QAction* menuEntry(const QString& text) const;
    fs::path leftoverIn(const QTemporaryDir& folder) const;
};

// Finds a window action by its visible text. qFatal ends the whole run if none matches, so a
// renamed entry fails loudly and no null pointer reaches a test.
QAction* UndoAndRecoveryTest::menuEntry(const QString& text) const {
    for (QAction* action : window_->actions())
        if (action->text() == text) return action;
    qFatal("no menu entry %s", qPrintable(text));
}

// A session with the proof of (A→A) up to its assumption, written by a run whose process is
// gone (no process has an id this high).
fs::path UndoAndRecoveryTest::leftoverIn(const QTemporaryDir& folder) const {
    // The session is built in a state of its own, not the window's, by dispatching the click the
    // Enter button would get, so the file holds one entered line.
    TessaroState work;
    work.window.setText(ids::Performator, u"Es-gilt");
    work.window.setText(ids::Formula, u"(AsA)");
    work.window.setText(ids::Rule, u"Beh");
    dispatch(work, ids::EnterButton, Event::Click);
    // The name follows the sitzung-<pid>.txt pattern that the restore test also expects for the
    // window's own file.
    const fs::path file = fs::path(folder.path().toStdString()) / "sitzung-999999999.txt";
    // Binary mode writes recoveryText's bytes unchanged. The temporary stream closes at the end of
    // the statement, so the file is complete before the path is returned.
    std::ofstream(file, std::ios::binary) << recoveryText(work);
    return file;
}

void UndoAndRecoveryTest::keys_undo_and_redo_the_last_change_even_in_an_entry_field() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    const QStringList twoLines = formulaRows();
    QCOMPARE(twoLines.size(), 2);
    // typeInto leaves focus in the formula field, as the next line asserts, so the following
    // Ctrl+Z presses reach an entry field and not the window.
    typeInto(ids::Formula, QStringLiteral("(Bs"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::Formula));

    // The field's typing first, then the step.
    QTest::keyClick(widget(ids::Formula), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(formulaRows(), twoLines);
    // Nothing typed is left, so this press undoes the Sei step and puts back the fields as they
    // were when Enter was pressed.
    QTest::keyClick(widget(ids::Formula), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(formulaRows(), QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(fieldText(ids::Performator), QStringLiteral("Sei"));  // as typed before that Enter
    QCOMPARE(fieldText(ids::Formula), QStringLiteral("A"));
    QCOMPARE(fieldText(ids::Rule), QStringLiteral("AR"));

    QTest::keyClick(widget(ids::Formula), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(formulaRows(), twoLines);
    QCOMPARE(fieldText(ids::Formula), QStringLiteral("A"));  // its typing undone before
    // Undo and Ctrl+Y from the performator field show that the shortcuts work from any entry
    // field, not only the one that was typed into.
    QTest::keyClick(widget(ids::Performator), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(formulaRows().size(), 1);
    QTest::keyClick(widget(ids::Performator), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(formulaRows(), twoLines);
}

void UndoAndRecoveryTest::context_menu_offers_undo_and_redo_when_there_is_a_step() {
    QStringList entries;
    for (QAction* action : window_->actions()) entries << action->text();
    // The first three actions are undo, redo and a separator, whose text is empty, hence QString()
    // as the third expected entry.
    QCOMPARE(entries.mid(0, 3), (QStringList{QString::fromUtf16(u"Rückgängig"),
                                             QStringLiteral("Wiederholen"), QString()}));
    QVERIFY(window_->actions()[2]->isSeparator());
    QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* undo = menuEntry(QString::fromUtf16(u"Rückgängig"));
    QAction* redo = menuEntry(QStringLiteral("Wiederholen"));
    QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // With no step yet both actions are off, and the undo and redo buttons stay hidden, leaving
    // keys and the context menu as the ways in.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QVERIFY(!widget(ids::UndoButton)->isVisible());
    QVERIFY(!widget(ids::RedoButton)->isVisible());

    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // After one step, undo empties the proof and turns itself off and redo on; redo then brings
    // the line back.
    undo->trigger();
    QVERIFY(formulaRows().isEmpty());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(formulaRows(), QStringList{QString::fromUtf16(u"(A→A)")});
}

// Runs the typing test twice, by key and by menu entry, so both paths must keep the same order:
// field typing first, then steps.
void UndoAndRecoveryTest::typing_not_yet_a_step_is_undone_before_the_last_step_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Ctrl+Z") << false;
    QTest::newRow("menu entry") << true;
}

// After a finished proof a student selects the formula field's text and types over it.
void UndoAndRecoveryTest::typing_not_yet_a_step_is_undone_before_the_last_step() {
    QFETCH(bool, byMenu);
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    const QStringList proof = formulaRows();
    QCOMPARE(proof.size(), 3);
    const QString before = fieldText(ids::Formula);
    typeInto(ids::Formula, QStringLiteral("(AkB)"));
    // The typed text already sits in the window model, before any Enter, which is why undo has to
    // restore the model as well as the widget.
    QCOMPARE(window_->state().window.text(ids::Formula), u"(AkB)");

    QAction* undo = menuEntry(QString::fromUtf16(u"Rückgängig"));
    const auto undoOnce = [&] {
        if (byMenu)
            undo->trigger();
        else
            QTest::keyClick(widget(ids::Formula), Qt::Key_Z, Qt::ControlModifier);
    };
    // The first undo restores the field's previous text in both widget and model, while the three
    // proof lines stay untouched.
    undoOnce();
    QCOMPARE(formulaRows(), proof);
    QCOMPARE(fieldText(ids::Formula), before);
    QCOMPARE(QString::fromStdU16String(window_->state().window.text(ids::Formula)), before);
    while (widget<QLineEdit>(ids::Formula)->isUndoAvailable()) undoOnce();  // older typing
    QCOMPARE(formulaRows(), proof);

    undoOnce();  // nothing typed is left: the step
    QCOMPARE(formulaRows(), proof.mid(0, 2));
}

void UndoAndRecoveryTest::closing_asks_only_when_undo_left_the_saved_proof() {
    QTemporaryDir folder;
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    FileDialogSeen seen;
    {
        ModalAnswer answer(choosingFile(folder.filePath(QStringLiteral("beweis.txt")), &seen));
        // The save goes through a file dialog answered with a path in the temporary folder, so the
        // saved proof has two lines.
        click(ids::SaveDerivationButton);
        QVERIFY(answer.seen());
    }
    window_->activateWindow();  // the keys go to the active window, as after a real dialog
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(formulaRows().size(), 3);
    // Two undos take the proof from three lines to one, below the two that were saved.
    QTest::keyClick(widget(ids::Performator), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(widget(ids::Performator), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(formulaRows().size(), 1);
    {
        ModalAnswer answer(QStringLiteral("Nein"));  // past the save: the question comes
        // Answering Nein leaves the window open here, so close() returns false and the question
        // was shown.
        QVERIFY(!window_->close());
        QVERIFY(answer.seen());
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Ctrl+Y brings back the second line, matching the saved proof again, so the next close passes
    // with no question.
    QTest::keyClick(widget(ids::Performator), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(formulaRows().size(), 2);
    {
        ModalAnswer answer(QStringLiteral("Nein"));  // back at the saved proof: none
        QVERIFY(window_->close());
        QVERIFY(!answer.seen());
    }
}

void UndoAndRecoveryTest::start_up_restores_the_last_session_on_ja() {
    QTemporaryDir folder;
    const fs::path leftover = leftoverIn(folder);
    {
        ModalAnswer answer(QStringLiteral("Ja"));
        window_->offerRecovery(folder.path().toStdString());
        QVERIFY(answer.seen());
        // Only the first 57 characters, the question itself, are compared; more text may follow
        // it.
        QCOMPARE(answer.text().left(57),
                 QStringLiteral("Die letzte Sitzung wurde nicht beendet. Wiederherstellen?"));
        QCOMPARE(answer.buttons(), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    }
    QCOMPARE(formulaRows(), QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(shown(ids::Heading), QStringLiteral("Beweisschema:"));
    // The restore removes the leftover and moves the work into a file named by this process's id.
    QVERIFY(!fs::exists(leftover));
    // This window's own file holds the work now.
    const fs::path own =
        fs::path(folder.path().toStdString()) / ("sitzung-" + std::to_string(getpid()) + ".txt");
    QVERIFY(fs::exists(own));
    // endRecoveryFile deletes the window's own file, so the session leaves nothing behind for the
    // next start.
    endRecoveryFile(window_->state());
    QVERIFY(!fs::exists(own));
}

void UndoAndRecoveryTest::start_up_discards_the_last_session_on_nein() {
    QTemporaryDir folder;
    const fs::path leftover = leftoverIn(folder);
    {
        ModalAnswer answer(QStringLiteral("Nein"));
        window_->offerRecovery(folder.path().toStdString());
        QVERIFY(answer.seen());
    }
    QVERIFY(formulaRows().isEmpty());
    // Nein also removes the leftover, so the same question is not asked at the next start.
    QVERIFY(!fs::exists(leftover));
}

void UndoAndRecoveryTest::start_up_without_a_leftover_asks_nothing() {
    QTemporaryDir folder;
    ModalAnswer answer(QStringLiteral("Ja"));
    window_->offerRecovery(folder.path().toStdString());
    // The short wait lets a queued question appear, if there were one, before asserting that none
    // did.
    QTest::qWait(50);
    QVERIFY(!answer.seen());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // Without a leftover the window still keeps its own recovery file, which exists once the first
    // line is entered.
    QVERIFY(fs::exists(window_->state().recovery.path));
}

}  // namespace tessaro

// QTEST_MAIN creates the QApplication and runs each private slot as a test, the typing test once
// per data row.
QTEST_MAIN(tessaro::UndoAndRecoveryTest)
#include "undo_and_recovery_test.moc"
