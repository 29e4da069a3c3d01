#include "qt/scope_bars.h"

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tessaro {
namespace {

constexpr int StripWidth = 26;
constexpr int DepthStep = 6;  // between a bar and the next one in; less when nesting is deep
constexpr int CapLength = 4;  // the stroke under a closed section, toward its formulas

}  // namespace

ScopeBars::ScopeBars(QListWidget* list, QWidget* parent) : QWidget(parent), list_(list) {
    setFixedWidth(StripWidth);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto repaint = [this] { update(); };
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, this, repaint);
}

void ScopeBars::setBars(const std::vector<RowBar>& bars) {
    if (bars == bars_) return;
    bars_ = bars;
    update();
}

void ScopeBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), list_->palette().base());
    if (bars_.empty()) return;
    int deepest = 0;
    for (const RowBar& bar : bars_) deepest = std::max(deepest, bar.depth);
    const int step = std::min(DepthStep, (width() - 2 * CapLength) / (deepest + 1));
    // Only beside the rows in view: not beside the list's frame or its horizontal scroll bar.
    const QWidget* view = list_->viewport();
    const int viewTop = mapFrom(window(), view->mapTo(window(), QPoint(0, 0))).y();
    painter.setClipRect(0, viewTop, width(), view->height());
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    for (const RowBar& bar : bars_) {
        const QListWidgetItem* first = list_->item(bar.firstRow);
        const QListWidgetItem* last = list_->item(bar.lastRow);
        if (!first || !last) continue;  // the list has not caught up with the model yet
        // Row geometry in the list's viewport, brought into this strip's coordinates.
        const QRect top = list_->visualItemRect(first);
        const QRect bottom = list_->visualItemRect(last);
        const int y1 = viewTop + top.top();
        const int y2 = viewTop + bottom.bottom();
        const int x = CapLength + bar.depth * step;
        painter.drawLine(x, y1 + 2, x, y2 - 1);
        if (!bar.open) painter.drawLine(x, y2 - 1, x + CapLength, y2 - 1);
    }
}

}  // namespace tessaro
