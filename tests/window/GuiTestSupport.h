#pragma once

#include <QApplication>
#include <QClipboard>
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
