// Start-up: the Qt application, then the main window as a modal dialog, with the exercise sheet
// the command line names (tessaro BLATT) open. When the window closes, the program ends.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace tessaro {

class CTessaroApp : public QApplication {
    Q_OBJECT
  public:
    CTessaroApp(int& argc, char** argv);

    int run();  // shows the main window until it closes; the program's exit code

  private:
    QTranslator qtTexts_;  // Qt's own German texts, when installed
};

}  // namespace tessaro
