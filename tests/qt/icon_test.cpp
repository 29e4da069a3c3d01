// The icon: compiled into the program in every size of the icon theme, inherited by every
// window of the running program, shown in the about box, and tied to the menu entry by the
// desktop entry's name.
#include <QFile>
#include <QLabel>
#include <QtTest>

#include "qt/about_dlg.h"
#include "qt/tessaro_app.h"
#include "qt/tessaro_dlg.h"
#include "qt/tessaro_icon.h"

namespace tessaro {

class IconTest : public QObject {
    Q_OBJECT

  private slots:
    void every_theme_size_is_in_the_program_data();
    void every_theme_size_is_in_the_program();
    void the_main_window_carries_the_icon();
    void the_about_box_shows_the_icon();
    void the_desktop_entry_bears_the_name_the_program_gives();
};

void IconTest::every_theme_size_is_in_the_program_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1px").arg(size))) << size;
}

// Each size its own drawing, not one picture scaled: a missing file would be scaled silently.
void IconTest::every_theme_size_is_in_the_program() {
    QFETCH(int, size);
    const QSize wanted(size, size);
    QVERIFY2(tessaroIcon().availableSizes().contains(wanted), qPrintable(QString::number(size)));
    QCOMPARE(tessaroIcon().pixmap(wanted).size(), wanted);
}

void IconTest::the_main_window_carries_the_icon() {
    CTessaroDlg window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowIcon().availableSizes(), tessaroIcon().availableSizes());
    QCOMPARE(window.windowIcon().pixmap(32).toImage(), tessaroIcon().pixmap(32).toImage());
}

void IconTest::the_about_box_shows_the_icon() {
    CAboutDlg about;
    auto* icon = about.findChild<QLabel*>(QStringLiteral("aboutIcon"));
    QVERIFY(icon);
    const QImage shown = icon->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(CAboutDlg::IconSize, CAboutDlg::IconSize));
    QCOMPARE(shown, tessaroIcon().pixmap(CAboutDlg::IconSize).toImage());
}

void IconTest::the_desktop_entry_bears_the_name_the_program_gives() {
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(DesktopEntryName));
    const QString entry =
        QStringLiteral(TESSARO_DATA_DIR "/") + QGuiApplication::desktopFileName() + ".desktop";
    QVERIFY2(QFile::exists(entry), qPrintable(entry));
}

}  // namespace tessaro

// The program's own application object, so the tests see what start-up sets on it.
int main(int argc, char** argv) {
    tessaro::CTessaroApp app(argc, argv);
    tessaro::IconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "icon_test.moc"
