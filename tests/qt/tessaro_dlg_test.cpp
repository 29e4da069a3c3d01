// The main window's binding: typing into the real widgets and clicking the real buttons reaches
// the model, and the window shows what the model holds. What the commands do is tested on the
// model; these tests prove the wiring.
#include "qt/tessaro_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "commands/collect.h"
#include "files/derivation_file.h"
#include "window/control_ids.h"
#include "qt/about_dlg.h"

using namespace tessaro;

namespace {

// Watches for the next modal dialog, notes its texts and buttons and answers it.
class ModalAnswer {
  public:
    using Answer = std::function<void(QWidget* modal)>;

    // The window's dialogs open inside a nested event loop that the click starts, so the test code
    // stays blocked until the dialog closes; only a timer ticking every 10 ms inside that loop can
    // see the dialog and answer it. The timer is a member, so the watch lasts exactly as long as
    // this object, and leaving the enclosing scope ends it.
    explicit ModalAnswer(Answer answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { respond(); });
        timer_.start(10);
    }
    // Answers by clicking the push button whose text equals the given caption exactly.
    explicit ModalAnswer(const QString& button) : ModalAnswer(clicking(button)) {}

    // Stays false when no modal widget became active while this object lived; tests rely on that
    // to prove that nothing asked.
    bool seen() const { return seen_; }
    const QString& text() const { return text_; }
    const QStringList& buttons() const { return buttons_; }
    const QString& className() const { return className_; }

  private:
    // When no button carries the caption, the dialog is closed instead, so the nested loop still
    // ends and the test does not hang waiting for it.
    static Answer clicking(const QString& button) {
        return [button](QWidget* modal) {
            for (QPushButton* candidate : modal->findChildren<QPushButton*>()) {
                if (candidate->text() == button) {
                    candidate->click();
                    return;
                }
            }
            modal->close();
        };
    }

    // Runs on each tick and returns at once while no modal widget is active. The timer stops
    // before anything else, so only the first modal is recorded and answered; a second one would
    // stay open. A message box's main text comes first and every label's text is appended after
    // it, which is why tests compare only the start of text(). Texts and buttons are noted before
    // answering because the answer may close and destroy the dialog.
    void respond() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer_.stop();
        seen_ = true;
        className_ = QString::fromLatin1(modal->metaObject()->className());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text_ = box->text();
        for (QLabel* label : modal->findChildren<QLabel*>()) text_ += label->text();
        for (QPushButton* button : modal->findChildren<QPushButton*>()) buttons_ << button->text();
        answer_(modal);
    }

    Answer answer_;
    QTimer timer_;
    // Reset only by constructing a new ModalAnswer; every test that expects two questions uses two
    // objects in separate scopes.
    bool seen_ = false;
    QString text_;
    QStringList buttons_;
    QString className_;
};

// How a file dialog was set up when it asked.
struct FileDialogSeen {
    // These defaults stay in place when the modal that appeared was not a QFileDialog; in that
    // case the modal is only closed.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
    QStringList filters;
};

// Answers a file dialog with the given path.
ModalAnswer::Answer choosingFile(const QString& path, FileDialogSeen* seen) {
    // Captures the pointer and not a copy, so the caller's FileDialogSeen must outlive the dialog;
    // it is filled in before the dialog is accepted. The options are read while the dialog is
    // still open, because accepting may destroy it.
    return [path, seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen->mode = dialog->acceptMode();
        seen->confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen->filters = dialog->nameFilters();
        // Typed as the student would; selectFile() leaves a focused name field untouched.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // Accepts the dialog as its OK button would, with the typed name as the chosen file.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// The offscreen platform warns each time a window's size limits change; that is noise here.
QtMessageHandler qtTestHandler = nullptr;
// Drops only messages that contain one of the two phrases and forwards everything else unchanged,
// warnings and fatal messages included.
void withoutSizeHintNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) &&
        !text.contains(QLatin1String("This plugin does not support")))  // a popup's raise, grab
        qtTestHandler(type, context, text);
}

// Reads the texts in display order; an empty list gives an empty QStringList, which compares equal
// to an expected empty list.
QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

}  // namespace

// QtTest calls init before each private slot and cleanup after it, so each test works on a freshly
// built window and its model. A slot with a matching _data slot runs once for each data row.
class TessaroDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // Installed once for the whole run, before the first window is created, so the noise from
    // every window's layout is filtered.
    void initTestCase() { qtTestHandler = qInstallMessageHandler(withoutSizeHintNoise); }
    void init();
    void cleanup();

    void every_control_has_a_widget_of_its_kind();
    void controls_start_with_their_captions_and_state_data();
    void controls_start_with_their_captions_and_state();
    void unnamed_captions_and_frames_are_shown();
    void entered_line_travels_to_the_three_columns();
    void refused_line_shows_the_error_and_keeps_the_columns();
    void rule_field_enables_the_application_fields_data();
    void rule_field_enables_the_application_fields();
    void preview_shows_glyphs_while_typing();
    void formula_glyphs_come_from_dejavu_sans();
    void proof_columns_scroll_as_one();
    void proof_columns_grow_with_the_window();
    void clicking_a_formula_row_appends_it_each_time();
    void clicking_the_number_column_moves_to_the_performator();
    void collected_statements_are_taken_by_click_again_and_by_keyboard();
    void focus_passing_through_the_lists_takes_nothing();
    void collecting_again_takes_nothing_from_the_list();
    void schema_instantiation_runs_in_the_schema_area();
    void plays_a_short_game_round();
    void level_buttons_follow_the_progress();
    void long_word_in_a_comment_wraps_within_the_window();
    void delete_and_reset_work_through_their_buttons();
    void tipp_fills_the_fields_and_enter_takes_the_line();
    void deleting_after_the_selection_was_cleared_deletes_nothing();
    void return_moves_the_focus_and_never_enters_a_line();
    void escape_does_not_close_the_window();
    void closing_with_nothing_unsaved_asks_nothing();
    void closing_with_unsaved_work_asks_first();
    void about_box_opens_with_f1_and_names_the_version();
    void file_buttons_ask_with_qt_file_dialogs();
    void theorem_is_collected_and_the_list_file_saved_and_loaded();
    void file_problem_appears_in_a_message_box();

  private:
    // Each control's widget carries the object name "id" followed by its control number; the
    // template argument also filters by type, so a wrong type ends the run in the same way as a
    // missing widget. qFatal stops the run at once instead of letting a null pointer crash a later
    // line.
    template <class Widget = QWidget>
    Widget* widget(int id) const {
        auto* found = window_->findChild<Widget*>(QStringLiteral("id%1").arg(id));
        if (!found) qFatal("no widget for control %d", id);
        return found;
    }
    void typeInto(int id, const QString& text);
    // Clicks the centre of the widget, as a user would.
    void click(int id) { QTest::mouseClick(widget(id), Qt::LeftButton); }
    void clickRow(int listId, int row);
    void chooseLevelFormula(int row);
    void collect(FormulaCollection TessaroState::*collection, const char* statement);
    void enterLine(const QString& performator, const QString& formula, const QString& rule,
                   const QString& first = QString(), const QString& second = QString());
    // Only for controls shown as labels; any other id ends the run through widget().
    QString shown(int id) const { return widget<QLabel>(id)->text(); }

    // Owned by the test and replaced in init, so no state of one test leaks into the next.
    std::unique_ptr<CTessaroDlg> window_;
};

