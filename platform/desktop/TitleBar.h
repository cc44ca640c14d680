#pragma once

#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

// The title bar of a window (a form, an error box) on a desktop whose compositor draws none: the
// caption, the window's icon and only the buttons the window allows, drawn by the style as it
// draws a title bar inside a window, across the window's width. A drag on it moves the window
// through the compositor.
class TTitleBar : public QWidget {
    Q_OBJECT

public:
    // Buttons as QWidget's window flags name them (close, minimize).
    TTitleBar(QWidget* window, Qt::WindowFlags buttons);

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
