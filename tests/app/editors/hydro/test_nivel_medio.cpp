// Variable and differential mean level: imports, factor, graph files and graphs.
#include "FileDialogs.h"
#include "FronteiraFixture.h"
#include "GraficoGrapher.h"
#include "GraficosResultado.h"
#include "GraphProgram.h"
#include "Grapher.h"
#include "MeshEngines.h"
#include "NivelMedio.h"
#include "PaginaNivelMedio.h"
#include "TfrmModeloHidrodinamico.h"
#include "mesh_edit_fixture.h"

#include "MessageDlg.h"

#include <QTextStream>

using namespace hydrotest;

namespace {

// Fixture for calls to the import, factor and graph functions and for the whole page. It adds two
// things to the project of FronteiraProject: mesh engines for the tests that need geometry, and a
// confirmation callback whose questions pile up in perguntas, so that a test can check both the
// answer's effect and whether anything was asked.
class NivelMedio : public FronteiraProject {
protected:
    void SetUp() override
    {
        FronteiraProject::SetUp();
        setMeshEngines(&meshedittest::marquel());
    }
    void TearDown() override
    {
        // Both settings outlive a single test, so they go back to empty here, before the base
        // fixture takes the project down. The factories set by the tests also capture locals that
        // are gone by now.
        setMeshEngines(nullptr);
        corvane::GraphProgram::setFactory({});
        FronteiraProject::TearDown();
    }
    // Blank lines stay in the list, because the importer reports errors by line number and has to
    // accept gaps between levels.
    static QStringList linhas(const char* t) { return QString::fromUtf8(t).split(QLatin1Char('\n')); }
    // The callback holds this, so it must not outlive the test. It gives the same answer to each
    // question and notes the text first.
    std::function<bool(const QString&)> responde(bool r)
    {
        return [this, r](const QString& q) {
            perguntas << q;
            return r;
        };
    }
    QStringList perguntas;
};

TEST_F(NivelMedio, StationFiles)
{
    int ultima = 0;
    // The header of A gives no count of levels, so its levels run to the end of the text; the
    // comment line and the blank line are passed over. With no station stored yet there is nothing
    // to replace and no question is asked.
    TResultadoImportacao r =
        ImportaEstacoesNivel(12, linhas("# estações\nA 10 20\n1 0.5\n\n2 0.6\n3 0.7"), responde(true), &ultima);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM VALORNIVELVARIAVEL WHERE ENVID=%1").arg(ultima)), 3);
    // Two stations with NT 3; No keeps the old one.
    r = ImportaEstacoesNivel(12, linhas("B 0 0 3\n1 1\n2 2\n3 3\nC 5 5 3\n1 4\n2 5\n3 6"), responde(false), &ultima);
    EXPECT_TRUE(r.ok());
    // One question covers the whole import, although two stations came in.
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Deseja remover as estações existentes?");
    // The kept A plus the new B and C make three.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAONIVELVARIAVEL WHERE MDHID=12"), 3);
    // ultima now holds the id of C, the last station read. The inner SELECT sorts first because
    // GROUP_CONCAT by itself promises no order.
    EXPECT_EQ(ConsultaValor(QStringLiteral("SELECT GROUP_CONCAT(VNVPASSOTEMPO || '=' || VNVNIVEL) FROM (SELECT * "
                                           "FROM VALORNIVELVARIAVEL WHERE ENVID=%1 ORDER BY VNVPASSOTEMPO)")
                                .arg(ultima)),
              "1=4.0,2=5.0,3=6.0");
    // Yes removes them; a bad line rolls the removal back too.
    r = ImportaEstacoesNivel(12, linhas("D 1 1 2\n1 1\n2 x"), responde(true));
    EXPECT_EQ(r.erro, "Arquivo com formato incorreto. Erro encontrado na linha 3.");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ESTACAONIVELVARIAVEL WHERE MDHID=12"), 3);
}

TEST_F(NivelMedio, GeneratorSeriesAndScaleFactor)
{
    exec(
        QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID, MDHID, SFANOINICIAL, SFANOFINAL, MALID) VALUES "
                       "(77, 12, 5, 15, 1)"));
    const QString arquivo = scratch.path(QStringLiteral("gerador.txt"));
    {
        // The block ends before the import so that the stream flushes into the file and the file
        // closes; otherwise the importer could read a partly written series.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QTextStream s(&f);
        s << "# índice valor\n";
        // Indices 2 to 48 give 47 values. The one at 30 is negative and the largest in magnitude,
        // since the greatest positive value is only 0.48; a signed maximum would therefore be
        // caught below.
        for (int k = 2; k <= 48; ++k)
            s << k << ' ' << (k == 30 ? -0.5 : 0.01 * k) << '\n';
    }
    TImportacaoUi ui;
    ui.confirm = responde(true);
    ASSERT_TRUE(ImportaSerieGeradora(arquivo, 77, ui));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SERIEGERADORNMD WHERE SFAID=77"), 47);
    // The steps are renumbered from 1 and the file's own indices are not kept: index 48 is stored
    // as step 47.
    EXPECT_EQ(conta("SELECT MAX(SGNPASSOTEMPO) FROM SERIEGERADORNMD WHERE SFAID=77"), 47);
    EXPECT_DOUBLE_EQ(MaiorGeradorAbsoluto(12), 0.5);
    const double f = FatorEscalaGNMD(0.1, 10, MaiorGeradorAbsoluto(12));
    // The tolerance is relative, one part in ten thousand, because the factor itself is far below
    // any usual absolute tolerance.
    EXPECT_NEAR(f, 5.1056e-07, 5.1056e-07 * 1e-4);
    // A zero amplitude gives a factor of exactly 0.
    EXPECT_EQ(FatorEscalaGNMD(0.1, 10, 0), 0);
    const QStringList l = LinhasSerieGeradora(77, {100, 3600, 0});
    // One heading plus 47 values.
    EXPECT_EQ(l.size(), 48);
    EXPECT_EQ(l[0], "Seg Horas Dia Data_Juliana NMD");
    // The first value, 0.02, falls on the start time of 100 s: 100/3600 is 0.02777 hours and
    // 100/86400 is 0.001157 days. With the last time field at 0, the Julian column repeats the day
    // column.
    EXPECT_EQ(l[1], "100 0.0277777777777778 0.00115740740740741 0.00115740740740741 0.02");
}

