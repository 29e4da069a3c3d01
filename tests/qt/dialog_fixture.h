// What every Qt Test program of the main window shares: a fresh window per test, shown and
// active on the offscreen platform, and the hands that drive it as a student does (typing into
// the real widgets, clicking, answering the modal dialogs that open).
#pragma once

#include <QFileDialog>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "qt/tessaro_dlg.h"

namespace tessaro {

// Watches for the next modal dialog, notes its texts and buttons and answers it.
class ModalAnswer {
  public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswer(Answer answer);
    explicit ModalAnswer(const QString& button);  // clicks the button with this caption

    bool seen() const { return seen_; }
    const QString& text() const { return text_; }
    const QStringList& buttons() const { return buttons_; }
    const QString& className() const { return className_; }

  private:
    void respond();

    Answer answer_;
    QTimer timer_;
    bool seen_ = false;
    QString text_;
    QStringList buttons_;
    QString className_;
};

// How a file dialog was set up when it asked.
struct FileDialogSeen {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool confirmsOverwrite = false;
    QStringList filters;
};

// Answers a file dialog with the given path.
ModalAnswer::Answer choosingFile(const QString& path, FileDialogSeen* seen);

QStringList rowsOf(const QListWidget* list);

// The base of each test class: its private slots are the tests, run each on a new window.
class DialogFixture : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

  protected:
    template <class Widget = QWidget>
    Widget* widget(int id) const {
        auto* found = window_->findChild<Widget*>(QStringLiteral("id%1").arg(id));
        if (!found) qFatal("no widget for control %d", id);
        return found;
    }
    void typeInto(int id, const QString& text);
    void click(int id);
    void clickRow(int listId, int row);
    void chooseLevelFormula(int row);
    void collect(FormulaCollection TessaroState::*collection, const char* statement);
    void enterLine(const QString& performator, const QString& formula, const QString& rule,
                   const QString& first = QString(), const QString& second = QString());
    QString shown(int id) const;  // the text of a static

    std::unique_ptr<CTessaroDlg> window_;
};

}  // namespace tessaro
