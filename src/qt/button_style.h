// The look of the main window's push buttons: a thin rounded frame in the palette's dark colour
// on the button colour, lighter under the mouse and darker while pressed, greyed when disabled,
// and a ring in the highlight colour while the button has the focus. Border and padding are as
// wide in every state, so that nothing moves when the focus comes or goes. Set on each of the
// window's buttons; every other widget and window keeps the platform's own look.
#pragma once

#include <QProxyStyle>

namespace tessaro {

class ButtonStyle : public QProxyStyle {
  public:
    ButtonStyle();

    // Border and padding on each side of a button's caption, in every state.
    static constexpr int Frame = 5;

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace tessaro
