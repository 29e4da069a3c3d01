// Tessaro's start-up up to the first paint of the main window, as the program does it.
#include "first_paint.h"
#include "qt/tessaro_app.h"
#include "qt/tessaro_dlg.h"

int main(int argc, char** argv) {
    tessaro::CTessaroApp app(argc, argv);
    tessaro::CTessaroDlg window;
    FirstPaint firstPaint(window);
    window.show();
    return app.exec();
}
