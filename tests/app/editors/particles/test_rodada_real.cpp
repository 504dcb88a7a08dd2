// A particle model made, verified and run through the window's own controls
// on the real particle engine, over the stored steady run of a channel (of
// quadrilaterals, or a long one of triangles); its cloud results then listed
// by the window.
#include "CanalFixture.h"

#include "ClientDataSet.h"

#include "DialogosDriftan.h"
#include "EditNum.h"
#include "EditorFixture.h"
#include "ModelTestSupport.h"
#include "PaginaFontesML.h"
#include "ResultDataSource.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TDriftan.h"
#include "TfrmDriftan.h"

#include <QApplication>
#include <QComboBox>

namespace {

using Valores = std::vector<std::pair<const char*, QVariant>>;

class RodadaRealDriftan : public particletest::CanalML {
protected:
    void SetUp() override
    {
        CanalML::SetUp();
        RegistraTDriftan();
    }
    // The module on the channel written, with the real engine.
    void abre()
    {
        open();
        module->SetEstudoID(1);
        setDiretorioBase(base());
        usaMotorReal();
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(QString());
        setDiretorioBase(QString());
        CanalML::TearDown();
    }

    // A new model in window `w` on the channel: the navigator's insert, the
    // mesh dialog, the record's values (`mudancas` over the defaults), one
    // source through the source dialog (`fonte` over its defaults), then
    // verified and run through the run dialog to its end. Its key.
    int rodaNovoModelo(TfrmDriftan& w, const Valores& mudancas, const Valores& fonte)
    {
        w.executaDialogoMalha = [](TDialogoMalhaML& d) { return d.aoAceitar(d.malhaEscolhida()); };
        w.show();
        QApplication::processEvents();
        auto& r = w.tblModelo();
        r.Append();
        QApplication::processEvents();
        EXPECT_EQ(r.State(), dsInsert);
        Valores valores = {
            {"MTLTITULO", QStringLiteral("canal")},
            {"MDHID", 1},
            {"MTLINSTINICIALREGIAO", 0.0},
            {"MTLINSTANTEFINALVELOCIDADE", 3600.0},
            {"MTLPASSOTEMPOLANCAMENTO", 600.0},
            {"MTLINTTEMPOIMPRNUVEM", 1200.0},
            {"MTLTEMPOINICIALNUVEM", 0.0},
            {"MTLINTERVALOTEMPOCONCENTRACAO", 1200.0},
            {"MTLTEMPOINICIALCONCENTRACAO", 0.0},
            {"MTLCALCULACONCENTRACAO", QStringLiteral("0")},
            {"MTLINCLUIAREASSECAS", 0},
            {"MTLCALCULARADIACAOSOLAR", 1},
            {"MTLDATAINICIAL", QDateTime(QDate(2020, 1, 1), QTime(0, 0))},
            {"MTLINTTEMPOCAMPOPROX", 3600.0},
            {"MTLTEMPPTOORVALHO", 20.0},
            {"MTLCOBNEBULOSA", 50.0},
        };
        valores.insert(valores.end(), mudancas.begin(), mudancas.end());
        for (const auto& [campo, valor] : valores)
            r.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        r.Post();
        const int mtlid = w.MTLID();

        TPaginaFontesML& fontes = *w.paginaDe<TPaginaFontesML>();
        fontes.dlgFonte->mostra = [&](TDialogoItemML& d) {
            Valores f = {
                {"FONNUMERO", 7},
                {"FONCOORDENADAX", 1000.0},
                {"FONCOORDENADAY", 250.0},
                {"FONDIMENSAOX", 10.0},
                {"FONDIMENSAOY", 4.0},
                {"FONVAZAO", 0.01},
                {"FONCONCENTRACAOINICIAL", 1000.0},
                {"FONNUMEROPARTICULAS", 10},
                {"FONTEMPOINICIALLANCAMENTO", 0.0},
                {"FONTEMPOFINALLANCAMENTO", 3600.0},
                {"FONVALORCONDICIONANTE", 0.001},
                {"FONPROFFONTE", 1.0},
                {"FONUSAPROFLOCAL", QStringLiteral("1")},
                {"FONESPESSURAFONTE", 2.0},
                {"FONTOLERANCIA", 10},
            };
            f.insert(f.end(), fonte.begin(), fonte.end());
            for (const auto& [campo, valor] : f)
                fontes.sqlFonte.FieldByName(QString::fromLatin1(campo)).setValue(valor);
            return d.aceita();
        };
        fontes.btnInsereFonteClick();
        EXPECT_EQ(fontes.sqlFonte.RecordCount(), 1);

        w.btnVerificarClick();
        EXPECT_EQ(caixas.textos.value(caixas.textos.size() - 1),
                  QStringLiteral("Os dados foram verificados e estão consistentes."))
            << caixas.textos.join(" | ").toStdString();
        EXPECT_EQ(r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString(), QStringLiteral("VE"));

        w.executaDialogo = [](TDialogoExecucaoML& d) { return d.aoAceitar(); };
        w.btnExecutaClick();
        EXPECT_TRUE(modeltest::waitFor(
            [&] {
                return !w.executando() &&
                       r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() != QLatin1String("EX");
            },
            120000));
        return mtlid;
    }
    editortest::Caixas caixas;
};

TEST_F(RodadaRealDriftan, AModelMadeInTheWindowRunsAndListsItsClouds)
{
    escreveCanal();
    abre();
    TfrmDriftan w;
    const int mtlid = rodaNovoModelo(w, {}, {});
    auto& r = w.tblModelo();
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString(), QStringLiteral("OK"))
        << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(caixas.textos.size(), 1) << "no error or partial result: " << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(w.boknavegacao->currentWidget(), w.tabFimExecucao);
    // The clouds of 0, 1200, 2400 and 3600 s, listed by the window from the files.
    EXPECT_EQ(w.fonteNuvem->RecordCount(), 4);
    EXPECT_EQ(w.fonteNuvem->TempoSegundos(3), 3600.0);
    EXPECT_TRUE(QFile::exists(DiretorioResultados(QStringLiteral("ML%1").arg(mtlid)) +
                              NomeArquivoResultado(QStringLiteral("NUV"), 3600)));
    // The results are reached under the edit lock of the run model, also
    // after the window is shown again (concentrations were not computed:
    // their group stays off).
    const auto botoesUsaveis = [&] {
        for (const char* nome :
             {"btnveNUvem", "btnLimitesNuvem", "btmMostraGrade", "btnSurferNuvem", "btnAnimacao", "btnGerenteAnimacao",
              "btnCalculaProbabilidade", "btntemporesidencia", "btnTempoResidenciaSurfer"}) {
            auto* b = w.findChild<QWidget*>(QString::fromLatin1(nome));
            ASSERT_TRUE(b) << nome;
            EXPECT_TRUE(b->isEnabled()) << nome;
        }
        EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("btnVeConcentracao"))->isEnabled());
        EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("txtTempoInicialNuvem"))->property("readOnly").toBool());
    };
    botoesUsaveis();
    w.close();
    w.show();
    QApplication::processEvents();
    botoesUsaveis();
    w.close();
}

