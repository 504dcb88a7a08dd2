// Edge cases of the copy steps on the fixture study: meshes without
// boundaries or connections, the couplings of the hydrodynamic model, models
// without optional rows, and models that keep the source meshes.
#include "CopyRunSupport.h"

using namespace copytest;

namespace {

// The fixture with changes made before the data module opens it.
class Edited : public CopyBase {
protected:
    // Runs in each SetUp(). In the one gtest calls, edit_ is still empty and the plain fixture is
    // opened; in the one that fresh() calls, the SQL from openWith() is applied.
    void prepare() override
    {
        if (!edit_.isEmpty())
            execFile(file_, edit_);
    }
    void openWith(const QString& sql)
    {
        // Replaces the edit before it instead of adding to it, so openWith("") gives the plain
        // fixture back.
        edit_ = sql;
        fresh();
    }
    // A copy run that must fail: its message.
    QString failure(const TEscolhaCopia& e)
    {
        try {
            run(e);
        } catch (const std::exception& ex) {
            return QString::fromUtf8(ex.what());
        }
        // An empty string means the run went through, which is how a case with an empty message is
        // checked.
        return QString();
    }
    QString edit_;
};

TEST_F(Edited, MeshWithoutBoundariesCopiesNodesElementsAndStations)
{
    // Foreign keys are off while this runs, so no delete cascades: rows that hang on the
    // boundaries have to be removed by name, or the foreign key check at the end could report
    // them.
    openWith(
        "DELETE FROM CONTORNO; DELETE FROM FRONTEIRA; DELETE FROM SEGMENTOFRONTABERTA; DELETE FROM "
        "SERIEGERADORNMD; DELETE FROM CONDFRONTMODSED; DELETE FROM VAZAOMODSED; DELETE FROM ACOPLAMENTO1D;");
    const auto before = counts(file_);
    // The fixture's hydrodynamic model names water quality 21, cohesive sediment 23, sediment 41
    // and wave generation 51. A run that includes it must keep all four items, or it is refused,
    // as CouplingsOfTheHydrodynamicModel shows.
    run(only(fullChoice(), {TItemCopia::Malha, TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua,
                            TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda}));
    const auto after = counts(file_);
    for (const char* t : {"NO", "ELEMENTO", "ESTACOESDEMARE", "CONSTANTEDEMARE", "CONDICAOINICIAL"})
        EXPECT_EQ(after.at(t), 2 * before.at(t)) << t;
    // Both tables were emptied by the edit, so any row here would be one the copy made up.
    EXPECT_EQ(after.at("CONTORNO"), 0);
    EXPECT_EQ(after.at("FRONTEIRA"), 0);
    EXPECT_EQ(foreignKeyProblems(file_), QStringList());
}

TEST_F(Edited, ModelsOnTheSourceMeshKeepTheirBoundariesAndSections)
{
    // Meshes copied with both link boxes clear: the models stay on the
    // chosen meshes, their boundary and section rows on its keys.
    TEscolhaCopia e = only(fullChoice(), {TItemCopia::Malha, TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua,
                                          TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo,
                                          TItemCopia::GeracaoOnda, TItemCopia::Malha1D, TItemCopia::Hidrodinamico1D});
    // With the boxes clear each model uses its malhaDoModelo, here the source meshes, although new
    // meshes are written in the same run.
    e.vinculaMalha = false;
    e.vinculaMalha1D = false;
    run(e);
    const QString mh = QString::number(state_.hidro);
    EXPECT_EQ(value("SELECT MALID FROM MODELOHIDRODINAMICO WHERE MDHID=" + mh), kMalha);
    // 11 and 12 are the source boundaries. A copy moved to the new mesh would name the new
    // boundaries' keys and give 0 here.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONDICOESFRONTEIRA WHERE MDHID=" + mh + " AND CONID IN (11, 12)"), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONDFRONTMODSED C JOIN MODELOSEDIMENTO M ON M.MSDID=C.MSDID WHERE "
                    "M.MSDTITULO=' copia 41 ' AND C.CONID=12 AND C.MALID=1"),
              1);
    // state_ holds no key for the 1D hydrodynamic copy, so it is found by its title.
    const QString h1 = "(SELECT MH1ID FROM KELVRA1D WHERE MH1TITULO=' copia 81 ')";
    EXPECT_EQ(value("SELECT M1DID FROM KELVRA1D WHERE MH1ID=" + h1), kMalha1D);
    // One initial condition for each of the four source sections, 701 to 704, still under the
    // source keys.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CONDINICPRADUN WHERE MH1ID=" + h1 + " AND SE1ID BETWEEN 701 AND 704"), 4);
    EXPECT_EQ(value("SELECT SE1ID FROM ESTACAOPRADUN WHERE MH1ID=" + h1), 703);
    EXPECT_EQ(foreignKeyProblems(file_), QStringList());
}

