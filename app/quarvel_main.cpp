#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Information über die Qwix-Programme"));
    w.resize(492, 523);
    w.show();
    return app.exec();
}
