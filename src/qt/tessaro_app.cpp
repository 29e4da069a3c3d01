#include "qt/tessaro_app.h"

#include <QLibraryInfo>
#include <QLocale>

#include "qt/tessaro_dlg.h"

namespace tessaro {

CTessaroApp::CTessaroApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tessaro"));
    setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // Qt's own dialogs (file dialogs, message box buttons) speak German like the rest of the
    // window when Qt's translations are installed; without them they stay English.
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

int CTessaroApp::run() {
    CTessaroDlg window;
    window.exec();
    return 0;
}

}  // namespace tessaro
