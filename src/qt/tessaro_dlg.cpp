#include "qt/tessaro_dlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>
#include <algorithm>
#include <set>

#include "commands/hint_search.h"
#include "commands/proof_export_commands.h"
#include "commands/recovery.h"
#include "commands/settings.h"
#include "qt/about_dlg.h"
#include "qt/help_window.h"
#include "qt/proof_printing.h"
#include "qt/recovery_files.h"
#include "qt/scope_bars.h"
#include "qt/window_layout.h"
#include "window/control_keys.h"
#include "window/window_behaviour.h"

namespace tessaro {
namespace {

QString qtString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A word longer than a line (one success comment is a single word of 205 letters) may break
// anywhere past its start: a zero-width space after each further letter gives word wrap a place.
QString breakableWords(const QString& text) {
    constexpr int LongWord = 30;  // longer than any German word the window shows
    QString result;
    int run = 0;
    for (const QChar c : text) {
        result += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongWord) result += QChar(0x200B);
    }
    return result;
}

QStringList modelRows(const Control& control) {
    QStringList rows;
    for (const std::u16string& row : control.rows) rows << QString::fromStdU16String(row);
    return rows;
}

// The rows the change names, and only those: the replaced, those cut off and those added; a
// row that comes again with its text stays as it is. True when a row changed.
bool syncRows(QListWidget* list, const Control& model, const ControlChange& change) {
    bool changed = false;
    const auto setText = [&](int row) {
        const QString text = QString::fromStdU16String(model.rows[row]);
        if (list->item(row)->text() == text) return;
        list->item(row)->setText(text);
        changed = true;
    };
    const int count = static_cast<int>(model.rows.size());
    for (int row : change.replacedRows)
        if (row < list->count() && row < count) setText(row);
    if (change.rowsFrom == ControlChange::None) return changed;
    for (int row = change.rowsFrom; row < std::min(list->count(), count); ++row) setText(row);
    changed = changed || list->count() != count;
    while (list->count() > count) delete list->takeItem(list->count() - 1);
    for (int row = list->count(); row < count; ++row)
        list->addItem(QString::fromStdU16String(model.rows[row]));
    return changed;
}

QStringList shownRows(const QComboBox* combo) {
    QStringList rows;
    for (int row = 0; row < combo->count(); ++row) rows << combo->itemText(row);
    return rows;
}

// The keys of a control, from the window's key table.
QList<QKeySequence> keySequences(int id) {
    QList<QKeySequence> keys;
    for (std::string_view key : keysOf(id))
        keys << QKeySequence(latin1(key), QKeySequence::PortableText);
    return keys;
}

// A key event in the tables' portable form. The number pad's Enter comes with the keypad
// modifier, which the tables' "Enter" leaves out.
QString keyName(const QKeyEvent* event) {
    return QKeySequence(
               QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())))
        .toString(QKeySequence::PortableText);
}

// A key of the button table, which the window takes wherever the focus is.
bool isWindowKey(const QKeyEvent* event) {
    const QString name = keyName(event);
    for (const ControlKey& entry : ControlKeys)
        if (latin1(entry.key) == name) return true;
    return false;
}

const FocusKey* focusKeyRuleFor(const QKeyEvent* event, int focus) {
    return focusKeyRule(keyName(event).toStdString(), focus);
}

bool hasHandler(int id, Event event) {
    const auto entries = eventTable();
    return std::any_of(entries.begin(), entries.end(), [id, event](const EventEntry& entry) {
        return entry.controlId == id && entry.event == event;
    });
}

// A control whose focus is an event of its own: the commands move the focus on the moment it
// comes, so Tab passes it by (as a stop it would send Tab back, and nothing behind it could be
// reached); a click still gives it the focus.
bool takesFocusAsEvent(int id) { return hasHandler(id, Event::FocusReceived); }

}  // namespace

CTessaroDlg::CTessaroDlg(QWidget* parent)
    : QDialog(parent),
      searches_([this](int id, const HintAnswer& answer) { takeSearchAnswer(id, answer); }) {
    state_.fileDialogs = &fileDialogs_;
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    createControls();
    scopeBars_ = layOutWindow(this, widgets_, state_.window);
    createMenu();
    createKeys();
    connectControls();
    syncFromModel();
    resize(openingSize(this));
}

// Once shown, the frame the window manager gave it is known: the window, frame and all, goes
// inside the screen's available area.
void CTessaroDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] { fitIntoScreen(this); });
}

