// The about box: the program's name and version, closed with "OK".
#pragma once

#include <QDialog>

namespace tessaro {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tessaro