TEST_F(RodadaRealDriftan, ALongChannelOfTrianglesReleasesItsCloud)
{
    // 10 km x 2 km in 160 triangles, a 100 m square source in the middle
    // releasing 10 particles every 60 s from 600 s to 1800 s.
    escreveCanalTriangulos(20, 4, 500);
    abre();
    TfrmDriftan w;
    const int mtlid = rodaNovoModelo(w, {{"MTLPASSOTEMPOLANCAMENTO", 60.0}, {"MTLINTTEMPOIMPRNUVEM", 1800.0}},
                                     {{"FONCOORDENADAX", 5000.0},
                                      {"FONCOORDENADAY", 1000.0},
                                      {"FONDIMENSAOX", 100.0},
                                      {"FONDIMENSAOY", 100.0},
                                      {"FONVAZAO", 0.1},
                                      {"FONCONCENTRACAOINICIAL", 1e6},
                                      {"FONTEMPOINICIALLANCAMENTO", 600.0},
                                      {"FONTEMPOFINALLANCAMENTO", 1800.0}});
    auto& r = w.tblModelo();
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString(), QStringLiteral("OK"))
        << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(w.lblNumPartFim->text(), QStringLiteral("Número de Partículas: Na Água = 200; Lançadas = 200"));
    ASSERT_EQ(w.fonteNuvem->RecordCount(), 3);
    corvane::ClientDataSet nuvem;
    nuvem.loadFromFile(DiretorioResultados(QStringLiteral("ML%1").arg(mtlid)) +
                       NomeArquivoResultado(QStringLiteral("NUV"), 3600));
    EXPECT_EQ(nuvem.rowCount(), 200u);
    w.close();
}

} // namespace
