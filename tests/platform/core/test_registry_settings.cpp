/*
 * Checks how registry-style key paths map onto QSettings stores. The fixture points both native
 * scopes at temporary folders, then the tests write and read through RegistrySettings and compare
 * the outcome with plain QSettings objects opened on the same organisation. Path translation is
 * tested on its own first, and user and machine values after it.
 */
#include "RegistrySettings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using corvane::RegistrySettings;

class RegistrySettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without its
        // folders. setPath affects only QSettings objects created later, hence the redirection
        // here.
        ASSERT_TRUE(userDir.isValid() && systemDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userDir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemDir.path());
    }
    // Deleted with the fixture, which gtest builds anew for each test, so stored values do not
    // carry over.
    QTemporaryDir userDir, systemDir;
};

TEST_F(RegistrySettingsTest, KeyPathsMapToOrganisationAndGroup)
{
    // The part after Software is the organisation and the rest, joined with '/', the group:
    // Software\Maltrovo\Corvane\Versao gives "Maltrovo" and "Corvane/Versao". A leading backslash
    // or root key name changes nothing.
    struct Case {
        const char* path;
        const char* org;
        const char* group;
    } cases[] = {
        {"\\Software\\Corvane\\BaseDeDados", "Corvane", "BaseDeDados"},
        {"\\Software\\Corvane\\Estudo", "Corvane", "Estudo"},
        {"Software\\Maltrovo\\Corvane\\Versao", "Maltrovo", "Corvane/Versao"},
        {"HKEY_CURRENT_USER\\Software\\Corvane", "Corvane", ""},
    };
    for (const auto& c : cases) {
        const auto loc = RegistrySettings::locate(c.path);
        EXPECT_EQ(loc.organisation, c.org) << c.path;
        EXPECT_EQ(loc.group, c.group) << c.path;
    }
    EXPECT_THROW(RegistrySettings::locate("\\Corvane\\BaseDeDados"), std::invalid_argument);
    EXPECT_THROW(RegistrySettings::locate("\\Software"), std::invalid_argument);
}

TEST_F(RegistrySettingsTest, WrittenValueIsReadBackUnderItsSpelling)
{
    RegistrySettings::write("\\Software\\Corvane\\BaseDeDados", "Nome", "/dados/base.mdb");
    EXPECT_EQ(RegistrySettings::readString("\\Software\\Corvane\\BaseDeDados", "Nome"), "/dados/base.mdb");
    EXPECT_TRUE(RegistrySettings::contains("\\Software\\Corvane\\BaseDeDados", "Nome"));
    EXPECT_FALSE(RegistrySettings::contains("\\Software\\Corvane\\Estudo", "Nome"));
    EXPECT_EQ(RegistrySettings::readString("\\Software\\Corvane\\Estudo", "IDENTIFICADOR", "nenhum"), "nenhum");

    // Reading past RegistrySettings pins the stored layout; a write and a read that agreed on a
    // wrong place would pass the checks above.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Corvane");
    EXPECT_EQ(raw.value("BaseDeDados/Nome").toString(), "/dados/base.mdb");

    RegistrySettings::remove("\\Software\\Corvane\\BaseDeDados", "Nome");
    EXPECT_FALSE(RegistrySettings::contains("\\Software\\Corvane\\BaseDeDados", "Nome"));
}

TEST_F(RegistrySettingsTest, MachineValuesAreReadOnlyAndSeparateFromUserValues)
{
    {
        // The inner block destroys this object before the first read, which writes its pending
        // value out.
        QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, "Maltrovo");
        machine.setValue("Corvane/InitialDirectory", "/opt/corvane");
    }
    const QString key = "\\Software\\Maltrovo\\Corvane";
    EXPECT_EQ(RegistrySettings::readMachine(key, "InitialDirectory").toString(), "/opt/corvane");
    // The user scope does not fall back to machine-wide values...
    EXPECT_FALSE(RegistrySettings::contains(key, "InitialDirectory"));
    // ...and writing a user value leaves the machine value as it was.
    RegistrySettings::write(key, "InitialDirectory", "/home/x");
    EXPECT_EQ(RegistrySettings::readMachine(key, "InitialDirectory").toString(), "/opt/corvane");
    EXPECT_EQ(RegistrySettings::readString(key, "InitialDirectory"), "/home/x");
}
