#include "qt/help_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace tessaro {
namespace {

// Where the build puts help/hilfe.html (src/qt/CMakeLists.txt).
const QUrl HelpPage(QStringLiteral("qrc:/hilfe/hilfe.html"));
const QString StartTopic = QStringLiteral("start");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    setWindowTitle(QString::fromUtf16(u"Tessaro – Hilfe"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);  // the help links only within itself
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(760, 720);
    // Escape and Ctrl+W close the help, as they close a browser's page; the main window stays.
    for (const char* key : {"Esc", "Ctrl+W"}) {
        auto* close = new QShortcut(QKeySequence(QString::fromLatin1(key)), this);
        close->setContext(Qt::WindowShortcut);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }
}

// Shown first: a hidden browser would put off the scrolling until it is shown. The window asks
// for the focus itself: activateWindow() would count it active already while the main window,
// its transient parent, is active, and ask for nothing.
void HelpWindow::showTopic(const QString& topic) {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    windowHandle()->requestActivate();
    if (topic.isEmpty() || topic == StartTopic) {
        browser_->setSource(HelpPage);  // the very top, the title's margin included
    } else {
        QUrl section = HelpPage;
        section.setFragment(topic);
        browser_->setSource(section);  // the same page again only scrolls
    }
}

QString HelpWindow::topic() const {
    const QString fragment = browser_->source().fragment();
    return fragment.isEmpty() ? StartTopic : fragment;
}

}  // namespace tessaro