TEST_F(NivelMedio, CombinedStationsWeighTheStationsOfEachStep)
{
    ASSERT_TRUE(ImportaEstacoesNivel(12, linhas("A 0 0 3\n1 1\n2 2\n3 5\nB 20 0 2\n1 3\n2 4"), responde(true)).ok());
    // A point equidistant from both stations gets their mean; at step 3
    // only A has a level, and it alone counts.
    const QStringList l = LinhasNivelCombinado(12, 10, 5, {0, 60, 0}, 0.001, 2);
    ASSERT_EQ(l.size(), 4);
    // Field 4, counted from 0, is the level, after seconds, hours, days and Julian date. The means
    // are (1+3)/2 = 2 here and (2+4)/2 = 3 in the next step.
    EXPECT_EQ(l[1].section(' ', 4), "2");
    EXPECT_EQ(l[2].section(' ', 4), "3");
    // Step 3 lies two intervals of 60 s after the start, at 120 s. B has no third level, so the 5
    // of A passes through undiluted.
    EXPECT_EQ(l[3], "120 0.0333333333333333 0.00138888888888889 0.00138888888888889 5");
    // A zero count still yields a usable frequency of 1.
    EXPECT_EQ(FrequenciaSimbolo(0), 1);
    EXPECT_EQ(FrequenciaSimbolo(62), 2);
    EXPECT_EQ(FrequenciaSimbolo(100), 4);
}

TEST_F(NivelMedio, GraphCallsAndTheStartOfEveryGraph)
{
    std::shared_ptr<corvane::GraphApplication> feito;
    // Each application the program creates replaces feito, so the call log read later is that of
    // the latest one.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    const QString arquivo = scratch.path(QStringLiteral("NIVELFA.TXT"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringList{CabecalhoGraficoNivel(false), LinhaGraficoNivel(0, 45000, 0.5),
                             LinhaGraficoNivel(3600, 45000, 0.7)}
                     .join('\n'))
                    .toUtf8());
    }
    TGrapher app;
    // Axis 4 puts the Julian date on the horizontal axis, hence the title "Data" and the date
    // format expected below; 3 is the symbol frequency.
    DesenhaNivel(app, arquivo, 4, 3, false);
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join(QLatin1Char('\n'));
    // Each text is looked up by itself, so the order of the calls is not checked. The whole log is
    // printed on failure.
    for (const char* c : {"Visible = false", "PageUnits = 1", "Orientation = 1", "pageSize = 9", "TopMargin = 2.5",
                          "symbolFreq = 3", "Line.ForeColor = 255", "MajorFormat.DateTimeFormat = 25",
                          "Title.Text = Data", "Title.Text = Nível", "WindowState = 1", "ViewFitToWindow()"})
        EXPECT_TRUE(chamadas.contains(QString::fromUtf8(c))) << c << "\n" << chamadas.toStdString();

    // A failing property: version 2 and both page set-up calls.
    TGrapher outro;
    // The setter passed in stands between the start-up code and the graph object: it throws for
    // PageUnits and forwards the other properties unchanged.
    const TGraficoIniciado g =
        IniciaGrafico(outro, false, [](corvane::GraphObject& o, const QString& m, const QVariant& v) {
            if (m == QLatin1String("PageUnits"))
                throw std::runtime_error("PageUnits");
            o.set(m, v);
        });
    EXPECT_EQ(g.versao, 2);
    const QString page = feito->callTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains("PageSetup(1, 9, 2.5, 2.5, 2.5, 2.5, true)")) << page.toStdString();
    EXPECT_TRUE(page.contains("PageSetup(1, -1, 2.5, 2.5, 2.5, 2.5, true, 21, 29.7)")) << page.toStdString();
    // With the default setter the same TGrapher reports 16, so the earlier failure is not
    // remembered.
    EXPECT_EQ(IniciaGrafico(outro).versao, 16);
}

