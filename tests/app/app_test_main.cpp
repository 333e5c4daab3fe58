// The GUI tests run inside one QApplication, offscreen on one screen of 1920 x 1080 unless a
// platform is given, with the program's settings in a scratch folder rather than the user's
// own.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argumentCount, char** argumentValues) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM",
                 "offscreen:configfile=" KAV_SOURCE_DIR "/tests/app/test_screen.json", 1);
    }
    QApplication application(argumentCount, argumentValues);
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    ::testing::InitGoogleTest(&argumentCount, argumentValues);
    return RUN_ALL_TESTS();
}
