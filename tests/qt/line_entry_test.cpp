// Entering, refusing and deleting lines through the real fields and buttons: typing reaches
// the model, its change notifications run, and the columns and messages show the result.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

// Each slot drives the fixture's window_ through its widgets and checks both the widgets and
// window_->state().
class LineEntryTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void entered_line_travels_to_the_three_columns();
    void refused_line_shows_the_error_and_keeps_the_columns();
    void rule_field_enables_the_application_fields_data();
    void rule_field_enables_the_application_fields();
    void preview_shows_glyphs_while_typing();
    void clicking_a_formula_row_appends_it_each_time();
    void clicking_the_number_column_moves_to_the_performator();
    void selection_and_focus_the_window_shows_by_itself_run_nothing();
    void delete_and_reset_work_through_their_buttons();
    void deleting_after_the_selection_was_cleared_deletes_nothing();
    void return_moves_the_focus_and_never_enters_a_line();
    void empty_fields_hint_at_what_the_line_under_entry_takes();
};

void LineEntryTest::entered_line_travels_to_the_three_columns() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));

    // Each column formats its row: the number column shows the number, a dot and the performator;
    // the formula column shows the arrow glyph; the rule column shows the rule between a bar and a
    // trailing space.
    QCOMPARE(rowsOf(widget<QListWidget>(ids::NumberList)), QStringList{"0.    Es-gilt"});
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(rowsOf(widget<QListWidget>(ids::RuleList)), QStringList{"| Beh "});
    QCOMPARE(shown(ids::Message), QString::fromUtf16(u"viel Spaß"));
    QVERIFY(!widget(ids::ErrorLabel)->isVisible());
    // With one line in, the headings show the schema wording, and the combined heading and label
    // are hidden; after a reset they show again.
    QCOMPARE(shown(ids::Heading), QStringLiteral("Beweisschema:"));
    QVERIFY(!widget(ids::CombinedHeading)->isVisible());
    QCOMPARE(shown(ids::FormulaLabel), QStringLiteral("Aussagenschema:"));
    QVERIFY(!widget(ids::CombinedLabel)->isVisible());
    // The focus is back on the performator with its text selected, so typing the next performator
    // replaces the old one.
    QCOMPARE(QApplication::focusWidget(), widget(ids::Performator));
    QCOMPARE(widget<QLineEdit>(ids::Performator)->selectedText(), QStringLiteral("Es-gilt"));

    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));

    QCOMPARE(rowsOf(widget<QListWidget>(ids::NumberList)),
             (QStringList{"0.    Es-gilt", "1.    Sei", "2. |  Also"}));
    QCOMPARE(rowsOf(widget<QListWidget>(ids::RuleList)),
             (QStringList{"| Beh ", "| AR ", "| SE 1 1 "}));
    QCOMPARE(shown(ids::Message),
             QString::fromUtf16(u"Glückwunsch, das war ein korrekter Beweis! Die Aussage kann nun "
                                u"in die Sammlung aufgenommen werden"));
    // A finished proof offers the schema collection button, not the theorem one.
    QVERIFY(widget(ids::CollectSchemaButton)->isVisible());
    QVERIFY(!widget(ids::CollectTheoremButton)->isVisible());
}

void LineEntryTest::refused_line_shows_the_error_and_keeps_the_columns() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // "Sei" with the rule "Anz" is refused, because performator and rule do not go together.
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("Anz"));

    QVERIFY(widget(ids::ErrorLabel)->isVisible());
    QCOMPARE(shown(ids::Message),
             QString::fromUtf16(u"Performator und Regel sind unverträglich: Die Performatoren "
                                u"'Sei' und 'Wäre' erfordern zwingend die Annahmeregel 'AR'."));
    // The refused line adds no row, and the formula field keeps what was typed.
    QCOMPARE(widget<QListWidget>(ids::FormulaList)->count(), 1);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("A"));  // kept for correcting
}