void TessaroDlgTest::init() {
    // Creating and showing a new window gives each test the model's starting state.
    window_ = std::make_unique<CTessaroDlg>();
    window_->show();
    // Focus and keyboard checks need an active window; if activation does not come within QtTest's
    // timeout, the test fails here rather than later.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TessaroDlgTest::cleanup() {
    // Nothing may keep the window from going away between tests.
    window_->state().proofUnsaved = false;
    window_->state().collectionsUnsaved = false;
    // Destroying the window here is what lets init start from scratch.
    window_.reset();
}

// Clicks into the field, replaces its whole text and types the new one key by key.
void TessaroDlgTest::typeInto(int id, const QString& text) {
    // Ctrl+A followed by Backspace empties the field, so passing an empty text only clears it. The
    // new text then arrives key by key, as user edits that the window's edit handlers react to;
    // QLineEdit::setText would not emit textEdited.
    auto* edit = widget<QLineEdit>(id);
    // The click gives the field focus first, so the keys reach it the way they would reach it from
    // a user.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void TessaroDlgTest::clickRow(int listId, int row) {
    // Clicks the centre of the row's rectangle in viewport coordinates; the row has to exist and
    // be visible for the click to land on it.
    auto* list = widget<QListWidget>(listId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Opens the level list's drop-down and clicks the row. (F4 opens it; a click would too, but the
// drop-down ignores a release that follows the opening click within a double-click time.)
void TessaroDlgTest::chooseLevelFormula(int row) {
    auto* levels = widget<QComboBox>(ids::LevelList);
    // The first QTRY_VERIFY waits for the drop-down to appear. The second waits for it to close,
    // which happens only once a row has been chosen.
    QTest::keyClick(levels, Qt::Key_F4);
    QAbstractItemView* popup = levels->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(row, 0)).center());
    QTRY_VERIFY(!popup->isVisible());
}

// A statement proven earlier, straight into the collection and its list.
void TessaroDlgTest::collect(FormulaCollection TessaroState::*collection, const char* statement) {
    // The member pointer selects which of the model's collections receives the entry. The
    // statement is written straight into the model, so no command runs. showCollections then
    // refreshes the model's own lists, and syncFromModel copies them to the widgets; the order
    // matters, because syncing first would show the old lists.
    FormulaCollection& entries = window_->state().*collection;
    entries.entries[entries.count++] = statement;
    showCollections(window_->state());
    window_->syncFromModel();
}

void TessaroDlgTest::enterLine(const QString& performator, const QString& formula,
                               const QString& rule, const QString& first, const QString& second) {
    // The application-line fields are typed only when a value is given, because they stay disabled
    // until the rule enables them; an empty argument leaves them as they are.
    typeInto(ids::Performator, performator);
    typeInto(ids::Formula, formula);
    typeInto(ids::Rule, rule);
    if (!first.isEmpty()) typeInto(ids::ApplicationLine1, first);
    if (!second.isEmpty()) typeInto(ids::ApplicationLine2, second);
    click(ids::EnterButton);
}

