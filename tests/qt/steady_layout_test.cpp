// The window keeps its layout: a formula wider than the window scrolls in the preview, and
// nothing moves when the message fills three lines, a comment two, or game mode shows its view.
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

// Each test takes placesOfShownControls before and after a change; two equal maps mean that no
// shown control moved, resized, appeared or vanished.
class SteadyLayoutTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void long_formula_scrolls_with_its_end_in_view();
    void nothing_moves_when_texts_fill_and_game_mode_switches();

  private:
    QMap<int, QRect> placesOfShownControls() const;  // in window coordinates
};

// The preview is left out because its geometry changes as its text scrolls inside the fixed scroll
// area.
QMap<int, QRect> SteadyLayoutTest::placesOfShownControls() const {
    QMap<int, QRect> places;
    for (int id : window_->state().window.ids()) {
        QWidget* control = widget(id);
        if (control->isVisible() && id != ids::Preview)  // it scrolls inside its place
            places[id] = QRect(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
    }
    return places;
}

void SteadyLayoutTest::long_formula_scrolls_with_its_end_in_view() {
    const QString formula =
        QStringLiteral("(") + QStringLiteral("QxF(x)s").repeated(42) + QStringLiteral("A)");
    // One opening parenthesis, 42 × 7 characters and "A)" make 1 + 294 + 2 = 297.
    QCOMPARE(formula.size(), 297);
    const QMap<int, QRect> before = placesOfShownControls();
    typeInto(ids::Formula, formula);

    auto* preview = widget<QLabel>(ids::Preview);
    QCOMPARE(preview->text().size(), formula.size());
    // The preview label grows to the full width of its text rather than cutting it off. The scroll
    // area that shows it sits two parent levels up.
    QTRY_VERIFY(preview->width() >= preview->fontMetrics().horizontalAdvance(preview->text()));
    auto* area = qobject_cast<QScrollArea*>(preview->parentWidget()->parentWidget());
    QVERIFY(area);
    QScrollBar* across = area->horizontalScrollBar();
    QTRY_VERIFY(across->maximum() > 0);
    // After typing, the view is scrolled fully to the right, where the last typed characters are.
    QTRY_COMPARE(across->value(), across->maximum());  // the end just typed
    QCOMPARE(placesOfShownControls(), before);
}

// The message gets two sentences and 60 more characters, about three lines, and the comment gets
// one sentence and 60 characters. The error label is shown and game mode is switched on with a
// real click near the box's left edge. No control may move and the window must keep its size; only
// the open-sheet button may disappear.
void SteadyLayoutTest::nothing_moves_when_texts_fill_and_game_mode_switches() {
    const QSize size = window_->size();
    const QMap<int, QRect> before = placesOfShownControls();

    TessaroState& state = window_->state();
    const std::u16string sentence =
        u"Diese Zeile ist lang genug, um den Platz einer ganzen Zeile "
        u"der Meldung zu füllen, und noch ein wenig mehr. ";
    state.window.setText(ids::Message, sentence + sentence + sentence.substr(0, 60));
    state.window.setText(ids::Comment, sentence + sentence.substr(0, 60));
    state.window.show(ids::ErrorLabel);
    window_->syncFromModel();
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    QVERIFY(widget(ids::LevelList)->isVisible());
    // The wait lets any deferred layout pass run before the positions are read again.
    QTest::qWait(50);  // the layout's own pass

    const QMap<int, QRect> after = placesOfShownControls();
    QVERIFY(!after.contains(ids::OpenSheetButton));  // no sheet opens in game mode: it hides
    for (auto place = before.begin(); place != before.end(); ++place)
        QVERIFY2(place.key() == ids::OpenSheetButton || after.value(place.key()) == place.value(),
                 qPrintable(QStringLiteral("control %1 moved").arg(place.key())));
    QCOMPARE(window_->size(), size);
    auto* message = widget<QLabel>(ids::Message);
    const QRect needed = message->fontMetrics().boundingRect(QRect(0, 0, message->width(), 1000),
                                                             Qt::TextWordWrap, message->text());
    // The wrapped message must fit in the label's own height, so none of its three lines is cut
    // off.
    QVERIFY(needed.height() <= message->height());  // three lines fit
}

}  // namespace tessaro

QTEST_MAIN(tessaro::SteadyLayoutTest)
#include "steady_layout_test.moc"
