// The GUI tests run inside one QApplication, offscreen unless a platform is given.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argumentCount, char** argumentValues) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argumentCount, argumentValues);
    ::testing::InitGoogleTest(&argumentCount, argumentValues);
    return RUN_ALL_TESTS();
}