void TessaroDlgTest::every_control_has_a_widget_of_its_kind() {
    // Walks every id the model declares and checks that the window's own lookup and the
    // object-name lookup find the same widget. className() names the most-derived class, so a
    // subclass of the expected widget fails too. A kind missing from the switch leaves the
    // expected name empty, and that fails against any class name.
    for (int id : window_->state().window.ids()) {
        QWidget* shownWidget = widget(id);
        QCOMPARE(window_->control(id), shownWidget);
        const char* expected = "";
        switch (window_->state().window.control(id).kind) {
            case ControlKind::Static:
                expected = "QLabel";
                break;
            case ControlKind::Edit:
            case ControlKind::IntegerEdit:
                expected = "QLineEdit";
                break;
            case ControlKind::Button:
                expected = "QPushButton";
                break;
            case ControlKind::CheckBox:
                expected = "QCheckBox";
                break;
            case ControlKind::ListBox:
                expected = "QListWidget";
                break;
            case ControlKind::ComboBox:
                expected = "QComboBox";
                break;
        }
        QCOMPARE(shownWidget->metaObject()->className(), expected);
    }
    // Only a non-editable combo box keeps the level list a list to choose from, never a field to
    // type into.
    QVERIFY(!widget<QComboBox>(ids::LevelList)->isEditable());
    // No push button may be the default or an auto-default, so Return in a field never presses a
    // button; the Return test depends on this.
    for (QPushButton* button : window_->findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

void TessaroDlgTest::controls_start_with_their_captions_and_state_data() {
    // One row per control, checked right after the window is built: its text, whether it shows and
    // whether it is enabled. Controls without text, such as lists, expect an empty caption.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    const auto row = [](const char* name, int id, const char16_t* caption, bool visible,
                        bool enabled) {
        QTest::newRow(name) << id << QString::fromUtf16(caption) << visible << enabled;
    };
    row("heading", ids::Heading, u"", true, true);
    row("combined heading", ids::CombinedHeading,
        u"Beweis / Beweisschema / Ableitung / Ableitungsschema:", true, true);
    row("formula label", ids::FormulaLabel, u"", true, true);
    row("combined label", ids::CombinedLabel, u"Aussage / Aussagenschema:", true, true);
    row("error label", ids::ErrorLabel, u"FEHLER:", false, true);
    row("message", ids::Message, u"", true, true);
    row("preview", ids::Preview, u"", true, true);
    row("comment", ids::Comment, u"", true, true);
    row("performator", ids::Performator, u"", true, true);
    row("application line 1", ids::ApplicationLine1, u"0", true, false);
    row("application line 3", ids::ApplicationLine3, u"0", true, false);
    row("premise section", ids::PremiseSectionCaption, u"Prämissenabschnitt von   bis", false,
        true);
    row("enter", ids::EnterButton, u"Enter", true, true);
    row("delete", ids::DeleteLineButton, u"Zeile löschen", true, true);
    row("reset", ids::ResetButton, u"Reset", true, true);
    row("schema caption", ids::SchemaCaption, u"Schemasammlung:", true, true);
    row("collect schema", ids::CollectSchemaButton,
        u">>>>>>>> Aussage in Schema- sammlung aufnehmen >>>>>>>>", false, true);
    row("collect theorem", ids::CollectTheoremButton,
        u">>>>>>>> Aussage in Theorem- sammlung aufnehmen >>>>>>>>", false, true);
    row("letter asked", ids::LetterAsked, u"Statisch", false, true);
    row("concrete formula", ids::ConcreteFormula, u"", false, true);
    row("accept concrete", ids::AcceptConcreteButton, u"Eingabe", false, true);
    row("save derivation", ids::SaveDerivationButton, u"Ableitung speichern", true, true);
    row("load derivation", ids::LoadDerivationButton, u"Ableitung laden", true, true);
    row("save list", ids::SaveListButton, u"Schema- / Theoremliste speichern", true, true);
    row("load list", ids::LoadListButton, u"Schema- / Theoremliste laden", true, true);
    row("game mode", ids::GameMode, u"Spielmodus", true, true);
    row("previous level", ids::PreviousLevelButton, u"<<", false, true);
    row("next level", ids::NextLevelButton, u">>", false, true);
    row("level label", ids::LevelLabel, u"Level 1:", false, true);
    row("level name", ids::LevelName, u"Der Konjunktor:", false, true);
    row("level percent", ids::LevelPercent, u"0%", false, true);
    row("level hint", ids::LevelHint,
        u"Beweise diese Aussagenschemata um das nächste Level freizuschalten:", false, true);
    row("level list", ids::LevelList, u"", false, true);
    row("schema list", ids::SchemaList, u"", true, true);
    row("theorem list", ids::TheoremList, u"", true, true);
    row("number list", ids::NumberList, u"", true, true);
}

// Runs once per data row.
void TessaroDlgTest::controls_start_with_their_captions_and_state() {
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    QWidget* control = widget(id);
    QString text;
    // Only labels, line edits and buttons are asked for text; the check box is an abstract button.
    // Lists and combo boxes leave the text empty, which matches their empty captions.
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) text = edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    // A caption wrapped as "Schema-" and "sammlung" on two lines compares as "Schema- sammlung",
    // which is how the data rows spell it.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));  // multi-line captions wrap at blanks
    QCOMPARE(text, caption);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->isEnabled(), enabled);
}

void TessaroDlgTest::unnamed_captions_and_frames_are_shown() {
    // These captions belong to no control id, so every visible label and group-box title is
    // searched for them; a caption that sits only on a hidden widget does not count.
    QStringList captions;
    for (QLabel* label : window_->findChildren<QLabel*>())
        if (label->isVisible()) captions << label->text();
    for (QGroupBox* frame : window_->findChildren<QGroupBox*>())
        if (frame->isVisible()) captions << frame->title();
    for (const char16_t* caption :
         {u"Satz:", u"Performator:", u"Kommentar:", u"Regel:", u"Anwzeilen:", u"Theoremsammlung:",
          u"Optionen:", u"Einstellungen:"})
        QVERIFY2(captions.contains(QString::fromUtf16(caption)),
                 qPrintable(QString::fromUtf16(caption)));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tessaro"));
}

void TessaroDlgTest::entered_line_travels_to_the_three_columns() {
    // A single line with Beh fixes the kind of sheet, and the headings then switch from their
    // combined captions to a single one.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));

    // The number column shows the line number and the performator. The formula column shows the
    // arrow glyph, while the typed text used "s".
    QCOMPARE(rowsOf(widget<QListWidget>(ids::NumberList)), QStringList{"0.    Es-gilt"});
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(rowsOf(widget<QListWidget>(ids::RuleList)), QStringList{"| Beh "});
    QCOMPARE(shown(ids::Message), QString::fromUtf16(u"viel Spaß"));
    QVERIFY(!widget(ids::ErrorLabel)->isVisible());
    QCOMPARE(shown(ids::Heading), QStringLiteral("Beweisschema:"));
    QVERIFY(!widget(ids::CombinedHeading)->isVisible());
    QCOMPARE(shown(ids::FormulaLabel), QStringLiteral("Aussagenschema:"));
    QVERIFY(!widget(ids::CombinedLabel)->isVisible());
    // After a line is taken, focus returns to the performator with its text selected, so the next
    // typing replaces it.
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
    // Only the schema collect button is offered for this statement, and the theorem button stays
    // hidden.
    QVERIFY(widget(ids::CollectSchemaButton)->isVisible());
    QVERIFY(!widget(ids::CollectTheoremButton)->isVisible());
}

