// Dropping finished leading source groups from the particle vectors, through
// the library's export.
#include "Driftan.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Particle vectors of capacity 8 whose slot i holds i + 1 (VARX: 10 (i + 1)),
// and a 5-row concentration table whose column j holds 100 j + row.
struct Vectors {
    // CONC is stored column by column with NRCONC = 5 as stride, so four columns make 20 values.
    // The tests pass at most two source groups, which leaves columns 3 and 4 behind the window to
    // show stray writes.
    static constexpr int NPM = 8, NRCONC = 5, columns = 4;
    std::vector<int32_t> NPGRP;
    std::vector<int16_t> ELEMP;
    std::vector<double> XPANT, YPANT, XP, YP, TNASC, MASSAABS, VARX, VARY, MASSAP, MASSASEDP, CONC;

    // Slot values are distinct within each vector, so after a call the value in a slot tells which
    // slot it came from.
    explicit Vectors(std::vector<int32_t> counts) : NPGRP(std::move(counts))
    {
        for (int i = 0; i < NPM; ++i) {
            ELEMP.push_back(static_cast<int16_t>(i + 1));
            for (auto* v : {&XPANT, &YPANT, &XP, &YP, &TNASC, &MASSAABS, &MASSAP, &MASSASEDP})
                v->push_back(i + 1);
            VARX.push_back(10 * (i + 1));
            VARY.push_back(10 * (i + 1));
        }
        for (int j = 1; j <= columns; ++j)
            for (int r = 1; r <= NRCONC; ++r)
                CONC.push_back(100 * j + r);
    }

    // Runs the export in place on this object's own vectors, so the tests read the result straight
    // from the members. NPGRP lists the nGrpFonte source groups first and the region groups after
    // them; its size gives nGrp. The default nCelConc of 3 leaves rows 4 and 5 of the table out of
    // use, and they must keep their values.
    void drop(int nGrpFonte, int k, int fccpfonte, int nCelConc = 3)
    {
        DriftanTransladavetoresArgs a{};
        a.npm = 4;
        a.nGrpFonte = nGrpFonte;
        a.nGrp = static_cast<int32_t>(NPGRP.size());
        a.NPM = NPM;
        a.nDescarta = k;
        a.fccpfonte = fccpfonte;
        a.nColConc = columns;
        a.NRCONC = NRCONC;
        a.nCelConc = nCelConc;
        a.NPGRP = NPGRP.data();
        a.ELEMP = ELEMP.data();
        a.XPANT = XPANT.data();
        a.YPANT = YPANT.data();
        a.XP = XP.data();
        a.YP = YP.data();
        a.TNASC = TNASC.data();
        a.MASSAABS = MASSAABS.data();
        a.VARX = VARX.data();
        a.VARY = VARY.data();
        a.MASSAP = MASSAP.data();
        a.MASSASEDP = MASSASEDP.data();
        a.CONC = CONC.data();
        a.callWith(TRANSLADAVETORES);
    }
    // Row and column count from 1: conc(2, 3) reads CONC[2 * 5 + 2 - 1] = CONC[11], which starts
    // as 302.
    double conc(int row, int column) const { return CONC[(column - 1) * NRCONC + row - 1]; }
};

} // namespace

TEST(DriftanCompaction, EmptyLeadingGroups)
{
    // Source groups of 0 and 3 particles, a region group of 2: nothing moves,
    // the variances are cleared behind the 3 source particles.
    Vectors v({0, 3, 2});
    v.drop(2, 1, 1);
    EXPECT_EQ(v.NPGRP, (std::vector<int32_t>{3, 2, 0}));
    for (int i = 0; i < Vectors::NPM; ++i) {
        EXPECT_EQ(v.XP[i], i + 1);
        EXPECT_EQ(v.ELEMP[i], i + 1);
        // Slots 4 and 5 belong to the region group, yet their variances are cleared too: only the
        // 0 + 3 source particles keep theirs.
        EXPECT_EQ(v.VARX[i], i < 3 ? 10 * (i + 1) : 0) << i;
        EXPECT_EQ(v.VARY[i], v.VARX[i]);
    }
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(v.conc(r, 1), r <= 3 ? 200 + r : 100 + r) << "column 2 moved to 1 in the rows in use";
        EXPECT_EQ(v.conc(r, 2), r <= 3 ? 0 : 200 + r);
        EXPECT_EQ(v.conc(r, 3), 300 + r) << "columns after the window untouched";
    }
}

TEST(DriftanCompaction, AllWindowGroupsDropped)
{
    // Both source groups are dropped, so no column remains to move down and the window's two
    // columns are zeroed in rows 1-3.
    Vectors v({0, 0, 4});
    v.drop(2, 2, 1);
    EXPECT_EQ(v.NPGRP, (std::vector<int32_t>{4, 0, 0}));
    for (int r = 1; r <= 5; ++r)
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(v.conc(r, j), r <= 3 ? 0 : 100 * j + r);
    EXPECT_EQ(v.XP[0], 1) << "region particles stay where they are";
}

TEST(DriftanCompaction, NoSourceGroupsClearsEveryVariance)
{
    // The only group is a region group. With no source particles, clearing starts at the first
    // slot.
    Vectors v({3});
    v.drop(0, 0, 1);
    EXPECT_EQ(v.NPGRP, (std::vector<int32_t>{3}));
    for (int i = 0; i < Vectors::NPM; ++i) {
        EXPECT_EQ(v.XP[i], i + 1);
        EXPECT_EQ(v.VARX[i], 0);
    }
}

TEST(DriftanCompaction, ConcentrationsKeptWhenNotPerSource)
{
    // With fccpfonte 0 the group counts still shift down, but the whole table must stay as it was.
    Vectors v({0, 1, 1});
    const std::vector<double> before = v.CONC;
    v.drop(2, 1, 0);
    EXPECT_EQ(v.CONC, before);
    EXPECT_EQ(v.NPGRP, (std::vector<int32_t>{1, 1, 0}));
}

TEST(DriftanCompaction, DroppedParticlesMoveEveryLaterParticle)
{
    // Source groups of 2 and 1 particles, a region group of 3: dropping the
    // first group moves slots 3-6 to 1-4, region particles included.
    Vectors v({2, 1, 3});
    v.drop(2, 1, 0);
    EXPECT_EQ(v.NPGRP, (std::vector<int32_t>{1, 3, 0}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.XP[i], i + 3) << i;
        EXPECT_EQ(v.YPANT[i], i + 3);
        EXPECT_EQ(v.MASSASEDP[i], i + 3);
        EXPECT_EQ(v.ELEMP[i], i + 3);
        EXPECT_EQ(v.VARX[i], 10 * (i + 3));
    }
    // Slots 5-8 lie behind the 2 + 1 + 3 - 2 = 4 remaining particles. Region particles that moved
    // keep their variances here, unlike in EmptyLeadingGroups, where nothing moves.
    for (int i = 4; i < Vectors::NPM; ++i)
        EXPECT_EQ(v.VARX[i], 0) << i;
}
