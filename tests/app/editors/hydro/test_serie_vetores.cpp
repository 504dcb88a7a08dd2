// The vector time-series map: day arithmetic, the post data lines, the files
// written and read with a decimal point under pt_BR, the source chosen, the
// constant modulus, the isoline arguments in the routine's order and the
// node check, on the map program stand-in.
#include "SerieVetores.h"

#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "HydroFixture.h"
#include "MapFrame.h"
#include "MessageDlg.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "TAppSurfer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Empty parts are dropped so that the newline ending the last row does not count as a line. A file
// that does not open records a failure and gives an empty list, so the size checks of the callers
// fail too.
QStringList linhas(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Hourly wind steps from t = 0: speed 1 + step % 5, turning 30° a step.
std::vector<TLinhaVentoSerie> ventoHorario(int passos, bool constante = false)
{
    std::vector<TLinhaVentoSerie> v;
    // Steps count from 1, so step k is the wind at hour k - 1: step 67 is hour 66, or 237600 s.
    // With `constante` the modulus is 2 in every row, which is what makes the field constant.
    for (int k = 1; k <= passos; ++k)
        v.push_back({k, constante ? 45.0 : 30.0 * k, constante ? 2.0 : 1.0 + k % 5});
    return v;
}

// The fixture swaps process-wide state (the module's map program, the message box hook and the
// number format) for its own, and TearDown must put it back or later tests would run with it.
class SerieVetores : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture keeps its own reference to the server that the factory hands out, so the
        // drawing can still be inspected after the routine has released the map program.
        servidor = std::make_shared<MapApplication>();
        auto s = std::make_unique<TAppSurfer>(MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        DefineSurferDoModulo(std::move(s));
        // Message boxes are answered with mrOk and their text is kept, so a test run does not wait
        // for a user.
        setMessageBoxHook([this](const MessageRequest& r) {
            caixas << r.text;
            return mrOk;
        });
        // The copy has to be taken before the separators change, since TearDown restores the
        // format from it.
        salvo = FormatSettings();
        FormatSettings().DecimalSeparator = ','; // pt_BR
        FormatSettings().ThousandSeparator = '.';
        // Start at day 2.75 and end at day 5.4, in seconds.
        o.unidade = 0;
        o.textoInicial = QStringLiteral("237600");
        o.textoFinal = QStringLiteral("466560");
        // Positions in an hourly list that agree with the two texts: 237600 / 3600 = 66, and
        // 466560 / 3600 = 129.6, cut to 129.
        o.indiceInicial = 66;
        o.indiceFinal = 129;
        o.intervaloHoras = 1;
        o.escalaCores = false;
        fontes.tempoInicialSimulacao = 0;
        fontes.intervaloVento = 3600;
        // The sources log their call in `usadas`, which shows which one was chosen. The 140 steps
        // reach hour 139, past the chosen end at hour 129. `constante` is read when the source is
        // called, so a test may set it after SetUp.
        fontes.ventoEstacao = [this](int evhid) {
            usadas << QStringLiteral("estacao %1").arg(evhid);
            return ventoHorario(140, constante);
        };
        fontes.ventoUniforme = [this](int venid) {
            usadas << QStringLiteral("vento %1").arg(venid);
            return ventoHorario(140, constante);
        };
        // Unlike the wind sources, which return rows, the node and station sources write the raw
        // series to the file they are given. The rows are time, u and v, one hour apart, and their
        // moduli differ (1, 2, 1.41, 2.83), so the field is not constant.
        fontes.serieNo = [this](int no, const QString& arquivo, bool) {
            usadas << QStringLiteral("no %1").arg(no);
            EscreveSerieBruta(arquivo, {{237600, 1, 0}, {241200, 0, 2}, {244800, -1, 1}, {248400, 2, 2}});
        };
        fontes.serieEstacao = [this](const QString& arquivo, const TOpcoesSerieVetores&) {
            usadas << QStringLiteral("estacao da pagina");
            EscreveSerieBruta(arquivo, {{237600, 1, 0}, {241200, 0, 2}, {244800, -1, 1}});
        };
        fontes.informa = [this](const QString& t) { informacoes << t; };
    }
    void TearDown() override
    {
        FormatSettings() = salvo;
        // The hook and the map server factory capture the fixture, so both are removed before it
        // is destroyed.
        setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
    }
    // Gathers the layers of every map frame in the active document. `quadro` receives the first
    // frame found, and only if it comes in null. Without a plot document the expectation fails and
    // the list is empty, so callers do not dereference null.
    std::vector<std::shared_ptr<Layer>> camadas(std::shared_ptr<MapFrame>* quadro = nullptr) const
    {
        std::vector<std::shared_ptr<Layer>> l;
        auto plot = std::dynamic_pointer_cast<PlotDocument>(servidor->ActiveDocument());
        EXPECT_TRUE(plot);
        if (!plot)
            return l;
        for (const auto& s : plot->Shapes)
            if (auto f = std::dynamic_pointer_cast<MapFrame>(s)) {
                l.insert(l.end(), f->Overlays.begin(), f->Overlays.end());
                if (quadro && !*quadro)
                    *quadro = f;
            }
        return l;
    }
    template <class T>
    int conta(const std::vector<std::shared_ptr<Layer>>& l) const
    {
        // The cast also matches classes derived from T, and a null layer counts as zero.
        int n = 0;
        for (const auto& c : l)
            n += std::dynamic_pointer_cast<T>(c) != nullptr;
        return n;
    }

    QTemporaryDir pasta;
    std::shared_ptr<MapApplication> servidor;
    TFormatSettings salvo;
    TOpcoesSerieVetores o;
    TFontesSerieVetores fontes;
    bool constante = false;
    // Logs in call order: the sources used, the texts passed to `informa`, and the message box
    // texts.
    QStringList usadas, informacoes, caixas;
};

