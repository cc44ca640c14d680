// The peers for start-up time and memory: a bare Qt Widgets window of the same size, built the
// same way, with nothing in it; with --line-edit, the same window with one QLineEdit holding a
// line of text, so that text's fonts, shaping and drawing are counted on both sides.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare Qt window");
    window.setFixedSize(435, 103);
    if (argc > 1 && std::strcmp(argv[1], "--line-edit") == 0) {
        auto* edit = new QLineEdit(QStringLiteral("Bare Qt line edit"), &window);
        edit->setGeometry(8, 8, 217, 21);
    }
    window.show();
    return QApplication::exec();
}
