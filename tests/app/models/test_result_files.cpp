// Station and boom series files and spatial result files: names, the
// columns of each kind, restart trimming of the series, the sediment
// model's boundary volume and the rows of the 3D level and depth files.
#include "ArquivosEstacao.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ModelTestSupport.h"
#include "ProjectFixture.h"
#include "ResultLayouts.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

using namespace modeltest;
using corvane::ClientDataSet;
using corvane::FieldType;

namespace {

// The order of the fields is kept, so comparing two lists checks the column order as well as the
// names.
QStringList names(const TCamposArquivo& c)
{
    QStringList n;
    for (const auto& f : c)
        n << f.name;
    return n;
}

// Empty parts are kept by QString::split, so a doubled blank in an expected text would give an
// empty name and fail the comparison.
QStringList split(const char* s)
{
    return QString::fromLatin1(s).split(QLatin1Char(' '));
}

// The series files' names as the models write them and every reader opens
// them: a station's number in five digits (more when it needs them) after
// its kind's prefix; a boom's key as it stands after "RECOLHA".
TEST(SeriesFileNames, EveryKindOfSeriesIsNamedByItsOneBuilder)
{
    // The numbers sit on the edges of the padding: 0 is all zeros, 99999 just fills the five
    // digits and 123456 widens the name. NomeArquivoEstacao picks the prefix from kinds 1 to 3;
    // for kind 4 it gives back its third argument, here "antes".
    const struct {
        QString built;
        const char* name;
    } cases[] = {
        {NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte, 7), "EST00007.CDS"},
        {NomeArquivoSerieEstacao(kPrefixoEstacoesHidro2D, 123456), "E2D123456.CDS"},
        {NomeArquivoSerieEstacao(kPrefixoEstacoesHidro1D, 5), "E1D00005.CDS"},
        {NomeArquivoSerieEstacao(kPrefixoEstacoesHidro1D, 99999), "E1D99999.CDS"},
        {NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte1D, 0), "E1Q00000.CDS"},
        {NomeArquivoSerieEstacao(kPrefixoEstacoesSedimento, 12), "EMS00012.CDS"},
        {NomeArquivoEstacao(1, 5), "E1D00005.CDS"},
        {NomeArquivoEstacao(2, 123), "E2D00123.CDS"},
        {NomeArquivoEstacao(3, 40), "E3D00040.CDS"},
        {NomeArquivoEstacao(4, 123, QStringLiteral("antes")), "antes"},
        {NomeArquivoRecolha(8), "RECOLHA8.CDS"},
        {NomeArquivoRecolha(1234567), "RECOLHA1234567.CDS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromLatin1(c.name));
}

// One file kind: a label for the failure message, the layout built and the expected column names,
// parted by single blanks.
struct LayoutCase {
    const char* what;
    TCamposArquivo campos;
    const char* columns;
};

TEST(ResultLayouts, ColumnsInOrderByKind)
{
    // Where a layout takes a list, the columns follow the list's order: in the E1Q case 19, 18, 10
    // gives CONC_DETRITO, CONC_CARBINORG, CONC_OD, while 18, 19 in the MQU case gives the first
    // two the other way round. TEMPO comes last in the E1Q and EST files but first in the EMS
    // files, so code that needs it should look it up by name.
    const LayoutCase cases[] = {
        {"M", CamposHidro(false), "ELEVACAO U V"},
        {"M with waves", CamposHidro(true), "ELEVACAO U V UBM DPO TP IAR HS"},
        {"N", CamposNiveis3D(), "NIVEL U V"},
        {"P", CamposProfundidades3D(), "PLANO U V"},
        {"CON cohesive", CamposConcentracaoCoesivo(), "CONCENTRACAO HCORR HLIM"},
        {"CNI", CamposNiveis3DQualidade(), "CONC_SALINIDADE CONC_TEMPERATURA NIVEL"},
        {"CON particles by source", CamposConcentracaoParticulas(true), "FONTE POSICAOX POSICAOY CONCENTRACAO"},
        {"NUV", CamposNuvem(true), "FONTE POSICAOX POSICAOY MASSA MASSASED TEMPOVIDA MASSAORIGINAL"},
        {"MSD formulas 2 and 5", CamposSedimento(false, {2, 5}, 0),
         "HCORR_EH QSRX_EH QSRY_EH HCORR_MP QSRX_MP QSRY_MP"},
        {"MSD layered, 2 classes", CamposSedimento(true, {1, 4}, 2),
         "QSRX_AW_1 QSRY_AW_1 DSEm__1 Em__1 QSRX_AW_2 QSRY_AW_2 DSEm__2 Em__2"},
        {"OND", CamposOndas(), "TEMPO FETCHV HSIG TP TENSAO_HS TENSAO_HRMS DIRECAO VELORBITAL SXX SYY SXY"},
        {"MQU quality", CamposQualidade1D(true, {1, 2, 6, 18, 19}),
         "SECAO CONC_SALINIDADE CONC_TEMPERATURA CONC_NITROGENIOORG CONC_CARBINORG CONC_DETRITO"},
        {"E1Q", CamposEstacaoMT1D(10, {1, 2, 6, 19, 18, 10}),
         "CONC_SALINIDADE CONC_TEMPERATURA CONC_NITROGENIOORG CONC_DETRITO CONC_CARBINORG CONC_OD TEMPO"},
        {"E1Q scalar", CamposEstacaoMT1D(0, {13}), "CONC TEMPO"},
        {"EST quality kind 1", CamposEstacaoMQA(1),
         "CONC_SALINIDADE CONC_TEMPERATURA CONC_AMONIA CONC_NITRATO CONC_ZOOPLANCTON CONC_NITROGENIOORG "
         "CONC_CLOROFILA CONC_FOSFOROINORG CONC_FOSFOROORG CONC_DBO CONC_OD TEMPO"},
        {"EST quality kind 10", CamposEstacaoMQA(10),
         "CONC_SALINIDADE CONC_TEMPERATURA FLUXOMETANOAGUA FLUXOMETANOGAS FLUXONH4 FLUXON2 TEMPO"},
        {"EMS per formula", CamposEstacaoMS(1, {3, 8}, 0),
         "TEMPO HCORR_V7 QSRX_V7 QSRY_V7 HCORR_YA QSRX_YA QSRY_YA VOLFRONT"},
        {"EMS by class", CamposEstacaoMS(2, {6}, 2), "TEMPO HCORR_NI QSRX_NI_1 QSRY_NI_1 QSRX_NI_2 QSRY_NI_2 VOLFRONT"},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(names(c.campos), split(c.columns)) << c.what;
    // Column 6, counted from 0, is IAR. The table above compares names only, so types and sizes
    // need these checks of their own.
    EXPECT_EQ(CamposHidro(true)[6].type, FieldType::SmallInt);
    EXPECT_EQ(CamposHidro1D()[0].type, FieldType::String);
    EXPECT_EQ(CamposHidro1D()[0].size, 20);
}

TEST(ResultLayouts, DepthPlanesAreLabelledFromTheSinglePrecisionDepth)
{
    EXPECT_EQ(PLANO(-0.5f), -50000);
    EXPECT_EQ(PLANO(0.5f), 50000);
    // The nearest float to 0.7 is about 0.69999999; times 100000 this is just under 70000 and the
    // fraction is cut off, giving 69999. Writer and reader must both start from the float, or
    // their labels for the same depth would differ. Depths such as 0.5 and 2 are exact in a float
    // and show no such step.
    EXPECT_EQ(PLANO(0.7f), 69999);
    EXPECT_EQ(PLANO(2.0f), 200000);
}

TEST(ResultLayouts, LevelAndDepthFilesHoldEveryNodesPlanesInNodeOrder)
{
    shelltest::ScratchDir dir;
    {
        // The writing data sets live in this inner block and are closed in it, so the checks below
        // read what reached the disk and not rows still in memory.
        ClientDataSet n(dir.path(QStringLiteral("N00003600m000.CDS")));
        CriaArquivoNiveis(n, CamposNiveis3D(), 3, {0, 5});
        // Node index 1, plane index 1 and 2 planes a node give row 1 x 2 + 1 = 3, the row read
        // back below. Column 1 is U.
        n.setFloatAt(LinhaVertical(1, 1, 2), 1, 0.25);
        n.close();
        ClientDataSet p(dir.path(QStringLiteral("P00003600m000.CDS")));
        CriaArquivoProfundidades(p, CamposProfundidades3D(), 2, {-0.5f, 0.7f});
        p.close();
    }
    ClientDataSet n(dir.path(QStringLiteral("N00003600m000.CDS")));
    n.open();
    // An ASSERT, because the loop below reads six rows by index: 3 nodes times 2 levels.
    ASSERT_EQ(n.rowCount(), 6u);
    std::vector<int> levels;
    for (std::size_t r = 0; r < 6; ++r)
        levels.push_back(n.integerAt(r, 0));
    EXPECT_EQ(levels, (std::vector<int>{0, 5, 0, 5, 0, 5}));
    EXPECT_EQ(n.floatAt(3, 1), 0.25) << "node 2, level 5";
    ClientDataSet p(dir.path(QStringLiteral("P00003600m000.CDS")));
    p.open();
    ASSERT_EQ(p.rowCount(), 4u);
    // Rows 0 and 1 belong to the first node, so rows 2 and 3 show that the second node repeats
    // both planes in the same order.
    EXPECT_EQ(p.integerAt(2, 0), -50000);
    EXPECT_EQ(p.integerAt(3, 0), 69999);
}

// A sediment-like model whose station files carry the boundary volume.
class FakeSediment : public FakeModel, public TVolumeFronteiraEstacoes {
public:
    using FakeModel::FakeModel;
};

// Stations 1 and 7 of sediment model 3, their series in the model's folder.
class StationFiles : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Keys and numbers are crossed on purpose: key 1 is station 7 and key 2 is station 1. A
        // file named by key, or a list ordered by key instead of by number, would be noticed.
        exec(
            QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID,MSDID,EMSNUMERO,EMSNOME,EMSELEMENTO,NONUMERO,"
                           "EMSCOORDENADAX,EMSCOORDENADAY) VALUES (1,3,7,'B',1,2,0,0),(2,3,1,'A',1,1,0,0);"));
        open();
        // The folders are defined before DiretorioResultados() is asked for the path, and the
        // directory is made here because writeSeries puts files straight into it.
        model.DefineDiretorios(scratch.path(), QStringLiteral("MS"));
        QDir().mkpath(model.DiretorioResultados());
    }
    QString file(int n) const
    {
        return model.DiretorioResultados() + QLatin1Char('/') + NomeArquivoSerieEstacao(QStringLiteral("EMS"), n);
    }
    // Rows every hour from 0 to 3 h, VOLFRONT = 10 per hour when kept.
    void writeSeries(int n, bool withVolume)
    {
        ClientDataSet ds(file(n));
        // The same layout as layout() below: TEMPO, three columns for the one formula, and
        // VOLFRONT last. That order is what lets pop_back() remove exactly the volume.
        TCamposArquivo campos = CamposEstacaoMS(1, {1}, 0);
        if (!withVolume)
            campos.pop_back();
        DefineCampos(ds, campos);
        ds.createDataSet();
        ds.appendRows(4);
        for (int h = 0; h < 4; ++h) {
            // TEMPO is stored in milliseconds, so hour 1 is 3600000, whereas the restart time
            // handed to SincronizaArquivos is in seconds.
            ds.setFloatAt(h, 0, h * 3600000.0);
            if (withVolume)
                ds.setFloatAt(h, ds.fieldIndex(QStringLiteral("VOLFRONT")), 10.0 * h);
        }
        ds.close();
    }
    // Opens the file anew on each call, so it shows what SincronizaArquivos left on disk.
    std::vector<double> times(int n) const
    {
        ClientDataSet ds(file(n));
        ds.open();
        std::vector<double> t;
        for (std::size_t r = 0; r < ds.rowCount(); ++r)
            t.push_back(ds.floatAt(r, ds.fieldIndex(QStringLiteral("TEMPO"))));
        return t;
    }
    // The callback through which SincronizaArquivos gives a new file its columns. It includes
    // VOLFRONT even in the tests whose old files lack it.
    TDefineCamposEstacao layout()
    {
        return [](ClientDataSet& ds, const TModelo&) { DefineCampos(ds, CamposEstacaoMS(1, {1}, 0)); };
    }

    FakeSediment model;
};

