// The main window: one Qt widget per control of the window model, named "id" and the control
// id, laid out by window_layout in the window's areas. The binding is mechanical: a user event
// goes into the model and through the event table, and afterwards syncFromModel() brings every
// widget in line with the model. Keys, menu and questions come from the behaviour tables. No
// logic lives here.
#pragma once

#include <QDialog>
#include <filesystem>
#include <map>

#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "commands/window_questions.h"
#include "qt/qt_file_dialogs.h"
#include "qt/search_runner.h"
#include "window/window_behaviour.h"

class QAction;
class QLineEdit;

namespace tessaro {

class HelpWindow;
class ScopeBars;

class CTessaroDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CTessaroDlg(QWidget* parent = nullptr);

    TessaroState& state() { return state_; }  // the model the window shows
    QWidget* control(int id) const;           // the widget of a control id
    void syncFromModel();                     // widgets <- model, then the notices

    // At start-up: the work a run left that did not end normally, back on the question, and
    // from then on this window's recovery file in the folder.
    void offerRecovery(const std::filesystem::path& folder);

  public slots:
    void showAbout();  // the about box, modally

  protected:
    void showEvent(QShowEvent* event) override;     // the window inside the screen's free area
    void keyPressEvent(QKeyEvent* event) override;  // the keys no widget took (Return, Escape)
    bool eventFilter(QObject* watched, QEvent* event) override;  // keys, focus, list presses
    void reject() override;                                      // asks first when work is unsaved
    virtual bool confirmDiscard();                    // the closing question; true: close anyway
    virtual bool confirmRecovery();                   // the question at start-up; true: restore
    virtual bool ask(const YesNoQuestion& question);  // true: "Ja"

  private:
    // Construction.
    void createControls();   // one widget per control id, by kind
    void createMenu();       // the context menu (window_behaviour.h)
    void createKeys();       // the keys of the buttons (control_keys.h)
    void connectControls();  // every user event to the model

    // User events: the user's change goes into the model, the handler runs, the widgets follow.
    bool beginEvent();  // false: no user event, the binding itself is writing the widgets
    void forwardEvent(int id, Event event);
    void clickButton(int id);  // a button's key or menu entry; typing first where it yields
    void forgetTyping();       // the fields' own undo starts afresh after a command
    void forwardText(int id, const QString& text);
    void forwardSelection(int id, int row);
    void forwardCheck(int id, bool checked);
    void applyKeyRule(const FocusKey& rule, int focused);

    // The model onto the widgets.
    void syncControl(const Control& control, const ControlChange& change);
    void syncCompletions(QLineEdit* edit, const Control& control);  // the popup of 1003
    void syncFocus();
    void syncMenuEntries();  // the menu's entries follow their controls
    void showNotices();
    void takeRequests();  // clipboard, help, printing, searches
    void takeSearchAnswer(int id, const HintAnswer& answer);
    int idOf(const QObject* widget) const;  // 0 for a widget without an id

    TessaroState state_;
    QtFileDialogs fileDialogs_{this};
    std::map<int, QWidget*> widgets_;
    std::map<int, QAction*> menuEntries_;
    ScopeBars* scopeBars_ = nullptr;  // beside the formula list 1000
    HelpWindow* help_ = nullptr;      // made when the help is first asked for
    int focusBeforeEvent_ = 0;        // the model's focus when the event began
    int rowBeforePress_ = -1;         // selected row of a list the mouse presses
    bool syncing_ = false;            // syncFromModel() is writing the model into the widgets
    // The Tipp's searches, away from the window's thread. Declared last, so that it is gone,
    // its threads stopped and joined, before the state its answers go to.
    SearchRunner searches_;
};

}  // namespace tessaro
