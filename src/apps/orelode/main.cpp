// The game Orelode. Until the main window exists this opens an empty window with the game's title.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orelode"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
