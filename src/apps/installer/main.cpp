// The installer. Until the script host exists this opens an empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Setup"));
    window.resize(480, 360);
    window.show();
    return app.exec();
}