TEST(DiasSerieVetores, StartDayTruncatedEndDayRounded)
{
    const TDiasSerieVetores d = DiasSerieVetores(2.75 * 86400, 5.4 * 86400);
    EXPECT_EQ(d.dia0, 2);
    EXPECT_EQ(d.dia1, 5);
    // The two ties belong together: 5.5 goes up to 6 and 4.5 goes down to 4, which neither
    // truncation nor rounding halves up would give.
    EXPECT_EQ(DiasSerieVetores(0, 5.5 * 86400).dia1, 6);
    EXPECT_EQ(DiasSerieVetores(0, 4.5 * 86400).dia1, 4) << "halves to even";
}

TEST(DiasSerieVetores, DefaultEndIs31DaysAfterTheChosenStartOrTheLastItem)
{
    // Hourly items over 60 days: 31 days are 744 items.
    EXPECT_EQ(ItemFinalSerieVetores(0, 3600, 1441), 744);
    EXPECT_EQ(ItemFinalSerieVetores(100, 3600, 1441), 844) << "follows the chosen start";
    // 900 + 744 = 1644 lies past the list, so the result is its last index, 1441 - 1.
    EXPECT_EQ(ItemFinalSerieVetores(900, 3600, 1441), 1440);
    // 31 days are 0.775 of a 40-day interval, yet the end is item 1 and not the start item itself.
    EXPECT_EQ(ItemFinalSerieVetores(0, 86400 * 40.0, 3), 1);
}

TEST(DiasSerieVetores, TimeItemsInTheListsUnitAtLeastOne)
{
    const TFormatSettings salvo = FormatSettings();
    FormatSettings().DecimalSeparator = ',';
    const QDateTime inicio(QDate(2020, 1, 1), QTime(0, 0));
    // The unit sets both the divisor and the decimals: 7200 s reads "7200,0000" in unit 0 and
    // "2,000" in unit 1, while in unit 2 43200 s is half a day, "0,50".
    EXPECT_EQ(ItensTempoSerieVetores(0, 7200, 3600, 0, inicio), (QStringList{"0,0000", "3600,0000", "7200,0000"}));
    EXPECT_EQ(ItensTempoSerieVetores(0, 7200, 3600, 1, inicio), (QStringList{"0,000", "1,000", "2,000"}));
    EXPECT_EQ(ItensTempoSerieVetores(43200, 86400, 43200, 2, inicio), (QStringList{"0,50", "1,00"}));
    // The start lies after the end, and the list still holds the start so that there is something
    // to select.
    EXPECT_EQ(ItensTempoSerieVetores(500, 100, 3600, 0, inicio), QStringList{"500,0000"}) << "at least one item";
    // Doubles near 1e20 are 16384 apart, so adding 1 leaves the time unchanged and a walk by
    // repeated addition would not advance.
    EXPECT_EQ(ItensTempoSerieVetores(1e20, 2e20, 1, 0, inicio).size(), 1) << "a step lost in the time's rounding";
    FormatSettings() = salvo;
    const QStringList datas = ItensTempoSerieVetores(0, 5400, 5400, 3, inicio);
    ASSERT_EQ(datas.size(), 2);
    // 5400 s after midnight is 01:30. Only the time of day is checked, since the date's layout
    // depends on the format settings restored above.
    EXPECT_TRUE(datas[1].contains(QStringLiteral("01:30"))) << datas[1].toStdString();
}

