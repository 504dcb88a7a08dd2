// The test programs' framework headers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
