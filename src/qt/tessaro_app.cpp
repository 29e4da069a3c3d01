#include "qt/tessaro_app.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>

#include "commands/exercise_commands.h"
#include "commands/recovery.h"
#include "commands/settings.h"
#include "qt/recovery_files.h"
#include "qt/sheet_shelf_files.h"
#include "qt/tessaro_dlg.h"
#include "qt/tessaro_icon.h"

namespace tessaro {

CTessaroApp::CTessaroApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tessaro"));
    setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // Every window of the program inherits the icon; the desktop entry's name lets a Wayland
    // desktop match the running window to the menu entry and its icon.
    setWindowIcon(tessaroIcon());
    setDesktopFileName(QString::fromLatin1(DesktopEntryName));
    // Qt's own dialogs (file dialogs, message box buttons) speak German like the rest of the
    // window when Qt's translations are installed; without them they stay English.
    if (qtTexts_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
}

int CTessaroApp::run() {
    FileSheetShelf shelf(sheetShelfFolder());  // outlives the window that uses it
    CTessaroDlg window;
    // The user's settings, the sheet shelf and a left-over session belong to the program, not
    // to every window a test makes.
    if (!sheetShelfFolder().empty()) window.state().sheetShelf = &shelf;
    restoreSettings(window.state(), userSettingsFile());
    window.syncFromModel();
    window.offerRecovery(recoveryFolder());
    // tessaro BLATT: the exercise sheet opens at once.
    if (const QStringList given = arguments(); given.size() > 1) {
        openExerciseSheetAt(window.state(), QFile::encodeName(given.at(1)).toStdString());
        window.syncFromModel();
    }
    window.exec();
    endRecoveryFile(window.state());  // a normal end leaves nothing to recover
    return 0;
}

}  // namespace tessaro
