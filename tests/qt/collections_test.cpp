// The two collections in the window: collected statements are taken by click and keyboard,
// passing focus takes nothing, and a schema is instantiated in the schema area.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

// DialogFixture::init gives each slot a freshly shown window and cleanup destroys it, so no slot
// sees another's collections or lines.
class CollectionsTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void collected_statements_are_taken_by_click_again_and_by_keyboard();
    void taken_theorem_closes_the_application_fields_of_the_rule_before();
    void focus_passing_through_the_lists_takes_nothing();
    void collecting_again_takes_nothing_from_the_list();
    void schema_instantiation_runs_in_the_schema_area();
    void schema_instantiation_is_cancelled_by_its_button_and_by_escape();
};

void CollectionsTest::collected_statements_are_taken_by_click_again_and_by_keyboard() {
    // collect writes straight into the theorem collection and refreshes the lists; the two
    // statements differ only in the case of the quantifier letter.
    collect(&TessaroState::theoremCollection, "Qx(x=x)");
    collect(&TessaroState::theoremCollection, "qx(x=x)");

    // A click on a row takes its statement as a "Da ... Anz" line and hands focus to the Enter
    // button.
    clickRow(ids::TheoremList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Da"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("Qx(x=x)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Anz"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));

    typeInto(ids::Formula, QString());
    // Clicking the row that is already selected refills the emptied field, so taking a statement
    // does not depend on the selection changing.
    clickRow(ids::TheoremList, 0);  // the row already chosen, once more
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("Qx(x=x)"));

    widget(ids::TheoremList)->setFocus();
    // Moving the selection by keyboard takes the newly chosen second row.
    QTest::keyClick(widget(ids::TheoremList), Qt::Key_Down);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("qx(x=x)"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
}

// The rule field's change notification runs after the click's handler, in the same event.
void CollectionsTest::taken_theorem_closes_the_application_fields_of_the_rule_before() {
    collect(&TessaroState::theoremCollection, "Qx(x=x)");
    // Typing SE opens the second application line and the premise caption, which taking the
    // theorem must close again.
    typeInto(ids::Rule, QStringLiteral("SE"));
    QVERIFY(widget(ids::ApplicationLine2)->isEnabled());
    QVERIFY(widget(ids::PremiseSectionCaption)->isVisible());

    clickRow(ids::TheoremList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Anz"));
    // The preview shows the collected formula with Λ in place of Q.
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"Λx(x=x)"));
    for (int id : ids::ApplicationLines) QVERIFY(!widget(id)->isEnabled());
    QVERIFY(!widget(ids::PremiseSectionCaption)->isVisible());
}

void CollectionsTest::focus_passing_through_the_lists_takes_nothing() {
    // The claim line, one schema and one theorem give each list something to take, and the typed
    // fields would show any take.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("Qx(x=x)"), QStringLiteral("Beh"));
    collect(&TessaroState::schemaCollection, "(AsA)");
    collect(&TessaroState::theoremCollection, "Qx(x=x)");
    typeInto(ids::Formula, QStringLiteral("(x=x)"));
    typeInto(ids::Performator, QStringLiteral("Also"));

    // Backwards round the window, as the keyboard reaches the collections and the columns.
    QStringList passed;
    // Forty backward Tab steps, recording the object name of each focused widget; the check below
    // needs every list to be among them.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        passed << QApplication::focusWidget()->objectName();
    }

    for (int list : {ids::SchemaList, ids::TheoremList, ids::FormulaList})
        QVERIFY2(passed.contains(QStringLiteral("id%1").arg(list)), qPrintable(passed.join(' ')));
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Also"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(x=x)"));
    // Rule still shows Beh from the entered claim line; any take would have replaced it.
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Beh"));
    QVERIFY(widget(ids::SchemaList)->isVisible());  // no instantiation started
}

// The collect button hides itself once pressed, and Qt hands its focus on to the schema list.
void CollectionsTest::collecting_again_takes_nothing_from_the_list() {
    for (int round = 0; round < 2; ++round) {
        click(ids::ResetButton);
        enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
        enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
        enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
                  QStringLiteral("1"), QStringLiteral("1"));
        click(ids::CollectSchemaButton);
    }
    // Both presses collect, so the same schema appears twice; focus reaching the list selected
    // nothing and took nothing, which leaves SE in the rule field.
    QCOMPARE(widget<QListWidget>(ids::SchemaList)->count(), 2);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("SE"));
    QCOMPARE(window_->state().window.selectedRow(ids::SchemaList), -1);
}

