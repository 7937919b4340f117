#include <QApplication>
#include <gtest/gtest.h>

// Window tests need one QApplication for the whole process, made before any widget. They run
// headless unless told otherwise, also when CTest lists them at build time.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
