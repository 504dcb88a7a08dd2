// End to end with the real engines: 30 days at 10 minutes predicted for a
// station of seven constituents, written as a text file, imported, analysed,
// copied to a prediction station and predicted again from the copied
// constants and the analysed mean level: the heights agree within 1 mm.
#include "AnaliseMare.h"
#include "CopiaConstantesPrevisao.h"
#include "DadosMare.h"
#include "DateTextEdit.h"
#include "EngineBindings.h"
#include "ImportaMedicoesMare.h"
#include "MessageDlg.h"
#include "ModelEngines.h"
#include "TADOQueryZv.h"
#include "TfrmAnaliseMare.h"
#include "TideFixture.h"
#include "previsao.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <cmath>

using namespace tidetest;

namespace {

// One constituent as the engine identifies it: its number, its amplitude in metres and its phase
// in degrees. The mean level travels in the same form, as constituent 216 with phase 0, so a
// single list describes a whole station.
struct Constante {
    int32_t numero;
    double amp, fase;
};

constexpr double kLat = -22.9;
constexpr double kIntervalo = 10;
constexpr int kDias = 30;

// Heights every 10 minutes over 30 days from 1 March 2021 00:00 (the last
// at 31 March 00:00) of the constants given.
std::vector<double> preve(const std::vector<Constante>& cs, std::vector<int32_t>& dias, std::vector<double>& horas)
{
    // The tables filled here are handed to the engine as raw pointers further down, so they must
    // stay alive until the call has returned.
    TabReal freq, semi, ph, ampsat, coef;
    TabInt kontab, par, konall, konco, num, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir;
    int32_t mtot, ntotal, ncar, ntidal, nsat;
    LeConstituintesMare(mtot, ntotal, ncar, ntidal, nsat, freq, semi, ph, ampsat, coef, kontab, par, konall, konco, num,
                        ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir);
    // 30 days of 144 ten-minute steps, plus the closing midnight: 4321 heights. The 144 stands for
    // kIntervalo = 10 and has to change with it.
    const int n = kDias * 144 + 1;
    std::vector<double> h(static_cast<size_t>(n)), f(static_cast<size_t>(ntotal));
    // Both output vectors are sized here because the engine writes through bare pointers. A second
    // call with the same vectors overwrites the first call's days and hours.
    dias.assign(size_t(n), 0);
    horas.assign(size_t(n), 0);
    std::vector<int32_t> kon;
    std::vector<double> amp, g;
    // The engine takes parallel arrays: entry i of kon, amp and g describes the same constituent,
    // and their common length goes in as M.
    for (const Constante& c : cs) {
        kon.push_back(c.numero);
        amp.push_back(c.amp);
        g.push_back(c.fase);
    }
    int32_t ext = 0;
    PrevisaoArgs a{};
    a.ntotal = ntotal;
    a.ntidal = ntidal;
    a.nsat = nsat;
    a.ncar = ncar;
    a.M = int32_t(kon.size());
    a.AnoIniAlt = a.AnoIniExt = 2021;
    a.mesIniAlt = a.mesIniExt = 3;
    a.diaIniAlt = a.diaIniExt = 1;
    a.adjt = 0;
    // The capacity told to the engine equals the size of h, dias and horas. A larger value would
    // permit writing past their ends.
    a.maxreg = n;
    a.NRegExt = &ext;
    a.lat = kLat;
    a.DTALT = kIntervalo;
    a.DTEXT = 0;
    a.MinIniAlt = 0;
    // 30 × 1440 + 10 = 43210 minutes, one step beyond the last wanted height at minute 43200.
    a.MinFimAlt = kDias * 1440 + kIntervalo;
    a.minFimExt = 0;
    a.ii = ii.data();
    a.jj = jj.data();
    a.kk = kk.data();
    a.ll = ll.data();
    a.mm = mm.data();
    a.nn = nn.data();
    a.nj = nj.data();
    a.ldel = ldel.data();
    a.mdel = mdel.data();
    a.ndel = ndel.data();
    a.ir = ir.data();
    a.DATE = dias.data();
    a.freq = f.data();
    a.semi = semi.data();
    a.ampsat = ampsat.data();
    a.ph = ph.data();
    a.coef = coef.data();
    a.amp = amp.data();
    a.G = g.data();
    a.HGTK = h.data();
    a.TIME = horas.data();
    a.konall = konall.data();
    a.konco = konco.data();
    a.kon = kon.data();
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. After
    // a failure the caller still receives h at its full length.
    EXPECT_EQ(a.callWith(PREVISAO), PREVISAO_OK);
    return h;
}

// Fixture that puts the real ANALISE routine into the engine table. The table is a member, so it
// outlives the test body that runs the analysis through it.
class AnaliseReal : public TideBase {
protected:
    void SetUp() override
    {
        TideBase::SetUp();
        tabelas_.analise.ANALISE = &ANALISE;
        setModelEngines(&tabelas_);
        // The import reads dates and numbers by these shared settings, so they must match the
        // "dd/MM/yyyy" dates and the decimal point that registroMedido writes.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().DateSeparator = QLatin1Char('/');
        FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    }
    corvane::EngineBindings tabelas_;
};

// The known truth of both tests. Entry 216 carries the mean level, 0.8 m, in its amplitude; the
// other six are periodic and are what the analysis has to recover.
const std::vector<Constante> kEstacao = {{216, 0.8, 0},  {42, 0.6, 120}, {49, 0.25, 150}, {37, 0.12, 100},
                                         {18, 0.08, 60}, {11, 0.06, 80}, {76, 0.03, 200}};

// The series as a measured record: "dd/mm/yyyy hh:mm level".
QStringList registroMedido(const std::vector<double>& niveis, const std::vector<int32_t>& dias,
                           const std::vector<double>& horas)
{
    // A heading that the import has to skip: the first test expects exactly one stored measurement
    // per height.
    QStringList linhas{"# série prevista"};
    for (size_t k = 0; k < niveis.size(); ++k) {
        // The engine's day 693960 is 30/12/1899, so 1 March 2021, engine day 738216, becomes day
        // 44256 from that base. UTC keeps daylight saving changes out of the series. The seconds
        // are rounded because a fraction of an hour such as 1/6 may come out just under 600 s, and
        // the minutes would then be cut to 00:09 instead of 00:10.
        const QDateTime t = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)
                                .addDays(dias[k] - 693960)
                                .addSecs(qRound64(horas[k] * 3600));
        // Six decimals round a level by at most half a micrometre, far below the 1 mm the final
        // comparison allows.
        linhas << t.toString("dd/MM/yyyy HH:mm") + QStringLiteral(" %1").arg(niveis[k], 0, 'f', 6);
    }
    return linhas;
}

