#ifdef ARKIVO_CORE_TESTS
#include <QCoreApplication>
using Application = QCoreApplication;
#else
#include <QApplication>
using Application = QApplication;
#endif

#include <gtest/gtest.h>

namespace {

// Timers and widgets need an application object; one lives for the whole run.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance())
            m_app = new Application(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[16] = "alarms_tests";
    char* m_argv[2] = {m_name, nullptr};
    Application* m_app = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
