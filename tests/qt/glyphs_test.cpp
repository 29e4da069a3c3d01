// Logic glyphs through the real widgets: typed and pasted into the formula field they become
// letters where they land, a proof line copied with Ctrl+C pastes back as the same formula,
// "Lehrbuchzeichen" changes what the lists show, and the scope bars stand beside the formulas.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "dialog_fixture.h"
#include "qt/scope_bars.h"
#include "window/control_ids.h"

namespace tessaro {

class GlyphsTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void a_typed_glyph_becomes_its_letter();
    void a_glyph_pasted_in_the_middle_keeps_the_caret_there();
    void ctrl_c_on_a_proof_line_pastes_back_as_the_same_formula();
    void textbook_glyphs_change_the_lists_at_once();
    void the_bars_beside_the_formulas_follow_the_sections();

  private:
    QLineEdit* formulaField() const { return widget<QLineEdit>(ids::Formula); }
    void paste(QWidget* target) { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); }
    void typeText(QWidget* target, const QString& text);
};

// As a keyboard layout with logic glyphs types them: a key event that carries the character.
// (QTest::keyClicks takes Latin-1 only.)
void GlyphsTest::typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void GlyphsTest::a_typed_glyph_becomes_its_letter() {
    QTest::mouseClick(formulaField(), Qt::LeftButton);
    typeText(formulaField(), QString::fromUtf16(u"(¬A→B)"));
    QCOMPARE(formulaField()->text(), QStringLiteral("(nAsB)"));
    QCOMPARE(formulaField()->cursorPosition(), 6);
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"(¬A→B)"));
}

void GlyphsTest::a_glyph_pasted_in_the_middle_keeps_the_caret_there() {
    typeInto(ids::Formula, QStringLiteral("(AB)xF(x)"));
    formulaField()->setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"∧"));
    paste(formulaField());
    QCOMPARE(formulaField()->text(), QStringLiteral("(AkB)xF(x)"));
    QCOMPARE(formulaField()->cursorPosition(), 3);

    formulaField()->setCursorPosition(5);
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"∨∀"));
    paste(formulaField());
    QCOMPARE(formulaField()->text(), QStringLiteral("(AkB)aQxF(x)"));
    QCOMPARE(formulaField()->cursorPosition(), 7);
}

void GlyphsTest::ctrl_c_on_a_proof_line_pastes_back_as_the_same_formula() {
    // The classic display shows this as "Λv(F(v)vVxG(x))": copied as shown, it would not read back.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("Qv(F(v)aqxG(x))"), QStringLiteral("Beh"));
    QGuiApplication::clipboard()->clear();
    clickRow(ids::FormulaList, 0);
    QTest::keyClick(widget(ids::FormulaList), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf16(u"⋀v(F(v)∨⋁xG(x))"));

    typeInto(ids::Formula, QString());
    paste(formulaField());
    QCOMPARE(formulaField()->text(), QStringLiteral("Qv(F(v)aqxG(x))"));
}

void GlyphsTest::textbook_glyphs_change_the_lists_at_once() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("Qx(F(x)kqyG(y))"), QStringLiteral("Beh"));
    auto* formulas = widget<QListWidget>(ids::FormulaList);
    QCOMPARE(rowsOf(formulas), QStringList{QString::fromUtf16(u"Λx(F(x)۸VyG(y))")});
    typeInto(ids::Formula, QStringLiteral("(AaB)"));

    click(ids::TextbookGlyphs);
    QVERIFY(widget<QCheckBox>(ids::TextbookGlyphs)->isChecked());
    QCOMPARE(rowsOf(formulas), QStringList{QString::fromUtf16(u"⋀x(F(x)∧⋁yG(y))")});
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"(A∨B)"));

    click(ids::TextbookGlyphs);
    QCOMPARE(rowsOf(formulas), QStringList{QString::fromUtf16(u"Λx(F(x)۸VyG(y))")});
    QCOMPARE(shown(ids::Preview), QStringLiteral("(AvB)"));
}

void GlyphsTest::the_bars_beside_the_formulas_follow_the_sections() {
    auto* bars = window_->findChild<ScopeBars*>();
    QVERIFY(bars);
    QVERIFY(bars->isVisible());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    QCOMPARE(bars->bars(), (std::vector<RowBar>{{1, 1, 0, true}}));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(bars->bars(), (std::vector<RowBar>{{1, 1, 0, false}}));
    // Beside the number column and the formulas, not over them.
    auto* formulas = widget<QListWidget>(ids::FormulaList);
    QCOMPARE(bars->geometry().right() + 1, formulas->geometry().left());
    QCOMPARE(widget(ids::NumberList)->geometry().right() + 1, bars->geometry().left());
}

}  // namespace tessaro

QTEST_MAIN(tessaro::GlyphsTest)
#include "glyphs_test.moc"
