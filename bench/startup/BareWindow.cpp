// The floor that the program's start-up is measured against: a Qt Widgets window with one
// Arabic label, started with the same Qt and the same fonts file.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QLabel label(QStringLiteral("تسجيل الدخول"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(451, 281);
    label.show();
    return QApplication::exec();
}
