// Two instances on one base for a few seconds, with a short wait for the
// write lock so that some imports meet the other's: the base intact, every
// import whole or absent, the waiting one told that the base is busy (never
// that its file is malformed), the second told at start.
#include "ShellTestSupport.h"
#include "TwoWriters.h"

#include <gtest/gtest.h>

TEST(TwoInstances, ImportsInALoopLeaveTheBaseWholeAndTheWaitingOneIsToldItIsBusy)
{
    shelltest::ScratchDir dir;
    const tidetest::ResultadoDoisEscritores r =
        tidetest::executaDoisEscritores(QStringLiteral(CORVANE_TIDE_WRITER), dir.path(), 2.5, 100);
    EXPECT_TRUE(r.problemas.isEmpty()) << tidetest::descreve(r).join(QLatin1Char('\n')).toStdString();
    for (const auto& e : r.escritores)
        EXPECT_GT(e.importacoes, 0);
    EXPECT_EQ(r.integridade, "ok");
}
