/*
 * Compares the shown form with fixed expectations: the place, text and font of its controls, the
 * tab order, the window's frame and flags, and how it moves when dragged. The tests read the form
 * as the fixture leaves it, created, shown and active, and write no text to it. Sizes and
 * positions are in pixels, and those of the controls are relative to the form.
 */
#include <QWindow>

#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, ControlsSitWhereTheFormDescriptionPutsThem) {
    // What one control must look like. `place` is x, y, width and height, so Edit1 at {8, 24, 105,
    // 21} covers x 8 to 112 and ends before Button1 at 120. `readOnly` matters for the edits
    // alone.
    struct Row {
        QWidget* control;
        const char* kind;
        QRect place;
        QString text;
        bool readOnly;
    };
    const Row rows[] = {
        {form->Label1, "TLabel", {392, 12, 38, 16}, "UTF-8", false},
        {form->Label2, "TLabel", {392, 45, 27, 16}, "HEX", false},
        {form->Label3, "TLabel", {392, 77, 38, 16}, "UTF-8", false},
        {form->Edit1, "TEdit", {8, 24, 105, 21}, "", false},
        {form->Edit2, "TEdit", {168, 8, 217, 21}, "", true},
        {form->Button1, "TButton", {120, 24, 41, 25}, "->", false},
        {form->Edit3, "TEdit", {8, 72, 105, 21}, "", true},
        {form->Button2, "TButton", {120, 72, 41, 25}, "<-", false},
        {form->Edit4, "TEdit", {168, 72, 217, 21}, "", false},
        {form->Edit5, "TEdit", {168, 40, 217, 21}, "", true},
    };
    // Created in the table's order, as the form's direct children.
    const QObjectList children = form->children();
    // A form can have children that are not widgets, so those are left out before the positions
    // are compared with the table.
    std::vector<QWidget*> created;
    for (QObject* child : children)
        if (auto* widget = qobject_cast<QWidget*>(child)) created.push_back(widget);
    // Stops the test on a mismatch, because the loop below indexes `created` by table row.
    ASSERT_EQ(created.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        ASSERT_NE(row.control, nullptr) << i;
        EXPECT_EQ(created[i], row.control) << "creation order at " << i;
        EXPECT_EQ(row.control->geometry(), row.place) << row.control->objectName().toStdString();
        // The kind of control decides what else can be checked. The casts go from edit to button,
        // and whatever is left must be a label, or the test stops.
        if (auto* edit = qobject_cast<TEdit*>(row.control)) {
            EXPECT_EQ(edit->text(), row.text);
            EXPECT_EQ(edit->isReadOnly(), row.readOnly) << edit->objectName().toStdString();
            EXPECT_EQ(edit->font().pixelSize(), 11) << "the window's font";
        } else if (auto* button = qobject_cast<QPushButton*>(row.control)) {
            EXPECT_EQ(button->text(), row.text);
            EXPECT_EQ(button->font().pixelSize(), 11) << "the window's font";
        } else {
            auto* label = qobject_cast<QLabel*>(row.control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), row.text);
            EXPECT_EQ(label->font().pixelSize(), 13) << "the labels' own font";
        }
    }
}

TEST_F(Form1Test, TabOrderRunsThroughFieldsAndButtons) {
    // Edit1 stands at both ends because the order is a circle: seven Tabs lead from it through the
    // other six controls and back.
    const std::vector<QWidget*> order = {form->Edit1, form->Edit2, form->Button1, form->Edit3,
                                         form->Button2, form->Edit4, form->Edit5, form->Edit1};
    form->Edit1->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus, so a wrong step also shifts the steps
        // after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
    // Labels take no focus, which is why the order above has none of them.
    for (QWidget* label : {static_cast<QWidget*>(form->Label1), static_cast<QWidget*>(form->Label2), static_cast<QWidget*>(form->Label3)})
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(Form1Test, WindowIsFixedWithCaptionAndOnlyACloseBox) {
    EXPECT_EQ(form->size(), QSize(435, 103));
    // A minimum and a maximum equal to the size are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), QSize(435, 103));
    EXPECT_EQ(form->maximumSize(), QSize(435, 103));
    // The first argument is a count: 77 blanks stand between the two parts of the caption.
    EXPECT_EQ(form->windowTitle(), QString("Tarnix  v1.3") + QString(77, ' ') + "by Zelk");

    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "only the buttons asked for";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->BorderIcons(), biSystemMenu);

    EXPECT_TRUE(form->DockSite());
    EXPECT_EQ(form->DragKind(), dkDock);
    EXPECT_EQ(form->DragMode(), dmAutomatic);
    // The program's own icon, compiled into the program, not a name that leads nowhere.
    const QIcon icon(QStringLiteral(TARNIX_ICON));
    // Checked first because two missing icons would give equal null images, and the comparison
    // below would pass for nothing.
    ASSERT_FALSE(icon.pixmap(64).isNull());
    EXPECT_EQ(form->windowIcon().pixmap(64).toImage(), icon.pixmap(64).toImage());
    // The form's background role must have the colour the application uses for buttons, whatever
    // the platform's palette is.
    EXPECT_EQ(form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button)) << "clBtnFace";
    EXPECT_EQ(form->font().pixelSize(), 11);
    // The frame geometry includes the title bar and borders, which geometry() leaves out.
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(256, 131)) << "the outer position";
}

TEST_F(Form1Test, DraggingTheSurfaceMovesTheWindowButNotFromAControl) {
    // Offscreen there is no window manager to move it, so the form moves itself.
    const QPoint start = form->pos();
    // Both buttons cover x 120 to 160. Button1 ends at y 48 and Button2 starts at 72, so y 60 is
    // in the gap.
    const QPoint surface(140, 60);  // between the two buttons, on no control
    ASSERT_EQ(form->childAt(surface), nullptr);
    QTest::mousePress(form.get(), Qt::LeftButton, Qt::NoModifier, surface);
    // Built by hand to say that the left button is held during the move. The button that causes an
    // event is NoButton for a move; the held ones go into the next argument.
    QMouseEvent move(QEvent::MouseMove, QPointF(surface + QPoint(30, 20)), form->mapToGlobal(QPointF(surface + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &move);
    QTest::mouseRelease(form.get(), Qt::LeftButton, Qt::NoModifier, surface + QPoint(30, 20));
    // The window follows the pointer exactly: 30 to the right and 20 down.
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));

    const QPoint moved = form->pos();
    // The same gesture, starting inside Edit1 and in its coordinates. The pointer travels 35 each
    // way, further than the drag that moved the form, so a form that reacted would show it.
    QTest::mousePress(form->Edit1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent onControl(QEvent::MouseMove, QPointF(40, 40), form->Edit1->mapToGlobal(QPointF(40, 40)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Edit1, &onControl);
    QTest::mouseRelease(form->Edit1, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(form->pos(), moved);
}

}  // namespace
