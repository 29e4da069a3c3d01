// The window as it starts: a widget of the right kind for every control, the captions and
// states of the design, the fonts of the glyphs, and a layout that grows with the window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <tuple>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

// Each private slot runs as one Qt Test function against the dialog that DialogFixture keeps in
// window_; a slot ending in _data only fills rows, and the slot of the same name without that
// suffix runs once per row and reads the columns with QFETCH.
class StartupAndLayoutTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void every_control_has_a_widget_of_its_kind();
    void controls_start_with_their_captions_and_state_data();
    void controls_start_with_their_captions_and_state();
    void unnamed_captions_and_frames_are_shown();
    void formula_glyphs_come_from_dejavu_sans();
    void buttons_show_their_state_in_face_and_frame_data();
    void buttons_show_their_state_in_face_and_frame();
    void proof_columns_scroll_as_one();
    void proof_columns_grow_with_the_window();
    void long_word_in_a_comment_wraps_within_the_window();
};

// The widget found for each id must be the very object the dialog returns from control(id), and
// its concrete class must match the model's kind for that id. Both Edit and IntegerEdit become a
// QLineEdit. expected starts empty, so a kind not listed in the switch fails the comparison.
void StartupAndLayoutTest::every_control_has_a_widget_of_its_kind() {
    for (int id : window_->state().window.ids()) {
        QWidget* shownWidget = widget(id);
        QCOMPARE(window_->control(id), shownWidget);
        const char* expected = "";
        switch (window_->state().window.control(id).kind) {
            case ControlKind::Static: expected = "QLabel"; break;
            case ControlKind::Edit:
            case ControlKind::IntegerEdit: expected = "QLineEdit"; break;
            case ControlKind::Button: expected = "QPushButton"; break;
            case ControlKind::CheckBox: expected = "QCheckBox"; break;
            case ControlKind::ListBox: expected = "QListWidget"; break;
            case ControlKind::ComboBox: expected = "QComboBox"; break;
        }
        QCOMPARE(shownWidget->metaObject()->className(), expected);
    }
    // The level list is a combo box whose text cannot be typed over.
    QVERIFY(!widget<QComboBox>(ids::LevelList)->isEditable());
    // No push button may be a default or auto-default button; the button's object name labels the
    // failure.
    for (QPushButton* button : window_->findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

// One row per control: its id, the caption it starts with, and whether it starts visible and
// enabled. Captions that wrap in the window are written here with a blank where the widget has its
// line break.
void StartupAndLayoutTest::controls_start_with_their_captions_and_state_data() {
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
    // The application line fields start at "0" and disabled, although they are shown.
    row("application line 1", ids::ApplicationLine1, u"0", true, false);
    row("application line 3", ids::ApplicationLine3, u"0", true, false);
    // The caption keeps its double blank, where a number goes once a premise section is shown.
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

// The text is taken from whichever widget type the control is. QAbstractButton covers both push
// buttons and check boxes. List and combo controls match none of the three casts, so their rows
// expect an empty caption.
void StartupAndLayoutTest::controls_start_with_their_captions_and_state() {
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    QWidget* control = widget(id);
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) text = edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    // A caption such as "Schema-" and "sammlung" on two lines compares as "Schema- sammlung".
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));  // multi-line captions wrap at blanks
    QCOMPARE(text, caption);
    // isVisible is true only when the widget and all its ancestors are shown, so hidden rows mean
    // hidden within the open window.
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->isEnabled(), enabled);
}

