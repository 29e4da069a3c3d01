// The help in the window: F1 and the menu entry "Hilfe" open one help window at the section that
// fits the message or the rule field; the about box keeps its own entry.
#include <QAction>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include "dialog_fixture.h"
#include "qt/help_window.h"
#include "rules/rule_table.h"
#include "window/control_ids.h"

namespace tessaro {

// Each slot checks one behaviour of the help by pressing F1 on some widget and inspecting the
// HelpWindow that then exists as a child of window_.
class HelpTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void f1_opens_the_help_at_the_start();
    void f1_after_a_refused_formula_opens_the_notation();
    void opened_again_the_help_comes_to_the_front_at_the_new_section();
    void the_help_names_every_rule();
    void the_context_menu_has_help_on_f1_and_the_about_box_without_it();
    void escape_and_ctrl_w_close_the_help_data();
    void escape_and_ctrl_w_close_the_help();

  private:
    HelpWindow* pressF1(QWidget* where);
    // The value of the browser's vertical scroll bar: 0 is the top of the text, so a section
    // further down gives a positive value.
    int scrolled(const HelpWindow* help) const {
        return help->browser()->verticalScrollBar()->value();
    }
};

// The help window once it has come up; null if it has not.
HelpWindow* HelpTest::pressF1(QWidget* where) {
    // The key goes to the given widget, so a test chooses whose context the help opens for: the
    // main window, the formula field or the rule field.
    QTest::keyClick(where, Qt::Key_F1);
    // The help is looked up as a child of the main window rather than taken from the key press;
    // findChild gives null when none exists, and that null is returned unchanged.
    auto* help = window_->findChild<HelpWindow*>();
    // Waiting for exposure makes the later visibility and scroll checks meaningful; a help that
    // exists but never gets exposed counts as not having come up.
    if (help && !QTest::qWaitForWindowExposed(help)) return nullptr;
    return help;
}

void HelpTest::f1_opens_the_help_at_the_start() {
    HelpWindow* help = pressF1(window_.get());
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The title contains an en dash, hence the UTF-16 literal rather than a Latin-1 one.
    QCOMPARE(help->windowTitle(), QString::fromUtf16(u"Tessaro – Hilfe"));
    QCOMPARE(help->topic(), QStringLiteral("start"));
    // With no field context the help opens at the start topic, at the very top of its text.
    QCOMPARE(scrolled(help), 0);
    QVERIFY(help->browser()->toPlainText().startsWith(QString::fromUtf16(u"Tessaro – Hilfe")));
    QVERIFY(window_->state().requests.helpTopic == std::nullopt);  // taken by the window
}

void HelpTest::f1_after_a_refused_formula_opens_the_notation() {
    // The first line is accepted and the second is refused, as the error label and the pointer to
    // the syntax rules checked next require.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("AsA"), QStringLiteral("AR"));
    QVERIFY(widget(ids::ErrorLabel)->isVisible());
    QVERIFY(shown(ids::Message).contains(QStringLiteral("s. Syntaxregeln")));
    // F1 in the formula field after that refusal picks the notation topic, which lies below the
    // start, so the browser must have scrolled.
    HelpWindow* help = pressF1(widget(ids::Formula));
    QVERIFY(help);
    QCOMPARE(help->topic(), QStringLiteral("notation"));
    QVERIFY(scrolled(help) > 0);
}

void HelpTest::opened_again_the_help_comes_to_the_front_at_the_new_section() {
    HelpWindow* help = pressF1(window_.get());
    QVERIFY(help);
    // The main window is made active again first, so the later focus check proves the help was
    // raised rather than having kept the focus.
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());

    // A rule code in the rule field makes that rule's section the topic, named "regel-" followed
    // by the code.
    typeInto(ids::Rule, QStringLiteral("PB"));
    QCOMPARE(pressF1(widget(ids::Rule)), help);  // the same window, not a second one
    // Counting the children rules out a second help window opened next to the first.
    QCOMPARE(window_->findChildren<HelpWindow*>().size(), 1);
    QCOMPARE(help->topic(), QStringLiteral("regel-PB"));
    QTRY_COMPARE(QGuiApplication::focusWindow(), help->windowHandle());  // in front, with the keys
    const int atPB = scrolled(help);
    QVERIFY(atPB > 0);

    // Scrolled away by the student, the same section asked for again is shown again.
    help->browser()->verticalScrollBar()->setValue(0);
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
    // The topic asked for is unchanged, yet the browser must return to the recorded position, so a
    // repeated request re-shows its section.
    QCOMPARE(pressF1(widget(ids::Rule)), help);
    QCOMPARE(scrolled(help), atPB);

    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
    // An empty rule field leaves no rule to explain, so the help falls back to the start topic at
    // the top.
    typeInto(ids::Rule, QString());
    QCOMPARE(pressF1(widget(ids::Rule)), help);
    QCOMPARE(help->topic(), QStringLiteral("start"));
    QCOMPARE(scrolled(help), 0);
}

void HelpTest::the_help_names_every_rule() {
    HelpWindow* help = pressF1(window_.get());
    QVERIFY(help);
    const QString text = help->browser()->toPlainText();
    // Every rule of the table must appear as a heading: its code, then an en dash. The code is
    // built from data and size, so it needs no terminating null.
    for (const Rule& rule : ruleTable()) {
        const QString heading =
            QString::fromLatin1(rule.code.data(), static_cast<qsizetype>(rule.code.size())) +
            QString::fromUtf16(u" – ");
        // On failure the message prints the missing heading, which names the rule concerned.
        QVERIFY2(text.contains(heading), qPrintable(heading));
    }
}

void HelpTest::the_context_menu_has_help_on_f1_and_the_about_box_without_it() {
    const QAction* help = nullptr;
    const QAction* about = nullptr;
    // Actions are found by their visible text, so changing an entry's wording breaks this lookup;
    // the about text is matched with its ampersand and its three dots.
    for (const QAction* action : window_->actions()) {
        if (action->text() == QStringLiteral("Hilfe")) help = action;
        if (action->text() == QString::fromUtf16(u"&Info über Tessaro...")) about = action;
    }
    QVERIFY(help);
    QVERIFY(about);
    QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(about->shortcut().isEmpty());
}

void HelpTest::escape_and_ctrl_w_close_the_help_data() {
    // One row per closing key, so the same check runs for both Escape and Ctrl+W.
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void HelpTest::escape_and_ctrl_w_close_the_help() {
    QFETCH(QKeySequence, key);
    HelpWindow* help = pressF1(window_.get());
    QVERIFY(help);
    // Waiting until the help is active makes sure the key sequence reaches it and not the main
    // window.
    QVERIFY(QTest::qWaitForWindowActive(help));
    // The keys go to the browser, so closing must work while the text browser has the focus.
    QTest::keySequence(help->browser(), key);
    QTRY_VERIFY(!help->isVisible());
    QVERIFY(window_->isVisible());  // the main window stays
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Closing only hides the help: the same object is found again and shown by the next F1.
    QVERIFY(pressF1(window_.get()) == help);  // and F1 brings the same help back
    QVERIFY(help->isVisible());
}

}  // namespace tessaro

// QTEST_MAIN runs every private slot; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(tessaro::HelpTest)
#include "help_test.moc"
