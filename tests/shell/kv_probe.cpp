// Reads or writes one settings value in its own process, the way the program does:
//   kv_probe get <key>          prints the value once its load has completed
//   kv_probe set <key> <value>  assigns it and exits once the write has run
#include "kv/global_kv.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::applyApplicationIdentity();
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    GlobalKV& kv = GlobalKV::instance();
    const QString key = args[2];
    KVInt* value = key == QLatin1String("leftVision") ? &kv.leftVision
                   : key == QLatin1String("rightVision") ? &kv.rightVision
                                                         : &kv.type1Time;
    QTimer::singleShot(0, &app, [&] {
        if (args[1] == QLatin1String("set"))
            value->setValue(args.value(3).toInt());
        else
            std::printf("%d\n", value->value());
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