void CollectionsTest::schema_instantiation_runs_in_the_schema_area() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("Beh"));
    // (AsA) has the single letter A, so one concrete formula finishes the instantiation.
    collect(&TessaroState::schemaCollection, "(AsA)");

    clickRow(ids::SchemaList, 0);
    // Taking a schema replaces the list with the instantiation dialogue in the same area; its
    // caption shows the schema with → and asks for one letter at a time.
    QVERIFY(!widget(ids::SchemaList)->isVisible());
    QCOMPARE(shown(ids::SchemaCaption),
             QString::fromUtf16(u"Schema (A→A):\ngeben Sie eine konkrete Formel ein für:"));
    QCOMPARE(shown(ids::LetterAsked), QStringLiteral("A"));
    for (int id : {ids::LetterAsked, ids::ConcreteFormula, ids::AcceptConcreteButton,
                   ids::CancelInstantiationButton})
        QVERIFY(widget(id)->isVisible());
    QCOMPARE(QApplication::focusWidget(), widget(ids::ConcreteFormula));

    QTest::keyClicks(widget(ids::ConcreteFormula), QStringLiteral("QxF(x)"));
    // With A given as QxF(x), the instance (QxF(x)sQxF(x)) is put in as an "Also ... ZR1" line,
    // and the area returns to the list.
    click(ids::AcceptConcreteButton);

    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Also"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(QxF(x)sQxF(x))"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("ZR1"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
    QVERIFY(widget(ids::SchemaList)->isVisible());
    QCOMPARE(shown(ids::SchemaCaption), QStringLiteral("Schemasammlung:"));
    for (int id : {ids::LetterAsked, ids::ConcreteFormula, ids::AcceptConcreteButton,
                   ids::CancelInstantiationButton})
        QVERIFY(!widget(id)->isVisible());
}

// "Abbrechen" stands beside "Eingabe"; it and Escape in the field end the dialogue half-way,
// and the formula field shows again what the student had typed. Escape leaves the window open.
void CollectionsTest::schema_instantiation_is_cancelled_by_its_button_and_by_escape() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("Beh"));
    // (AsB) has two letters, so the dialogue can be left after the first one.
    collect(&TessaroState::schemaCollection, "(AsB)");

    for (const bool byEscape : {false, true}) {
        // An unfinished formula typed by the student, which cancelling must bring back.
        typeInto(ids::Formula, QStringLiteral("(QxF(x)k"));
        clickRow(ids::SchemaList, 0);
        QWidget* accept = widget(ids::AcceptConcreteButton);
        QWidget* cancel = widget(ids::CancelInstantiationButton);
        QVERIFY(cancel->isVisible());
        QCOMPARE(static_cast<QPushButton*>(cancel)->text(), QStringLiteral("Abbrechen"));
        // The same vertical centre and a larger x place Abbrechen on the accept button's row, to
        // its right.
        QCOMPARE(cancel->geometry().center().y(), accept->geometry().center().y());
        QVERIFY(cancel->x() > accept->x());

        QTest::keyClicks(widget(ids::ConcreteFormula), QStringLiteral("QxF(x)"));
        click(ids::AcceptConcreteButton);
        // After the first letter, the formula field shows the partial instance with B still
        // unreplaced, and the dialogue asks for B.
        QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(QxF(x)sB)"));
        QCOMPARE(shown(ids::LetterAsked), QStringLiteral("B"));
        if (byEscape)
            QTest::keyClick(widget(ids::ConcreteFormula), Qt::Key_Escape);
        else
            click(ids::CancelInstantiationButton);

        QVERIFY(window_->isVisible());
        QVERIFY(widget(ids::SchemaList)->isVisible());
        QCOMPARE(shown(ids::SchemaCaption), QStringLiteral("Schemasammlung:"));
        for (int id : {ids::LetterAsked, ids::ConcreteFormula, ids::AcceptConcreteButton,
                       ids::CancelInstantiationButton})
            QVERIFY(!widget(id)->isVisible());
        // The partial instance gives way to the typed text, the rule keeps the claim's Beh, and
        // focus returns to the schema list.
        QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(QxF(x)k"));
        QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Beh"));
        QCOMPARE(QApplication::focusWidget(), widget(ids::SchemaList));
    }
}

}  // namespace tessaro

// QTEST_MAIN supplies main, which creates the application and runs the private slots; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tessaro::CollectionsTest)
#include "collections_test.moc"
