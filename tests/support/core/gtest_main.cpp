// The main of every GoogleTest executable: an application object without
// widgets, and the test environment.
#include "test_env.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    testenv::init();
    return RUN_ALL_TESTS();
}