// The items used to be walked until one passed the end: a model span of
// days at an interval of a microsecond never ended, growing the list. It
// is refused before any item is made; a list at the bound is made whole.
TEST(DiasSerieVetores, AnIntervalThatWouldMakeTooManyItemsIsRefused)
{
    const QDateTime inicio(QDate(2020, 1, 1), QTime(0, 0));
    const QString recusa = QString::fromUtf8(
        "O intervalo de tempo dos resultados temporal geraria mais de 1000000 "
        "tempos na lista. Use um intervalo maior.");
    // Spans over intervals: 8.64e10, 3.456e9 and about 2.8e8 steps. The last case has 1000000
    // steps, which with both ends makes 1000001 items, one over the bound.
    const struct {
        double t0, t1, dt;
    } recusados[] = {{0, 86400, 1e-6}, {0, 40 * 86400.0, 0.001}, {-1e12, 0, 3600}, {0, 1000000, 1}};
    for (const auto& c : recusados)
        for (int unidade : {0, 3}) {
            SCOPED_TRACE(std::to_string(c.t0) + " to " + std::to_string(c.t1) + " by " + std::to_string(c.dt));
            try {
                ItensTempoSerieVetores(c.t0, c.t1, c.dt, unidade, inicio);
                // ADD_FAILURE lets the loop go on, so one accepted case does not hide the others.
                ADD_FAILURE() << "the list was made";
            } catch (const ComponentError& e) {
                EXPECT_EQ(e.message(), recusa);
            }
        }
    // 0 to 999999 with both ends is exactly 1000000 items, the largest list accepted.
    const QStringList itens = ItensTempoSerieVetores(0, 999999, 1, 0, inicio);
    ASSERT_EQ(itens.size(), 1000000);
    // The expected text goes through FormatFloat too, so the check holds with whichever decimal
    // separator is set.
    EXPECT_EQ(itens.back(), FormatFloat(QStringLiteral("#0.0000"), 999999));
    // Fractional intervals end on the last time as before.
    EXPECT_EQ(ItensTempoSerieVetores(0, 1, 0.1, 0, inicio).size(), 11);
    // 0.99 / 0.1 is 9.9, so the last item is 0.9 and the end itself is not added: ten items, 0 to
    // 9 tenths.
    EXPECT_EQ(ItensTempoSerieVetores(0, 0.99, 0.1, 0, inicio).size(), 10);
}