// Each stage feeds the next, so an error in units, time origin or phase convention at one of them
// shows up as a difference in the heights at the end.
TEST_F(AnaliseReal, AnalysedConstantsPredictTheOriginalSeriesAgain)
{
    const std::vector<Constante>& estacao = kEstacao;
    std::vector<int32_t> dias;
    std::vector<double> horas;
    const std::vector<double> original = preve(estacao, dias, horas);
    const QStringList linhas = registroMedido(original, dias, horas);
    QFile arquivo(dir_.path("medido.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(linhas.join('\n').toUtf8());
    arquivo.close();

    novaAnalise(10, QDate(2021, 3, 1), 0, QDate(2021, 3, 31), 0, kIntervalo);
    ImportaMedicoesMare(10, linhas, false);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MEDICOES_MARE WHERE ANMID=10").toInt(), int(original.size()));
    EXPECT_EQ(ExecutaAnaliseMare(10, false), "Analise concluída. ");
    // The mean level is stored with the analysis itself and not among its constituents, so it is
    // read apart and has to be carried over by hand below.
    const double nivelMedio = valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble();
    EXPECT_NEAR(nivelMedio, 0.8, 1e-4);
    EXPECT_NEAR(valor("SELECT RAMAMPLITUDE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=42").toDouble(), 0.6,
                1e-4);

    // This is the first prediction station, so there is no neighbour to ask about and the question
    // callback can stay empty.
    EXPECT_EQ(CopiaConstantesPrevisao(10, {}), "Cópia concluída com sucesso.");
    // The copy leaves the station's mean level null, so it is set here. Seventeen significant
    // digits bring a double back unchanged from its text.
    exec(QStringLiteral("UPDATE PREVISAOMARE SET PRMNIVELMEDIO=%1").arg(nivelMedio, 0, 'g', 17));
    // The join repeats the station's mean level on each constant's row, so whichever row is read
    // last gives the right z0.
    TADOQueryZv q(&module_->bdKqzADO,
                  "SELECT C.NCMNUMERO, C.CDAAMPLITUDE, C.CDAFASE, P.PRMNIVELMEDIO FROM CONSTANTESDAPREVISAO C, "
                  "PREVISAOMARE P WHERE C.PRMID=P.PRMID");
    q.Open();
    std::vector<Constante> copiadas;
    double z0 = 0;
    for (; !q.Eof(); q.Next()) {
        copiadas.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()});
        z0 = q.Fields(3).AsFloat();
    }
    // The six periodic constituents at least must have come across. This also stops the test when
    // the query returned no row and z0 was still 0.
    ASSERT_GE(copiadas.size(), 6u);
    // The mean level goes back in as constituent 216 with phase 0, the form it has in kEstacao.
    copiadas.push_back({216, z0, 0});
    const std::vector<double> denovo = preve(copiadas, dias, horas);
    double pior = 0;
    // Both predictions cover the same 4321 instants, so equal indexes mean equal times. Only the
    // worst difference is kept.
    for (size_t k = 0; k < original.size(); ++k)
        pior = std::max(pior, std::abs(denovo[k] - original[k]));
    EXPECT_LT(pior, 0.001);
}

