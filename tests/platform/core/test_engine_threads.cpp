// The engine thread setting reaches the environment the engine reads, unless
// a value is there already or the setting is no usable count.
#include "EngineThreads.h"
#include "RegistrySettings.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Runs a table of cases through applyEngineThreadSetting() and compares the environment variable
// afterwards with the text each row expects. A row first prepares the variable, then stores or
// removes the Threads value under this key, and only then makes the call. Both the variable and
// the settings path belong to the whole process, so the fixture redirects one and clears the other
// before the test body runs.
const QString kKey = QStringLiteral("\\Software\\Corvane\\Kelvra");

class EngineThreadSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(userDir.isValid());
        // Has to precede the first settings access, since setPath does not affect QSettings
        // objects that already exist.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        qunsetenv("CORVANE_KELVRA_THREADS");
    }
    void TearDown() override { qunsetenv("CORVANE_KELVRA_THREADS"); }
    QTemporaryDir userDir;
};

TEST_F(EngineThreadSetting, AUsableCountIsExportedOthersAndAGivenValueLeaveTheEnvironmentAlone)
{
    // 64 and 65 sit on either side of the upper limit; in {5, "2", "2"} a usable setting still
    // yields to the value present.
    const struct {
        QVariant setting;    // null: no setting
        const char* present; // the variable before, nullptr: unset
        const char* after;   // nullptr: still unset
    } cases[] = {
        {3, nullptr, "3"},
        {QStringLiteral("2"), nullptr, "2"},
        {64, nullptr, "64"},
        {5, "2", "2"},
        {0, nullptr, nullptr},
        {65, nullptr, nullptr},
        {-1, nullptr, nullptr},
        {QStringLiteral("quatro"), nullptr, nullptr},
        {QVariant(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Without this, the "3" exported by the first row would count as a given value in the
        // second, which expects "2".
        qunsetenv("CORVANE_KELVRA_THREADS");
        if (c.present)
            qputenv("CORVANE_KELVRA_THREADS", c.present);
        if (c.setting.isNull())
            corvane::RegistrySettings::remove(kKey, QStringLiteral("Threads"));
        else
            corvane::RegistrySettings::write(kKey, QStringLiteral("Threads"), c.setting);
        corvane::applyEngineThreadSetting();
        const QString label = c.setting.toString() + " / " + (c.present ? c.present : "unset");
        if (c.after)
            EXPECT_EQ(qgetenv("CORVANE_KELVRA_THREADS"), QByteArray(c.after)) << label.toStdString();
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("CORVANE_KELVRA_THREADS")) << label.toStdString();
    }
}

} // namespace