void LineEntryTest::rule_field_enables_the_application_fields_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("third");
    QTest::addColumn<bool>("premiseSection");

    // Each row gives which of the three application fields are enabled and whether the premise
    // section caption shows.
    QTest::newRow("SE") << "SE" << true << true << false << true;
    QTest::newRow("IE") << "IE" << false << false << false << false;
    QTest::newRow("AB") << "AB" << true << true << true << false;
    QTest::newRow("KB") << "KB" << true << false << false << false;
    // Lower-case "se" matches no rule, so nothing is enabled: the field is case-sensitive here,
    // unlike the completer's filtering.
    QTest::newRow("lower case") << "se" << false << false << false << false;
}

void LineEntryTest::rule_field_enables_the_application_fields() {
    QFETCH(QString, rule);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, third);
    QFETCH(bool, premiseSection);

    typeInto(ids::Rule, rule);

    QCOMPARE(widget(ids::ApplicationLine1)->isEnabled(), first);
    QCOMPARE(widget(ids::ApplicationLine2)->isEnabled(), second);
    QCOMPARE(widget(ids::ApplicationLine3)->isEnabled(), third);
    QCOMPARE(widget(ids::PremiseSectionCaption)->isVisible(), premiseSection);
}

void LineEntryTest::preview_shows_glyphs_while_typing() {
    auto* formula = widget<QLineEdit>(ids::Formula);
    // The click puts the focus and the caret in the formula field before typing.
    QTest::mouseClick(formula, Qt::LeftButton);
    QTest::keyClicks(formula, QStringLiteral("As"));
    // The preview shows the glyph for each letter as it is typed, "s" becoming the arrow, while
    // the field keeps the raw letters.
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"A→"));
    QTest::keyClicks(formula, QStringLiteral("B"));
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"A→B"));
    QCOMPARE(formula->text(), QStringLiteral("AsB"));
    QCOMPARE(formula->cursorPosition(), 3);  // the caret stays where the typing goes on
}

void LineEntryTest::clicking_a_formula_row_appends_it_each_time() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // The formula field is emptied first, so the appended text can be compared exactly.
    typeInto(ids::Formula, QString());

    clickRow(ids::FormulaList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AsA)"));
    clickRow(ids::FormulaList, 0);
    // A second click on the same row appends the formula again instead of replacing the field's
    // text.
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AsA)(AsA)"));
    // Clicking a row selects that row in all three columns.
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QCOMPARE(widget<QListWidget>(column)->currentRow(), 0);
}

void LineEntryTest::clicking_the_number_column_moves_to_the_performator() {
    typeInto(ids::Performator, QStringLiteral("Sei"));
    typeInto(ids::Formula, QStringLiteral("A"));

    // The click lands on the viewport's centre, which is the default point, with no line entered.
    QTest::mouseClick(widget<QListWidget>(ids::NumberList)->viewport(), Qt::LeftButton);

    QCOMPARE(QApplication::focusWidget(), widget(ids::Performator));
    // The performator gets the focus with its text selected.
    QCOMPARE(widget<QLineEdit>(ids::Performator)->selectedText(), QStringLiteral("Sei"));
}

// What the binding writes into the widgets is the model's change coming back, no user event:
// a formula row it selects appends nothing, and a focus it moves to the number column stays.
void LineEntryTest::selection_and_focus_the_window_shows_by_itself_run_nothing() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    typeInto(ids::Formula, QString());
    ControlModel& model = window_->state().window;
    // Selection and focus are set in the model and pushed by syncFromModel, as the binding would
    // do on its own.
    model.selectRow(ids::FormulaList, 0);
    model.setFocus(ids::NumberList);
    window_->syncFromModel();

    QCOMPARE(widget<QListWidget>(ids::FormulaList)->currentRow(), 0);
    // No append ran, unlike a user's click on a row.
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QString());
    // A user who moves to the number column is handed on to the performator; here the focus stays
    // where the model put it.
    QCOMPARE(QApplication::focusWidget(), widget(ids::NumberList));
    QCOMPARE(model.focus(), ids::NumberList);
    QVERIFY(!model.focusSelectsAll());
}

