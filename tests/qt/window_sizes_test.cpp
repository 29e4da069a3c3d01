// The window at the sizes students' screens give it: the smallest it must serve (1024x640), a
// 1366x768 laptop with a panel at 100 %, 125 % and 150 % scaling (in the window's own pixels),
// and a large monitor. At each, every shown control lies inside the window or inside the side
// panel that scrolls, no two overlap (but the twin captions that share a place), the entry
// fields, the message and the comment are in view, and the proof columns take the extra room.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "commands/collect.h"
#include "dialog_fixture.h"
#include "qt/window_layout.h"
#include "window/control_ids.h"
#include "window/window_behaviour.h"

namespace tessaro {

class WindowSizesTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void every_control_in_reach_and_none_overlapping_data();
    void every_control_in_reach_and_none_overlapping();
    void the_window_opens_inside_the_available_screen_area();
    void extra_room_goes_to_the_proof_columns();
    void a_control_reached_by_tab_in_the_side_panel_scrolls_into_view();

  private:
    void showEveryControl();
    QScrollArea* sideArea() const;
};

QScrollArea* WindowSizesTest::sideArea() const {
    for (auto* area : window_->findChildren<QScrollArea*>())
        if (area->widget()->isAncestorOf(widget(ids::SchemaList))) return area;
    qFatal("no scrolling side panel");
}

// Everything a student may meet at once: game mode with its level controls, the collect
// buttons, a running instantiation's field and the premise-section caption.
void WindowSizesTest::showEveryControl() {
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    ControlModel& model = window_->state().window;
    for (int id : model.ids())
        if (!isMenuOnly(id)) model.show(id);
    window_->syncFromModel();
}

void WindowSizesTest::every_control_in_reach_and_none_overlapping_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest 1024x640") << QSize(1024, 640);
    QTest::newRow("1366x768 whole") << QSize(1366, 768);
    QTest::newRow("1366x768 with a 32 px panel") << QSize(1366, 736);
    QTest::newRow("1366x768 at 125 %") << QSize(1092, 588);  // 32 px panel, window's pixels
    QTest::newRow("1366x768 at 150 %") << QSize(910, 490);
    QTest::newRow("1920x1080") << QSize(1920, 1040);
}

void WindowSizesTest::every_control_in_reach_and_none_overlapping() {
    QFETCH(QSize, size);
    showEveryControl();
    window_->resize(size);
    QTRY_COMPARE(window_->size(), size);  // the window's least size allows it
    QTest::qWait(20);                     // the layout's own pass

    QScrollArea* side = sideArea();
    QWidget* panel = side->widget();
    const QRect windowRect = window_->rect();
    QVERIFY(windowRect.contains(QRect(side->mapTo(window_.get(), QPoint()), side->size())));
    QVERIFY2(panel->width() <= side->viewport()->width(), "the side panel scrolls sideways");

    // Places in the window, or for the side panel's controls in the panel.
    struct Place {
        int id;
        bool inPanel;
        QRect rect;
    };
    QList<Place> places;
    for (int id : window_->state().window.ids()) {
        QWidget* control = widget(id);
        if (!control->isVisibleTo(window_.get())) continue;
        const bool inPanel = panel->isAncestorOf(control);
        QWidget* frame = inPanel ? panel : window_.get();
        const QRect rect(control->mapTo(frame, QPoint()), control->size());
        QVERIFY2(frame->rect().contains(rect),
                 qPrintable(QStringLiteral("control %1 at %2,%3 %4x%5 outside")
                                .arg(id)
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
        QVERIFY2(!rect.isEmpty(), qPrintable(QStringLiteral("control %1 has no room").arg(id)));
        places.push_back({id, inPanel, rect});
    }
    QCOMPARE(places.size(), int(window_->state().window.ids().size()) - 3);  // but the menu's

    const auto twins = [](int a, int b) {
        const auto pair = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        return pair(ids::Heading, ids::CombinedHeading) ||
               pair(ids::FormulaLabel, ids::CombinedLabel);
    };
    for (const Place& one : places)
        for (const Place& other : places)
            if (one.id < other.id && one.inPanel == other.inPanel && !twins(one.id, other.id))
                QVERIFY2(
                    !one.rect.intersects(other.rect),
                    qPrintable(
                        QStringLiteral("controls %1 and %2 overlap").arg(one.id).arg(other.id)));

    // Always in view, never in the part that scrolls.
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::ApplicationLine1,
                   ids::ApplicationLine3, ids::EnterButton, ids::HintButton, ids::Message,
                   ids::Comment, ids::Preview, ids::FormulaList})
        QVERIFY2(!panel->isAncestorOf(widget(id)), qPrintable(QString::number(id)));
    // The proof shows a dozen rows at least.
    auto* formulas = widget<QListWidget>(ids::FormulaList);
    QVERIFY(formulas->viewport()->height() >= 12 * formulas->fontMetrics().lineSpacing());
}

void WindowSizesTest::the_window_opens_inside_the_available_screen_area() {
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY(window_->minimumWidth() <= 800);
    QVERIFY(window_->minimumHeight() <= 490);
    QTRY_VERIFY2(available.contains(window_->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(window_->frameGeometry().width())
                                .arg(window_->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    const QSize frame = window_->frameGeometry().size() - window_->size();
    QCOMPARE(openingSize(window_.get()), QSize(1100, 800).boundedTo(available.size() - frame));
}

void WindowSizesTest::extra_room_goes_to_the_proof_columns() {
    window_->resize(1024, 640);
    QTRY_COMPARE(window_->size(), QSize(1024, 640));
    QTest::qWait(20);
    const QSize formulas = widget(ids::FormulaList)->size();
    const QSize entry = widget(ids::Formula)->size();
    const int panel = sideArea()->width();
    window_->resize(1366, 736);
    QTRY_COMPARE(window_->size(), QSize(1366, 736));
    QTest::qWait(20);
    QVERIFY(widget(ids::FormulaList)->width() >= formulas.width() + 300);
    QVERIFY(widget(ids::FormulaList)->height() >= formulas.height() + 90);
    QCOMPARE(widget(ids::Formula)->height(), entry.height());
    QCOMPARE(sideArea()->width(), panel);
}

void WindowSizesTest::a_control_reached_by_tab_in_the_side_panel_scrolls_into_view() {
    showEveryControl();
    window_->resize(1024, 640);
    QTRY_COMPARE(window_->size(), QSize(1024, 640));
    QScrollArea* side = sideArea();
    QTRY_VERIFY(side->verticalScrollBar()->maximum() > 0);  // too low for the whole panel
    side->verticalScrollBar()->setValue(0);

    auto* levels = widget<QComboBox>(ids::LevelList);
    QWidget* before = widget(ids::NextLevelButton);
    before->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), before);
    for (int step = 0; step < 20 && QApplication::focusWidget() != levels; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), levels);
    QTRY_VERIFY(side->viewport()->rect().contains(
        QRect(levels->mapTo(side->viewport(), QPoint()), levels->size())));
}

}  // namespace tessaro

QTEST_MAIN(tessaro::WindowSizesTest)
#include "window_sizes_test.moc"
