// The main of every GoogleTest executable: an application object (offscreen)
// and the test environment.
#include "test_env.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testenv::init();
    return RUN_ALL_TESTS();
}
