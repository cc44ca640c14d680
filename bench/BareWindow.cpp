// The peer for start-up time and memory: a bare Qt Widgets window of the same size, built the
// same way, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(435, 103);
    window.show();
    return QApplication::exec();
}