void TessaroDlgTest::refused_line_shows_the_error_and_keeps_the_columns() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // Sei combined with Anz is refused by the model; the window has to show the error label and
    // the model's message word for word.
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("Anz"));

    QVERIFY(widget(ids::ErrorLabel)->isVisible());
    QCOMPARE(shown(ids::Message),
             QString::fromUtf16(u"Performator und Regel sind unverträglich: Die Performatoren "
                                u"'Sei' und 'Wäre' erfordern zwingend die Annahmeregel 'AR'."));
    // The refused line adds no row, and only the accepted first line remains.
    QCOMPARE(widget<QListWidget>(ids::FormulaList)->count(), 1);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("A"));  // kept for correcting
}

void TessaroDlgTest::rule_field_enables_the_application_fields_data() {
    // For each rule, which of the three application fields are enabled and whether the
    // premise-section caption shows. The "lower case" row shows that a rule in lower case enables
    // nothing.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("third");
    QTest::addColumn<bool>("premiseSection");

    QTest::newRow("SE") << "SE" << true << true << false << true;
    QTest::newRow("IE") << "IE" << false << false << false << false;
    QTest::newRow("AB") << "AB" << true << true << true << false;
    QTest::newRow("KB") << "KB" << true << false << false << false;
    QTest::newRow("lower case") << "se" << false << false << false << false;
}

void TessaroDlgTest::rule_field_enables_the_application_fields() {
    QFETCH(QString, rule);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, third);
    QFETCH(bool, premiseSection);

    // The state is checked after the last keystroke only; states during the typing are not
    // examined.
    typeInto(ids::Rule, rule);

    QCOMPARE(widget(ids::ApplicationLine1)->isEnabled(), first);
    QCOMPARE(widget(ids::ApplicationLine2)->isEnabled(), second);
    QCOMPARE(widget(ids::ApplicationLine3)->isEnabled(), third);
    QCOMPARE(widget(ids::PremiseSectionCaption)->isVisible(), premiseSection);
}

void TessaroDlgTest::preview_shows_glyphs_while_typing() {
    auto* formula = widget<QLineEdit>(ids::Formula);
    // No typeInto here: the keys go straight into the field, which starts empty.
    QTest::mouseClick(formula, Qt::LeftButton);
    QTest::keyClicks(formula, QStringLiteral("As"));
    // The preview follows every keystroke and shows glyphs, while the field keeps the typed ASCII
    // text.
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"A→"));
    QTest::keyClicks(formula, QStringLiteral("B"));
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"A→B"));
    QCOMPARE(formula->text(), QStringLiteral("AsB"));
    QCOMPARE(formula->cursorPosition(), 3);  // the caret stays where the typing goes on
}

void TessaroDlgTest::formula_glyphs_come_from_dejavu_sans() {
    // QFontInfo reports the family that was actually matched, not the one requested, so the test
    // fails when DejaVu Sans is not installed. Each listed code point must also be in that font; a
    // failure message names the control and the code point in hex, for example U+2192.
    for (int id :
         {ids::FormulaList, ids::SchemaList, ids::TheoremList, ids::LevelList, ids::Preview}) {
        const QFont font = widget(id)->font();
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
        QFontMetrics metrics(font);
        for (char32_t glyph : {U'\u2192', U'\u2194', U'\u00AC', U'\u039B', U'\u06F8'})
            QVERIFY2(metrics.inFontUcs4(glyph),
                     qPrintable(QStringLiteral("control %1, U+%2")
                                    .arg(id)
                                    .arg(uint(glyph), 4, 16, QLatin1Char('0'))));
    }
    // The preview alone uses a larger size of 30 pixels.
    QCOMPARE(QFontInfo(widget(ids::Preview)->font()).pixelSize(), 30);
}