TEST_F(Edited, CouplingsOfTheHydrodynamicModel)
{
    struct Case {
        const char* what;
        QString edit;
        std::vector<TItemCopia> items;
        QString message; // empty: the copy runs
    };
    // The case that succeeds has to stay last: the check after the loop reads state_.hidro and the
    // base which that run leaves behind. In the second case MT2ID names model 22, so choosing
    // water quality does not satisfy the coupling; the Eulerian item itself is needed.
    const std::vector<Case> cases = {
        {"water quality not chosen",
         "",
         {TItemCopia::Malha, TItemCopia::Hidrodinamico, TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo,
          TItemCopia::GeracaoOnda},
         "O Modelo de Qualidade de Água T21 deve ser copiado junto com o Modelo Hidrodinãmico."},
        {"Eulerian coupling not chosen",
         "UPDATE MODELOHIDRODINAMICO SET MT2ID=22",
         {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::SedimentoCoesivo,
          TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda},
         "O Modelo de Transporte Euleriano T22 deve ser copiado junto com o Modelo Hidrodinãmico."},
        {"wave generation not chosen",
         "",
         {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::SedimentoCoesivo,
          TItemCopia::SedimentoNaoCoesivo},
         "O Modelo de Geração de Onda Ger deve ser copiado junto com o Modelo Hidrodinãmico."},
        {"no sediment run: the sediment couplings are not checked",
         "UPDATE MODELOHIDRODINAMICO SET MDHCOMTOLVIK='0'",
         {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::GeracaoOnda},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new base, so a mesh copied in one does not count in the next.
        openWith(c.edit);
        const auto before = counts(file_);
        const QString got = failure(only(fullChoice(), c.items));
        EXPECT_EQ(got, c.message);
        // Only for refused runs; a run that goes through adds a hydrodynamic model and its initial
        // conditions.
        if (!c.message.isEmpty()) {
            // Nothing of the model is written; a mesh copied before stays.
            const auto after = counts(file_);
            EXPECT_EQ(after.at("MODELOHIDRODINAMICO"), before.at("MODELOHIDRODINAMICO"));
            EXPECT_EQ(after.at("CONDICAOINICIAL"), before.at("CONDICAOINICIAL"));
            const bool meshChosen = std::find(c.items.begin(), c.items.end(), TItemCopia::Malha) != c.items.end();
            // The mesh step comes before the hydrodynamic one and is kept when that one is
            // refused: nodes double in the first case, which chooses the mesh, and stay as they
            // were in the other refused ones.
            EXPECT_EQ(after.at("NO"), (meshChosen ? 2 : 1) * before.at("NO"));
        }
    }
    // Without the sediment run the new model names no sediment model.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=%1 AND MSDID IS NULL AND "
                                   "MDHMT2ID_MSEDCOESIVO IS NULL AND MT2ID IS NOT NULL AND MGOID IS NOT NULL")
                        .arg(state_.hidro)),
              1);
}

TEST_F(Edited, CoupledEulerianModelIsTheOneLinked)
{
    // Moves the coupling from the water-quality model 21 to the Eulerian model 22.
    openWith("UPDATE MODELOHIDRODINAMICO SET MT2ID=22");
    // Water quality is copied too, though no longer coupled, so that linking the wrong transport
    // copy would show.
    run(only(fullChoice(), {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::Euleriano,
                            TItemCopia::SedimentoCoesivo, TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda}));
    const QString euler = "(SELECT MT2ID FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' copia 22 ')";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MODELOHIDRODINAMICO WHERE MDHID=%1 AND MT2ID=%2")
                        .arg(state_.hidro)
                        .arg(euler)),
              1);
    // The link has to hold both ways: the Eulerian copy names the new hydrodynamic model, not the
    // source's.
    EXPECT_EQ(value("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID=" + euler), state_.hidro);
    // The water-quality copy was not the coupled one.
    EXPECT_EQ(value("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' copia 21 '"), kHidro);
}

TEST_F(Edited, ModelWithoutWindCopiesNoWindStations)
{
    // Wind 308 goes together with its stations and their time series, which are deleted by key
    // because nothing cascades while foreign keys are off.
    openWith(
        "DELETE FROM VENTO WHERE VENID=308; DELETE FROM VENTOVARIAVELNOTEMPO WHERE VENID=308;"
        "DELETE FROM ESTACAOVENTO WHERE VENID=308; DELETE FROM ESTACAOVENTOVARTEMPO WHERE EVHID=309;"
        "DELETE FROM ESTACAOVENTONOESP WHERE VENID=308; DELETE FROM VENTOVARTEMPONOESP WHERE EVEID=310;");
    const auto before = counts(file_);
    run(only(fullChoice(), {TItemCopia::Hidrodinamico, TItemCopia::QualidadeAgua, TItemCopia::SedimentoCoesivo,
                            TItemCopia::SedimentoNaoCoesivo, TItemCopia::GeracaoOnda}));
    // The wind rows still in the base must exactly double. If the hydrodynamic step copied them as
    // well, the counts would be higher.
    const auto after = counts(file_);
    // The wave-generation model's wind and its stations are copied once, by its own step.
    for (const char* t : {"VENTO", "ESTACAOVENTO", "ESTACAOVENTONOESP", "VENTOVARTEMPONOESP"})
        EXPECT_EQ(after.at(t), 2 * before.at(t)) << t;
    // The model's other optional rows must still be copied when the wind is missing.
    for (const char* t : {"FLUXOSPORAREA", "ESTACAODEFLUXOS", "EstruturaSuperficie", "SEGMENTOFRONTABERTA"})
        EXPECT_EQ(after.at(t), 2 * before.at(t)) << t;
}