QWidget* CTessaroDlg::control(int id) const {
    auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

int CTessaroDlg::idOf(const QObject* widget) const {
    for (const auto& [id, candidate] : widgets_)
        if (candidate == widget) return id;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Construction

// One widget per control id, by kind, with what the binding needs to hear of it; the look is
// window_layout's.
void CTessaroDlg::createControls() {
    for (int id : state_.window.ids()) {
        QWidget* widget = nullptr;
        switch (state_.window.control(id).kind) {
            case ControlKind::Static: {
                auto* label = new QLabel;
                label->setTextFormat(Qt::PlainText);
                widget = label;
                break;
            }
            case ControlKind::Edit: widget = new QLineEdit; break;
            case ControlKind::IntegerEdit: {
                auto* edit = new QLineEdit;
                edit->setMaxLength(IntegerFieldMaxLength);
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(latin1(IntegerFieldPattern)), edit));
                widget = edit;
                break;
            }
            case ControlKind::Button: {
                auto* button = new QPushButton;
                button->setAutoDefault(false);  // Return never presses a button
                button->setDefault(false);
                widget = button;
                break;
            }
            case ControlKind::CheckBox: widget = new QCheckBox; break;
            case ControlKind::ListBox: {
                auto* list = new QListWidget;
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                list->viewport()->installEventFilter(this);  // the row a press begins on
                widget = list;
                break;
            }
            case ControlKind::ComboBox: {
                auto* combo = new QComboBox;
                combo->setEditable(false);
                widget = combo;
                break;
            }
        }
        widget->setObjectName(QStringLiteral("id%1").arg(id));
        if (takesFocusAsEvent(id)) widget->setFocusPolicy(Qt::ClickFocus);
        // Keys of the tables, and the focus as an event.
        widget->installEventFilter(this);
        widgets_[id] = widget;
    }
}

// The window's menu (its context menu) from the behaviour table. An entry for a control
// forwards a click as the control does, a check box's with its new state, and carries the
// control's keys; the entries follow the model's captions, enabled and check states.
void CTessaroDlg::createMenu() {
    std::map<std::u16string_view, QMenu*> submenus;
    for (const MenuEntry& entry : MenuEntries) {
        auto* action = new QAction(this);
        if (entry.id == MenuSeparator) {
            action->setSeparator(true);
        } else if (entry.id == AboutBox) {
            action->setText(qtString(entry.caption));
            connect(action, &QAction::triggered, this, &CTessaroDlg::showAbout);
        } else {
            const int id = entry.id;
            if (state_.window.control(id).kind == ControlKind::CheckBox) {
                action->setCheckable(true);
                connect(action, &QAction::triggered, this,
                        [this, id](bool checked) { forwardCheck(id, checked); });
            } else {
                connect(action, &QAction::triggered, this, [this, id] { clickButton(id); });
            }
            action->setShortcuts(keySequences(id));
            action->setShortcutContext(Qt::WindowShortcut);
            menuEntries_[id] = action;
        }
        if (entry.submenu.empty()) {
            addAction(action);
            continue;
        }
        QMenu*& submenu = submenus[entry.submenu];
        if (!submenu) {
            submenu = new QMenu(qtString(entry.submenu), this);
            addAction(submenu->menuAction());
        }
        submenu->addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The keys of the buttons in the window; the menu entries carry their own. A key clicks its
// button wherever the focus is, the entry fields included (eventFilter), as long as the button
// is shown and enabled.
void CTessaroDlg::createKeys() {
    std::set<int> keyed;
    for (const ControlKey& entry : ControlKeys) keyed.insert(entry.id);
    for (int id : keyed) {
        if (menuEntries_.count(id) != 0) continue;
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keySequences(id));
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            if (state_.window.isVisible(id) && state_.window.isEnabled(id)) clickButton(id);
        });
    }
}

