// Test main for code that needs a QApplication (widgets, events, timers).
#include "ProgramApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never need a display; screenshot tests set xcb themselves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object: an exception a window lets
    // escape meets the same net as in the program.
    corvane::ProgramApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