TEST_F(StationFiles, AFreshRunCreatesEmptyFilesWithTheKindsColumns)
{
    // Station 7 starts with four old rows and station 1 with no file. After a fresh run both must
    // be empty, so old rows are dropped and not added to.
    writeSeries(7, true);
    TEstacoes est(SqlEstacoes::Sedimento.arg(3), 0);
    ASSERT_EQ(est.qtd, 2);
    EXPECT_EQ(est.numero, (std::vector<int>{1, 7}));
    est.SincronizaArquivos(model, false, 0, QStringLiteral("EMS"), layout());
    for (int n : {1, 7}) {
        ClientDataSet ds(file(n));
        ds.open();
        EXPECT_EQ(ds.rowCount(), 0u) << n;
        // Five columns: TEMPO, the three of formula 1 and VOLFRONT.
        EXPECT_EQ(ds.fieldCount(), 5) << n;
    }
}

TEST_F(StationFiles, ARestartKeepsTheRowsUpToItsTimeAndRestoresTheBoundaryVolume)
{
    writeSeries(7, true);
    TEstacoes est(SqlEstacoes::Sedimento.arg(3), 0);
    // A restart at 3600 s is 3600000 ms in the file. The row at exactly that time stays, those of
    // 2 h and 3 h go, and the last row kept holds the volume 10 x 1 = 10. Station 1 has no file,
    // so the volume can only come from station 7.
    est.SincronizaArquivos(model, true, 3600, QStringLiteral("EMS"), layout());
    EXPECT_EQ(times(7), (std::vector<double>{0, 3600000}));
    EXPECT_EQ(model.fVolumeFronteira, 10);
    EXPECT_FALSE(model.fSemVolumeGuardado);
    ASSERT_TRUE(QFileInfo::exists(file(1))) << "a missing file is made, as for a fresh run";
    EXPECT_TRUE(times(1).empty());
}