void CTessaroDlg::connectControls() {
    for (const auto& [id, widget] : widgets_) {
        const int control = id;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textEdited, this,
                    [this, control](const QString& text) { forwardText(control, text); });
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            connect(check, &QCheckBox::clicked, this,
                    [this, control](bool checked) { forwardCheck(control, checked); });
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this,
                    [this, control] { forwardEvent(control, Event::Click); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // A row chosen by mouse or keyboard becomes selected, and a click below the rows
            // selects none. A list that gains the focus by Tab only makes its first row
            // current: passing through it chooses nothing.
            connect(list, &QListWidget::itemSelectionChanged, this, [this, control, list] {
                const QList<QListWidgetItem*> chosen = list->selectedItems();
                forwardSelection(control, chosen.isEmpty() ? -1 : list->row(chosen.front()));
            });
            // A click on the row already chosen leaves the selection alone; it counts again.
            connect(list, &QAbstractItemView::pressed, this,
                    [this, control](const QModelIndex& index) {
                        if (index.row() == rowBeforePress_) forwardSelection(control, index.row());
                    });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::activated, this,
                    [this, control](int row) { forwardSelection(control, row); });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// User events

// False while the widgets are being brought in line with the model: what Qt reports then is
// the model's own change coming back, not the user's.
bool CTessaroDlg::beginEvent() {
    if (syncing_) return false;
    const int focused = idOf(QApplication::focusWidget());
    state_.window.setFocus(focused != 0 ? focused : state_.window.focus(), false);
    focusBeforeEvent_ = state_.window.focus();
    return true;
}

void CTessaroDlg::forwardEvent(int id, Event event) {
    if (!beginEvent()) return;
    dispatch(state_, id, event);
    forgetTyping();
    syncFromModel();
}

// A command took what was typed into the undo history's snapshot: from now on it is undone as
// part of a step, not by the field.
void CTessaroDlg::forgetTyping() {
    for (const auto& [id, widget] : widgets_) {
        auto* field = qobject_cast<QLineEdit*>(widget);
        if (!field || !(field->isUndoAvailable() || field->isRedoAvailable())) continue;
        const QSignalBlocker blocker(field);
        const int caret = field->cursorPosition();
        field->setText(field->text());  // its own undo and redo history gone
        field->setCursorPosition(caret);
    }
}

// A button that yields to typing lets the focused entry field take back its own typing first.
void CTessaroDlg::clickButton(int id) {
    if (const TypingFirst* rule = typingFirstRule(id)) {
        int focused = idOf(QApplication::focusWidget());
        if (focused == 0) focused = state_.window.focus();  // a menu had the focus meanwhile
        if (auto* field = qobject_cast<QLineEdit*>(control(focused))) {
            switch (rule->edit) {
                case FieldEdit::Undo:
                    if (field->isUndoAvailable()) {
                        field->undo();  // reported as edited: the model follows
                        return;
                    }
                    break;
            }
        }
    }
    forwardEvent(id, Event::Click);
}

void CTessaroDlg::forwardText(int id, const QString& text) {
    if (!beginEvent()) return;
    state_.window.setText(id, text.toStdU16String());
    settle(state_);  // the field's change notification
    syncFromModel();
}

void CTessaroDlg::forwardSelection(int id, int row) {
    if (!beginEvent()) return;
    pickRow(state_, id, row);
    forgetTyping();
    syncFromModel();
}

void CTessaroDlg::forwardCheck(int id, bool checked) {
    if (!beginEvent()) return;
    state_.window.setChecked(id, checked);
    dispatch(state_, id, Event::Click);
    forgetTyping();
    syncFromModel();
}

bool CTessaroDlg::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (qobject_cast<QLineEdit*>(watched) && isWindowKey(static_cast<QKeyEvent*>(event))) {
                event->ignore();  // not the field's: the window's entry takes the key
                return true;
            }
            break;
        case QEvent::KeyPress:
            // A key the table gives to this control is the commands' before the widget sees it.
            if (const int id = idOf(watched); id != 0) {
                const FocusKey* rule = focusKeyRuleFor(static_cast<QKeyEvent*>(event), id);
                if (rule && rule->focus == id) {
                    applyKeyRule(*rule, id);
                    return true;
                }
            }
            break;
        case QEvent::FocusIn:
            if (const int id = idOf(watched); id != 0 && takesFocusAsEvent(id))
                forwardEvent(id, Event::FocusReceived);
            break;
        case QEvent::MouseButtonPress:
            if (auto* list = qobject_cast<QListWidget*>(watched->parent())) {
                const QList<QListWidgetItem*> chosen = list->selectedItems();
                rowBeforePress_ = chosen.isEmpty() ? -1 : list->row(chosen.front());
            }
            break;
        default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// The keys no widget took, as the table says for any control.
void CTessaroDlg::keyPressEvent(QKeyEvent* event) {
    if (const FocusKey* rule = focusKeyRuleFor(event, 0)) {
        applyKeyRule(*rule, idOf(QApplication::focusWidget()));
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTessaroDlg::applyKeyRule(const FocusKey& rule, int focused) {
    switch (rule.action) {
        case KeyAction::MoveOn: focusNextChild(); break;
        case KeyAction::Click: forwardEvent(rule.target, Event::Click); break;
        case KeyAction::Copy: forwardEvent(focused, Event::Copy); break;
        case KeyAction::Nothing: break;
    }
}

void CTessaroDlg::reject() {
    if (closingQuestion(state_) && !confirmDiscard()) return;
    QDialog::reject();
}

bool CTessaroDlg::confirmDiscard() {
    const std::optional<YesNoQuestion> question = closingQuestion(state_);
    return !question || ask(*question);
}

bool CTessaroDlg::confirmRecovery() { return ask(recoveryQuestion()); }

bool CTessaroDlg::ask(const YesNoQuestion& asked) { return askYesNoBox(this, asked); }

void CTessaroDlg::offerRecovery(const std::filesystem::path& folder) {
    const std::optional<std::filesystem::path> leftover = leftoverRecoveryFile(folder);
    startRecoveryFile(state_, recoveryFileOfThisRun(folder));
    if (leftover) {
        if (confirmRecovery())
            restoreRecoveryFile(state_, *leftover);
        else
            discardRecoveryFile(*leftover);
    }
    syncFromModel();
}

void CTessaroDlg::showAbout() {
    CAboutDlg about(this);
    about.exec();
}

// ---------------------------------------------------------------------------------------------
// The model onto the widgets

void CTessaroDlg::syncFromModel() {
    syncing_ = true;
    // Only what changed since the last sync; the model starts with everything changed.
    for (const ControlChange& change : state_.window.takeChanges())
        syncControl(state_.window.control(change.id), change);
    syncMenuEntries();
    syncFocus();
    syncing_ = false;
    showNotices();
    takeRequests();
}

void CTessaroDlg::syncControl(const Control& model, const ControlChange& change) {
    QWidget* widget = control(model.id);
    const QSignalBlocker blocker(widget);
    const QString text = QString::fromStdU16String(model.text);
    switch (model.kind) {
        case ControlKind::Static: {
            auto* label = static_cast<QLabel*>(widget);
            label->setText(label->wordWrap() ? breakableWords(text) : text);
            break;
        }
        case ControlKind::Edit:
        case ControlKind::IntegerEdit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            if (edit->text() != text) {  // an equal text keeps the caret
                // A text of the same length is the field's own with glyphs turned into
                // letters: the caret stays where the student typed or pasted.
                const int caret = edit->cursorPosition();
                const bool sameLength = edit->text().size() == text.size();
                edit->setText(text);
                if (sameLength) edit->setCursorPosition(caret);
            }
            syncCompletions(edit, model);
            edit->setPlaceholderText(QString::fromStdU16String(model.placeholder));
            break;
        }
        case ControlKind::Button: {
            auto* button = static_cast<QPushButton*>(widget);
            if (wrapsCaption(model.id))
                showWrappedCaption(button, text);
            else
                button->setText(text);
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = static_cast<QCheckBox*>(widget);
            check->setText(text);
            check->setChecked(model.checked);
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            if (syncRows(list, model, change)) list->scrollToBottom();  // the newest row in view
            if (model.id == ids::FormulaList && change.bars) scopeBars_->setBars(model.rowBars);
            if (!change.selection && !change.rowsChanged()) break;
            if (model.selectedRow < 0) {
                list->setCurrentRow(-1);
                list->clearSelection();
            } else {
                list->setCurrentRow(model.selectedRow);
            }
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            if (const QStringList rows = modelRows(model); shownRows(combo) != rows) {
                combo->clear();
                combo->addItems(rows);
            }
            combo->setCurrentIndex(model.selectedRow);
            break;
        }
    }
    widget->setHidden(!model.visible);
    widget->setEnabled(model.enabled);
    if (const QString tooltip = QString::fromStdU16String(model.tooltip);
        widget->toolTip() != tooltip)
        widget->setToolTip(tooltip);
}

// A field with completions offers them in a popup while the student types, matched without
// regard to case against what a completion puts into the field (a rule's code, which the
// popup shows with its name). Only that text goes into the field, and into the model as typing
// would.
void CTessaroDlg::syncCompletions(QLineEdit* edit, const Control& model) {
    QCompleter* completer = edit->completer();
    if (!completer) {
        if (model.completions.empty()) return;
        completer = new QCompleter(new QStandardItemModel(edit), edit);
        completer->setCompletionRole(Qt::UserRole);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(12);
        edit->setCompleter(completer);
        // A complete code needs no list: the popup would take the next click, meant for "Enter".
        // The completer shows its popup after the edit's own signals, hence the hide afterwards.
        // The popup is made the first time it is wanted, not with the window.
        connect(edit, &QLineEdit::textEdited, completer, [completer](const QString& text) {
            completer->popup()->setMinimumWidth(260);  // the names, not only the codes, in view
            QTimer::singleShot(0, completer, [completer, text] {
                const auto* rows = completer->model();
                for (int row = 0; row < rows->rowCount(); ++row)
                    if (rows->index(row, 0).data(Qt::UserRole).toString() == text)
                        completer->popup()->hide();
            });
        });
        const int id = model.id;
        for (auto signal : {qOverload<const QString&>(&QCompleter::activated),
                            qOverload<const QString&>(&QCompleter::highlighted)})
            connect(completer, signal, this,
                    [this, id](const QString& chosen) { forwardText(id, chosen); });
    }
    auto* rows = static_cast<QStandardItemModel*>(completer->model());
    bool same = rows->rowCount() == static_cast<int>(model.completions.size());
    for (int row = 0; same && row < rows->rowCount(); ++row)
        same = rows->item(row)->text() == qtString(model.completions[row].shown) &&
               rows->item(row)->data(Qt::UserRole).toString() ==
                   qtString(model.completions[row].inserted);
    if (same) return;
    rows->clear();
    for (const Completion& completion : model.completions) {
        auto* row = new QStandardItem(qtString(completion.shown));
        row->setData(qtString(completion.inserted), Qt::UserRole);
        row->setEditable(false);
        rows->appendRow(row);
    }
}

// The focus moves only when a handler moved it in the model, or asked for its text selected.
void CTessaroDlg::syncFocus() {
    const ControlModel& model = state_.window;
    if (model.focus() == focusBeforeEvent_ && !model.focusSelectsAll()) return;
    focusBeforeEvent_ = model.focus();
    QWidget* widget = control(model.focus());
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && model.focusSelectsAll())
        edit->selectAll();  // the caret at the end, in view
    state_.window.setFocus(model.focus(), false);
}

void CTessaroDlg::syncMenuEntries() {
    for (const auto& [id, entry] : menuEntries_) {
        entry->setText(QString::fromStdU16String(state_.window.text(id)));
        entry->setEnabled(state_.window.isEnabled(id));
        if (entry->isCheckable()) entry->setChecked(state_.window.isChecked(id));
    }
}

// What the commands asked of the window beyond its controls.
void CTessaroDlg::takeRequests() {
    FrontEndRequests& requests = state_.requests;
    if (requests.clipboardText)
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(*requests.clipboardText));
    requests.clipboardText.reset();
    if (requests.helpTopic) {
        if (!help_) help_ = new HelpWindow(this);
        help_->showTopic(QString::fromStdString(*requests.helpTopic));
    }
    requests.helpTopic.reset();
    if (requests.cancelSearch) searches_.cancelAll();
    requests.cancelSearch = false;
    if (requests.search) searches_.start(requests.search->id, std::move(requests.search->job));
    requests.search.reset();
    if (requests.print) {
        const PrintRequest print = std::move(*requests.print);
        requests.print.reset();  // taken before a dialog opens, so that it is taken once
        if (print.pdfPath.empty()) {
            printHtmlDocument(this, print.html);
        } else {
            const QByteArray pdf = pdfOfHtmlDocument(print.html);
            savePdfFile(state_, print.pdfPath, std::string_view(pdf.constData(), pdf.size()));
            showNotices();
        }
    }
}

void CTessaroDlg::takeSearchAnswer(int id, const HintAnswer& answer) {
    if (finishHintSearch(state_, id, answer)) syncFromModel();
}

void CTessaroDlg::showNotices() {
    std::vector<std::u16string> notices;
    notices.swap(state_.notices);
    for (const std::u16string& notice : notices)
        QMessageBox::warning(this, qtString(staticCaption("window")), qtString(notice));
}

}  // namespace tessaro
