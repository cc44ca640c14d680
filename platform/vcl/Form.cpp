#include "Form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWindow>
#include <algorithm>

#include "AnsiText.h"
#include "Application.h"
#include "CompositorDecorations.h"
#include "Control.h"
#include "Edit.h"
#include "Exception.h"
#include "Fonts.h"
#include "Guard.h"
#include "TitleBar.h"

TForm::TForm(TComponent* Owner, const TFormDescription& description)
    : QWidget(nullptr, Qt::Window), TComponent(Owner) {
    setBorderIcons(borderIcons_);
    description.build(this);
    NameTheCodePage();
    BindEvents(description.handlers);
    BindDecodedFields();
    // Qt's own title bar on such a desktop centres the caption, padding and all, and offers
    // maximize and minimize whatever the form allows; maximizing a fixed-size window there is
    // a protocol error that ends the program.
    if (WindowsDrawOwnTitleBars()) AddOwnTitleBar();
}

void TForm::AddOwnTitleBar() {
    if (titleBar_) return;
    titleBar_ = new TTitleBar(this, BorderIconFlags());
    const int height = titleBar_->BarHeight();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != titleBar_ && !child->isWindow()) child->move(child->x(), child->y() + height);
    titleBar_->setGeometry(0, 0, width(), height);
    setBorderIcons(borderIcons_);
    setClientHeight(clientHeight_);
}

// The form description writes "{codepage}" where a tooltip or an accessible description names
// the active code page; the page is known only when the program runs.
void TForm::NameTheCodePage() {
    const QString placeholder = QStringLiteral("{codepage}");
    const QString name = ActiveCodePageName();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (QString tip = child->toolTip(); tip.contains(placeholder)) child->setToolTip(tip.replace(placeholder, name));
        if (QString description = child->accessibleDescription(); description.contains(placeholder))
            child->setAccessibleDescription(description.replace(placeholder, name));
    }
}

// A field whose bytes another field shows decoded names it in the form description, as
// utf8DecodedInto; a name that is no field of the form is an error, not a silent gap.
void TForm::BindDecodedFields() {
    for (TEdit* edit : findChildren<TEdit*>()) {
        const QVariant target = edit->property("utf8DecodedInto");
        if (!target.isValid()) continue;
        auto* field = findChild<TEdit*>(target.toString());
        if (!field)
            throw Exception(edit->objectName().toStdString() + ".utf8DecodedInto: " + objectName().toStdString() +
                            " has no field " + target.toString().toStdString() + ".");
        edit->SetDecodedInto(field);
    }
}

void TForm::BindEvents(const std::vector<TPublishedHandler>& handlers) {
    for (QObject* child : findChildren<QObject*>()) {
        auto* control = dynamic_cast<TControl*>(child);
        for (const QByteArray& property : child->dynamicPropertyNames()) {
            if (!property.startsWith("On")) continue;
            const std::string eventName = property.toStdString();
            const std::string handlerName = child->property(property.constData()).toString().toStdString();
            const std::string where = child->objectName().toStdString() + "." + eventName;
            // A widget that is not one of ours (left unpromoted in the form description, say)
            // has no events; binding one there would leave the handler silently unbound.
            if (!control)
                throw Exception(where + ": " + child->metaObject()->className() + " is not a control with events.");
            TNotifyEvent* event = control->FindEvent(eventName);
            if (!event) throw Exception(where + ": the control has no such event.");
            auto handler = std::find_if(handlers.begin(), handlers.end(),
                                        [&](const TPublishedHandler& h) { return h.name == handlerName; });
            if (handler == handlers.end())
                throw Exception(where + ": " + objectName().toStdString() + " has no handler \"" + handlerName + "\".");
            *event = [this, call = handler->call](TObject* Sender) { call(this, Sender); };
        }
    }
}

// The outer frame's position, as QWidget::move takes it for a window.
void TForm::setLeft(int left) { move(left, y()); }
void TForm::setTop(int top) { move(x(), top); }

// The window manager draws the frame, so the form fixes its client area; that is also what
// keeps the size from changing.
void TForm::setClientWidth(int width) {
    setFixedWidth(width);
    if (titleBar_) titleBar_->resize(width, titleBar_->height());
}

void TForm::setClientHeight(int height) {
    clientHeight_ = height;
    setFixedHeight(height + (titleBar_ ? titleBar_->height() : 0));
}

Qt::WindowFlags TForm::BorderIconFlags() const {
    Qt::WindowFlags flags;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
    if (borderIcons_ & biHelp) flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

void TForm::setBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    if (titleBar_) {
        // Qt drops the frameless hint from flags that also ask for a title; the buttons are
        // the title bar's to draw.
        titleBar_->SetButtons(BorderIconFlags());
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | BorderIconFlags());
    }
}

void TForm::setCaption(const QString& caption) { setWindowTitle(caption); }

// Drawn with the theme's role rather than a copy of its colour, so the face follows a change of
// theme.
void TForm::setColor(TColor color) {
    setBackgroundRole(SystemColorRole(color));
    setAutoFillBackground(true);
}

void TForm::setFontName(const QString& name) { SetFontName(this, name); }
void TForm::setFontHeight(int height) { SetFontHeight(this, height); }
void TForm::setFontColor(TColor color) { SetFontColor(this, color); }
void TForm::setFontCharset(TFontCharset) {}
void TForm::setPixelsPerInch(int) {}
void TForm::setTextHeight(int) {}
void TForm::setDockSite(bool dockSite) { dockSite_ = dockSite; }
void TForm::setDragKind(TDragKind kind) { dragKind_ = kind; }
void TForm::setDragMode(TDragMode mode) { dragMode_ = mode; }

void TForm::closeEvent(QCloseEvent* event) {
    Guarded([&] {
        QWidget::closeEvent(event);
        if (event->isAccepted() && Application->MainForm() == this) Application->Terminate();
    });
}

void TForm::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        // A dockable window is dragged by its own surface; a press on a control stays the control's.
        const bool dragsItself = dragKind_ == dkDock && dragMode_ == dmAutomatic;
        if (!dragsItself || event->button() != Qt::LeftButton || childAt(event->position().toPoint())) {
            QWidget::mousePressEvent(event);
            return;
        }
        event->accept();
        if (windowHandle() && windowHandle()->startSystemMove()) return;
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    });
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    Guarded([&] {
        if (!dragging_) {
            QWidget::mouseMoveEvent(event);
            return;
        }
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
    });
}

void TForm::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([&] {
        if (dragging_ && event->button() == Qt::LeftButton) dragging_ = false;
        QWidget::mouseReleaseEvent(event);
    });
}
