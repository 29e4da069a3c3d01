// Game mode in the window: the level view, a level formula taken from the drop-down and
// proven, and the level buttons.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "dialog_fixture.h"
#include "window/control_ids.h"

namespace tessaro {

class GameModeTest : public DialogFixture {
    Q_OBJECT

  private slots:
    void plays_a_short_game_round();
    void level_buttons_follow_the_progress();
};

void GameModeTest::plays_a_short_game_round() {
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    // The click lands near the check box's left edge at mid height rather than at the widget's
    // centre.
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:1"));
    QCOMPARE(shown(ids::LevelName), QStringLiteral("der Subjunktor"));
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("0%"));
    QCOMPARE(shown(ids::LevelHint),
             QString::fromUtf16(u"Beweise diese Formeln um das nächste Level freizuschalten:"));
    // All five level widgets appear together when game mode turns on.
    for (int id :
         {ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList})
        QVERIFY(widget(id)->isVisible());
    // At level 1 with 0%, neither level button is offered.
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());
    // In game mode the list buttons load and save the game progress, and their captions change to
    // say so.
    QCOMPARE(widget<QPushButton>(ids::LoadListButton)->text(), QStringLiteral("Spielstand laden"));
    QCOMPARE(widget<QPushButton>(ids::SaveListButton)->text(),
             QStringLiteral("Spielstand speichern"));
    auto* levels = widget<QComboBox>(ids::LevelList);
    // Level 1 offers 8 formulas to prove, the first being (A→A).
    QCOMPARE(levels->count(), 8);
    QCOMPARE(levels->itemText(0), QString::fromUtf16(u"(A→A)"));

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
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("18%"));  // 0 + 5 points of 36
    QCOMPARE(rowsOf(widget<QListWidget>(ids::SchemaList)),
             QStringList{QString::fromUtf16(u"(A→A)")});
    // The collected formula leaves the drop-down, so 7 remain, and the collect button hides again.
    QCOMPARE(levels->count(), 7);
    QVERIFY(levels->findText(QString::fromUtf16(u"(A→A)")) < 0);
    QVERIFY(!widget(ids::CollectSchemaButton)->isVisible());
    // The level is not complete at 18%, so Next stays hidden.
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());

    // A second click leaves game mode: the level widgets hide and the list buttons take back their
    // usual captions.
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    for (int id :
         {ids::LevelLabel, ids::LevelName, ids::LevelPercent, ids::LevelHint, ids::LevelList})
        QVERIFY(!widget(id)->isVisible());
    // replace joins the two-line caption into one line for the comparison.
    QCOMPARE(widget<QPushButton>(ids::LoadListButton)->text().replace('\n', ' '),
             QStringLiteral("Schema- / Theoremliste laden"));
}

void GameModeTest::level_buttons_follow_the_progress() {
    // The points are written straight into the state before game mode is turned on, so level 1
    // counts as complete without proving anything.
    window_->state().game.levelPoints[1] = 36;  // level 1 done
    auto* gameMode = widget<QCheckBox>(ids::GameMode);
    QTest::mouseClick(gameMode, Qt::LeftButton, {}, QPoint(8, gameMode->height() / 2));
    QCOMPARE(shown(ids::LevelPercent), QStringLiteral("100%"));
    QVERIFY(widget(ids::NextLevelButton)->isVisible());
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());

    click(ids::NextLevelButton);
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:2"));
    QCOMPARE(shown(ids::LevelName), QStringLiteral("der Konjunktor"));
    // Level 2 offers 12 formulas. Next hides because level 2 is not complete, and Previous
    // appears.
    QCOMPARE(widget<QComboBox>(ids::LevelList)->count(), 12);
    QVERIFY(!widget(ids::NextLevelButton)->isVisible());
    QVERIFY(widget(ids::PreviousLevelButton)->isVisible());

    click(ids::PreviousLevelButton);
    // Going back shows level 1 with Next again, since its points are still 36.
    QCOMPARE(shown(ids::LevelLabel), QStringLiteral("Level:1"));
    QVERIFY(widget(ids::NextLevelButton)->isVisible());
    QVERIFY(!widget(ids::PreviousLevelButton)->isVisible());
}

}  // namespace tessaro

QTEST_MAIN(tessaro::GameModeTest)
#include "game_mode_test.moc"
