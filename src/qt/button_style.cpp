#include "qt/button_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace tessaro {
namespace {

constexpr int Radius = 4;
constexpr int Border = 1;
constexpr int FocusBorder = 2;  // its padding is one less, so the caption stays in place

// The frame and the face of the button, the face inside the frame's rounded corners.
void drawPanel(const QStyleOptionButton& button, QPainter* painter) {
    const QPalette& palette = button.palette;
    const bool focused = button.state & QStyle::State_HasFocus;
    const bool enabled = button.state & QStyle::State_Enabled;
    QColor face = palette.color(QPalette::Button);
    if (button.state & QStyle::State_Sunken)
        face = palette.color(QPalette::Mid);
    else if (button.state & QStyle::State_MouseOver)
        face = palette.color(QPalette::Light);
    const QColor edge = focused   ? palette.color(QPalette::Highlight)
                        : enabled ? palette.color(QPalette::Dark)
                                  : palette.color(QPalette::Mid);
    const int width = focused ? FocusBorder : Border;

    // Two filled shapes, the frame's and the face's inside it: filling is far cheaper than
    // stroking a rounded outline.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(edge);
    const QRectF outline(button.rect);
    painter->drawRoundedRect(outline, Radius, Radius);
    painter->setBrush(face);
    painter->drawRoundedRect(outline.adjusted(width, width, -width, -width), Radius - width,
                             Radius - width);
    painter->restore();
}

}  // namespace

// The platform's style underneath draws the caption and the focus frame, as in every other
// window of the program.
ButtonStyle::ButtonStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ButtonStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    widget->setAttribute(Qt::WA_Hover);  // the face lightens under the mouse
}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    drawPanel(*button, painter);

    QStyleOptionButton caption(*button);
    caption.rect = button->rect.adjusted(Frame, Frame, -Frame, -Frame);
    // A disabled caption is greyed like its frame.
    caption.palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                             button->palette.color(QPalette::Mid));
    QProxyStyle::drawControl(CE_PushButtonLabel, &caption, painter, widget);

    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
        focus.backgroundColor = button->palette.color(QPalette::Button);
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

QSize ButtonStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
    if (type == CT_PushButton) return contents + QSize(2 * Frame, 2 * Frame);
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect ButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (element == SE_PushButtonContents || element == SE_PushButtonFocusRect)
        return option->rect.adjusted(Frame, Frame, -Frame, -Frame);
    // The frame is the button's whole extent: a layout places it with no margin of its own.
    if (element == SE_PushButtonLayoutItem) return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace tessaro