void LineEntryTest::delete_and_reset_work_through_their_buttons() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    QCOMPARE(widget<QListWidget>(ids::FormulaList)->count(), 2);

    clickRow(ids::FormulaList, 1);
    click(ids::DeleteLineButton);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::NumberList)), QStringList{"0.    Es-gilt"});
    QCOMPARE(window_->state().sheet.lineCount, 1);

    // Reset empties all three columns and the performator, shows the combined heading and label
    // again, and sets the sheet to zero lines.
    click(ids::ResetButton);
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QCOMPARE(widget<QListWidget>(column)->count(), 0);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QString());
    QVERIFY(widget(ids::CombinedHeading)->isVisible());
    QVERIFY(widget(ids::CombinedLabel)->isVisible());
    QCOMPARE(window_->state().sheet.lineCount, 0);
}

void LineEntryTest::deleting_after_the_selection_was_cleared_deletes_nothing() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    clickRow(ids::FormulaList, 1);

    // A click below the last row takes the selection away from every line.
    auto* formulas = widget<QListWidget>(ids::FormulaList);
    // Five pixels above the viewport's bottom lies below both rows, as long as the list is taller
    // than two rows.
    QTest::mouseClick(formulas->viewport(), Qt::LeftButton, {},
                      QPoint(5, formulas->viewport()->height() - 5));
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QVERIFY(widget<QListWidget>(column)->selectedItems().isEmpty());

    // With no line selected, delete removes nothing: both lines and both rows remain.
    click(ids::DeleteLineButton);
    QCOMPARE(window_->state().sheet.lineCount, 2);
    QCOMPARE(formulas->count(), 2);
}

void LineEntryTest::return_moves_the_focus_and_never_enters_a_line() {
    typeInto(ids::Performator, QStringLiteral("Es-gilt"));
    // Each key goes to whatever holds the focus, so every step also checks where Return left it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Formula));
    QTest::keyClicks(widget(ids::Formula), QStringLiteral("(AsA)"));
    // Number-pad Enter moves on as well, here without the keypad modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Rule));
    QTest::keyClicks(widget(ids::Rule), QStringLiteral("Beh"));
    QTest::keyClick(QApplication::focusWidget(),
                    Qt::Key_Return);  // the disabled fields are skipped
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Return on the enter button moves to the delete button instead of pressing it.
    QCOMPARE(QApplication::focusWidget(), widget(ids::DeleteLineButton));
    QCOMPARE(window_->state().sheet.lineCount, 0);
    // The window stays open after all the Return presses.
    QVERIFY(window_->isVisible());
}

// Greyed hints, never the fields' texts: for line 0 the statement, for later lines the
// performators and an example rule; they follow the line under entry back after an undo.
void LineEntryTest::empty_fields_hint_at_what_the_line_under_entry_takes() {
    // The placeholder texts of the performator, formula and rule fields, in that order.
    const auto hints = [this] {
        QStringList shown;
        for (int id : {ids::Performator, ids::Formula, ids::Rule})
            shown << widget<QLineEdit>(id)->placeholderText();
        return shown;
    };
    const QStringList lineZero{QStringLiteral("Es-gilt"),
                               QString::fromUtf16(u"z. B. (AsA) oder (A→A)"),
                               QStringLiteral("Beh")};
    // Later lines have no formula hint, an empty QString.
    const QStringList laterLine{QString::fromUtf16(u"Sei / Also / Wäre / Da"), QString(),
                                QStringLiteral("z. B. KE")};
    QCOMPARE(hints(), lineZero);
    // The hints are placeholders only: both the widgets' texts and the model's texts stay empty.
    for (int id : {ids::Performator, ids::Formula, ids::Rule}) {
        QCOMPARE(widget<QLineEdit>(id)->text(), QString());
        QVERIFY(window_->state().window.text(id).empty());
    }

    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    QCOMPARE(hints(), laterLine);
    auto* glyphs = widget(ids::TextbookGlyphs);
    // A click on the textbook glyph control leaves the hints unchanged.
    QTest::mouseClick(glyphs, Qt::LeftButton, {}, QPoint(8, glyphs->height() / 2));
    QCOMPARE(hints(), laterLine);

    QTest::keyClick(widget(ids::Performator), Qt::Key_Z, Qt::ControlModifier);  // the step
    QCOMPARE(window_->state().sheet.lineCount, 0);
    QCOMPARE(hints(), lineZero);  // "→" is the textbook set's arrow too
}

}  // namespace tessaro

// QTEST_MAIN runs every private slot; the moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(tessaro::LineEntryTest)
#include "line_entry_test.moc"