TEST_F(NivelMedio, PageImportsFactorAndGraphs)
{
    exec(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTERVALOTEMPONIVELVARIAVEL=3600, MDHINTTEMPOSERIEGMND=600, "
                       "MDHTEMPOINICIALSIMULACAO=0, MDHDISTMINADMFA=0.001, MDHPOTENCIAFA=2 WHERE MDHID=12"));
    exec(
        QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID, MDHID, SFANOME, SFANOINICIAL, SFANOFINAL, MALID) "
                       "VALUES (77, 12, 's', 5, 15, 1)"));
    // The larger magnitude is 0.5, as in the imported series of the other test, so the suggested
    // factor must be the same.
    exec(QStringLiteral("INSERT INTO SERIEGERADORNMD VALUES (77, 1, 0.5), (77, 2, -0.25)"));
    std::shared_ptr<corvane::GraphApplication> feito;
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return int(mrYes); });
    TfrmModeloHidrodinamico w;
    auto* p = w.paginaDe<TPaginaNivelMedio>();
    ASSERT_NE(p, nullptr);
    w.show();
    // The page works on the current model, so 12 has to be selected before any of its buttons or
    // graphs is used.
    ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
    const QString estacoes = scratch.path(QStringLiteral("estacoes.txt"));
    {
        QFile f(estacoes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A 0 0 2\n1 1\n2 2\nB 40 0 2\n1 3\n2 4\n");
    }
    // The hook takes the place of the file dialog: it fills in the name and returns true, as if
    // the user had accepted. It captures a local by reference and is removed right after the
    // click.
    TFileDialogZv::setHook([&](TFileDialogZv& d) {
        d.setFileName(estacoes);
        return true;
    });
    p->btnImportaEstacaoClick();
    TFileDialogZv::setHook({});
    EXPECT_EQ(p->sqlEstacaoNivelVariavel.RecordCount(), 2);
    EXPECT_EQ(p->sqlEstacaoNivelVariavel.FieldByName("ENVNOME").AsString(), "B") << "the last one imported";
    p->sugereFator(0.1, 10);
    EXPECT_NEAR(p->sqlSegmentoFA.FieldByName("SFAFATORCALIBRACAOGNMD").AsFloat(), 5.1056e-07, 1e-10);
    // sugereFator leaves its value in an unposted edit of the segment row; cancelling drops it.
    p->sqlSegmentoFA.Cancel();
    EXPECT_THROW(p->sugereFator(0.1, 0), std::runtime_error);
    // Node 3 (20, 0) lies halfway between A and B.
    const QString nivel = scratch.path(QStringLiteral("NIVELFA.TXT"));
    // Axis 2 is hours and 3 is the node. The equal distances give (1+3)/2 = 2 and (2+4)/2 = 3.
    p->graficoNivelVariavel(nivel, 2, 3);
    QFile f(nivel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], "Seg Horas Dia Data_Juliana NMV");
    EXPECT_EQ(l[1].section(' ', 4), "2");
    // The second step is one interval of 3600 s later: 1 hour, or 1/24 of a day.
    EXPECT_EQ(l[2].section(' ', 0, 2), "3600 1 0.0416666666666667");
    EXPECT_EQ(l[2].section(' ', 4), "3");
    ASSERT_TRUE(feito);
    EXPECT_TRUE(feito->callTexts().join('\n').contains("Title.Text = Tempo (Hora)"));
    // This graph draws the generator values stored above, not the stations.
    p->graficoNivelDiferencial(scratch.path(QStringLiteral("NIVELDF.TXT")), 1);
    EXPECT_TRUE(feito->callTexts().join('\n').contains("Title.Font.Size = 14"));
    corvane::setMessageBoxHook({});
    w.close();
}

