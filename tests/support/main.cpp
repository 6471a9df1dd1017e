#include "platform/forms/look.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <iostream>

namespace {

// Qt's screenless platform complains of each thing that it has no need to do.
void printUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // No test needs a display, and none may touch the real user's folders.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qunsetenv(variable);
    // Nor may a test pass because the desktop that runs it speaks Spanish.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_TIME", "LC_MESSAGES", "LC_NUMERIC"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");

    qInstallMessageHandler(printUnlessNoise);
    testing::InitGoogleMock(&argc, argv);
    tavorin::Application application{argc, argv};
    return RUN_ALL_TESTS();
}
