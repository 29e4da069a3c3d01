// The help: help/hilfe.html, built into the program, in a window of its own beside the main
// window. Opened again, it comes to the front at the section asked for; Escape and Ctrl+W
// close it.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace tessaro {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window at the anchor of the section; "start" or an empty topic is the top.
    void showTopic(const QString& topic);

    QString topic() const;  // the anchor shown last; "start" for the top
    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

}  // namespace tessaro