TEST_F(StationFiles, ARestartWithoutStoredVolumeSaysSoAndRestoresNothing)
{
    // Neither station has the column, so there is nowhere to take a volume from. The trimming must
    // still happen: at 7200 s three of the four rows remain.
    writeSeries(1, false);
    writeSeries(7, false);
    TEstacoes est(SqlEstacoes::Sedimento.arg(3), 0);
    est.SincronizaArquivos(model, true, 7200, QStringLiteral("EMS"), layout());
    EXPECT_TRUE(model.fSemVolumeGuardado);
    EXPECT_EQ(model.fVolumeFronteira, 0);
    EXPECT_EQ(times(1), (std::vector<double>{0, 3600000, 7200000}));
}

TEST_F(StationFiles, AModelWithoutStationsCreatesNoFile)
{
    // No station row belongs to model 99. SetUp has already made the folder, so the check is that
    // it stays empty.
    TEstacoes est(SqlEstacoes::Sedimento.arg(99), 0);
    est.SincronizaArquivos(model, false, 0, QStringLiteral("EMS"), layout());
    EXPECT_TRUE(QDir(model.DiretorioResultados()).entryList(QDir::Files).isEmpty());
}

class OneDStations : public ProjectFixture {};

TEST_F(OneDStations, AStationWithoutASectionStopsTheVerification)
{
    // 'Ponte' has section 11, while 'Foz' and 'Barra' have none. Two faulty stations are needed to
    // show that the verification ends at the first of them.
    exec(
        QStringLiteral("INSERT INTO ESTACAOPRADUN (EH1ID,SE1ID,EH1NOME,MH1ID,EH1NUMERO) VALUES "
                       "(1,11,'Ponte',4,1),(2,NULL,'Foz',4,2),(3,NULL,'Barra',4,3);"));
    open();
    TEstacoes1D est(SqlEstacoes::Hidro1D.arg(4), 1);
    ASSERT_EQ(est.qtd, 3);
    EXPECT_TRUE(est.coordX.empty()) << "1D stations have no coordinates";
    RecordingWindow window;
    FakeModel model(&window);
    // The message goes to the window before the exception leaves, and the code 52 is found both in
    // the model and in the message's lParam.
    EXPECT_THROW(est.Verifica(model), corvane::EAbort);
    EXPECT_EQ(model.codErro(), 52);
    // A single message: 'Barra' is not reported, since 'Foz' already stopped the check.
    ASSERT_EQ(window.numbers(), std::vector<int>{1026});
    EXPECT_EQ(window.received[0].lParam, 52);
    EXPECT_TRUE(window.received[0].status.msg.contains(QStringLiteral("Foz")));
}

TEST_F(OneDStations, WavePropagationStationsConvertThroughTheMesh)
{
    exec(QStringLiteral("INSERT INTO ESTACAOMPO (EPOID,RDFID,EPOCOORDENADAX,EPOCOORDENADAY) VALUES (5,2,-39,-20);"));
    open();
    TGeoreferencia geo;
    geo.geografica = true;
    // The station lies one degree east of this origin on the same parallel, 20 degrees south.
    // There a degree of longitude is about 104.5 km, so the expected value shows degrees turned
    // into metres from the origin.
    geo.origem = {-40, -20};
    TEstacoesMPO est(2, geo);
    ASSERT_EQ(est.qtd, 1);
    EXPECT_EQ(est.id[0], 5);
    EXPECT_NEAR(est.coordX[0], 104492.204, 1e-3);
}

} // namespace