TEST_F(SerieVetores, WindSeriesBecomesHourByDayArrowsWithPointDecimalsUnderPtBR)
{
    GeraSerieVetores(nullptr, 0, 7, 0, o, fontes, pasta.path());
    EXPECT_EQ(usadas, QStringList{QStringLiteral("estacao 7")});
    const TArquivosSerieVetores a = ArquivosSerieVetores(pasta.path());
    EXPECT_TRUE(a.serie.endsWith(QStringLiteral("/VetorVarTempo.txt")));
    EXPECT_TRUE(a.porHora.endsWith(QStringLiteral("/VetorVarTempoPorHora.txt")));

    // Resampled hourly from the first wind step at or after day 2.75 (hour 66)
    // to the last one at or before day 5.4 (hour 129), read and written with ".".
    const QStringList porHora = linhas(a.porHora);
    // Hours 66 to 129 with both ends: 129 - 66 + 1 = 64 rows.
    ASSERT_EQ(porHora.size(), 64);
    EXPECT_TRUE(porHora[0].startsWith(QStringLiteral("237600\t"))) << porHora[0].toStdString();
    // This file separates its columns with tabs, so a comma in it could only come from a number
    // written with the pt_BR separator.
    for (const QString& l : porHora)
        EXPECT_FALSE(l.contains(QLatin1Char(','))) << l.toStdString();

    // Post data: hour, day, modulus, direction; the day-2.75 sample at hour 18 of day 1.
    const QStringList serie = linhas(a.serie);
    ASSERT_EQ(serie.size(), 64);
    // Here the comma separates the fields, so a decimal comma would show as an extra field. The
    // pattern admits exactly four, with a whole number for the day.
    const QRegularExpression forma(QStringLiteral("^[0-9.Ee+-]+,[0-9]+,[0-9.Ee+-]+,[0-9.Ee+-]+$"));
    for (const QString& l : serie)
        EXPECT_TRUE(forma.match(l).hasMatch()) << l.toStdString();
    // Step 67: speed 1 + 67 % 5 = 3, angle 67 × 30° = 2010° = 210° = -150°.
    const QStringList primeira = serie[0].split(QLatin1Char(','));
    EXPECT_EQ(primeira.mid(0, 2), (QStringList{QStringLiteral("18"), QStringLiteral("1")}));
    EXPECT_NEAR(primeira[2].toDouble(), 3, 1e-9);
    EXPECT_NEAR(primeira[3].toDouble(), -150, 1e-9);
    // Six hours after 18:00 the hour wraps to 0 and the day goes from 1 to 2.
    EXPECT_TRUE(serie[6].startsWith(QStringLiteral("0,2,"))) << serie[6].toStdString();
    // The last row is 63 hours after the first: 18 + 63 = 81 = 3 × 24 + 9, so hour 9 of day 1 + 3
    // = 4.
    EXPECT_TRUE(serie.last().startsWith(QStringLiteral("9,4,"))) << serie.last().toStdString();

    std::shared_ptr<MapFrame> quadro;
    const auto l = camadas(&quadro);
    // This must be an ASSERT: the loop below leaves `setas` null when there is no post layer, and
    // the checks after it dereference the pointer.
    ASSERT_EQ(conta<PostLayer>(l), 1);
    EXPECT_EQ(conta<ContourLayer>(l), 1);
    std::shared_ptr<PostLayer> setas;
    for (const auto& c : l)
        if (auto p = std::dynamic_pointer_cast<PostLayer>(c))
            setas = p;
    EXPECT_EQ(setas->name, "Vetores");
    EXPECT_EQ(setas->Symbol.Set, "GS CENTERED");
    EXPECT_EQ(setas->Symbol.Index, 60);
    // Columns count from 1 in the post data line, so the angle comes from the direction in column
    // 4 and the arrow length from the modulus in column 3.
    EXPECT_EQ(setas->angleCol, 4);
    EXPECT_EQ(setas->scaling.method, 2);
    // Steps 67 to 130 are drawn, and those with step % 5 = 4, such as 69, reach 1 + 4 = 5.
    EXPECT_NEAR(setas->scaling.maxValue, 5, 1e-9) << "the largest speed";
    EXPECT_EQ(setas->scaling.column, 3);

    // Axes: bottom (index 0) hours, left (1) days from the start.
    ASSERT_TRUE(quadro);
    EXPECT_EQ(quadro->Axes[0].Title, "Horas do Dia");
    EXPECT_DOUBLE_EQ(quadro->Axes[0].Minimum, -0.5);
    EXPECT_DOUBLE_EQ(quadro->Axes[0].Maximum, 24);
    EXPECT_EQ(quadro->Axes[1].Title, "Dias (tempo inicial = 237600)");
    // The days run from 2 to 5, a span of 3: the last tick is at 3 and the axis goes half a day
    // further.
    EXPECT_DOUBLE_EQ(quadro->Axes[1].Maximum, 3.5);
    EXPECT_DOUBLE_EQ(quadro->Axes[1].LastTick, 3);
    EXPECT_TRUE(quadro->Axes[1].MajorGridVisible);
    EXPECT_EQ(quadro->Axes[1].MajorGridColor, 8421504);
    EXPECT_FALSE(quadro->Axes[2].ShowLabels);
    EXPECT_FALSE(quadro->Axes[3].ShowLabels);
    EXPECT_TRUE(servidor->ScreenUpdating);
    EXPECT_EQ(SurferDoModulo().ISurfer, nullptr) << "the map program is released";
    // The constant-field notice must not appear for a series whose speed varies.
    EXPECT_TRUE(informacoes.isEmpty());
}

