// Another copy of the program, as far as the single-instance lock can tell: it tries the lock at
// the path it is given, says "acquired" or "refused", and keeps the lock until it is killed.
#include "shell/single_instance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;

    tarnholt::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.tryAcquire()) {
        std::puts("refused");
        return 1;
    }
    std::puts("acquired");
    std::fflush(stdout);
    return application.exec();
}