// Through the window: a station the prediction window made (its hours
// empty, their boxes showing 0), the start and end typed with their times.
// The run, the period graph and the middle of the period take those times,
// and the analysis gives the predicted constants back.
TEST_F(AnaliseReal, TheWindowAnalysesThePeriodTypedWithItsTimes)
{
    QCoreApplication::setApplicationName("Corvane");
    QCoreApplication::setApplicationVersion("5.0.0");
    // The dates typed into the boxes below are written day first with '/' and ':', so the
    // program's own format is fixed to match.
    FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    FormatoPrograma().DateSeparator = QLatin1Char('/');
    FormatoPrograma().TimeSeparator = QLatin1Char(':');
    QStringList caixas;
    // The hook answers in place of a modal box, which would otherwise wait for a user. It says yes
    // where yes is offered and OK elsewhere, and keeps each text for the checks.
    corvane::setMessageBoxHook([&](const corvane::MessageRequest& r) {
        caixas << r.text;
        return r.buttons & mbYes ? int(mrYes) : int(mrOk);
    });
    std::vector<int32_t> dias;
    std::vector<double> horas;
    std::vector<double> medido = preve(kEstacao, dias, horas);
    // The gauge was being set up until 03:00 on the first day and taken out
    // after 23:00 on the last: those levels are 0.3 m off, and the period
    // typed leaves them out.
    for (size_t k = 0; k < medido.size(); ++k)
        if (k < 18 || k + 6 > medido.size() - 1)
            medido[k] += 0.3;
    novaAnalise(10, QDate(2021, 3, 1), 0, QDate(2021, 3, 31), 0, kIntervalo);
    // With dates and hours null, the period can only come from what is typed in the window.
    exec("UPDATE ANALISEMARE SET ANMHORAINICIAL=NULL, ANMHORAFINAL=NULL, ANMDATAINICIAL=NULL, ANMDATAFINAL=NULL");
    ImportaMedicoesMare(10, registroMedido(medido, dias, horas), false);

    TfrmAnaliseMare w;
    w.show();
    w.activateWindow();
    // Keyboard focus needs an active window; without it the typed dates might not reach their
    // boxes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.spnHoraInicial->value(), 0);
    const struct {
        TDateTextEdit* caixa;
        const char* texto;
    } digitados[] = {{w.dtpDataInicial, "01/03/2021 03:00"}, {w.dtpDataFinal, "30/03/2021 23:00"}};
    for (const auto& d : digitados) {
        d.caixa->setFocus();
        // Selecting the whole content first makes the typed text replace it and not join it.
        d.caixa->selectAll();
        QTest::keyClicks(d.caixa, QString::fromLatin1(d.texto));
    }
    // Focus leaves the end date box and pending events run before the record is posted, so the
    // handling of the typed text is over by then.
    w.txtIntervalo->setFocus();
    QApplication::processEvents();
    w.tblAnaliseMare.Post();
    EXPECT_EQ(valor("SELECT ANMHORAINICIAL || ',' || ANMHORAFINAL FROM ANALISEMARE WHERE ANMID=10"), "0,0")
        << "the hours are stored as their boxes show them";
    // 01/03 03:00 to 30/03 23:00: the middle is 16/03 01:00.
    EXPECT_EQ(w.txtDataMedia->text(), QStringLiteral("16/03/2021"));
    // The period lasts 29 days and 20 hours, 716 hours; half of it, 358 hours or 14 days and 22
    // hours, after 01/03 03:00 is 16/03 01:00.
    EXPECT_EQ(w.txtHoraMedia->text(), QStringLiteral("1"));

    w.btnAnalisa->click();
    ASSERT_FALSE(caixas.isEmpty());
    EXPECT_EQ(caixas.last(), "Analise concluída. ");
    // The tolerance would catch the spoiled levels: 24 of them, 0.3 m off, would move a plain
    // average of the 4321 by about 0.0017 m.
    EXPECT_NEAR(valor("SELECT ANMNIVELMEDIO FROM ANALISEMARE WHERE ANMID=10").toDouble(), 0.8, 1e-5);
    for (const Constante& c : kEstacao) {
        // The mean level was checked above in its own column, so it is not looked up among the
        // constituents.
        if (c.numero == kConstanteZ0)
            continue;
        SCOPED_TRACE(c.numero);
        EXPECT_NEAR(valor(QStringLiteral("SELECT RAMAMPLITUDE FROM RESULANALISEMARE WHERE ANMID=10 AND "
                                         "RAMCONSTANTE=%1")
                              .arg(c.numero))
                        .toDouble(),
                    c.amp, 1e-5);
        // A plain difference of angles is enough here because none of the six phases lies near 0
        // or 360, where equal angles could differ by a full turn.
        EXPECT_NEAR(
            valor(
                QStringLiteral("SELECT RAMFASE FROM RESULANALISEMARE WHERE ANMID=10 AND RAMCONSTANTE=%1").arg(c.numero))
                .toDouble(),
            c.fase, 0.01);
    }

    // The period graph takes the same bounds: its first and last rows.
    caixas.clear();
    w.navAnaliseMareButtonClick(abUsr1);
    w.btnGeraGraficoNoIntervaloClick();
    QFile grafico(dir_.path(QStringLiteral("estudo/Rascunho/DADOSOBSERVADOSPORDATA.TXT")));
    ASSERT_TRUE(grafico.open(QIODevice::ReadOnly));
    const QStringList pontos = QString::fromUtf8(grafico.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(pontos.isEmpty());
    // The first field is a day number whose fraction is the time: 1 March 2021 is 44256, so 03:00
    // gives 44256.125. The last row, 23:00 on 30 March, is 44285.958333.
    EXPECT_NEAR(pontos.first().section(',', 0, 0).toDouble(), 44256.0 + 3.0 / 24, 1e-6);
    EXPECT_NEAR(pontos.last().section(',', 0, 0).toDouble(), 44285.0 + 23.0 / 24, 1e-6);

    // A bound off the whole hour is refused: the engine takes whole hours.
    w.dtpDataFinal->setFocus();
    w.dtpDataFinal->selectAll();
    QTest::keyClicks(w.dtpDataFinal, QStringLiteral("30/03/2021 23:30"));
    w.txtIntervalo->setFocus();
    QApplication::processEvents();
    // Emptied so that the message examined next can only come from this click.
    caixas.clear();
    w.btnAnalisa->click();
    ASSERT_FALSE(caixas.isEmpty());
    EXPECT_TRUE(caixas.last().contains(QStringLiteral("hora inteira"))) << caixas.last().toStdString();
    EXPECT_EQ(w.focusWidget(), w.dtpDataFinal) << "the refusal focuses the box that holds the time";
    // The hook holds a reference to the local list caixas, so it must be removed before the list
    // goes out of scope.
    corvane::setMessageBoxHook({});
}

} // namespace