TEST_F(SerieVetores, ExactlyOneSourceInOrderNodeStationWindPage)
{
    struct Caso {
        int no, estacaoVento, vento;
        const char* usada;
    };
    // An id of 0 means that the source is not chosen. The first cases also fill in the ids of
    // later sources, so they show precedence: node 15 wins although station 7 and wind 3 are given
    // too.
    for (const Caso& c : {Caso{15, 7, 3, "no 15"}, Caso{0, 7, 3, "estacao 7"}, Caso{0, 0, 3, "vento 3"},
                          Caso{0, 0, 0, "estacao da pagina"}}) {
        // The log grows with each call, so it is cleared for the comparison with a one-entry list,
        // which also shows that no second source was consulted.
        usadas.clear();
        GeraSerieVetores(nullptr, c.no, c.estacaoVento, c.vento, o, fontes, pasta.path());
        EXPECT_EQ(usadas, QStringList{QString::fromLatin1(c.usada)});
    }
}

TEST_F(SerieVetores, ConstantModulusInformsAndDrawsNoArrows)
{
    constante = true;
    try {
        GeraSerieVetores(nullptr, 0, 0, 3, o, fontes, pasta.path());
        FAIL() << "a constant field has no isolines";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(textos_isolinhas::kCampoConstante));
    }
    // The notice comes before the exception: the arrows are skipped with this text, and then the
    // isoline step refuses the constant field.
    EXPECT_EQ(informacoes,
              QStringList{QString::fromUtf8("Não será gerado os vetores pois o campo é constante e igual a 2.")});
    // The server still holds the document after the failure, so the absence of arrows can be
    // checked in it.
    EXPECT_EQ(conta<PostLayer>(camadas()), 0);
    EXPECT_TRUE(servidor->ScreenUpdating) << "screen updating restored after the failure";
    EXPECT_EQ(SurferDoModulo().ISurfer, nullptr);
}

TEST_F(SerieVetores, ANodeSeriesWhoseTimesAnHourCannotChangeIsRefusedNamingItsFile)
{
    // 1e300 s + 3600 s is 1e300 s: the hourly resampling never ended.
    fontes.serieNo = [](int, const QString& arquivo, bool) {
        // The first and last times are 1e300, where neighbouring doubles are about 1e284 apart, so
        // an hour added is lost entirely.
        EscreveSerieBruta(arquivo, {{1e300, 1, 0}, {0, 0, 2}, {1e300, -1, 1}});
    };
    const TArquivosSerieVetores a = ArquivosSerieVetores(pasta.path());
    try {
        GeraSerieVetores(nullptr, 15, 0, 0, o, fontes, pasta.path());
        FAIL() << "the series was resampled";
    } catch (const ComponentError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Os tempos do arquivo %1 ").arg(a.serie)))
            << e.message().toStdString();
    }
    // The refusal leaves no hourly file behind, and the map program is released on this path too.
    EXPECT_FALSE(QFile::exists(a.porHora));
    EXPECT_EQ(SurferDoModulo().ISurfer, nullptr);
}

TEST(SerieVetoresArgumentos, IsolineArgumentsInTheRoutinesOrder)
{
    TOpcoesSerieVetores o;
    o.usaPadraoIsolinha = true;
    o.arquivoNiveis = QStringLiteral("/p/niveis.lvl");
    o.escalaCores = true;
    o.escalaEsquerda = 1.5;
    o.escalaTopo = 2.5;
    o.escalaLargura = 0.8;
    o.escalaAltura = -1;
    o.indiceInicial = 3;
    o.indiceFinal = 10;
    const TArquivosSerieVetores a = ArquivosSerieVetores(QStringLiteral("/r"));
    // {2, 5} are the start and end days, and 0.25 and 1.75 the least and greatest modulus.
    const TParamIsolinhas p = ParametrosIsolinhasVetores(o, a, {2, 5}, {0.25, 1.75, 40}, QStringLiteral("/r"));
    EXPECT_TRUE(p.desenha);
    EXPECT_TRUE(p.niveisPrescritos);
    EXPECT_FALSE(p.naoUsado);
    EXPECT_TRUE(p.escalaCores);
    EXPECT_FALSE(p.apagaDados);
    EXPECT_FALSE(p.apagaGrade);
    EXPECT_EQ(p.arquivoDados, "/r/VetorVarTempo.txt");
    EXPECT_EQ(p.arquivoGrade, "/r/VetorVarTempo.grd");
    EXPECT_EQ(p.arquivoNiveis, "/p/niveis.lvl");
    // The four values differ, so two swapped arguments would be noticed. The height comes before
    // the width here, and the -1 goes through unchanged.
    EXPECT_EQ((std::vector<double>{p.escalaEsquerda, p.escalaTopo, p.escalaAltura, p.escalaLargura}),
              (std::vector<double>{1.5, 2.5, -1, 0.8}));
    EXPECT_EQ((std::vector<double>{p.minimo, p.maximo}), (std::vector<double>{0.25, 1.75}));
    EXPECT_EQ((std::vector<double>{p.gradeXMin, p.gradeXMax, p.gradeYMin, p.gradeYMax}),
              (std::vector<double>{-0.5, 24, 0.5, 5.5}));
    // The extents are the 24 hours of a day and the 5 - 2 = 3 days of the span.
    EXPECT_EQ((std::vector<double>{p.subDivisoesX, p.subDivisoesY, p.extensaoX, p.extensaoY}),
              (std::vector<double>{100, 150, 24, 3}));
    // Items 3 to 10 with both ends: 10 - 3 + 1 = 8 points.
    EXPECT_EQ(p.numPontos, 8);
    EXPECT_EQ((std::vector<int>{p.colunaValor, p.modoEscala, p.formatoRotulo, p.casasDecimais, p.digitosSignificativos,
                                p.passesFiltro}),
              (std::vector<int>{3, 0, 0, 2, 5, 0}));
    EXPECT_TRUE(p.arquivoBranco.empty());
    EXPECT_FALSE(p.perguntaRefazGrade);
    EXPECT_FALSE(p.inverteNiveis);
    EXPECT_EQ((std::vector<double>{p.limiteRaioX, p.limiteRaioY, p.valorLimite}), (std::vector<double>{5.0, 1.0, 0}));
}