void TessaroDlgTest::proof_columns_scroll_as_one() {
    // Sixty rows in each of the three columns, then one extra formula row of 300 letters, give a
    // vertical and a horizontal range to scroll.
    ControlModel& model = window_->state().window;
    const int columns[] = {ids::NumberList, ids::FormulaList, ids::RuleList};
    for (int row = 0; row < 60; ++row)
        for (int column : columns) model.appendRow(column, u"A");
    model.appendRow(ids::FormulaList, std::u16string(300, u'A'));  // wider than the column
    // The rows are added to the model only; syncFromModel carries them to the widgets.
    window_->syncFromModel();

    // The wheel over the number column, which shows no scroll bar of its own.
    QWidget* numbers = widget<QListWidget>(ids::NumberList)->viewport();
    // An angle delta of 120 is one wheel notch. sendEvent delivers it straight to the number
    // column's viewport, without a hit test, which checks that a column without a bar of its own
    // still passes the scroll on.
    QWheelEvent wheel(QPointF(5, 5), numbers->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(numbers, &wheel);

    // The formula column's position is the reference; top must lie below the maximum, and each
    // column has to report the same value.
    const int top = widget<QListWidget>(ids::FormulaList)->verticalScrollBar()->value();
    QVERIFY(top < widget<QListWidget>(ids::FormulaList)->verticalScrollBar()->maximum());
    for (int column : columns) {
        auto* list = widget<QListWidget>(column);
        QCOMPARE(list->verticalScrollBar()->value(), top);
        // Polled, because scroll bars show after a deferred layout pass.
        QTRY_VERIFY(list->horizontalScrollBar()->isVisible());  // the rows stay side by side
    }
}

void TessaroDlgTest::proof_columns_grow_with_the_window() {
    // Sizes taken before the resize. The window grows by 300 by 200, and the formula column has to
    // take at least 250 of the width and 150 of the height.
    const QSize formulas = widget(ids::FormulaList)->size();
    const int numbers = widget(ids::NumberList)->height();
    window_->resize(window_->width() + 300, window_->height() + 200);
    // Polled, because the layout applies the new size asynchronously.
    QTRY_VERIFY(widget(ids::FormulaList)->width() >= formulas.width() + 250);
    QVERIFY(widget(ids::FormulaList)->height() >= formulas.height() + 150);
    // The number column stays as tall as the formula column and grows with it.
    QCOMPARE(widget(ids::NumberList)->height(), widget(ids::FormulaList)->height());
    QVERIFY(widget(ids::NumberList)->height() > numbers);
}

void TessaroDlgTest::clicking_a_formula_row_appends_it_each_time() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // Clears the formula field, so the appended text can be compared exactly.
    typeInto(ids::Formula, QString());

    // A click copies the row's typed text, not its glyphs, to the end of the field. The second
    // click on the same row appends once more, so the window reacts to each click and not only to
    // a change of selection.
    clickRow(ids::FormulaList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AsA)"));
    clickRow(ids::FormulaList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AsA)(AsA)"));
    // Selecting a row in one column selects the same row in all three.
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QCOMPARE(widget<QListWidget>(column)->currentRow(), 0);
}

void TessaroDlgTest::clicking_the_number_column_moves_to_the_performator() {
    typeInto(ids::Performator, QStringLiteral("Sei"));
    typeInto(ids::Formula, QStringLiteral("A"));

    // The click falls on the viewport's centre, where there is no row, and still sends the focus
    // to the performator with its text selected.
    QTest::mouseClick(widget<QListWidget>(ids::NumberList)->viewport(), Qt::LeftButton);

    QCOMPARE(QApplication::focusWidget(), widget(ids::Performator));
    QCOMPARE(widget<QLineEdit>(ids::Performator)->selectedText(), QStringLiteral("Sei"));
}

void TessaroDlgTest::collected_statements_are_taken_by_click_again_and_by_keyboard() {
    // Two theorems added directly to the model, so the list has a row below the first.
    collect(&TessaroState::theoremCollection, "Qx(x=x)");
    collect(&TessaroState::theoremCollection, "qx(x=x)");

    // Taking a theorem fills all three fields with Da, the statement and Anz, and moves focus to
    // Enter.
    clickRow(ids::TheoremList, 0);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Da"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("Qx(x=x)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Anz"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));

    typeInto(ids::Formula, QString());
    // Clicking the current row again still fills the field, although the selection does not
    // change.
    clickRow(ids::TheoremList, 0);  // the row already chosen, once more
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("Qx(x=x)"));

    widget(ids::TheoremList)->setFocus();
    // Down changes the current row by keyboard, which takes the second statement and again moves
    // focus to Enter.
    QTest::keyClick(widget(ids::TheoremList), Qt::Key_Down);
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("qx(x=x)"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
}

void TessaroDlgTest::focus_passing_through_the_lists_takes_nothing() {
    // The line, the two collections and the changed fields make the lists non-empty and the fields
    // distinguishable, so taking anything from a list would be visible.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("Qx(x=x)"), QStringLiteral("Beh"));
    collect(&TessaroState::schemaCollection, "(AsA)");
    collect(&TessaroState::theoremCollection, "Qx(x=x)");
    typeInto(ids::Formula, QStringLiteral("(x=x)"));
    typeInto(ids::Performator, QStringLiteral("Also"));

    // Backwards round the window, as the keyboard reaches the collections and the columns.
    QStringList passed;
    // Forty presses of Shift+Tab, each recording the object name of the widget that receives
    // focus; the three lists must be among them.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        passed << QApplication::focusWidget()->objectName();
    }

    for (int list : {ids::SchemaList, ids::TheoremList, ids::FormulaList})
        QVERIFY2(passed.contains(QStringLiteral("id%1").arg(list)), qPrintable(passed.join(' ')));
    // All three fields keep their values, so merely giving focus to a list takes nothing from it.
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Also"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(x=x)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Beh"));
    QVERIFY(widget(ids::SchemaList)->isVisible());  // no instantiation started
}

// The collect button hides itself once pressed, and Qt hands its focus on to the schema list.
void TessaroDlgTest::collecting_again_takes_nothing_from_the_list() {
    // Each round resets the sheet, proves the same schema again and collects it; in the second
    // round focus lands on a list that already has a row.
    for (int round = 0; round < 2; ++round) {
        click(ids::ResetButton);
        enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
        enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
        enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
                  QStringLiteral("1"), QStringLiteral("1"));
        click(ids::CollectSchemaButton);
    }
    // Two rows means both collections went through. The rule field still holds SE from the last
    // line, and no schema row is selected in the model.
    QCOMPARE(widget<QListWidget>(ids::SchemaList)->count(), 2);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("SE"));
    QCOMPARE(window_->state().window.selectedRow(ids::SchemaList), -1);
}

