// The toolkit's own limit: an empty QDialog of the main window's size, started the same way.
// Built a second time with one line of text in it, which is what it costs Qt to start its
// font database (fontconfig) at all; any window that shows a word pays that.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Tessaro"));
    window.resize(960, 690);
#ifdef WITH_ONE_LINE_OF_TEXT
    QLabel text(QStringLiteral("Tessaro"), &window);
#endif
    FirstPaint firstPaint(window);
    window.show();
    return app.exec();
}