TEST(SerieVetoresNo, NodeCountAcceptedOneMoreRefused)
{
    // Nodes count from 1, so the number equal to the total is the last valid one.
    EXPECT_EQ(VerificaNoSerieVetores(QStringLiteral("15"), 15), 15);
    struct Caso {
        const char* texto;
        const char* mensagem;
    };
    // The blank text is refused as no choice at all, before it could fail as a number.
    for (const Caso& c : {Caso{"16", "O Número do nó não pode ser maior que o total de nós da malha (15)."},
                          Caso{"  ", "Selecione um nó."}}) {
        try {
            VerificaNoSerieVetores(QString::fromLatin1(c.texto), 15);
            ADD_FAILURE() << c.texto;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
    }
}

class SerieVetoresBase : public hydrotest::HydroProject {};

TEST_F(SerieVetoresBase, WindRowsReadByStep)
{
    exec(
        QStringLiteral("INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENTIPODIRECAOGERAL, "
                       "VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, VENINTENSIDADE, VENANGULO) "
                       "VALUES (50, 11, 21, 14, 1, 1, 3600, 600, 4, 90)"));
    // Step 2 is inserted ahead of step 1, so the result shows that rows are ordered by step and
    // not by insertion.
    exec(
        QStringLiteral("INSERT INTO VENTOVARIAVELNOTEMPO (VENID, VVTPASSOTEMPO, VVTINTENSIDADE, VVTANGULO) "
                       "VALUES (50, 2, 5, 90), (50, 1, 4, 45)"));
    const auto l = LinhasVentoSerieVetores(false, 50);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].passo, 1);
    EXPECT_DOUBLE_EQ(l[0].angulo, 45);
    EXPECT_DOUBLE_EQ(l[0].intensidade, 4);
    EXPECT_EQ(l[1].passo, 2);
    // With the flag set, the same id finds nothing: the rows above belong to the other kind of
    // wind source.
    EXPECT_TRUE(LinhasVentoSerieVetores(true, 50).empty());
}

TEST(SerieVetoresArquivos, WindRowsInsideTheRangeAsComponents)
{
    // Step k falls at 100 + (k - 1) × 3600, giving 100, 3700, 7300 and 10900 s. Steps 2 and 3 lie
    // exactly on the limits, so both limits are inclusive.
    const auto s = SerieVentoVetores({{1, 0, 2}, {2, 90, 3}, {3, 180, 1}, {4, 0, 9}}, 100, 3600, 3700, 7300);
    ASSERT_EQ(s.size(), 2u) << "steps 2 and 3 lie in [3700, 7300]";
    EXPECT_DOUBLE_EQ(s[0].t, 3700);
    EXPECT_NEAR(s[0].u, 0, 1e-12);
    // Speed 3 at 90° gives u = 3 cos 90° = 0 and v = 3. The tolerance is needed because the cosine
    // of 90° is not exactly zero in doubles.
    EXPECT_NEAR(s[0].v, 3, 1e-12);
    EXPECT_NEAR(s[1].u, -1, 1e-12);
}

} // namespace