// Captions of labels and frames that have no control id are collected from every visible QLabel
// text and QGroupBox title. Each expected caption only has to occur somewhere among them, in any
// order.
void StartupAndLayoutTest::unnamed_captions_and_frames_are_shown() {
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

// QFontInfo reports the family actually resolved for the widget's font, not just the one
// requested, so a missing DejaVu Sans fails here. Every listed code point must then be present in
// that font.
void StartupAndLayoutTest::formula_glyphs_come_from_dejavu_sans() {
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
    // The preview's resolved font is 30 pixels high.
    QCOMPARE(QFontInfo(widget(ids::Preview)->font()).pixelSize(), 30);
}

// A button's frame and face in the palette's colours: lighter under the mouse, darker while
// pressed, the frame greyed when disabled.
void StartupAndLayoutTest::buttons_show_their_state_in_face_and_frame_data() {
    // Rows name a button state and the palette roles expected for its face and frame. The roles
    // are stored as int because the columns are declared as int.
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("frame");
    for (auto [state, face, frame] :
         {std::tuple{"plain", QPalette::Button, QPalette::Dark},
          std::tuple{"under the mouse", QPalette::Light, QPalette::Dark},
          std::tuple{"pressed", QPalette::Mid, QPalette::Dark},
          std::tuple{"disabled", QPalette::Button, QPalette::Mid}})
        QTest::newRow(state) << QString::fromLatin1(state) << int(face) << int(frame);
}

// The state is set directly on the delete-line button rather than with mouse events, and the
// button is then drawn into an image. A disabled button is checked against the Disabled colour
// group, every other state against Active.
void StartupAndLayoutTest::buttons_show_their_state_in_face_and_frame() {
    QFETCH(QString, state);
    QFETCH(int, face);
    QFETCH(int, frame);
    auto* button = widget<QPushButton>(ids::DeleteLineButton);
    if (state == QLatin1String("under the mouse")) button->setAttribute(Qt::WA_UnderMouse);
    if (state == QLatin1String("pressed")) button->setDown(true);
    if (state == QLatin1String("disabled")) button->setEnabled(false);
    // No focus may be on the button, so the grab shows only the state set above.
    QVERIFY(!button->hasFocus());

    const QImage image = button->grab().toImage();
    const QPalette::ColorGroup group = button->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette palette = button->palette();
    // Pixels are read on the middle row, away from any rounding at the top and bottom edges.
    const int middle = image.height() / 2;
    const auto colour = [&](int role) {
        return palette.color(group, QPalette::ColorRole(role)).rgb();
    };
    // The frame's edges, and the face between the left one and the caption.
    QCOMPARE(image.pixel(0, middle), colour(frame));
    QCOMPARE(image.pixel(image.width() - 1, middle), colour(frame));
    QCOMPARE(image.pixel(3, middle), colour(face));
}

// Sixty rows are added to each of the three proof columns, plus one 300-character row only in the
// formula column. A wheel turn over the number column must then leave all three columns at the
// same vertical position.
void StartupAndLayoutTest::proof_columns_scroll_as_one() {
    ControlModel& model = window_->state().window;
    const int columns[] = {ids::NumberList, ids::FormulaList, ids::RuleList};
    for (int row = 0; row < 60; ++row)
        for (int column : columns) model.appendRow(column, u"A");
    model.appendRow(ids::FormulaList, std::u16string(300, u'A'));  // wider than the column
    window_->syncFromModel();

    // The wheel over the number column, which shows no scroll bar of its own.
    QWidget* numbers = widget<QListWidget>(ids::NumberList)->viewport();
    // An angle delta of 120 is one notch of a mouse wheel in Qt's units of eighths of a degree;
    // the pixel delta stays zero, as from a plain wheel.
    QWheelEvent wheel(QPointF(5, 5), numbers->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(numbers, &wheel);

    const int top = widget<QListWidget>(ids::FormulaList)->verticalScrollBar()->value();
    // The shared position must stay below the maximum, so the lists are scrollable and not pushed
    // to their end.
    QVERIFY(top < widget<QListWidget>(ids::FormulaList)->verticalScrollBar()->maximum());
    for (int column : columns) {
        auto* list = widget<QListWidget>(column);
        QCOMPARE(list->verticalScrollBar()->value(), top);
        // Every column shows a horizontal scroll bar, not only the formula column with the long
        // row, so all columns keep the same height and their rows stay level. QTRY_VERIFY lets the
        // event loop run until the bars appear.
        QTRY_VERIFY(list->horizontalScrollBar()->isVisible());  // the rows stay side by side
    }
}

// After the window grows by 300 by 200 pixels, the formula column must take at least 250 of the
// extra width and 150 of the extra height. The number column must keep the formula column's height
// and grow with it.
void StartupAndLayoutTest::proof_columns_grow_with_the_window() {
    const QSize formulas = widget(ids::FormulaList)->size();
    const int numbers = widget(ids::NumberList)->height();
    window_->resize(window_->width() + 300, window_->height() + 200);
    // QTRY_VERIFY waits because the layout may apply the new size only after the resize events are
    // processed.
    QTRY_VERIFY(widget(ids::FormulaList)->width() >= formulas.width() + 250);
    QVERIFY(widget(ids::FormulaList)->height() >= formulas.height() + 150);
    QCOMPARE(widget(ids::NumberList)->height(), widget(ids::FormulaList)->height());
    QVERIFY(widget(ids::NumberList)->height() > numbers);
}

// The success comment of the repetition rule is one word longer than the window is wide.
void StartupAndLayoutTest::long_word_in_a_comment_wraps_within_the_window() {
    // The word is 18 times "richtigalso" plus "richtig", 11 × 18 + 7 = 205 characters with no
    // blank in it.
    const QString word = QStringLiteral("richtigalso").repeated(18) + QStringLiteral("richtig");
    window_->state().window.setText(ids::Comment, word.toStdU16String());
    window_->syncFromModel();

    auto* comment = widget<QLabel>(ids::Comment);
    // The label may hold zero-width spaces (U+200B) as break chances, but removing them must give
    // back exactly the word.
    QCOMPARE(comment->text().remove(QChar(0x200B)), word);  // break chances, nothing else
    // The space the wrapped text needs is measured at the label's width, with 1000 pixels of
    // height to spare. It must fit within the label's real width and height.
    const QRect needed = comment->fontMetrics().boundingRect(QRect(0, 0, comment->width(), 1000),
                                                             Qt::TextWordWrap, comment->text());
    QVERIFY2(needed.width() <= comment->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.width()).arg(comment->width())));
    QVERIFY(needed.height() <= comment->height());
}

}  // namespace tessaro

QTEST_MAIN(tessaro::StartupAndLayoutTest)
#include "startup_and_layout_test.moc"
