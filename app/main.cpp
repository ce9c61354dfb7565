#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel placeholder(QStringLiteral("Kelvara Console"));
    placeholder.setWindowTitle(QStringLiteral("DEV_Ozuvivo"));
    placeholder.resize(480, 200);
    placeholder.setAlignment(Qt::AlignCenter);
    placeholder.show();
    return application.exec();
}
