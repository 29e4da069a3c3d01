#include "dialog_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "commands/collect.h"
#include "window/control_ids.h"

namespace tessaro {
namespace {

// The offscreen platform warns each time a window's size limits change; that is noise here.
QtMessageHandler qtTestHandler = nullptr;
void withoutSizeHintNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints")) &&
        !text.contains(QLatin1String("This plugin does not support")))  // a popup's raise, grab
        qtTestHandler(type, context, text);
}

ModalAnswer::Answer clicking(const QString& button) {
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

}  // namespace

ModalAnswer::ModalAnswer(Answer answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { respond(); });
    timer_.start(10);
}

ModalAnswer::ModalAnswer(const QString& button) : ModalAnswer(clicking(button)) {}

void ModalAnswer::respond() {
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

ModalAnswer::Answer choosingFile(const QString& path, FileDialogSeen* seen) {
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
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

QStringList rowsOf(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
    return rows;
}

void DialogFixture::initTestCase() { qtTestHandler = qInstallMessageHandler(withoutSizeHintNoise); }

void DialogFixture::init() {
    window_ = std::make_unique<CTessaroDlg>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void DialogFixture::cleanup() {
    // Nothing may keep the window from going away between tests.
    window_->state().proofUnsaved = false;
    window_->state().collectionsUnsaved = false;
    window_.reset();
}

// Clicks into the field, replaces its whole text and types the new one key by key.
void DialogFixture::typeInto(int id, const QString& text) {
    auto* edit = widget<QLineEdit>(id);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void DialogFixture::click(int id) { QTest::mouseClick(widget(id), Qt::LeftButton); }

void DialogFixture::clickRow(int listId, int row) {
    auto* list = widget<QListWidget>(listId);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Opens the level list's drop-down and clicks the row. (F4 opens it; a click would too, but the
// drop-down ignores a release that follows the opening click within a double-click time.)
void DialogFixture::chooseLevelFormula(int row) {
    auto* levels = widget<QComboBox>(ids::LevelList);
    QTest::keyClick(levels, Qt::Key_F4);
    QAbstractItemView* popup = levels->view();
    QTRY_VERIFY(popup->isVisible());
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                      popup->visualRect(popup->model()->index(row, 0)).center());
    QTRY_VERIFY(!popup->isVisible());
}

// A statement proven earlier, straight into the collection and its list.
void DialogFixture::collect(FormulaCollection TessaroState::*collection, const char* statement) {
    FormulaCollection& entries = window_->state().*collection;
    entries.entries[entries.count++] = statement;
    showCollections(window_->state());
    window_->syncFromModel();
}

void DialogFixture::enterLine(const QString& performator, const QString& formula,
                              const QString& rule, const QString& first, const QString& second) {
    typeInto(ids::Performator, performator);
    typeInto(ids::Formula, formula);
    typeInto(ids::Rule, rule);
    if (!first.isEmpty()) typeInto(ids::ApplicationLine1, first);
    if (!second.isEmpty()) typeInto(ids::ApplicationLine2, second);
    click(ids::EnterButton);
}

QString DialogFixture::shown(int id) const { return widget<QLabel>(id)->text(); }

}  // namespace tessaro
