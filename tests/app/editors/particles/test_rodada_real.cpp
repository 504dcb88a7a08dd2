// A particle model made, verified and run through the window's own controls
// on the real particle engine, over the stored steady run of a channel; its
// cloud results then listed by the window.
#include "CanalFixture.h"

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

class RodadaRealDriftan : public particletest::CanalML {
protected:
    void SetUp() override
    {
        CanalML::SetUp();
        RegistraTDriftan();
        escreveCanal();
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
    editortest::Caixas caixas;
};

TEST_F(RodadaRealDriftan, AModelMadeInTheWindowRunsAndListsItsClouds)
{
    TfrmDriftan w;
    w.executaDialogoMalha = [](TDialogoMalhaML& d) { return d.aoAceitar(d.malhaEscolhida()); };
    w.show();
    QApplication::processEvents();

    // A new model on the channel: the navigator's insert, the mesh dialog,
    // the parameters typed into the record.
    auto& r = w.tblModelo();
    r.Append();
    QApplication::processEvents();
    ASSERT_EQ(r.State(), dsInsert);
    const std::pair<const char*, QVariant> valores[] = {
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
    for (const auto& [campo, valor] : valores)
        r.FieldByName(QString::fromLatin1(campo)).setValue(valor);
    r.Post();
    const int mtlid = w.MTLID();

    // One source through the source dialog.
    TPaginaFontesML& fontes = *w.paginaDe<TPaginaFontesML>();
    fontes.dlgFonte->mostra = [&](TDialogoItemML& d) {
        const std::pair<const char*, QVariant> f[] = {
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
        for (const auto& [campo, valor] : f)
            fontes.sqlFonte.FieldByName(QString::fromLatin1(campo)).setValue(valor);
        return d.aceita();
    };
    fontes.btnInsereFonteClick();
    ASSERT_EQ(fontes.sqlFonte.RecordCount(), 1);

    w.btnVerificarClick();
    ASSERT_EQ(caixas.textos.value(caixas.textos.size() - 1),
              QStringLiteral("Os dados foram verificados e estão consistentes."))
        << caixas.textos.join(" | ").toStdString();
    EXPECT_EQ(r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString(), QStringLiteral("VE"));

    w.executaDialogo = [](TDialogoExecucaoML& d) { return d.aoAceitar(); };
    w.btnExecutaClick();
    ASSERT_TRUE(modeltest::waitFor(
        [&] {
            return !w.executando() &&
                   r.FieldByName(QStringLiteral("MTLESTADOEXECUCAO")).AsString() != QLatin1String("EX");
        },
        120000));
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

} // namespace
