// "Tipp" in the window: the first press shows the idea, the second puts the assistant's next
// line into the fields, ready for "Enter". The search runs on a thread of its own; the window
// answers meanwhile and can stop it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

class TippTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void tipp_shows_the_idea_then_fills_the_fields_and_enter_takes_the_line();
    void a_second_press_stops_the_search_and_its_answer_is_dropped();
    void an_answer_while_a_file_dialog_is_open_waits_for_its_command();

  private:
    QString comment() { return widget<QLabel>(ids::Comment)->text(); }
    QString caption() { return widget<QPushButton>(ids::HintButton)->text(); }
};

void TippTest::tipp_shows_the_idea_then_fills_the_fields_and_enter_takes_the_line() {
    QVERIFY(!widget(ids::HintButton)->isEnabled());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("((AkB)sA)"), QStringLiteral("Beh"));
    QVERIFY(widget(ids::HintButton)->isEnabled());
    const QString typed = widget<QLineEdit>(ids::Performator)->text();
    click(ids::HintButton);
    QCOMPARE(caption(), QStringLiteral("Suche stoppen"));
    QTRY_COMPARE(caption(), QStringLiteral("Tipp"));
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), typed);  // the idea first
    QVERIFY(comment().startsWith(QStringLiteral("Nimm das Antezedens an")));
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Sei"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AkB)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("AR"));
    QVERIFY(!widget<QLabel>(ids::Comment)->text().isEmpty());
    QCOMPARE(window_->state().sheet.lineCount, 1);  // suggested, not entered

    click(ids::EnterButton);
    QCOMPARE(window_->state().sheet.lineCount, 2);
    click(ids::HintButton);
    QTRY_COMPARE(caption(), QStringLiteral("Tipp"));
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("KB"));
    QCOMPARE(widget<QLineEdit>(ids::ApplicationLine1)->text(), QStringLiteral("1"));
    QVERIFY(widget(ids::ApplicationLine1)->isEnabled());
}

// The answer arrives through the event loop, so both presses come before it.
void TippTest::a_second_press_stops_the_search_and_its_answer_is_dropped() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("((AkB)sA)"), QStringLiteral("Beh"));
    click(ids::HintButton);
    QCOMPARE(comment(), QString::fromUtf8("Der Assistent sucht den nächsten Schritt … „Suche "
                                          "stoppen“ bricht die Suche ab."));
    click(ids::HintButton);
    QCOMPARE(caption(), QStringLiteral("Tipp"));
    QCOMPARE(comment(), QStringLiteral("Die Suche wurde abgebrochen."));
    QTest::qWait(200);
    QCOMPARE(comment(), QStringLiteral("Die Suche wurde abgebrochen."));
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Es-gilt"));

    click(ids::HintButton);  // a new search, answered
    QTRY_VERIFY(comment().startsWith(QStringLiteral("Nimm das Antezedens an")));
}

// The open dialog runs the window's events, the search's answer among them; the half-done
// command that opened it must not see the answer, which is shown once the command is over.
void TippTest::an_answer_while_a_file_dialog_is_open_waits_for_its_command() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("((AkB)sA)"), QStringLiteral("Beh"));
    click(ids::HintButton);
    const QString searching = comment();
    bool held = false;
    QString commentMeanwhile;
    QString captionMeanwhile;
    ModalAnswer answer([&](QWidget* modal) {
        held = QTest::qWaitFor([&] { return window_->state().hintPlan.heldAnswer.has_value(); },
                               10000);
        commentMeanwhile = comment();
        captionMeanwhile = caption();
        modal->close();  // the student cancels
    });
    click(ids::LoadDerivationButton);
    QVERIFY(answer.seen());
    QVERIFY(held);
    QCOMPARE(commentMeanwhile, searching);
    QCOMPARE(captionMeanwhile, QStringLiteral("Suche stoppen"));
    QVERIFY(comment().startsWith(QStringLiteral("Nimm das Antezedens an")));
    QCOMPARE(caption(), QStringLiteral("Tipp"));
    QVERIFY(!window_->state().hintPlan.heldAnswer.has_value());
}

}  // namespace tessaro

QTEST_MAIN(tessaro::TippTest)
#include "tipp_test.moc"
