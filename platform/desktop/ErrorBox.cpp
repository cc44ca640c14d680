#include "ErrorBox.h"

#include <QString>

#include "TitleBar.h"

namespace {

// Qt's own title bar on such a desktop offers maximize to a box of fixed size, and the
// compositor drops a program whose window does not take the size it was maximized to. The box
// is frameless instead, with a bar of its own across the top and its contents below that; it
// never changes its size by hand, so the bar has only a close button.
void AddOwnTitleBar(QMessageBox& box) {
    auto* bar = new TTitleBar(&box, Qt::WindowCloseButtonHint);
    const int height = bar->BarHeight();
    bar->setGeometry(0, 0, box.width(), height);
    const QMargins margins = box.contentsMargins();
    box.setContentsMargins(margins.left(), margins.top() + height, margins.right(), margins.bottom());
}

}  // namespace

QMessageBox::StandardButton ShowErrorBox(QWidget* parent, const QString& title, const QString& text,
                                         TBoxTitleBar titleBar) {
    const bool own = titleBar == TBoxTitleBar::Own;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent,
                    own ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (own) AddOwnTitleBar(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
