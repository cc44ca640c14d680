#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

// What a test saw of an error box: shown while the action ran, and closed right away.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

inline std::vector<SeenBox> BoxesShownBy(const std::function<void()>& action) {
    std::vector<SeenBox> boxes;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back({box->windowTitle(), box->text(), box->icon()});
            box->accept();
        }
    });
    watcher.start();
    action();
    QTest::qWait(30);  // a box that comes late still counts
    return boxes;
}

inline std::string Bytes(const QByteArray& data) { return std::string(data.constData(), static_cast<std::size_t>(data.size())); }

// Sends one key press and release carrying `text`, as a keyboard layout would for that letter.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the widget's context menu as a right click does, and chooses the entry whose text is
// `entry` (without its mnemonic and shortcut), as a click on it does: the menu closes, then the
// action runs. Returns whether the menu had that entry, enabled.
inline bool ChooseFromContextMenu(QWidget* widget, const QString& entry) {
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* match = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == entry) match = action;
        menu->close();
        if (match && match->isEnabled()) {
            chosen = true;
            match->trigger();
        }
    });
    const QPoint where = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, widget->mapToGlobal(where));
    QApplication::sendEvent(widget, &event);
    return chosen;
}