void TessaroDlgTest::schema_instantiation_runs_in_the_schema_area() {
    // The sheet's first line is a quantified statement, so the schema (A→A) can be instantiated
    // against it.
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("Beh"));
    collect(&TessaroState::schemaCollection, "(AsA)");

    // Choosing a schema row replaces the list with a prompt that asks for a concrete formula for
    // the letter A, and moves focus to the input field.
    clickRow(ids::SchemaList, 0);
    QVERIFY(!widget(ids::SchemaList)->isVisible());
    QCOMPARE(shown(ids::SchemaCaption),
             QString::fromUtf16(u"geben Sie eine konkrete Formel ein für:"));
    QCOMPARE(shown(ids::LetterAsked), QStringLiteral("A"));
    for (int id : {ids::LetterAsked, ids::ConcreteFormula, ids::AcceptConcreteButton})
        QVERIFY(widget(id)->isVisible());
    QCOMPARE(QApplication::focusWidget(), widget(ids::ConcreteFormula));

    QTest::keyClicks(widget(ids::ConcreteFormula), QStringLiteral("QxF(x)"));
    // Accepting fills the three fields with Also, the instantiated formula and rule ZR1 without
    // entering the line; the schema area returns to its list and caption.
    click(ids::AcceptConcreteButton);

    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Also"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(QxF(x)sQxF(x))"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("ZR1"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
    QVERIFY(widget(ids::SchemaList)->isVisible());
    QCOMPARE(shown(ids::SchemaCaption), QStringLiteral("Schemasammlung:"));
    for (int id : {ids::LetterAsked, ids::ConcreteFormula, ids::AcceptConcreteButton})
        QVERIFY(!widget(id)->isVisible());
}

void TessaroDlgTest::plays_a_short_game_round() {
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    // The click lands near the left edge at mid-height, where the indicator is, because the centre
    // of a check box wider than its caption may lie outside the area that toggles it.
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:1"));
    QCOMPARE(shown(ids::LevelName), QStringLiteral("der Subjunktor"));
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("0%"));
    QCOMPARE(shown(ids::LevelHint),
             QString::fromUtf16(u"Beweise diese Formeln um das nächste Level freizuschalten:"));
    for (int id :
         {ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList})
        QVERIFY(widget(id)->isVisible());
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());
    // In game mode the list-file buttons save and load the game state, and their captions say so.
    QCOMPARE(widget<QPushButton>(ids::LoadListButton)->text(), QStringLiteral("Spielstand laden"));
    QCOMPARE(widget<QPushButton>(ids::SaveListButton)->text(),
             QStringLiteral("Spielstand speichern"));
    auto* levels = widget<QComboBox>(ids::LevelList);
    // Level 1 offers eight formulas, and the first is shown in glyphs.
    QCOMPARE(levels->count(), 8);
    QCOMPARE(levels->itemText(0), QString::fromUtf16(u"(A→A)"));

    // Choosing a level formula fills the fields for its opening line and moves focus to Enter; the
    // line is taken only by the following click.
    chooseLevelFormula(0);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Es-gilt"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AsA)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("Beh"));
    QCOMPARE(shown(ids::Preview), QString::fromUtf16(u"(A→A)"));
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));

    click(ids::EnterButton);
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(AsA)"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    QVERIFY(!shown(ids::Comment).isEmpty());  // in game mode the correct line earns a comment
    QVERIFY(widget(ids::CollectSchemaButton)->isVisible());

    click(ids::CollectSchemaButton);
    // Collecting the proven formula moves it from the level list into the schema list and hides
    // the collect button again. The next-level button stays hidden.
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("18%"));  // 0 + 5 points of 36
    QCOMPARE(rowsOf(widget<QListWidget>(ids::SchemaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(levels->count(), 7);
    QVERIFY(levels->findText(QString::fromUtf16(u"(A→A)")) < 0);
    QVERIFY(!widget(ids::CollectSchemaButton)->isVisible());
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());

    // Turning game mode off hides the level controls and restores the list buttons' captions;
    // newlines are replaced because the caption wraps.
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    for (int id :
         {ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList})
        QVERIFY(!widget(id)->isVisible());
    QCOMPARE(widget<QPushButton>(ids::LoadListButton)->text().replace('\n', ' '),
             QStringLiteral("Schema- / Theoremliste laden"));
}

void TessaroDlgTest::level_buttons_follow_the_progress() {
    // The points are set in the model before game mode is turned on, so the window reads them when
    // it shows the level.
    window_->state().game.levelPoints[1] = 36;  // level 1 done
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("100%"));
    QVERIFY(widget(ids::NextLevelButton)->isVisible());
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());

    // Level 2 brings its own list of twelve formulas and a way back; from level 1 only the way
    // forward is offered.
    click(ids::NextLevelButton);
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:2"));
    QCOMPARE(shown(ids::LevelName), QStringLiteral("der Konjunktor"));
    QCOMPARE(widget<QComboBox>(ids::LevelList)->count(), 12);
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());
    QVERIFY(widget(ids::PreviousLevelButton)->isVisible());

    click(ids::PreviousLevelButton);
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:1"));
    QVERIFY(widget(ids::NextLevelButton)->isVisible());
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());
}

// The success comment of the repetition rule is one word longer than the window is wide.
void TessaroDlgTest::long_word_in_a_comment_wraps_within_the_window() {
    // 18 repetitions of an 11-letter piece plus 7 letters give 205 characters without a blank,
    // which the label cannot fit on one line.
    const QString word = QStringLiteral("richtigalso").repeated(18) + QStringLiteral("richtig");
    // Set in the model and synced, so the test does not depend on proving a line.
    window_->state().window.setText(ids::Comment, word.toStdU16String());
    window_->syncFromModel();

    auto* comment = widget<QLabel>(ids::Comment);
    // The window may insert zero-width spaces as break chances; once they are removed, the text
    // has to equal the word exactly.
    QCOMPARE(comment->text().remove(QChar(0x200B)), word);  // break chances, nothing else
    // Measures the shown text wrapped at the label's width, with up to 1000 pixels of height to
    // spare; both the width and the height have to fit inside the label.
    const QRect needed = comment->fontMetrics().boundingRect(QRect(0, 0, comment->width(), 1000),
                                                             Qt::TextWordWrap, comment->text());
    QVERIFY2(needed.width() <= comment->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(comment->width())));
    QVERIFY(needed.height() <= comment->height());
}

