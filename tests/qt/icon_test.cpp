// The icon: compiled into the program in every size of the icon theme, inherited by every
// window of the running program, shown in the about box, and tied to the menu entry by the
// desktop entry's name.
#include <QFile>
#include <QLabel>
#include <QPainter>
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
    void every_size_shows_its_drawing_data();
    void every_size_shows_its_drawing();
    void a_disabled_icon_is_drawn_apart();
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

// The drawing of the theme folder for a size, as the program data holds it.
QImage themeDrawing(int size) {
    const QString file = QStringLiteral(TESSARO_DATA_DIR "/icons/hicolor/%1x%1/apps/").arg(size) +
                         QString::fromLatin1(DesktopEntryName) + QStringLiteral(".png");
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A size asked for gets the smallest drawing at least as large, shrunk to it; beyond the
// largest, the largest as it is.
void IconTest::every_size_shows_its_drawing_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("shown");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1px").arg(size))) << size << size << size;
    QTest::newRow("8px from 16px") << 8 << 16 << 8;
    QTest::newRow("40px from 48px") << 40 << 48 << 40;
    QTest::newRow("100px from 128px") << 100 << 128 << 100;
    QTest::newRow("512px is 256px") << 512 << 256 << 256;
}

void IconTest::every_size_shows_its_drawing() {
    QFETCH(int, asked);
    QFETCH(int, drawing);
    QFETCH(int, shown);
    QImage expected = themeDrawing(drawing);
    QVERIFY(!expected.isNull());
    if (shown != drawing)
        expected = expected.scaled(shown, shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const QIcon icon = tessaroIcon();
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(shown, shown));
    QCOMPARE(icon.pixmap(QSize(asked, asked))
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected);

    QImage painted(shown, shown, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    icon.paint(&painter, painted.rect());
    painter.end();
    QCOMPARE(painted, expected);
}

void IconTest::a_disabled_icon_is_drawn_apart() {
    const QIcon icon = tessaroIcon();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(32, 32));
    QVERIFY(disabled.convertToFormat(QImage::Format_ARGB32_Premultiplied) != themeDrawing(32));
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
