// The window by keyboard: Ctrl+Return enters a line while Return moves on, the keys of the
// buttons work inside the entry fields, Tab and Return reach every control in reading order,
// every control explains itself in a tooltip, and the rule field offers the rules.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "commands/collect.h"
#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

// Each slot drives the fixture's window_ by keys, reading results from the widgets and from the
// model in window_->state().
class KeyboardTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void ctrl_return_enters_the_line_from_inside_a_field_data();
    void ctrl_return_enters_the_line_from_inside_a_field();
    void return_moves_the_focus_and_enters_nothing();
    void keys_of_buttons_work_inside_the_entry_fields_data();
    void keys_of_buttons_work_inside_the_entry_fields();
    void key_of_a_disabled_button_does_nothing();
    void tab_and_return_visit_every_control_once_in_reading_order_data();
    void tab_and_return_visit_every_control_once_in_reading_order();
    void every_control_explains_itself_in_a_tooltip();
    void space_presses_the_focused_button_which_wears_a_plain_ring();
    void rule_field_offers_the_21_rules_and_takes_only_the_code();

  private:
    QList<int> focusWalk(Qt::Key key);  // the controls the key visits from the first field
    QString fileDialogAskedBy(int field, const QKeySequence& key);  // its accept mode and filter
};

QList<int> KeyboardTest::focusWalk(Qt::Key key) {
    // The walk starts at the performator field and stops as soon as the focus comes back to it.
    QWidget* first = widget(ids::Performator);
    first->setFocus(Qt::OtherFocusReason);
    QList<int> visited;
    // If the focus cannot be put on the first field, the walk is empty, and the comparison fails
    // instead of walking from a wrong start.
    if (!QTest::qWaitFor([first] { return QApplication::focusWidget() == first; })) return visited;
    for (int step = 0; step < 100; ++step) {  // more than the window has controls
        QWidget* focused = QApplication::focusWidget();
        // The first field is recorded once; meeting it again after at least one step closes the
        // cycle.
        if (!visited.isEmpty() && focused == first) break;
        // Ids come from object names with their first two characters dropped, so every focusable
        // widget's name must be a two-character prefix followed by its id.
        visited << focused->objectName().mid(2).toInt();
        // The key goes to the widget that holds the focus, as a real key press would.
        QTest::keyClick(focused, key);
    }
    return visited;
}

// What the file dialog a key opened shows; the dialog is cancelled.
QString KeyboardTest::fileDialogAskedBy(int field, const QKeySequence& key) {
    QString seen;
    // The handler is given the modal widget. For a file dialog it records the accept mode and the
    // first name filter, then closes the modal, which cancels it.
    ModalAnswer answer([&seen](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            seen = QStringLiteral("%1 %2").arg(
                dialog->acceptMode() == QFileDialog::AcceptSave ? "save" : "open",
                dialog->nameFilters().value(0));
        modal->close();
    });
    QTest::keySequence(widget(field), key);
    // An empty result means no file dialog came up.
    return seen;
}

void KeyboardTest::ctrl_return_enters_the_line_from_inside_a_field_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main key") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    // The number-pad Enter carries the keypad modifier, as real keypad events do.
    QTest::newRow("number pad") << int(Qt::Key_Enter)
                                << int(Qt::ControlModifier | Qt::KeypadModifier);
}

void KeyboardTest::ctrl_return_enters_the_line_from_inside_a_field() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    typeInto(ids::Performator, QStringLiteral("Es-gilt"));
    typeInto(ids::Rule, QStringLiteral("Beh"));
    typeInto(ids::Formula, QStringLiteral("(AsA)"));
    // The key is sent inside the formula field, so Ctrl+Return must reach the window even though a
    // line edit has the focus.
    QTest::keyClick(widget(ids::Formula), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // One line is entered, its formula shows with the arrow glyph, and the focus goes back to the
    // performator for the next line.
    QCOMPARE(window_->state().sheet.lineCount, 1);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(QApplication::focusWidget(), widget(ids::Performator));
}