void TessaroDlgTest::delete_and_reset_work_through_their_buttons() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    QCOMPARE(widget<QListWidget>(ids::FormulaList)->count(), 2);

    // Row 1 is selected by a click, so Delete removes the second line and keeps the first one.
    clickRow(ids::FormulaList, 1);
    click(ids::DeleteLineButton);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::NumberList)), QStringList{"0.    Es-gilt"});
    QCOMPARE(window_->state().sheet.lineCount, 1);

    // Reset clears all three columns and the performator, and brings back the combined headings of
    // an empty sheet.
    click(ids::ResetButton);
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QCOMPARE(widget<QListWidget>(column)->count(), 0);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QString());
    QVERIFY(widget(ids::CombinedHeading)->isVisible());
    QVERIFY(widget(ids::CombinedLabel)->isVisible());
    QCOMPARE(window_->state().sheet.lineCount, 0);
}

void TessaroDlgTest::tipp_fills_the_fields_and_enter_takes_the_line() {
    // The hint button stays disabled until the sheet has a line.
    QVERIFY(!widget(ids::HintButton)->isEnabled());
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("((AkB)sA)"), QStringLiteral("Beh"));
    QVERIFY(widget(ids::HintButton)->isEnabled());
    // The hint fills the fields and a comment without entering anything, so the line count is
    // unchanged.
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Performator)->text(), QStringLiteral("Sei"));
    QCOMPARE(widget<QLineEdit>(ids::Formula)->text(), QStringLiteral("(AkB)"));
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("AR"));
    QVERIFY(!widget<QLabel>(ids::Comment)->text().isEmpty());
    QCOMPARE(window_->state().sheet.lineCount, 1);  // suggested, not entered

    click(ids::EnterButton);
    QCOMPARE(window_->state().sheet.lineCount, 2);
    click(ids::HintButton);
    QCOMPARE(widget<QLineEdit>(ids::Rule)->text(), QStringLiteral("KB"));
    QCOMPARE(widget<QLineEdit>(ids::ApplicationLine1)->text(), QStringLiteral("1"));
    QVERIFY(widget(ids::ApplicationLine1)->isEnabled());
}

void TessaroDlgTest::deleting_after_the_selection_was_cleared_deletes_nothing() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("A"), QStringLiteral("AR"));
    clickRow(ids::FormulaList, 1);

    // A click below the last row takes the selection away from every line.
    auto* formulas = widget<QListWidget>(ids::FormulaList);
    // Five pixels above the bottom of the viewport lies below both rows, so the click hits no item
    // and clears the selection.
    QTest::mouseClick(formulas->viewport(), Qt::LeftButton, {},
                      QPoint(5, formulas->viewport()->height() - 5));
    for (int column : {ids::NumberList, ids::FormulaList, ids::RuleList})
        QVERIFY(widget<QListWidget>(column)->selectedItems().isEmpty());

    // With no line selected, Delete removes nothing: the model and the column both keep two lines.
    click(ids::DeleteLineButton);
    QCOMPARE(window_->state().sheet.lineCount, 2);
    QCOMPARE(formulas->count(), 2);
}

void TessaroDlgTest::return_moves_the_focus_and_never_enters_a_line() {
    typeInto(ids::Performator, QStringLiteral("Es-gilt"));
    // Both Return and the keypad's Enter move focus to the next field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Formula));
    QTest::keyClicks(widget(ids::Formula), QStringLiteral("(AsA)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), widget(ids::Rule));
    QTest::keyClicks(widget(ids::Rule), QStringLiteral("Beh"));
    QTest::keyClick(QApplication::focusWidget(),
                    Qt::Key_Return);  // the disabled fields are skipped
    QCOMPARE(QApplication::focusWidget(), widget(ids::EnterButton));
    // Return on the Enter button moves focus on to the delete button; no line is taken and the
    // window stays open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), widget(ids::DeleteLineButton));
    QCOMPARE(window_->state().sheet.lineCount, 0);
    QVERIFY(window_->isVisible());
}

void TessaroDlgTest::escape_does_not_close_the_window() {
    // Ready to answer Ja, so an unexpected question would not block the test; seen() staying false
    // proves that none came.
    ModalAnswer answer(QStringLiteral("Ja"));
    // Escape is pressed in a field and again on the Reset button after clicking it; the window
    // must remain visible.
    QTest::keyClick(widget(ids::Performator), Qt::Key_Escape);
    QTest::mouseClick(widget(ids::ResetButton), Qt::LeftButton);
    QTest::keyClick(widget(ids::ResetButton), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QVERIFY(!answer.seen());
}

void TessaroDlgTest::closing_with_nothing_unsaved_asks_nothing() {
    ModalAnswer answer(QStringLiteral("Nein"));
    // close() returns true once the window has actually closed.
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
    QVERIFY(!answer.seen());
}

void TessaroDlgTest::closing_with_unsaved_work_asks_first() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));
    // Entering a line marks the proof unsaved, which is what makes closing ask.
    QVERIFY(window_->state().proofUnsaved);
    const QString question = QString::fromUtf16(
        u"Der Beweis oder die Sammlungen enthalten ungespeicherte Änderungen. Trotzdem beenden?");

    {
        // Nein refuses the close: close() returns false and the window stays. The question has to
        // begin with the given sentence and offer both buttons.
        ModalAnswer answer(QStringLiteral("Nein"));
        QVERIFY(!window_->close());
        QVERIFY(answer.seen());
        QCOMPARE(answer.text().left(question.size()), question);
        QVERIFY(answer.buttons().contains(QStringLiteral("Ja")));
        QVERIFY(answer.buttons().contains(QStringLiteral("Nein")));
        QVERIFY(window_->isVisible());
    }
    {
        // A new watcher for the second question; Ja lets the window close.
        ModalAnswer answer(QStringLiteral("Ja"));
        QVERIFY(window_->close());
        QVERIFY(answer.seen());
        QVERIFY(!window_->isVisible());
    }
}