TEST_F(Edited, TransportModelsWithoutOptionalRows)
{
    // The Eulerian model has no source parameters and no infiltration.
    const auto before = counts(file_);
    run(only(fullChoice(), {TItemCopia::Euleriano}));
    const QString n = "(SELECT MT2ID FROM MODELOTRANSPORTE2DH WHERE MT2TITULO=' copia 22 ')";
    // The source has no such row, yet the copy gets one, holding only its key.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PARAMFONTEMODTRANSP WHERE MT2ID=" + n), 1);
    // Every column but the key is null in that row.
    QStringList nulls;
    // The columns are read from the base, so one added to the table later is checked too.
    for (const QString& c : columnNames(file_, "PARAMFONTEMODTRANSP"))
        if (c != "MT2ID")
            nulls << c + " IS NULL";
    // With no columns the query below would end in a bare AND, so the test stops here.
    ASSERT_FALSE(nulls.isEmpty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM PARAMFONTEMODTRANSP WHERE MT2ID=" + n + " AND " + nulls.join(" AND ")), 1);
    const auto after = counts(file_);
    // Other models may have infiltration rows; unchanged counts show that this copy added none.
    for (const char* t : {"INFILTRACAOMT", "ESTACAODEINFILTRACAOMT", "ESTACAOINFILTRACAOMTNOESP"})
        EXPECT_EQ(after.at(t), before.at(t)) << t;
    // Copied without its hydrodynamic model: it keeps the source's, which is unchanged.
    EXPECT_EQ(value("SELECT MDHID FROM MODELOTRANSPORTE2DH WHERE MT2ID=" + n), kHidro);
    // Copying a transport model on its own must not redirect the source hydrodynamic model, which
    // still names 21.
    EXPECT_EQ(value("SELECT MT2ID FROM MODELOHIDRODINAMICO WHERE MDHID=1"), kQualidade);
    EXPECT_EQ(after.at("MODELOHIDRODINAMICO"), before.at("MODELOHIDRODINAMICO"));
}

TEST_F(Edited, SedimentClassesTimesBeds)
{
    run(only(fullChoice(), {TItemCopia::SedimentoNaoCoesivo}));
    const QString n = "(SELECT MSDID FROM MODELOSEDIMENTO WHERE MSDTITULO=' copia 41 ')";
    // Joins through both parents, so a row that kept the source's class or bed would not be
    // counted. The six rows are the combinations of the model's classes and beds.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CARACSEDIMENTO C JOIN FUNDO F ON F.FUNID=C.FUNID JOIN CLASSESEDIMENTO K ON "
                    "K.CLSID=C.CLSID WHERE F.MSDID=" +
                    n + " AND K.MSDID=" + n),
              6);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NOSDOFUNDO WHERE MSDID=" + n), 3);
    EXPECT_EQ(foreignKeyProblems(file_), QStringList());
}

TEST_F(Edited, OneDimensionalConnections)
{
    struct Case {
        const char* what;
        QString edit;
        qint64 connections, sectors; // written under the new mesh
    };
    // The second edit keeps only connections that start at section 703 and points them at 705, a
    // section of the added mesh 72. Their start is copied with mesh 71 but their end is not.
    const std::vector<Case> cases = {
        {"no connections", "DELETE FROM CONECSECAO1D", 0, 0},
        // The end outside the mesh has no copy to name: the connection and
        // its sector are left out, the rest of the mesh is copied.
        {"a to-section of another mesh",
         "DELETE FROM CONECSECAO1D WHERE DESE1ID<>703; INSERT INTO MALHA1D (M1DID, ESTID) VALUES (72, 1);"
         "INSERT INTO SECAO1D (SE1ID, M1DID) VALUES (705, 72); UPDATE CONECSECAO1D SET PARASE1ID=705",
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(c.edit);
        // Counted after the edit and compared as a difference, because the source's own sectors
        // stay in the table even when no connection names them. In the first case none is copied:
        // a sector is copied only through a connection that names it.
        const qint64 setores = value("SETOR");
        run(only(fullChoice(), {TItemCopia::Malha1D}));
        const QString m1 = QString::number(state_.malha1D);
        EXPECT_EQ(value("SELECT COUNT(*) FROM CONECSECAO1D WHERE M1DID=" + m1), c.connections);
        EXPECT_EQ(value("SETOR") - setores, c.sectors);
        // Sections do not depend on connections: 701 to 704 are copied in both cases, while 705
        // belongs to mesh 72 and is not.
        EXPECT_EQ(value("SELECT COUNT(*) FROM SECAO1D WHERE M1DID=" + m1), 4);
        EXPECT_EQ(foreignKeyProblems(file_), QStringList());
    }
}

} // namespace