void KeyboardTest::return_moves_the_focus_and_enters_nothing() {
    typeInto(ids::Rule, QStringLiteral("Beh"));
    typeInto(ids::Formula, QStringLiteral("(AsA)"));
    typeInto(ids::Performator, QStringLiteral("Es-gilt"));
    QTest::keyClick(widget(ids::Performator), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Formula));
    QTest::keyClick(widget(ids::Formula), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Rule));
    QTest::keyClick(widget(ids::Rule), Qt::Key_Return);  // the application lines are disabled
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
    // Return on the focused enter button still enters nothing: the sheet stays at zero lines.
    QTest::keyClick(widget(ids::EnterButton), Qt::Key_Return);
    QCOMPARE(window_->state().sheet.lineCount, 0);
}

void KeyboardTest::keys_of_buttons_work_inside_the_entry_fields_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("dialog");
    const QString derivations = QStringLiteral("All Files (*)");  // no filter set
    QTest::newRow("Ctrl+S") << ids::Performator << QKeySequence(QStringLiteral("Ctrl+S"))
                            << QStringLiteral("save ") + derivations;
    QTest::newRow("Ctrl+O") << ids::Formula << QKeySequence(QStringLiteral("Ctrl+O"))
                            << QStringLiteral("open ") + derivations;
    // A line edit takes Ctrl+E for the end of its line unless the window claims it.
    QTest::newRow("Ctrl+E") << ids::Formula << QKeySequence(QStringLiteral("Ctrl+E"))
                            << QStringLiteral("save LaTeX-Dateien (*.tex)");
}

void KeyboardTest::keys_of_buttons_work_inside_the_entry_fields() {
    QFETCH(int, field);
    QFETCH(QKeySequence, key);
    QFETCH(QString, dialog);
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // The export button is enabled in the model and then pushed to the widgets with syncFromModel,
    // as these tests always pair the two, so Ctrl+E has an enabled button to act on.
    window_->state().window.enable(ids::LatexExportButton);
    window_->syncFromModel();
    // Typing leaves the field with the focus and some text, so the shortcut is pressed where a
    // line edit would otherwise handle the key.
    typeInto(field, QStringLiteral("A"));
    QCOMPARE(fileDialogAskedBy(field, key), dialog);
}

void KeyboardTest::key_of_a_disabled_button_does_nothing() {
    window_->state().window.disable(ids::SaveDerivationButton);
    window_->syncFromModel();
    // With the save button disabled, Ctrl+S opens no dialog, so the recorded text stays empty.
    QCOMPARE(fileDialogAskedBy(ids::Formula, QKeySequence(QStringLiteral("Ctrl+S"))), QString());
}

void KeyboardTest::tab_and_return_visit_every_control_once_in_reading_order_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

// Every control a student can work with is shown and enabled here: game mode on at level 2
// (with "<<"), a schema in its collection, the export buttons enabled.
void KeyboardTest::tab_and_return_visit_every_control_once_in_reading_order() {
    QFETCH(int, key);
    TessaroState& state = window_->state();
    // The schema collection gets an entry, so the schema list has a row to walk through.
    collect(&TessaroState::schemaCollection, "(AsA)");
    state.game.highestLevel = 2;
    auto* gameMode = widget(ids::GameMode);
    // The click turns game mode on, as the checks for the previous-level button and the level list
    // below require.
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    for (int id :
         {ids::CopyProofButton, ids::LatexExportButton, ids::PrintButton, ids::PdfExportButton})
        state.window.enable(id);
    window_->syncFromModel();

    QList<int> expected;
    // The expected order is the model's id order, kept to controls that are not static, are
    // visible and are enabled; the walk must follow the same order.
    for (int id : state.window.ids()) {
        const Control& control = state.window.control(id);
        // The number column hands the focus on to the performator field at once.
        if (control.kind != ControlKind::Static && control.visible && control.enabled &&
            id != ids::NumberList)
            expected << id;
    }
    // These two checks confirm that game mode really came on; without them the walk could pass
    // with the level controls missing.
    QVERIFY(expected.contains(ids::PreviousLevelButton));
    QVERIFY(expected.contains(ids::LevelList));

    QCOMPARE(focusWalk(Qt::Key(key)), expected);
    // Passing through a list chooses none of its rows.
    QCOMPARE(state.window.selectedRow(ids::SchemaList), -1);
    // Passing the formula list also copies no row into the formula field, which a click on a row
    // would do.
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QString());
}

