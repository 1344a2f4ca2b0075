#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

// Widgets need one application object for the whole test program.
class QtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tree_test";
        static char* argv[] = {name, nullptr};
        m_App = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_App.reset(); }

private:
    std::unique_ptr<QApplication> m_App;
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
