// The about box: the program's icon, name and version, its licence with the full text, closed
// with "OK".
#pragma once

#include <QDialog>

namespace tessaro {

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static constexpr int IconSize = 64;  // pixels of the icon beside the name
};

}  // namespace tessaro