void KeyboardTest::every_control_explains_itself_in_a_tooltip() {
    for (int id : window_->state().window.ids()) {
        // Static controls need no tooltip; every other control must have one, and its id is
        // printed on failure.
        if (window_->state().window.control(id).kind == ControlKind::Static) continue;
        QVERIFY2(!widget(id)->toolTip().isEmpty(), qPrintable(QString::number(id)));
    }
    // Three tooltips are compared word for word, including the shortcuts they name.
    QCOMPARE(widget(ids::EnterButton)->toolTip(),
             QString::fromUtf16(u"Zeile prüfen und eintragen (Strg+Eingabe). Die Eingabetaste "
                                u"allein trägt nichts ein, sie springt zum nächsten Feld; die "
                                u"Leertaste drückt die Schaltfläche, die den Fokus hat"));
    QCOMPARE(widget(ids::Performator)->toolTip(),
             QString::fromUtf16(u"Performator der Zeile: Es-gilt, Sei, Also, Da oder Wäre. Die "
                                u"Eingabetaste springt wie Tab zum nächsten Feld"));
    QCOMPARE(widget(ids::CopyProofButton)->toolTip(),
             QString::fromUtf16(u"Den Beweis als Text in die Zwischenablage kopieren "
                                u"(Strg+Umschalt+C)"));
}

// The ring is drawn in the highlight colour all round the focused button and nowhere on the
// same button without the focus.
void KeyboardTest::space_presses_the_focused_button_which_wears_a_plain_ring() {
    auto* enter = widget<QPushButton>(ids::EnterButton);
    // The ring colour is the button palette's highlight; only pixels exactly equal to it in a grab
    // of the button are counted.
    const QColor ring = enter->palette().color(QPalette::Highlight);
    const auto ringPixels = [enter, ring] {
        const QImage image = enter->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == ring;
        return count;
    };
    widget(ids::Performator)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!enter->hasFocus());
    // Without the focus the button must show no highlight pixel at all.
    QCOMPARE(ringPixels(), 0);
    const QSize size = enter->size();

    // The fields are filled so that the space press at the end has a valid line to enter.
    typeInto(ids::Performator, QStringLiteral("Es-gilt"));
    typeInto(ids::Formula, QStringLiteral("(AsA)"));
    typeInto(ids::Rule, QStringLiteral("Beh"));
    enter->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(enter->hasFocus());
    // The bound is about the perimeter, 2·(w+h), minus 16 for the corners; a 100×30 button, for
    // example, needs at least 244 ring pixels.
    QVERIFY2(ringPixels() >= 2 * (enter->width() + enter->height()) - 16,
             qPrintable(QString::number(ringPixels())));
    QCOMPARE(enter->size(), size);  // the ring moves nothing

    QTest::keyClick(enter, Qt::Key_Space);
    // Space on the focused button enters the line, unlike Return in the slots above.
    QCOMPARE(window_->state().sheet.lineCount, 1);
}

void KeyboardTest::rule_field_offers_the_21_rules_and_takes_only_the_code() {
    auto* rule = widget<QLineEdit>(ids::Rule);
    QCompleter* completer = rule->completer();
    QVERIFY(completer);
    // The completer model holds one row per rule, 21 in all.
    QCOMPARE(completer->model()->rowCount(), 21);
    // A row reads code, en dash, name, so the popup shows names as well as codes.
    QCOMPARE(completer->model()->index(3, 0).data().toString(),
             QString::fromUtf16(u"KB – Konjunktorbeseitigung"));

    typeInto(ids::Rule, QStringLiteral("k"));
    QAbstractItemView* popup = completer->popup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY2(popup->width() >= 260, qPrintable(QString::number(popup->width())));  // names too
    QCOMPARE(completer->completionCount(), 2);  // KE and KB, whatever the case typed
    // In the filtered popup KB is at index 1; two Down presses land on it.
    QCOMPARE(popup->model()->index(1, 0).data().toString(),
             QString::fromUtf16(u"KB – Konjunktorbeseitigung"));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    // Choosing an entry leaves only the code in the field, without the name after the dash.
    QCOMPARE(rule->text(), QStringLiteral("KB"));
    // The model holds the same code as the widget.
    QCOMPARE(window_->state().window.text(ids::Rule), u"KB");
    QVERIFY(widget(ids::ApplicationLine1)->isEnabled());  // the rule field's notification ran
}

}  // namespace tessaro

// QTEST_MAIN runs every private slot; the moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(tessaro::KeyboardTest)
#include "keyboard_test.moc"
