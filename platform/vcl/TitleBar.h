#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

// The title bar of a form on a desktop whose compositor draws none: the caption, the window's
// icon and only the buttons the form's border icons allow, drawn by the style as it draws a
// title bar inside a window. A drag on it moves the window through the compositor.
class TTitleBar : public QWidget {
    Q_OBJECT

public:
    // Buttons as QWidget's window flags name them (close, minimize).
    TTitleBar(QWidget* form, Qt::WindowFlags buttons);

    int BarHeight() const;
    void SetButtons(Qt::WindowFlags buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStyleOptionTitleBar Option() const;
    QStyle::SubControl ButtonAt(const QPoint& position) const;
    void Press(QStyle::SubControl button);

    Qt::WindowFlags buttons_ = {};
    QStyle::SubControl pressed_ = QStyle::SC_None;
    bool pressedIsUnderMouse_ = false;
};
