// The result map of the 1D transport window in a recording map program: the
// layers' modes, titles and lower values; the times of a map; the value
// types a kind offers; the point file of three points per section with the
// water age, the sums and the mean; a uniform field, a failed grid and an
// empty choice; the map dialog; and the page's button on a stored run.
#include "ResultadoMQU.h"
#include "Transporte1DFixture.h"

#include "CheckComboBox.h"
#include "ContourLayer.h"
#include "DatabaseError.h"
#include "DialogoMapaTransp1D.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "MapaTransp1D.h"
#include "Mesh1D.h"
#include "MeshUnit.h"
#include "PaginaResultadosTransp1D.h"
#include "PlainChoices.h"
#include "PlotDocument.h"
#include "ResultDataSource.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TMalha1D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <cmath>

namespace {

using S = TTipoSubstancia;
using transp1dtest::gravaMQU;
using transp1dtest::TLinhaMQU;

// Draws maps without a real map program. A test fills `modelo` and `opcoes`, writes result files
// with gravaMQU() and calls desenha(); it then checks the point files left in the scratch folder,
// the grids asked for and the contour layers in the recorder's documents.
class Transporte1DMapa : public transp1dtest::Transporte1DWindow {
protected:
    // Behaves as the ordinary map application, but notes the file name of each grid requested and
    // refuses the one named in `falha`.
    class Gravador : public corvane::MapApplication {
    public:
        bool GridData(corvane::GridDataMember m, const corvane::GridDataArgs& a) override
        {
            const QString grade = QFileInfo(QString::fromStdString(a.OutGrid)).fileName();
            // Noted before the refusal, so a failed grid still appears in `grades` although it
            // yields no layer.
            grades << grade;
            if (grade == falha)
                return false;
            return MapApplication::GridData(m, a);
        }
        QStringList grades;
        QString falha;
    };
    void SetUp() override
    {
        Transporte1DWindow::SetUp();
        servidor = std::make_shared<Gravador>();
        // The factory hands out the same recorder on each call, so the test inspects the very
        // object the code drew on.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        // The module takes ownership. Its factory captures this fixture, which is why TearDown()
        // puts a null back before the fixture goes away.
        DefineSurferDoModulo(std::move(s));
        rascunho = base + QStringLiteral("Rascunho");
        QDir().mkpath(rascunho);
        // The tests that call desenha() pass the folder in `modelo`; the page's button does not
        // use that model, so the global setting must point to the same place.
        setDiretorioRascunho(rascunho);
        pasta = base + QStringLiteral("Resultados/mapa/");
        secoes = std::make_unique<TMalha1D>(50);
        rede = std::make_unique<meshview::TMesh1D>(1, 50);
        modelo.pasta = pasta;
        modelo.rascunho = rascunho;
        modelo.passo = 180;
        modelo.textoTempo = QStringLiteral("180");
        // Equal initial and final times mean a single result file, that of 180 s.
        modelo.tInicial = modelo.tFinal = 180;
        // The network is off by default, so the tests see the value layers alone; the test of an
        // empty choice turns it on again.
        opcoes.quadros.malha = false;
    }
    void TearDown() override
    {
        rede.reset();
        secoes.reset();
        DefineSurferDoModulo(nullptr);
        Transporte1DWindow::TearDown();
    }
    // Returns the titles of the layers whose grid failed; an empty list means that each one was
    // drawn.
    QStringList desenha() { return MapaSurferTransp1D(nullptr, secoes->secao(), *rede, modelo, opcoes); }
    // The lines of a point file of the scratch folder.
    QStringList pontos(const QString& nome) const
    {
        // A file that cannot be opened gives an empty list, which the tests also use to show that
        // a file was not written. Empty parts are skipped so that a final line break does not
        // count as a point.
        QFile f(rascunho + QLatin1Char('/') + nome);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The value written for section S5k (its centre is the (k - 1)-th point triple).
    double valor(const QString& nome, int k) const
    {
        // Row 0 is the header and each section takes three rows, so S52 starts at 1 + 3 * 1 = 4;
        // the value is the third column. A missing row reads as 0, so an expected 0 needs the row
        // count checked too. This overload hides the valor() that runs an SQL query.
        return pontos(nome).value(1 + 3 * (k - 1)).section(QLatin1Char(','), 2, 2).toDouble();
    }
    QStringList camadas() const
    {
        // The casts drop whatever is not a contour layer, such as the network. The names come in
        // the order of the frame's overlays, which is what the stacking check relies on.
        QStringList r;
        for (const auto& d : servidor->documents())
            if (auto doc = std::dynamic_pointer_cast<corvane::PlotDocument>(d))
                for (const auto& shape : doc->Shapes)
                    if (auto frame = std::dynamic_pointer_cast<corvane::MapFrame>(shape))
                        for (const auto& l : frame->Overlays)
                            if (std::dynamic_pointer_cast<corvane::ContourLayer>(l))
                                r << QString::fromStdString(l->name);
        return r;
    }
    // Every section S51-S55 with the values `f(k)` in the layout's order.
    static std::vector<TLinhaMQU> linhas(const std::function<std::vector<double>(int)>& f)
    {
        std::vector<TLinhaMQU> r;
        for (int k = 1; k <= 5; ++k)
            r.emplace_back(QStringLiteral("S5%1").arg(k), f(k));
        return r;
    }

    editortest::Caixas caixas;
    std::shared_ptr<Gravador> servidor;
    QString rascunho, pasta;
    std::unique_ptr<TMalha1D> secoes;
    std::unique_ptr<meshview::TMesh1D> rede;
    TModeloMapaTransp1D modelo;
    TMapaTransp1D opcoes;
};

TEST(MapaTransp1D, EachOutputHasItsModeTitleAgeUnitAndLowerValue)
{
    // The configured minimum counts for a concentration, with 0.00001 in place of 0, and is
    // ignored for the age, whose lower value stays 0. Outputs 1 and 2 give the age in hours and
    // days. Kind 3 shows its substance even with output 2 chosen.
    const struct {
        int tipo, saida;
        double minimoConc;
        int modo;
        const char* titulo;
        double unidade, inferior;
    } casos[] = {
        {0, 0, 0, 4, "Iso-Con", 1, 0.00001},       {0, 0, 0.25, 4, "Iso-Con", 1, 0.25},
        {0, 1, 0.25, 5, "Iso-IdadeÁgua", 3600, 0}, {0, 2, 0, 5, "Iso-IdadeÁgua", 86400, 0},
        {3, 2, 0.25, 4, "ISO-Amônio", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        TModeloMapaTransp1D m;
        m.tipo = c.tipo;
        m.valorMinimoConc = c.minimoConc;
        TMapaTransp1D o;
        o.saidaEuleriana = c.saida;
        o.valores = {{QStringLiteral("Amônio"), S::Amonia}};
        const auto k = CamadasMapaTransp1D(m, o);
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].tipoSaida, c.modo);
        EXPECT_EQ(k[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_DOUBLE_EQ(k[0].unidadeIdade, c.unidade);
        EXPECT_DOUBLE_EQ(k[0].valorInferior, c.inferior);
    }
    // Files by the upper-cased field; the sums have names of their own.
    TModeloMapaTransp1D m;
    m.tipo = 1;
    TMapaTransp1D o;
    // The descriptions are arbitrary letters on purpose: the expected file names must come from
    // the substance type.
    o.valores = {{"S", S::Sal}, {"K", S::NitrogenioKjeldahl}, {"X", S::ODSat}};
    QStringList nomes;
    for (const auto& k : CamadasMapaTransp1D(m, o))
        nomes << k.nome;
    EXPECT_EQ(nomes, QStringList({"CONC_SALINIDADE", "CONC_NKJELDAHL", "CONC_OD-ODSAT"}));

    // The alternative base map replaces the mesh's only with the limits.
    m.arquivoMapaBase = QStringLiteral("/estudo/Mapas/baia.srf");
    o.mapaBaseAlternativo = QStringLiteral("/outro.srf");
    EXPECT_EQ(MapaBaseTransp1D(m, o), "/estudo/Mapas/baia.srf");
    o.defineLimites = true;
    EXPECT_EQ(MapaBaseTransp1D(m, o), "/outro.srf");
    // With the base map switched off the path is empty, even though an alternative and limits are
    // set.
    o.quadros.mapaBase = false;
    EXPECT_EQ(MapaBaseTransp1D(m, o), "");
}

TEST(MapaTransp1D, AMeanNeedsBothTimesInOrder)
{
    using O = std::optional<double>;
    // The arguments are the mean flag, then the selected, initial and final times. Without a mean,
    // both ends become the selected time; with one, the selected time plays no part.
    EXPECT_EQ(TemposMapaTransp1D(false, O(180), O(), O()), std::make_pair(180.0, 180.0));
    EXPECT_EQ(TemposMapaTransp1D(true, O(180), O(0), O(720)), std::make_pair(0.0, 720.0));
    // Equal ends are in order: the mean then covers one time.
    EXPECT_EQ(TemposMapaTransp1D(true, O(), O(360), O(360)), std::make_pair(360.0, 360.0));
    const struct {
        bool media;
        O selecionado, inicial, final;
        const char* texto;
    } recusas[] = {
        {true, O(180), O(), O(720), "Selecione os tempos inicial e final em ordem crescente."},
        {true, O(180), O(0), O(), "Selecione os tempos inicial e final em ordem crescente."},
        {true, O(180), O(720), O(0), "Selecione os tempos inicial e final em ordem crescente."},
        {false, O(), O(0), O(720), "Selecione um tempo de resultado."},
    };
    for (const auto& r : recusas) {
        try {
            TemposMapaTransp1D(r.media, r.selecionado, r.inicial, r.final);
            // Reached only if the call returned, that is, if a bad combination was accepted.
            ADD_FAILURE() << "accepted: " << r.texto;
        } catch (const corvane::ComponentError& e) {
            EXPECT_STREQ(e.what(), r.texto);
        }
    }
}

TEST_F(Transporte1DMapa, TheValueTypesOfAKindAndThoseItsChoicesAllow)
{
    QStringList fosforo;
    std::vector<S> tipos;
    for (const TItemValorMapa1D& i : ItensValorMapa1D(conn(), 7)) {
        fosforo << i.descricao;
        tipos.push_back(i.tipo);
    }
    EXPECT_EQ(fosforo, QStringList({"Fósforo Inorgânico", "Fósforo Orgânico", "Fósforo Total"}));
    EXPECT_EQ(tipos, (std::vector<S>{S::FosfInorg, S::FosfOrg, S::FosforoTotal})) << "\"FT\" is the total";
    // Kinds 10 and 1 must offer lists of the same length.
    EXPECT_EQ(ItensValorMapa1D(conn(), 10).size(), ItensValorMapa1D(conn(), 1).size());

    // In kind 1 a choice of 0 switches off the matching entry, salinity first and temperature
    // second. In kinds 4 and 5 the choice 2 does so. In kind 6 the temperature choice governs the
    // first entry, and kind 3 ignores both.
    const struct {
        int tipo, sal, temp;
        std::vector<bool> esperado;
    } casos[] = {
        {1, 0, 1, {false, true, true}}, {1, 1, 0, {true, false, true}}, {4, 2, 1, {false, true, true}},
        {5, 1, 2, {true, false, true}}, {6, 1, 0, {false, true, true}}, {3, 0, 0, {true, true, true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(ItensValorHabilitados1D(c.tipo, c.sal, c.temp, 3), c.esperado);
    }
}

TEST_F(Transporte1DMapa, TheWaterAgeInDaysIsDrawnFromThreePointsPerSection)
{
    // T90 of one day: C = 0.1 is one day old; C = 0 keeps 0.
    gravaMQU(pasta, 180, {}, linhas([](int k) { return std::vector<double>{k == 2 ? 0.1 : k == 3 ? 0.0 : 1.0 / k}; }));
    // The age is T90 times -log10(C). With T90 equal to one day and the output in days, the factor
    // is 1 and the drawn value is -log10(C) itself.
    modelo.T90 = 86400;
    opcoes.saidaEuleriana = 2;
    EXPECT_TRUE(desenha().isEmpty()) << caixas.textos.join(" | ").toStdString();
    const QStringList p = pontos("CONC.TXT");
    // One header and three points for each of the five sections, 16 lines; this also proves that
    // the 0 read for S53 below is a written value.
    ASSERT_EQ(p.size(), 1 + 3 * 5);
    EXPECT_EQ(p[0], "X,Y,C");
    // S52: its centre, then its left and right bank ends.
    EXPECT_EQ(p.mid(4, 3), QStringList({"1.0000000000E+03,5.0000000000E+00,1.0000E+00",
                                        "1.0000000000E+03,1.0000000000E+01,1.0000E+00",
                                        "1.0000000000E+03,0.0000000000E+00,1.0000E+00"}));
    EXPECT_DOUBLE_EQ(valor("CONC.TXT", 3), 0);
    // S54 has C = 1/4, so its age is 1.386294 / 2.302585 = 0.60206 days. The tolerance matches the
    // four decimals the file keeps.
    EXPECT_NEAR(valor("CONC.TXT", 4), -std::log(0.25) / 2.302585, 1e-4);
    EXPECT_EQ(servidor->grades, QStringList{"CONC.GRD"});
    EXPECT_EQ(camadas(), QStringList{"Iso-IdadeÁgua"});
}

TEST_F(Transporte1DMapa, SumsAndTheMeanOfARangeComeFromTheirParts)
{
    // Three times with ammonium i·k and organic nitrogen i·k / 2 at time i;
    // OD 8 + k / 10 at temperature 20 and salinity 30 in all three.
    for (int i = 1; i <= 3; ++i)
        gravaMQU(pasta, 180.0 * (i - 1), {1, 2, 3, 4, 6, 10}, linhas([i](int k) {
                     // The constant 10 in the fourth column belongs to none of the requested
                     // values, so a sum that took it in by mistake would miss the expected 6.
                     return std::vector<double>{30, 20, 1.0 * i * k, 10.0, 0.5 * i * k, 8 + k / 10.0};
                 }));
    modelo.tipo = 1;
    modelo.tInicial = 0;
    modelo.tFinal = 360;
    modelo.altitude = 100;
    opcoes.media = true;
    opcoes.valores = {{QStringLiteral("Nitrogênio Kjeldahl"), S::NitrogenioKjeldahl},
                      {QStringLiteral("OD-ODSat"), S::ODSat},
                      {QStringLiteral("Amônio"), S::Amonia}};
    // The failing grid is the middle one, which shows that the layer after it is still processed.
    servidor->falha = QStringLiteral("CONC_OD-ODSAT.GRD");
    EXPECT_EQ(desenha(), QStringList{"ISO-OD-ODSat"}) << "a failed grid is passed over and named";
    // Ammonium 2k and organic nitrogen k on average, over the three files.
    EXPECT_NEAR(valor("CONC_NKJELDAHL.TXT", 2), 6.0, 1e-9);
    // For S52 the mean of i over 1, 2 and 3 is 2, so ammonium is 2 * 2 = 4 and organic nitrogen 2,
    // which add up to the 6 above.
    EXPECT_NEAR(valor("CONC_AMONIA.TXT", 2), 4.0, 1e-9);
    // S55 has oxygen 8 + 5 / 10 = 8.5. The point file can be read although its grid failed,
    // because the points are written first.
    EXPECT_NEAR(valor("CONC_OD-ODSAT.TXT", 5), ODSaturacao(8.5, 20, 30, 100), 1e-4);
    EXPECT_EQ(servidor->grades, QStringList({"CONC_NKJELDAHL.GRD", "CONC_OD-ODSAT.GRD", "CONC_AMONIA.GRD"}));
    // Each new layer goes behind the earlier ones.
    EXPECT_EQ(camadas(), QStringList({"ISO-Amônio", "ISO-Nitrogênio Kjeldahl"}));
}

TEST_F(Transporte1DMapa, AUniformFieldNamesTheTimeAndNothingTickedDrawsTheNetworkOnly)
{
    // Every section gets salinity 30 and temperature 20, so neither field has a range from which
    // to draw isolines.
    gravaMQU(pasta, 180, {1, 2}, linhas([](int) { return std::vector<double>{30, 20}; }));
    modelo.tipo = 4;
    opcoes.valores = {{QStringLiteral("Salinidade"), S::Sal}, {QStringLiteral("Temperatura"), S::Temp}};
    try {
        desenha();
        ADD_FAILURE() << "a uniform field was gridded";
    } catch (const corvane::ComponentError& e) {
        // The time in the message is the text in `textoTempo`, not a number formatted again.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("No tempo 180, todos os resultados")) << e.what();
    }
    // Salinity comes first and its exception ends the whole drawing, so the temperature file is
    // not even written.
    EXPECT_TRUE(pontos("CONC_TEMPERATURA.TXT").isEmpty()) << "no further value type";

    servidor->grades.clear();
    opcoes.valores.clear();
    opcoes.quadros.malha = true;
    EXPECT_TRUE(desenha().isEmpty());
    EXPECT_TRUE(servidor->grades.isEmpty());
    EXPECT_TRUE(camadas().isEmpty());
    // With no value chosen there is no grid or layer to look for; the section file in the scratch
    // folder is the trace that the network leaves.
    EXPECT_TRUE(QFileInfo::exists(rascunho + "/Secoes.BLN")) << "the network is drawn";
}

TEST_F(Transporte1DMapa, TheDialogOffersTheAllowedTypesAndUnchosenTimes)
{
    TdlgSurferMapaTransp1D d;
    const auto itens = ItensValorMapa1D(conn(), 1);
    d.prepara(1, itens, ItensValorHabilitados1D(1, 1, 1, itens.size()), {"0", "180"}, 50, 0, 4000, 0, 10);
    // The ticks are list rows. After the second prepara() rows 1 and 5 keep theirs, and they come
    // back as Temp and Amonia.
    d.cmbTipoConc->setValue({0, 1, 5});
    // Salinity no longer computed: it loses its tick and cannot be ticked.
    d.prepara(1, itens, ItensValorHabilitados1D(1, 0, 1, itens.size()), {"0", "180", "360"}, 50, 0, 4000, 0, 10);
    // The combo box has no call to ask whether one row is enabled, so the check goes through its
    // item model. The local name hides the fixture's `modelo`.
    auto* modelo = qobject_cast<QStandardItemModel*>(d.cmbTipoConc->model());
    ASSERT_NE(modelo, nullptr);
    EXPECT_FALSE(modelo->item(0)->isEnabled());
    EXPECT_TRUE(modelo->item(1)->isEnabled());
    std::vector<S> tipos;
    for (const auto& v : d.mapa().valores)
        tipos.push_back(v.tipo);
    EXPECT_EQ(tipos, (std::vector<S>{S::Temp, S::Amonia}));
    // Three times, not five: a second prepara() replaces the list instead of adding to it.
    EXPECT_EQ(d.cmbTempoFinal->count(), 3);
    EXPECT_FALSE(d.linhaInicial() || d.linhaFinal()) << "the average lists start unchosen";
    EXPECT_FALSE(d.grpMediaTemporal->isEnabled());
    d.chkMediaTemporal->setChecked(true);
    EXPECT_TRUE(d.grpMediaTemporal->isEnabled());

    // The checks of "OK", in order.
    QStringList erros;
    // Collects the messages that would otherwise be shown. Each refused aceita() adds one, since
    // it stops at the first check that fails.
    d.erro = [&](const QString& t) { erros << t; };
    for (QCheckBox* c : {d.chkMalha, d.chkIsolinhas, d.chkMapaBase})
        c->setChecked(false);
    EXPECT_FALSE(d.aceita());
    d.chkMapaBase->setChecked(true);
    d.chkDefineLImites->setChecked(true);
    d.txtXminimo->setValue(5);
    // Equal limits are refused: the minimum must be strictly smaller than the maximum.
    d.txtXmaximo->setValue(5);
    EXPECT_FALSE(d.aceita());
    d.txtXmaximo->setValue(6);
    // With X from 5 to 6 and this Y maximum the limits pass, so the next refusal comes from the
    // mean, still ticked from above.
    d.txtYMaximo->setValue(1);
    EXPECT_FALSE(d.aceita()) << "the mean's times are not chosen";
    // Rows 2 and 1 are 360 and 180, the wrong way round. Moving the final time to row 2 makes both
    // 360, which is accepted.
    d.cmbTempoInicial->setCurrentIndex(2);
    d.cmbTempoFinal->setCurrentIndex(1);
    EXPECT_FALSE(d.aceita());
    d.cmbTempoFinal->setCurrentIndex(2);
    EXPECT_TRUE(d.aceita());
    EXPECT_EQ(erros, QStringList({"Selecione o tipo de visualização a ser feita.",
                                  "O X mínimo do mapa deve ser menor que o X máximo.",
                                  "Selecione os tempos inicial e final em ordem crescente.",
                                  "Selecione os tempos inicial e final em ordem crescente."}));
}

TEST_F(Transporte1DMapa, ThePageMapsTheChosenTimeOfAStoredRunOrRefusesAnUnorderedMean)
{
    abre(0);
    novoModelo(50, QStringLiteral("mapa"));
    edita("MT1TEMPOINICIAL", 0);
    edita("MT1TEMPOFINAL", 360);
    edita("MT1INTERVALOTEMPO", 60);
    // From 0 to 360 s with a result every 180 s: three times, matching the three files written
    // below.
    edita("MT1INTTEMPORESULTTESP", 180);
    edita("MT1ESTADOEXECUCAO", QStringLiteral("OK"));
    w->tblModelo().Post();
    const QString dir = DiretorioResultados(campo("MT1DIRETORIO").AsString());
    // The value 0.1 * k + i carries both section and time, so a map of the wrong file shows at
    // once: S52 is 0.2, 1.2 or 2.2.
    for (int i = 0; i < 3; ++i)
        gravaMQU(dir, 180.0 * i, {}, linhas([i](int k) { return std::vector<double>{0.1 * k + i}; }));
    // The list must be rebuilt after the files are written, otherwise it would not hold the three
    // rows chosen from below.
    w->MontaListaResultados();
    ASSERT_EQ(w->listaResultados().RecordCount(), 3);
    w->paginaResultados()->vieResult->selectRow(1);

    int aberturas = 0;
    // Kept apart from the hook so that each later step can change what the user picks while the
    // hook stays in place.
    std::function<void(TdlgSurferMapaTransp1D&)> escolhe = [](TdlgSurferMapaTransp1D&) {};
    w->executaDialogoMapa = [&](TdlgSurferMapaTransp1D& d) {
        ++aberturas;
        escolhe(d);
        // Answers as "OK" does but without calling aceita(), so the refusal of an unordered mean
        // below has to come from the button's own path.
        return true;
    };
    w->btnsurferConcentracaoClick();
    EXPECT_EQ(aberturas, 1);
    EXPECT_NEAR(valor("CONC.TXT", 2), 1.2, 1e-9) << "the values of 180 s";
    EXPECT_EQ(servidor->grades, QStringList{"CONC.GRD"});

    // A mean whose final time comes before the initial one draws nothing.
    servidor->grades.clear();
    escolhe = [](TdlgSurferMapaTransp1D& d) {
        d.chkMediaTemporal->setChecked(true);
        d.cmbTempoInicial->setCurrentIndex(2);
        d.cmbTempoFinal->setCurrentIndex(0);
    };
    EXPECT_THROW(w->btnsurferConcentracaoClick(), corvane::ComponentError);
    EXPECT_TRUE(servidor->grades.isEmpty());
    // The whole run: 0 to 360 s, three files.
    escolhe = [](TdlgSurferMapaTransp1D& d) {
        d.chkMediaTemporal->setChecked(true);
        d.cmbTempoInicial->setCurrentIndex(0);
        d.cmbTempoFinal->setCurrentIndex(2);
    };
    w->btnsurferConcentracaoClick();
    EXPECT_NEAR(valor("CONC.TXT", 2), 1.2, 1e-9) << "(0.2 + 1.2 + 2.2) / 3";
    // S55 gives (0.5 + 1.5 + 2.5) / 3 = 1.5.
    EXPECT_NEAR(valor("CONC.TXT", 5), 1.5, 1e-9);
}

} // namespace
