#include "tests/support/TempFolder.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// One QApplication for the whole run, on the offscreen platform, with the user's folders (the
// settings, the lotteries, the socket of the single-copy rule) in a folder of this run only, so
// the tests neither read nor disturb a real installation or another test binary.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const testsupport::TempFolder home;
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, home.path().c_str(), 1);

    // The program reads its command line from the QApplication: it gets none of the test's.
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    return RUN_ALL_TESTS();
}
