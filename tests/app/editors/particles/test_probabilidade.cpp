// The counts of the probability of reach: T over result times, N over the
// events (outfalls, then sources), cells and their edges, the grid grown
// for points beyond it, the cyclic file selection and the statistics file.
#include "NuvemFixture.h"

#include "BlnFile.h"
#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "DelphiFormat.h"
#include "DialogoIsolinhaML.h"
#include "EditNum.h"
#include "GrupoProbabilidadeML.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "PlotDocument.h"
#include "ProbabilidadeML.h"
#include "TfrmDriftan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <limits>

namespace drifttest {
namespace {

using P = TPerguntaProbabilidade;

// A 10 x 10 grid of cells 10 m wide from (0, 0): lines 0..100, nx = ny = 9.
TGradeProbabilidade grade10()
{
    return {0, 0, 90, 90, 10, 10, 9, 9};
}

TPontoProbabilidade ponto(int fonte, double x, double y, double valor = 0)
{
    return {fonte, x, y, valor};
}

TEST(Probabilidade, TheTFamilyCountsResultTimes)
{
    TContagemProbabilidade c(P::PassagemT, grade10(), {}, 0, 0);
    for (int f = 0; f < 10; ++f) {
        std::vector<TPontoProbabilidade> pts = {ponto(0, 5, 5), ponto(0, 6, 6)}; // twice in cell (0, 0)
        if (f < 3)
            pts.push_back(ponto(0, 55, 35));
        c.MarcaPontos(pts);
    }
    const std::vector<double> p = c.Percentagens();
    EXPECT_EQ(c.divisor(), 10);
    EXPECT_DOUBLE_EQ(p[0], 100.0);
    EXPECT_DOUBLE_EQ(p[5 * 10 + 3], 30.0);
    EXPECT_DOUBLE_EQ(p[1], 0.0);
}

TEST(Probabilidade, TheNFamilyCountsEachEventOnce)
{
    TEventosProbabilidade e;
    for (int k = 0; k < 12; ++k)
        e.fontes.push_back(1000 + k);
    TContagemProbabilidade c(P::PassagemN, grade10(), e, 0, 0);
    // Sources 1000..1002 reach cell (2, 2), source 1000 at three times; the
    // resuspension source 0 and a region 77 belong to no event.
    for (int t = 0; t < 3; ++t)
        c.MarcaPontos({ponto(1000, 25, 25), ponto(1001 + (t > 0), 25, 25), ponto(0, 25, 25), ponto(77, 25, 25),
                       ponto(1011, 85, 85)});
    EXPECT_EQ(c.divisor(), 12);
    EXPECT_EQ(c.contagem(2, 2), 3);
    EXPECT_DOUBLE_EQ(c.Percentagens()[2 * 10 + 2], 25.0);
    EXPECT_EQ(c.contagem(8, 8), 1);
    EXPECT_FALSE(c.ampliada());
}

// Two outfalls of 600 near-field sources each (FONTE e x 100000 + c): two
// events, then the model's sources; the divisor counts them all.
TEST(Probabilidade, OutfallParticlesBelongToTheirOutfall)
{
    TEventosProbabilidade e{2, {5000, 6000}};
    EXPECT_EQ(e.evento(100599), 0);
    EXPECT_EQ(e.evento(200000 + 450), 1);
    EXPECT_EQ(e.evento(300001), -1) << "no third outfall";
    EXPECT_EQ(e.evento(6000), 3);
    EXPECT_EQ(e.evento(0), -1);
    TContagemProbabilidade c(P::PassagemN, grade10(), e, 0, 0);
    std::vector<TPontoProbabilidade> pts;
    for (int k = 0; k < 600; ++k) {
        pts.push_back(ponto(100000 + k, 15, 15));
        pts.push_back(ponto(200000 + k, 15, 15));
    }
    c.MarcaPontos(pts);
    EXPECT_EQ(c.contagem(1, 1), 2);
    EXPECT_DOUBLE_EQ(c.Percentagens()[1 * 10 + 1], 50.0);
}

TEST(Probabilidade, ConditionsAndCellEdges)
{
    TContagemProbabilidade conc(P::ConcentracaoT, grade10(), {}, 1e-4, 0);
    conc.MarcaPontos({ponto(0, 10, 20, 1e-4), ponto(0, 50, 50, 9e-5), ponto(0, 20, 25, 1), ponto(0, 39.999, 9.999, 1)});
    EXPECT_EQ(conc.contagem(1, 2), 1) << "a point on the lower and left edges is in that cell";
    EXPECT_EQ(conc.contagem(5, 5), 0) << "below the concentration limit";
    EXPECT_EQ(conc.contagem(2, 2), 1) << "the upper edge of cell 1 is in cell 2";
    EXPECT_EQ(conc.contagem(1, 1), 0);
    EXPECT_EQ(conc.contagem(3, 0), 1);
    TContagemProbabilidade vida(P::TempoVidaT, grade10(), {}, 0, 2);
    vida.MarcaPontos({ponto(0, 5, 5, 7200), ponto(0, 15, 5, 7201)});
    EXPECT_EQ(vida.contagem(0, 0), 1);
    EXPECT_EQ(vida.contagem(1, 0), 0);
}

TEST(Probabilidade, PointsBeyondTheGridGrowIt)
{
    TContagemProbabilidade c(P::PassagemT, grade10(), {}, 0, 0);
    c.MarcaPontos({ponto(0, 5, 5)});
    // 34 m left of the grid: Round(3.4) + 5 = 8 cells; 126 m above the top
    // line 90: Round(12.6) + 5 = 18 cells.
    c.MarcaPontos({ponto(0, -34, 50), ponto(0, 50, 216)});
    ASSERT_TRUE(c.ampliada());
    const TGradeProbabilidade& g = c.grade();
    EXPECT_DOUBLE_EQ(g.xMin, -80);
    EXPECT_DOUBLE_EQ(g.xMax, 90);
    EXPECT_DOUBLE_EQ(g.yMin, 0);
    EXPECT_DOUBLE_EQ(g.yMax, 270);
    EXPECT_EQ(g.nx, 17);
    EXPECT_EQ(g.ny, 27);
    EXPECT_EQ(c.contagem(8, 0), 1) << "the first file's cell moved with the grid";
    EXPECT_EQ(c.contagem(4, 5), 1);
    EXPECT_EQ(c.contagem(13, 21), 1);
}

// A point far off the grid is refused by name, before any count grows, and
// so is a position that is no number; a grid within the bound still grows.
TEST(Probabilidade, FarPointsAndNonNumbersAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* caso;
        TGradeProbabilidade grade;
        TPontoProbabilidade p;
        const char* texto; // empty: marked
    } casos[] = {
        {"x = 1e12", grade10(), ponto(0, 1e12, 5), "O ponto (X=1000000000000, Y=5)"},
        {"20 km off a grid 100 m wide", grade10(), ponto(0, 20000, 20000), "O ponto (X=20000, Y=20000)"},
        {"a position that is no number", grade10(), ponto(0, nan, 5), "não é um número"},
        {"y infinite", grade10(), ponto(0, 5, -std::numeric_limits<double>::infinity()), "não é um número"},
        {"5 km off a 10 m grid stays within the bound", grade10(), ponto(0, 5090, 5), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TContagemProbabilidade t(P::PassagemT, c.grade, {}, 0, 0);
        std::string erro;
        try {
            t.MarcaPontos({ponto(0, 5, 5), c.p});
        } catch (const std::runtime_error& e) {
            erro = e.what();
        }
        if (*c.texto == 0) {
            EXPECT_EQ(erro, "");
            EXPECT_TRUE(t.ampliada());
            EXPECT_LE((t.grade().nx + 1.0) * (t.grade().ny + 1.0), double(kMaximoCelulasProbabilidade));
            continue;
        }
        EXPECT_NE(erro.find(c.texto), std::string::npos) << erro;
        EXPECT_FALSE(t.ampliada());
        EXPECT_EQ(t.grade().nx, c.grade.nx);
    }
    // A grid typed beyond the bound is refused before anything is allocated.
    EXPECT_THROW(TContagemProbabilidade(P::PassagemT, {0, 0, 1e6, 1e6, 1, 1, 999999, 999999}, {}, 0, 0),
                 std::runtime_error);
    // The N family keeps one byte per cell for each event: the bound counts them.
    TEventosProbabilidade muitos;
    for (int k = 0; k < 400; ++k)
        muitos.fontes.push_back(1000 + k);
    EXPECT_THROW(TContagemProbabilidade(P::PassagemN, {0, 0, 999, 999, 1, 1, 999, 999}, muitos, 0, 0),
                 std::runtime_error);
}

TEST(Probabilidade, CyclicSelectionOfTheFiles)
{
    EXPECT_EQ(SelecionaArquivosProbabilidade(12, 2, 3, 1, 12), (std::vector<int>{2, 3, 4, 6, 7, 8, 10, 11}));
    EXPECT_EQ(SelecionaArquivosProbabilidade(12, 0, 12, 0, 12).size(), 12u);
    EXPECT_EQ(SelecionaArquivosProbabilidade(5, 1, 1, 0, 4), (std::vector<int>{1, 2, 3}));
}

// The statistics grid's edits kept in step by the shared grid rule: a
// spacing left gives the line counts (a decimal spacing that divides the
// extent exactly counts every line), any other edit gives the spacings from
// the counts read to the nearest whole number (spacings shown to three
// decimals).
TEST(GradeProbabilidade, EditsKeptInStep)
{
    const struct {
        const char* caso;
        double extensao, espacamento, linhas;
        bool deixaEspacamento;
        double linhasDepois, espacamentoDepois;
    } casos[] = {
        {"0.1 over 0.3 is four lines", 0.3, 0.1, 0, true, 4, 0.1},
        {"10 over 95 is ten lines", 95, 10, 0, true, 10, 95.0 / 9},
        {"no spacing, no lines", 95, 0, 7, true, 0, 0},
        {"a count left gives the spacing", 100, 3, 11, false, 11, 10},
        {"a count read to the nearest line", 100, 3, 10.6, false, 11, 10},
        {"a single line has no spacing", 100, 3, 1, false, 1, 0},
    };
    TGrupoProbabilidadeML g(nullptr);
    for (const auto& c : casos) {
        g.defineGrade(0, c.extensao, 0, 2 * c.extensao, 2, 2);
        g.txtEspDirXMP->setValue(c.espacamento);
        g.txtEspDirYMP->setValue(2 * c.espacamento);
        g.txtSubDirXMP->setValue(c.linhas);
        g.txtSubDirYMP->setValue(c.linhas);
        g.redimensionaGradeMP(c.deixaEspacamento);
        EXPECT_EQ(g.txtSubDirXMP->Value(), c.linhasDepois) << c.caso;
        EXPECT_EQ(g.txtSubDirYMP->Value(), c.linhasDepois) << c.caso << " (Y)";
        EXPECT_NEAR(g.txtEspDirXMP->Value(), c.espacamentoDepois, 5e-4) << c.caso;
        EXPECT_NEAR(g.txtEspDirYMP->Value(), 2 * c.espacamentoDepois, 5e-4) << c.caso << " (Y)";
    }
}

class ProbabilidadeArquivos : public NuvemTest {
protected:
    void modelos() override
    {
        NuvemTest::modelos();
        exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCALCULACONCENTRACAO='0'"));
    }
};

// The files of a run read once each, names matched ignoring case; the
// statistics file with a decimal point under a decimal comma.
TEST_F(ProbabilidadeArquivos, FilesReadAndStatisticsWritten)
{
    escreveNuvem(600, {{11, 5, 5, 1, 3600}, {12, 15, 5, 1, 36000}});
    escreveNuvem(1200, {{11, 5, 5, 1, 3600}});
    QFile::rename(nuvem.resultados + QStringLiteral("/NUV00001200m000.CDS"),
                  nuvem.resultados + QStringLiteral("/nuv00001200m000.cds"));
    const QStringList arquivos = ArquivosResultadoOrdenados(nuvem.resultados, QStringLiteral("NUV"));
    ASSERT_EQ(arquivos.size(), 2);
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("NUV00000600m000.CDS")));
    TContagemProbabilidade c(P::TempoVidaN, {0, 0, 10, 10, 10, 10, 1, 1}, {0, {11, 12}}, 0, 2);
    for (const QString& a : arquivos)
        c.MarcaCelulasArquivo(a);
    EXPECT_EQ(c.contagem(0, 0), 1) << "source 11 in both files, once";
    EXPECT_EQ(c.contagem(1, 0), 0) << "source 12 lives 10 h, beyond 2 h";
    TFormatSettings& usuario = FormatSettings();
    const QChar antes = usuario.DecimalSeparator;
    usuario.DecimalSeparator = QLatin1Char(',');
    const QString arquivo = rascunho() + QStringLiteral("/estatistica.txt");
    c.EscreveArquivo(arquivo);
    usuario.DecimalSeparator = antes;
    EXPECT_EQ(linhas(arquivo),
              (QStringList{"X\tY\tPERC", "0.000000000E+00\t0.000000000E+00\t50.000",
                           "0.000000000E+00\t1.000000000E+01\t0.000", "1.000000000E+01\t0.000000000E+00\t0.000",
                           "1.000000000E+01\t1.000000000E+01\t0.000"}));
}

