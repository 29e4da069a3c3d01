// "Tipp" in the window: the first press shows the idea, the second puts the assistant's next
// line into the fields, ready for "Enter".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

class TippTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void tipp_shows_the_idea_then_fills_the_fields_and_enter_takes_the_line();
};

void TippTest::tipp_shows_the_idea_then_fills_the_fields_and_enter_takes_the_line() {
    QVERIFY(!widget(ids::HintButton)->isEnabled());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("((AkB)sA)"), QStringLiteral("Beh"));
    QVERIFY(widget(ids::HintButton)->isEnabled());
    const QString typed = widget<QLineEdit>(ids::Performator)->text();
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), typed);  // the idea first
    QVERIFY(!widget<QLabel>(ids::Comment)->text().isEmpty());
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Sei"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AkB)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("AR"));
    QVERIFY(!widget<QLabel>(ids::Comment)->text().isEmpty());
    QCOMPARE(window_->state().sheet.lineCount, 1);  // suggested, not entered

    click(ids::EnterButton);
    QCOMPARE(window_->state().sheet.lineCount, 2);
    click(ids::HintButton);
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("KB"));
    QCOMPARE(widget<QLineEdit>(ids::ApplicationLine1)->text(), QStringLiteral("1"));
    QVERIFY(widget(ids::ApplicationLine1)->isEnabled());
}

}  // namespace tessaro

QTEST_MAIN(tessaro::TippTest)
#include "tipp_test.moc"
