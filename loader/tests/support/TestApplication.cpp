#include "TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QApplication* g_Application = nullptr;

// Ends the application before the program exits, so Qt frees what it holds
// while its libraries are all still there.
class CApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete g_Application;
        g_Application = nullptr;
    }
};

const ::testing::Environment* const g_Environment =
    ::testing::AddGlobalTestEnvironment(new CApplicationEnvironment);

} // namespace

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "loader_test";
    static char* argv[] = {name, nullptr};
    if (!g_Application)
        g_Application = new QApplication(argc, argv);
}