TEST_F(NivelMedio, NodeGraphWeighsTheStationsInMetresOnBothKindsOfMesh)
{
    exec(
        QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHINTERVALOTEMPONIVELVARIAVEL=3600, "
                       "MDHTEMPOINICIALSIMULACAO=0, MDHDISTMINADMFA=0.001, MDHPOTENCIAFA=2 WHERE MDHID=12"));
    corvane::GraphProgram::setFactory([] { return std::make_shared<corvane::GraphApplication>(); });
    corvane::setMessageBoxHook([](const corvane::MessageRequest&) { return int(mrYes); });
    // Node 2 at (10, 0) with station A on node 1 and B at (40, 0): inverse
    // squared distances weigh A nine times B, so the levels are 1.2 and 2.2.
    // The geographic mesh stores the same layout in degrees (1e-4 per metre
    // of the metric one) and has no roughness, like the metric one: its node
    // and its stations must still meet in metres.
    struct Caso {
        const char* nome;
        bool geografica;
        const char* estacoes;
    };
    // The metric case must come first, because the geographic one rewrites the node coordinates in
    // place and nothing turns them back.
    for (const Caso& c : {Caso{"metric", false, "A 0 0 2\n1 1\n2 2\nB 40 0 2\n1 3\n2 4"},
                          Caso{"geographic", true, "A -48 -27 2\n1 1\n2 2\nB -47.996 -27 2\n1 3\n2 4"}}) {
        SCOPED_TRACE(c.nome);
        if (c.geografica) {
            exec(QStringLiteral("UPDATE MALHA SET MALUSALONGLAT=1 WHERE MALID=1"));
            // Node 2 moves from (10, 0) to (-47.999, -27), and B, 40 units from A, is written as
            // -47.996 to match.
            exec(
                QStringLiteral("UPDATE [NO] SET NOCOORDENADAX=-48+NOCOORDENADAX*1e-4, "
                               "NOCOORDENADAY=-27+NOCOORDENADAY*1e-4 WHERE MALID=1"));
        }
        // Levels go before the stations they refer to, and both go so that the second case starts
        // without the stations of the first.
        exec(QStringLiteral("DELETE FROM VALORNIVELVARIAVEL"));
        exec(QStringLiteral("DELETE FROM ESTACAONIVELVARIAVEL"));
        ASSERT_TRUE(ImportaEstacoesNivel(12, linhas(c.estacoes), responde(true)).ok());
        // The form is built anew for each case, after the mesh has been changed, so that it cannot
        // hold the previous coordinates.
        TfrmModeloHidrodinamico w;
        auto* p = w.paginaDe<TPaginaNivelMedio>();
        ASSERT_NE(p, nullptr);
        w.show();
        ASSERT_TRUE(w.tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        const QString nivel = scratch.path(QStringLiteral("NIVELFA.TXT"));
        p->graficoNivelVariavel(nivel, 2, 2);
        QFile f(nivel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(l.size(), 3);
        // The engine's minimum distance shifts the weights a little.
        EXPECT_NEAR(l[1].section(' ', 4).toDouble(), 1.2, 1e-4);
        EXPECT_NEAR(l[2].section(' ', 4).toDouble(), 2.2, 1e-4);
        w.close();
    }
    corvane::setMessageBoxHook({});
}

TEST(GraficoGrapher, VersionParserAndBranches)
{
    struct Caso {
        const char* texto;
        int versao;
        TRamoGrapher ramo;
    };
    // Only the number before the first dot counts. "8" has no dot and sits on the upper edge of
    // its branch; an empty text gives 0 and falls into the branch of the oldest version.
    for (const Caso& c : {Caso{"16.2.317", 16, TRamoGrapher::Atual}, Caso{"5.01", 5, TRamoGrapher::Versoes4a8},
                          Caso{"8", 8, TRamoGrapher::Versoes4a8}, Caso{"3.0", 3, TRamoGrapher::Versao3},
                          Caso{"2.1", 2, TRamoGrapher::Versao2}, Caso{"", 0, TRamoGrapher::Versao2}}) {
        EXPECT_EQ(VersaoGrapher(c.texto), c.versao) << c.texto;
        EXPECT_EQ(RamoGrapher(VersaoGrapher(c.texto)), c.ramo) << c.texto;
    }
}

} // namespace
