#pragma once

#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "Component.h"
#include "Enums.h"
#include "Exception.h"

class TForm;
class TTitleBar;

// A handler method of a form, published under its name so the form description can bind
// control events to it.
struct TPublishedHandler {
    std::string name;
    void (*call)(TForm* form, TObject* Sender);
};

template <class Form, void (Form::*Method)(TObject*)>
TPublishedHandler Publish(const char* name) {
    return {name, [](TForm* form, TObject* Sender) { (static_cast<Form*>(form)->*Method)(Sender); }};
}

// What a form class brings to its base: the code that builds its controls from its form
// description (what uic made of the .ui file), and its published handlers.
struct TFormDescription {
    void (*build)(TForm* form);
    std::vector<TPublishedHandler> handlers;
};

// A top-level window built from a form description. Controls with a dynamic property named
// after one of their events ("OnChange" = "Button1Click") have that event bound to the
// published handler; a name that matches nothing is an error, not a silent gap.
class TForm : public QWidget, public TComponent {
    Q_OBJECT

public:
    // The form description names its values as members of the class.
    using enum TColor;
    using enum TFontCharset;
    using enum TDragKind;
    using enum TDragMode;

    TForm(TComponent* Owner, const TFormDescription& description);

    // The control of that name and kind. A form description without it, or with a widget of
    // another kind under its name, is an error raised while the form is created, rather than a
    // null pointer or a wrong cast later.
    template <class Control>
    Control* FindControl(const char* name) const {
        QObject* child = findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!child) throw Exception(objectName().toStdString() + ": the form description has no " + name + ".");
        auto* control = qobject_cast<Control*>(child);
        if (!control)
            throw Exception(objectName().toStdString() + ": " + name + " is a " + child->metaObject()->className() +
                            ", not a " + Control::staticMetaObject.className() + ".");
        return control;
    }

    // Properties of the form description.
    void setLeft(int left);
    void setTop(int top);
    void setClientWidth(int width);
    void setClientHeight(int height);
    void setBorderIcons(TBorderIcons icons);
    void setCaption(const QString& caption);
    void setColor(TColor color);
    void setFontName(const QString& name);
    void setFontHeight(int height);
    void setFontColor(TColor color);
    void setFontCharset(TFontCharset charset);
    // The resolution the form was designed at; Qt's high-DPI scaling rescales from it.
    void setPixelsPerInch(int pixelsPerInch);
    void setTextHeight(int textHeight);
    void setDockSite(bool dockSite);
    void setDragKind(TDragKind kind);
    void setDragMode(TDragMode mode);

    // Gives the form a title bar of its own, for a desktop whose compositor draws none: the
    // controls move down below it, and the client area keeps its size.
    void AddOwnTitleBar();
    TTitleBar* OwnTitleBar() const { return titleBar_; }

    TBorderIcons BorderIcons() const { return borderIcons_; }
    bool DockSite() const { return dockSite_; }
    TDragKind DragKind() const { return dragKind_; }
    TDragMode DragMode() const { return dragMode_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void NameTheCodePage();
    void BindEvents(const std::vector<TPublishedHandler>& handlers);
    void BindDecodedFields();

    Qt::WindowFlags BorderIconFlags() const;

    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    int clientHeight_ = 0;
    TTitleBar* titleBar_ = nullptr;
    bool dockSite_ = false;
    TDragKind dragKind_ = dkDrag;
    TDragMode dragMode_ = dmManual;
    // A drag of the window by hand, where the window system will not move it for us.
    bool dragging_ = false;
    QPoint dragOffset_;
};