// A stored position that is no number names the file and its record; the
// statistics file is not touched.
TEST_F(ProbabilidadeArquivos, APositionThatIsNoNumberNamesTheFileAndRecord)
{
    escreveNuvem(600, {{11, 5, 5, 1, 3600}, {11, std::numeric_limits<double>::quiet_NaN(), 5, 1, 3600}});
    const QStringList arquivos = ArquivosResultadoOrdenados(nuvem.resultados, QStringLiteral("NUV"));
    ASSERT_EQ(arquivos.size(), 1);
    TContagemProbabilidade c(P::PassagemT, grade10(), {}, 0, 0);
    try {
        c.MarcaCelulasArquivo(arquivos[0]);
        ADD_FAILURE() << "marked";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O arquivo NUV00000600m000.CDS tem uma posição que não é um número no registro 2 "
                                 "(POSICAOX=nan, POSICAOY=5)."));
    }
    EXPECT_EQ(c.arquivos(), 0);
}

// Through the window: a T question over the three stored clouds on the grid
// the mesh gave, after the time dialog; equal times refused there.
TEST_F(ProbabilidadeArquivos, TheWindowWritesTheStatisticsFile)
{
    escreveNuvem(0, {{11, 5, 5, 1, 60}});
    escreveNuvem(600, {{11, 5, 5, 1, 60}});
    escreveNuvem(1200, {{11, 35, 15, 1, 60}});
    TfrmDriftan& w = abre();
    TGrupoProbabilidadeML& g = *w.grpModProbabilistico;
    EXPECT_EQ(g.txtArqGradeEstatistica->text(), rascunho() + QStringLiteral("/estatistica.txt"));
    const TGradeProbabilidade grade = g.grade();
    EXPECT_DOUBLE_EQ(grade.xMax, 40) << "the mesh box";
    EXPECT_EQ(grade.nx, 100);
    g.defineGrade(0, 40, 0, 20, 5, 3); // 10 m cells
    g.cmbPergunta->setCurrentIndex(int(P::PassagemT));
    EXPECT_TRUE(g.txtConcLimite->isReadOnly());
    QString recusa;
    w.executaDialogoProbTemporal = [&](TDialogoProbTemporalML& d) {
        EXPECT_EQ(d.cmbTempoInicial->count(), 3);
        d.cmbTempoFinal->setCurrentIndex(0);
        try {
            d.btnAceitaClick();
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        d.cmbTempoFinal->setCurrentIndex(2);
        d.spnConsiderados->setValue(0);
        return d.btnAceitaClick();
    };
    w.btnCalculaProbabilidadeClick();
    EXPECT_EQ(recusa, QStringLiteral("Os tempos inicial e final não podem ser iguais."));
    const QStringList l = linhas(g.txtArqGradeEstatistica->text());
    ASSERT_EQ(l.size(), 1 + 5 * 3);
    EXPECT_EQ(l[1], QStringLiteral("0.000000000E+00\t0.000000000E+00\t66.667"));
    EXPECT_EQ(l[1 + 3 * 3 + 1], QStringLiteral("3.000000000E+01\t1.000000000E+01\t33.333"));
}

// A point beyond the grid grows it: the user is told the new limits and the
// statistics file covers them; the edits keep what was typed.
TEST_F(ProbabilidadeArquivos, AGrownGridIsReported)
{
    escreveNuvem(0, {{11, 5, 5, 1, 60}});
    escreveNuvem(600, {{11, 5, 41, 1, 60}}); // 21 m above the top line 20
    TfrmDriftan& w = abre();
    TGrupoProbabilidadeML& g = *w.grpModProbabilistico;
    g.defineGrade(0, 40, 0, 20, 5, 3);
    g.cmbPergunta->setCurrentIndex(int(P::PassagemT));
    w.executaDialogoProbTemporal = [](TDialogoProbTemporalML& d) { return d.btnAceitaClick(); };
    w.btnCalculaProbabilidadeClick();
    EXPECT_TRUE(caixas.textos.contains(
        QStringLiteral("Os limites da grade foram ajustados para XMin=0, XMax=40, YMin=0, YMax=90")))
        << caixas.textos.join('\n').toStdString();
    EXPECT_EQ(linhas(g.txtArqGradeEstatistica->text()).size(), 1 + 5 * 10) << "Round(2.1) + 5 = 7 more rows";
    EXPECT_EQ(g.txtMaxDirYMP->Value(), 20);
}

// The coast-touch tables by source (question 3) and by absorption time
// (question 7); a file without touches only informs.
TEST_F(ProbabilidadeArquivos, CoastTouchTables)
{
    exec(QStringLiteral("UPDATE FONTEDRIFTAN SET FONCONCENTRACAOINICIAL=2 WHERE FONID=11"));
    escreveNuvem(0, {{11, 5, 5, 1, 60}});
    escreveFora({{11, 0, 0, 4, 7200, 600000}, {12, 0, 0, 1, 3600, 600000}, {11, 0, 0, 2, 3600, 1200000}});
    TfrmDriftan& w = abre();
    QStringList celulas;
    QString percentagem;
    w.executaDialogoToqueLitoral = [&](QDialog& d) {
        auto* g = d.findChild<QTableWidget*>(QStringLiteral("vieToqueLitoral"));
        celulas.clear();
        celulas << g->horizontalHeaderItem(0)->text();
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < g->columnCount(); ++c)
                linha << g->item(r, c)->text();
            celulas << linha.join(QLatin1Char(' '));
        }
        percentagem = d.findChild<QLineEdit*>(QStringLiteral("txtPercentagem"))->text();
    };
    w.grpModProbabilistico->cmbPergunta->setCurrentIndex(int(P::LitoralN));
    w.btnCalculaProbabilidadeClick();
    EXPECT_EQ(celulas, (QStringList{"Fonte", "7 1.00 6.000 3.000", "8 1.00 1.000 0.000"}));
    EXPECT_EQ(percentagem, QStringLiteral("100.00 %"));
    w.grpModProbabilistico->cmbPergunta->setCurrentIndex(int(P::LitoralT));
    w.btnCalculaProbabilidadeClick();
    EXPECT_EQ(celulas, (QStringList{"Tempo", "600 1.00 5.000 0.000", "1200 1.00 2.000 1.000"}));
    EXPECT_EQ(percentagem, QStringLiteral("3.33 %")) << "2 of 60 release steps";
    caixas.textos.clear();
    escreveFora({{0, 0, 0, 1, 60, 600000}});
    celulas.clear();
    w.btnCalculaProbabilidadeClick();
    EXPECT_TRUE(celulas.isEmpty());
    EXPECT_TRUE(caixas.textos.contains(QStringLiteral("O litoral não foi atingido em nenhuma simulação.")));
}

