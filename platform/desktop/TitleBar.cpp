/*
 * Draws a title bar through the widget's style and turns mouse input on it into closing,
 * minimizing or moving the window. Painting and hit testing both start from Option(), which is
 * rebuilt from the window's current state on each call, so the buttons respond where they are
 * drawn. A left press either arms a button, held in pressed_ until the release, or starts a move.
 * The window's events reach the bar through an event filter, which repaints it or fits its width.
 */
#include "TitleBar.h"

#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>
#include <QWindow>

#include "Guard.h"

TTitleBar::TTitleBar(QWidget* window, Qt::WindowFlags buttons) : QWidget(window) {
    SetButtons(buttons);
    setObjectName(QStringLiteral("TitleBar"));
    setAccessibleName(tr("Title bar"));
    setAttribute(Qt::WA_Hover);
    // The caption and icon are the window's own; follow them when they change.
    window->installEventFilter(this);
}

int TTitleBar::BarHeight() const {
    const QStyleOptionTitleBar option = Option();
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
}

// A window with a bar of ours keeps its size, so it is never offered a maximize button.
void TTitleBar::SetButtons(Qt::WindowFlags buttons) {
    // Other flags are dropped here: close plus maximize leaves close alone. ButtonAt tests these
    // same bits.
    buttons_ = buttons & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    update();
}

QStyleOptionTitleBar TTitleBar::Option() const {
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = rect();
    option.text = window()->windowTitle();
    option.icon = window()->windowIcon();
    option.titleBarFlags = buttons_ | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.titleBarState = window()->windowState();
    option.subControls = QStyle::SC_All;
    if (window()->isActiveWindow()) {
        option.state |= QStyle::State_Active;
        // titleBarState holds window state bits, and styles look for State_Active there as well as
        // in state, so both are set.
        option.titleBarState |= QStyle::State_Active;
    } else {
        option.state &= ~QStyle::State_Active;
    }
    // The button looks sunken only while the pointer is over it; sliding off raises it but leaves
    // it armed.
    if (pressed_ != QStyle::SC_None && pressedIsUnderMouse_) {
        option.activeSubControls = pressed_;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

// The style may also report the caption or the system menu; these become SC_None, so a press there
// drags the window.
QStyle::SubControl TTitleBar::ButtonAt(const QPoint& position) const {
    const QStyleOptionTitleBar option = Option();
    const QStyle::SubControl hit = style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, position, this);
    if (hit == QStyle::SC_TitleBarCloseButton && (buttons_ & Qt::WindowCloseButtonHint)) return hit;
    if (hit == QStyle::SC_TitleBarMinButton && (buttons_ & Qt::WindowMinimizeButtonHint)) return hit;
    return QStyle::SC_None;
}

void TTitleBar::paintEvent(QPaintEvent*) {
    Guarded([&] {
        QStylePainter painter(this);
        const QStyleOptionTitleBar option = Option();
        painter.drawComplexControl(QStyle::CC_TitleBar, option);
    });
}

void TTitleBar::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        event->accept();
        const QStyle::SubControl button = ButtonAt(event->position().toPoint());
        if (button != QStyle::SC_None) {
            pressed_ = button;
            pressedIsUnderMouse_ = true;
            update();
            return;
        }
        // The handle is null until the window has a native one. pressed_ stays SC_None during a
        // move, so a later release presses nothing.
        if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
    });
}

void TTitleBar::mouseMoveEvent(QMouseEvent* event) {
    Guarded([&] {
        if (pressed_ == QStyle::SC_None) return QWidget::mouseMoveEvent(event);
        const bool under = ButtonAt(event->position().toPoint()) == pressed_;
        // Repaints only when the pointer crosses the button's edge, not on each move.
        if (under != pressedIsUnderMouse_) {
            pressedIsUnderMouse_ = under;
            update();
        }
    });
}

// A button acts on release over it, as title-bar buttons do: a press that slides off is taken back.
void TTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton || pressed_ == QStyle::SC_None) return QWidget::mouseReleaseEvent(event);
        const QStyle::SubControl button = pressed_;
        const bool released = ButtonAt(event->position().toPoint()) == button;
        // Cleared before Press, because closing runs the window's own close handling, which may
        // refuse; the bar is then already back at rest.
        pressed_ = QStyle::SC_None;
        pressedIsUnderMouse_ = false;
        update();
        if (released) Press(button);
    });
}

void TTitleBar::Press(QStyle::SubControl button) {
    if (button == QStyle::SC_TitleBarCloseButton) window()->close();
    if (button == QStyle::SC_TitleBarMinButton) window()->showMinimized();
}

void TTitleBar::changeEvent(QEvent* event) {
    Guarded([&] {
        if (event->type() == QEvent::ActivationChange || event->type() == QEvent::StyleChange ||
            event->type() == QEvent::PaletteChange)
            update();
        QWidget::changeEvent(event);
    });
}

// The bar spans its window, whose width may be settled only as it is shown (a message box's is).
bool TTitleBar::eventFilter(QObject* watched, QEvent* event) {
    return GuardedOr(false, [&] {
        if (watched == window()) {
            if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowIconChange) update();
            // Only the width follows; the height stays as it was set. Resizing the bar doesn't
            // resize the window, so this doesn't repeat itself.
            if (event->type() == QEvent::Resize) resize(window()->width(), height());
        }
        return QWidget::eventFilter(watched, event);
    });
}
