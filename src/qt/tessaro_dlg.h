// The main window: one Qt widget per control of the window model, named "id" and the control
// id, laid out in the window's areas. The binding is mechanical: a user event goes into the
// model and through the event table, and afterwards syncFromModel() brings every widget in
// line with the model. No logic lives here.
#pragma once

#include <QDialog>
#include <filesystem>
#include <map>

#include "commands/event_table.h"
#include "commands/tessaro_state.h"
#include "qt/qt_file_dialogs.h"

class QAction;
class QLayout;
class QLineEdit;

namespace tessaro {

class HelpWindow;
class ScopeBars;
class SearchRunner;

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
    void keyPressEvent(QKeyEvent* event) override;  // Return moves on like Tab; Escape stays
    bool eventFilter(QObject* watched, QEvent* event) override;  // list clicks, number column focus
    void reject() override;          // closing asks first when work is unsaved
    virtual bool confirmDiscard();   // the question; true: close anyway
    virtual bool confirmRecovery();  // the question at start-up; true: restore

  private:
    // Construction.
    void createControls();         // one widget per control id, by kind
    void createLayout();           // the areas, arranged as one window
    QLayout* createProofArea();    // heading and the three proof columns
    QLayout* createMessageArea();  // preview line, "FEHLER:" and message
    QLayout* createEntryArea();    // the entry frames and their buttons
    QWidget* createSidePanel();    // collections, options, settings, game
    void createAboutEntry();       // context menu entries "Hilfe" (F1) and the about box
    void createUndoEntries();      // context menu entries and keys of 1047 and 1048
    void createSettingsMenu();     // context menu "Einstellungen" with 1050
    void createKeys();             // the keys of the buttons (control_keys.h)
    void connectControls();        // every user event to the model
    void joinProofColumns();       // the three columns scroll as one

    // User events: the user's change goes into the model, the handler runs, the widgets follow.
    bool beginEvent();  // false: no user event, the binding itself is writing the widgets
    void forwardEvent(int id, Event event);
    void forwardText(int id, const QString& text);
    void forwardSelection(int id, int row);
    void forwardCheck(int id, bool checked);

    // The model onto the widgets.
    void syncControl(const Control& control);
    void syncCompletions(QLineEdit* edit, const Control& control);  // the popup of 1003
    void syncFocus();
    void syncMenuEntries();  // 1047, 1048 and 1052, which are menu entries and not shown as
                             // buttons, and the menu entry of 1050
    void showNotices();
    void takeRequests();  // clipboard, help, printing, searches
    void takeSearchAnswer(int id, const QString& answer);
    bool hasUnsavedWork() const;
    int idOf(const QWidget* widget) const;  // 0 for a widget without an id

    TessaroState state_;
    QtFileDialogs fileDialogs_{this};
    std::map<int, QWidget*> widgets_;
    std::map<int, QAction*> menuEntries_;
    ScopeBars* scopeBars_ = nullptr;    // beside the formula list 1000
    HelpWindow* help_ = nullptr;        // made when the help is first asked for
    SearchRunner* searches_ = nullptr;  // the Tipp's searches, away from the window's thread
    int focusBeforeEvent_ = 0;          // the model's focus when the event began
    int rowBeforePress_ = -1;           // selected row of a list the mouse presses
    bool syncing_ = false;              // syncFromModel() is writing the model into the widgets
};

}  // namespace tessaro