void TessaroDlgTest::about_box_opens_with_f1_and_names_the_version() {
    QStringList entries;
    // The window carries exactly one action, the about entry, and offers it in its context menu.
    for (QAction* action : window_->actions()) entries << action->text();
    QCOMPARE(entries, QStringList{QString::fromUtf16(u"&Info über Tessaro...")});
    QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);

    ModalAnswer answer(QStringLiteral("OK"));
    // F1 in a field opens the about dialog; className() includes the namespace.
    QTest::keyClick(widget(ids::Performator), Qt::Key_F1);
    QVERIFY(answer.seen());
    QCOMPARE(answer.className(), QStringLiteral("tessaro::CAboutDlg"));
    // TESSARO_VERSION is pasted next to the literal, so it has to expand to a string literal.
    QVERIFY(answer.text().contains(QStringLiteral("Tessaro, Version " TESSARO_VERSION)));
    QVERIFY(window_->isVisible());
}

void TessaroDlgTest::file_buttons_ask_with_qt_file_dialogs() {
    // The folder and its files are removed when the test ends. The name contains a blank and an
    // umlaut.
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf16(u"Beweis für A.txt"));
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(AsA)"), QStringLiteral("Beh"));

    FileDialogSeen save;
    {
        ModalAnswer answer(choosingFile(path, &save));
        // The save button asks through a Qt save dialog that confirms overwriting and sets no name
        // filters.
        click(ids::SaveDerivationButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QVERIFY(save.confirmsOverwrite);
    QCOMPARE(save.filters, QStringList{QStringLiteral("All Files (*)")});  // Qt's default: none set
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compared byte for byte, including the CRLF line ends.
    QCOMPARE(saved.readAll(),
             QByteArray("1\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n"));

    // Reset empties the sheet, so the formula row seen after loading can only have come from the
    // file.
    click(ids::ResetButton);
    FileDialogSeen open;
    {
        ModalAnswer answer(choosingFile(path, &open));
        click(ids::LoadDerivationButton);
        QVERIFY(answer.seen());
    }
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::FormulaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
}

void TessaroDlgTest::theorem_is_collected_and_the_list_file_saved_and_loaded() {
    enterLine(QStringLiteral("Es-gilt"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("Beh"));
    enterLine(QStringLiteral("Sei"), QStringLiteral("QxF(x)"), QStringLiteral("AR"));
    enterLine(QStringLiteral("Also"), QStringLiteral("(QxF(x)sQxF(x))"), QStringLiteral("SE"),
              QStringLiteral("1"), QStringLiteral("1"));
    QVERIFY(!widget(ids::CollectSchemaButton)->isVisible());
    // This statement offers only the theorem button, and the theorem list shows it in glyphs.
    click(ids::CollectTheoremButton);
    QCOMPARE(rowsOf(widget<QListWidget>(ids::TheoremList)),
             QStringList{QString::fromUtf16(u"(ΛxF(x)→ΛxF(x))")});

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("sammlung.txt"));
    // One record is reused for the save and the load; each answer overwrites it.
    FileDialogSeen seen;
    {
        ModalAnswer answer(choosingFile(saved, &seen));
        click(ids::SaveListButton);
        QVERIFY(answer.seen());
    }
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The list file's exact bytes after the save.
    QCOMPARE(file.readAll(), QByteArray("0\r\n1\r\n(QxF(x)sQxF(x))\r\n1\r\n0\r\n"));

    const QString other = folder.filePath(QStringLiteral("andere.txt"));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    // A hand-written list file to load in place of the saved one.
    otherFile.write("1\r\n(AsA)\r\n0\r\n1\r\n0\r\n");
    otherFile.close();
    {
        ModalAnswer answer(choosingFile(other, &seen));
        click(ids::LoadListButton);
        QVERIFY(answer.seen());
    }
    // After loading, the schema list holds the file's entry and the theorem list is empty, so
    // loading replaces both collections instead of adding to them.
    QCOMPARE(rowsOf(widget<QListWidget>(ids::SchemaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    QCOMPARE(widget<QListWidget>(ids::TheoremList)->count(), 0);
}

void TessaroDlgTest::file_problem_appears_in_a_message_box() {
    // A derivation file that is not there: the model's German notice is shown as it stands.
    struct MissingFile : FileDialogs {
        std::optional<std::filesystem::path> askSavePath() override { return std::nullopt; }
        std::optional<std::filesystem::path> askOpenPath() override {
            return std::filesystem::path("/nonexistent/tessaro/beweis.txt");
        }
    } missingFile;
    // The Qt dialogs are kept, so they can be put back right after the click.
    FileDialogs* qtDialogs = window_->state().fileDialogs;
    window_->state().fileDialogs = &missingFile;

    ModalAnswer answer(QStringLiteral("OK"));
    click(ids::LoadDerivationButton);
    // Restored before any check, because a failing check returns early and the model would
    // otherwise keep a pointer to the local stub.
    window_->state().fileDialogs = qtDialogs;

    // The expected notice comes from the model's own functions applied to the same path, so the
    // test only checks that the window shows it unchanged.
    const std::filesystem::path path = *missingFile.askOpenPath();
    const std::u16string notice = derivationLoadNotice(path, readDerivationFile(path).problem);
    QVERIFY(answer.seen());
    QCOMPARE(answer.text().left(int(notice.size())), QString::fromStdU16String(notice));
    // No notice may remain queued in the model after the window has shown it.
    QVERIFY(window_->state().notices.empty());
}

// Creates the application and runs every private slot in declaration order; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TessaroDlgTest)
#include "tessaro_dlg_test.moc"
