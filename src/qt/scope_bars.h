// The bars of the assumption sections, painted in a narrow strip beside the formula list: each
// bar runs down the rows the model's RowBar names, further in the deeper it is nested. The rows'
// places come from the list itself, so the bars follow its scrolling.
#pragma once

#include <QWidget>
#include <vector>

#include "window/control_model.h"

class QListWidget;

namespace tessaro {

class ScopeBars : public QWidget {
    Q_OBJECT
  public:
    explicit ScopeBars(QListWidget* list, QWidget* parent = nullptr);

    void setBars(const std::vector<RowBar>& bars);  // repaints when they differ
    const std::vector<RowBar>& bars() const { return bars_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QListWidget* list_;
    std::vector<RowBar> bars_;
};

}  // namespace tessaro