// The map of a statistics file: the percentage scale whatever the file's
// values, the dialog's map limits checked and kept by the axes.
TEST_F(ProbabilidadeArquivos, TheMapOfTheStatisticsFile)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }}));
    const QString arquivo = rascunho() + QStringLiteral("/estatistica.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("X\tY\tPERC\n");
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                f.write(QStringLiteral("%1\t%2\t%3\n").arg(10 * i).arg(10 * j).arg(2.5 * (i + j)).toUtf8());
    }
    // The limits are set on the base map's frame.
    QDir().mkpath(base + QStringLiteral("Mapas"));
    corvane::BlnPolyline terra;
    terra.points = {{0, 40}, {40, 40}, {40, 50}, {0, 50}, {0, 40}};
    corvane::writeBlnFile((rascunho() + QStringLiteral("/terra.bln")).toStdString(), {terra});
    corvane::PlotDocument mapa;
    mapa.AddBaseMap((rascunho() + QStringLiteral("/terra.bln")).toStdString());
    mapa.SaveAs((base + QStringLiteral("Mapas/baia.srf")).toStdString());
    exec(QStringLiteral("UPDATE MALHA SET MALNOMEARQUIVOGRAFICOBASE='baia.srf' WHERE MALID=1"));
    TfrmDriftan& w = abre();
    TGrupoProbabilidadeML& g = *w.grpModProbabilistico;
    g.txtArqGradeEstatistica->setText(arquivo);
    g.cmbPergunta->setCurrentIndex(int(P::PassagemT));
    QString titulo, recusa;
    w.executaDialogoIsolinha = [&](TDialogoIsolinhaML& d) {
        titulo = d.windowTitle();
        d.chkDefineLimitesIso->setChecked(true);
        EXPECT_TRUE(d.grpLimitesIso->isEnabled());
        d.txtXMinimoIso->setValue(10);
        d.txtXMaximoISo->setValue(30);
        d.txtYMinimoIso->setValue(20);
        d.txtYMaximoIso->setValue(20);
        try {
            d.btnMostraIsolinhaClick();
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        d.txtYMinimoIso->setValue(5);
        return d.btnMostraIsolinhaClick();
    };
    w.btnVisualizaProbClick();
    EXPECT_EQ(titulo, g.cmbPergunta->currentText());
    EXPECT_EQ(recusa, QStringLiteral("O Y mínimo do mapa deve ser menor que o Y máximo."));
    const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    std::shared_ptr<corvane::ContourLayer> iso;
    std::shared_ptr<corvane::MapFrame> quadro;
    for (int k = 1; k <= plot->Count(); ++k)
        if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k))) {
            quadro = quadro ? quadro : f;
            for (const auto& l : f->Overlays)
                if (auto c = std::dynamic_pointer_cast<corvane::ContourLayer>(l); c && l->name == "Isolinhas")
                    iso = c;
        }
    ASSERT_TRUE(iso);
    ASSERT_FALSE(iso->Levels.empty());
    EXPECT_LT(iso->Levels.front().Value, 1);
    EXPECT_GE(iso->Levels.back().Value, 100) << "the scale reaches 100 % though the file stops at 20 %";
    ASSERT_TRUE(quadro);
    const corvane::AxisProps& base = quadro->Axes[corvane::AxisBottom];
    EXPECT_FALSE(base.AutoScale);
    EXPECT_EQ(base.Minimum, 10);
    EXPECT_EQ(base.Maximum, 30);
    EXPECT_EQ(quadro->Axes[corvane::AxisLeft].Minimum, 5);
    DefineSurferDoModulo(nullptr);
}

} // namespace
} // namespace drifttest
