// The stored concentrations: the table of one time with the sources'
// numbers, the series at a point (a point exactly R away counts, none gives
// 0), the radius bounds, and the series file with the small concentrations
// kept.
#include "NuvemFixture.h"

#include "ComposicaoMapa.h"
#include "ConcentracaoML.h"
#include "ContourLayer.h"
#include "DialogoSurferConcML.h"
#include "EditNum.h"
#include "MapProgram.h"
#include "MapaConcentracaoML.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "PlotDocument.h"
#include "ResultDataSource.h"
#include "SettingsFrames.h"
#include "TFrameAnimacao.h"
#include "TfrmDriftan.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace drifttest {
namespace {

// Adds stored concentration files to the cloud fixture. Tests write clouds with escreveNuvem and
// concentrations with escreveConc into the same results folder, then either call the calculation
// functions directly or open the window with abre and drive its dialogs through callbacks.
class Concentracao : public NuvemTest {
protected:
    // Writes the concentration file of time t, in seconds. Each tuple is source id, X, Y and
    // concentration, in the order of the columns; an id is the database one (11), not the number
    // shown to the user (7).
    void escreveConc(double t, const std::vector<std::tuple<int, double, double, double>>& ps)
    {
        corvane::ClientDataSet ds;
        ds.addFieldDef(QStringLiteral("FONTE"), corvane::FieldType::Integer);
        for (const char* c : {"POSICAOX", "POSICAOY", "CONCENTRACAO"})
            ds.addFieldDef(QString::fromLatin1(c), corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(ps.size());
        for (std::size_t r = 0; r < ps.size(); ++r) {
            ds.setIntegerAt(r, 0, std::get<0>(ps[r]));
            ds.setFloatAt(r, 1, std::get<1>(ps[r]));
            ds.setFloatAt(r, 2, std::get<2>(ps[r]));
            ds.setFloatAt(r, 3, std::get<3>(ps[r]));
        }
        // The name comes from the program's own function, so the file is found by the readers
        // under the same prefix and time.
        ds.saveToFile(nuvem.resultados + QLatin1Char('/') + NomeArquivoResultado(QStringLiteral("CON"), t));
    }
};

// The table goes through the same output path twice, first with the source column and then without
// it, and is loaded again after each write.
TEST_F(Concentracao, TableWithTheSourcesNumbers)
{
    escreveConc(600, {{11, 1, 2, 0.5}, {999, 3, 4, 0.25}});
    // The list that turns ids into numbers has to be filled from model 101 before the table is
    // written; id 999 is not in it on purpose.
    MontaListaFontes(nuvem.FonteID, 101);
    const QString arquivo = rascunho() + QStringLiteral("/result.cds");
    ASSERT_EQ(EscreveTabelaConcentracao(nuvem.resultados, 600, true, nuvem.FonteID, arquivo), 2);
    corvane::ClientDataSet t;
    t.loadFromFile(arquivo);
    EXPECT_EQ(t.floatAt(0, t.fieldIndex("FONTE")), 7) << "source 11 is number 7";
    EXPECT_EQ(t.floatAt(1, t.fieldIndex("FONTE")), 999) << "an unknown id keeps its number";
    EXPECT_EQ(t.floatAt(1, t.fieldIndex("CONCENTRACAO")), 0.25);
    EXPECT_EQ(EscreveTabelaConcentracao(nuvem.resultados, 600, false, nuvem.FonteID, arquivo), 2);
    t.loadFromFile(arquivo);
    // An index of -1 means the column is absent, not merely empty.
    EXPECT_EQ(t.fieldIndex("FONTE"), -1);
}

// The series value is the mean of the points within R of the chosen one, where X and Y are each
// compared with R: a square, not a circle.
TEST_F(Concentracao, SeriesAtAPoint)
{
    // With R = 2 around (10, 10) the point (12, 8) counts although its straight distance is about
    // 2.83. The mean is (1e-5 + 3e-5) / 2 = 2e-5; had the third point counted, its concentration
    // of 1 would swamp the result.
    escreveConc(0, {{11, 10, 10, 1e-5}, {11, 12, 8, 3e-5}, {11, 12.001, 10, 1}});
    escreveConc(600, {{11, 50, 50, 1}});
    // The last number multiplies the times, here turning seconds into hours: 600 s becomes about
    // 0.167.
    const auto serie = SerieTemporalConcentracao(nuvem.resultados, {0, 600}, 10, 10, 2, 1.0 / 3600);
    ASSERT_EQ(serie.size(), 2u);
    EXPECT_DOUBLE_EQ(serie[0].second, 2e-5) << "(12, 8) lies exactly R away and counts; 12.001 does not";
    EXPECT_EQ(serie[1].second, 0.0) << "no point in the square";
    EXPECT_DOUBLE_EQ(serie[1].first, 600.0 / 3600);
    const QString arquivo = rascunho() + QStringLiteral("/result.cds");
    // Times are written with two decimals and concentrations in scientific form, so 1e-5 stays
    // readable where fixed decimals would show it as zero.
    EscreveSerieTexto({{0, 1e-5}, {0.1666666, 0.0}}, arquivo);
    EXPECT_EQ(linhas(arquivo), (QStringList{"TEMPO CONCENTRACAO", "0.00 1.0000E-05", "0.17 0.0000E+00"}));
    // A callback that returns true cancels the reading; the result is then empty, not the part
    // read so far.
    EXPECT_TRUE(SerieTemporalConcentracao(nuvem.resultados, {0, 600}, 10, 10, 2, 1, [] { return true; }).empty())
        << "cancelled";
}

TEST_F(Concentracao, PointAndRadiusChecks)
{
    // Mesh box 0..1000 x 0..500: s = 500, the radius within [0.5, 25].
    const auto erro = [](double x, double y, double r) {
        // Turns the outcome into text: the message of the exception, or an empty string when the
        // values are accepted, so one comparison checks both.
        try {
            ValidaPontoSerieTemporal(x, y, r, 0, 1000, 0, 500);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // Both ends of the radius range are accepted; 26 and 0.4 below fall just outside it.
    EXPECT_EQ(erro(10, 10, 0.5), "");
    EXPECT_EQ(erro(10, 10, 25), "");
    EXPECT_EQ(erro(10, 10, 26), "O raio de relevância deve estar compreendido entre 0.5 e 25.");
    EXPECT_EQ(erro(10, 10, 0.4), "O raio de relevância deve estar compreendido entre 0.5 e 25.");
    // The radius is valid in the two position checks, so the message can only come from the
    // coordinate.
    EXPECT_EQ(erro(-1, 10, 1), "A posicao X é menor que o menor valor X dos pontos da malha.");
    EXPECT_EQ(erro(10, 501, 1), "A posicao Y é maior que o maior valor Y dos pontos da malha.");
}

// The threshold box of a time, the grid of a set of boxes (a box without
// width takes the mesh box), and the map's refusals.
TEST_F(Concentracao, BoxesGridAndRefusals)
{
    // Two points above the threshold of 1e-4 used below and a far one under it, which must not
    // stretch the box.
    escreveConc(600, {{11, 100, 50, 1e-3}, {11, 200, 150, 2e-3}, {11, 900, 900, 1e-6}});
    driftan::TLimites l;
    // Sets the highest and lowest concentration over all the points, with no threshold applied.
    FaixaConcentracao(nuvem.resultados, 600, l);
    EXPECT_EQ(l.maxConc, 2e-3);
    EXPECT_EQ(l.minconc, 1e-6);
    ASSERT_TRUE(LimitesConcentracao(nuvem.resultados, 600, 1e-4, l));
    // The points at 1e-4 or more span X from 100 to 200; a tenth of that width, 10, is added on
    // each side, giving 90 to 210. Y goes from 50..150 to 40..160 in the same way.
    EXPECT_DOUBLE_EQ(l.xmin, 90) << "widened by a tenth";
    EXPECT_DOUBLE_EQ(l.xmax, 210);
    EXPECT_DOUBLE_EQ(l.ymax, 160);
    driftan::TLimites alto;
    FaixaConcentracao(nuvem.resultados, 600, alto);
    EXPECT_FALSE(LimitesConcentracao(nuvem.resultados, 600, 1, alto)) << "no point reaches the threshold";
    // Outputs of LimitesGradeConcentracao, which fills all four by reference.
    double x0, x1, y0, y1;
    LimitesGradeConcentracao({l}, 0, 1000, 0, 500, x0, x1, y0, y1);
    // The grid adds its own margin to the box: a twentieth of the width 120 is 6, so 90..210
    // becomes 84..216.
    EXPECT_DOUBLE_EQ(x0, 84);
    EXPECT_DOUBLE_EQ(x1, 216);
    // A box around a single point, with equal ends in X and Y; a grid over it would have no
    // extent.
    driftan::TLimites ponto{100, 50, 100, 50, 0, 1, false};
    LimitesGradeConcentracao({ponto}, 0, 1000, 0, 500, x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(x0, 0) << "a zero-width box takes the mesh box";
    EXPECT_DOUBLE_EQ(x1, 1000);
    EXPECT_DOUBLE_EQ(y1, 500);

    TOpcoesMapaConcentracao o;
    TContextoMapaConcentracao c;
    // Captures the options and the context by reference, so each call below checks them as last
    // changed. The first callback answers true to anything and the second ignores its text.
    const auto recusa = [&] {
        try {
            VerificaMapaConcentracao(
                o, c, [](const QString&) { return true; }, [](const QString&) {});
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(recusa(), "");
    o.porFonte = true;
    EXPECT_EQ(recusa(),
              "A opção de cálculo das isolinhas por nuvem individual só pode ser utilizada quando o modelo "
              "for rodado com o cálculo das concentrações usando Fontes como Eventos Distintos.");
    // The same option is accepted once the context says the model ran with separate concentrations
    // per source.
    c.concPorFonte = true;
    EXPECT_EQ(recusa(), "");
    // With both the base map and the isolines off there is nothing left to draw.
    o.mapaBase = o.isolinhas = false;
    EXPECT_EQ(recusa(), "Selecione o tipo de visualização a ser feita.");
}

// The concentration animation: a time without concentrations above the
// threshold pulls the final time back; the frames join one GIF.
TEST_F(Concentracao, TheAnimationStopsBeforeTheFirstTimeWithout)
{
    // The map server is local to the test and the factory lambda refers to it, so the module's map
    // program is released at the end, before the server goes out of scope.
    auto servidor = std::make_shared<corvane::MapApplication>();
    auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }});
    DefineSurferDoModulo(std::move(s));
    // The model's detectable minimum is the threshold the dialog works with; it is stored before
    // the window is opened.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCONCMINIMADETECTAVEL=0.001"));
    // Clouds exist at seven times but concentrations are written for three of them, so positions
    // in the concentration list differ from those in the cloud list.
    for (double t : {0.0, 600.0, 1200.0, 1800.0, 2400.0, 3000.0, 3600.0})
        escreveNuvem(t, {{11, 0, 0, 1, 0}});
    // A field of 5 by 3 points, X 0 to 40 and Y 0 to 20, rising from 0.5 to 6.5 times the factor.
    // With 1e-6 the maximum is 6.5e-6, far below 0.001. The values vary, since a constant field
    // has no isolines.
    const auto campo = [](double fator) {
        std::vector<std::tuple<int, double, double, double>> pontos;
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                pontos.emplace_back(11, 10.0 * i, 10.0 * j, fator * (0.5 + i + j));
        return pontos;
    };
    escreveConc(600, campo(1));
    escreveConc(1800, campo(1e-6)); // all below the threshold
    escreveConc(3000, campo(1));
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteConcentracao->RecordCount(), 3);
    // An empty set of callbacks: no progress window is opened and nothing cancels.
    w.janelaAnimacao = [] { return TJanelaAnimacao{}; };
    // Neither a valid index nor the -1 of an empty selection, so a dialog that never ran is
    // noticed.
    int ultimo = -2;
    w.executaDialogoSurferConc = [&](TDialogoSurferConcML& d) {
        // Read before anything is changed: the final time must already be pulled back when the
        // dialog is handed over. Index 0 is 600 s and index 1 is 1800 s.
        ultimo = d.fraAnimaConc->cmbTempoFinal->currentIndex();
        d.chkMapaBaseConc->setChecked(false);
        d.fraAnimaConc->txtArqAnimacao->setText(rascunho() + QStringLiteral("/conc.gif"));
        // Accepting reads the dialog's choices; its result tells the window whether to go on.
        return d.aoAceitar();
    };
    w.btnAnimacaoConcClick();
    EXPECT_EQ(ultimo, 0) << "the 1800 s time has nothing above 0.001: the animation ends at 600 s";
    // Pictures are named from their time, so the missing GIF1800 shows that the animation really
    // stopped and not just that the list said so.
    EXPECT_TRUE(QFileInfo::exists(nuvem.resultados + QStringLiteral("/GIF/GIF600.GIF")));
    EXPECT_FALSE(QFileInfo::exists(nuvem.resultados + QStringLiteral("/GIF/GIF1800.GIF")));
    EXPECT_TRUE(QFileInfo::exists(rascunho() + QStringLiteral("/conc.gif")));
    DefineSurferDoModulo(nullptr);
}

// In the animation dialog: a first time moved before the first time with
// nothing above the threshold, with its box; a threshold above every
// time's maximum refused on leaving the field; a new threshold answered Yes
// sets the isoline grid from the boxes at it, No leaves the grid.
TEST_F(Concentracao, TheThresholdAndTheAnimationTimesAreCheckedAgain)
{
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCONCMINIMADETECTAVEL=0.001"));
    for (double t : {0.0, 600.0, 1200.0, 1800.0, 2400.0, 3000.0})
        escreveNuvem(t, {{11, 0, 0, 1, 0}});
    // The full field reaches 6.5, the bound named in the refusal checked at the end.
    std::vector<std::tuple<int, double, double, double>> campo;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            campo.emplace_back(11, 10.0 * i, 10.0 * j, 0.5 + i + j); // 0.5 to 6.5
    escreveConc(600, campo);
    escreveConc(1800, {{11, 0, 0, 1e-6}}); // nothing above the threshold
    escreveConc(3000, campo);
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteConcentracao->RecordCount(), 3);
    QString recusa;
    double antes = 0, comTres = 0, semResposta = 0;
    w.executaDialogoSurferConc = [&](TDialogoSurferConcML& d) {
        TComboBoxZv& inicial = *d.fraAnimaConc->cmbTempoInicial;
        // Changing the index from code does not emit activated, which Qt sends for a user's
        // choice, so the signal is emitted by hand to start the check.
        inicial.setCurrentIndex(2);
        emit inicial.activated(2); // as the user picks it
        // Index 2 (3000 s) lies beyond 1800 s, which has nothing above the threshold, so the
        // choice goes back to index 0, 600 s.
        EXPECT_EQ(inicial.currentIndex(), 0);
        EXPECT_TRUE(caixas.textos.contains(QStringLiteral("Tempo inicial ajustado para %1, pois só há concentrações "
                                                          "abaixo da mínima detectável além deste tempo.")
                                               .arg(inicial.itemText(0))))
            << caixas.textos.join('\n').toStdString();
        // The grid's left edge at the threshold of 0.001, where every point of the field counts
        // and X starts at 0.
        antes = d.fraIsoConc->txtMinimoDirX->Value();
        // 7 is above the maximum of 6.5, so leaving the field must throw. It is caught here so
        // that the rest of the callback still runs.
        d.txtConcMin->setValue(7);
        try {
            w.txtConcMinExit();
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        d.txtConcMin->setValue(3); // points from X = 10
        w.txtConcMinExit();
        // Values are 0.5 + i + j with j at most 2, so reaching 3 needs i of at least 1, that is X
        // = 10. The grid's margins push the edge outwards, which is why the check at the end asks
        // for a shift of more than 5 and not for exactly 10.
        comTres = d.fraIsoConc->txtMinimoDirX->Value();
        // Queues No for the next question. Going back to 0.001 would bring the old grid edge back
        // if it were recalculated, so an unchanged edge proves that the answer was respected.
        caixas.respostas = {int(mrNo)};
        d.txtConcMin->setValue(0.001);
        // Setting the value from code is not editing, so the signal is sent by hand, this time
        // through the dialog's own connection instead of a direct call.
        emit d.txtConcMin->editingFinished(); // as the user leaves it
        semResposta = d.fraIsoConc->txtMinimoDirX->Value();
        // Leaves without accepting: this test is about the dialog's checks and draws no animation.
        return false;
    };
    w.btnAnimacaoConcClick();
    EXPECT_EQ(recusa, QStringLiteral("A concentraçao mínima deve ser inferior a 6.5."));
    EXPECT_TRUE(caixas.textos.contains(QStringLiteral("Deseja recalcular os limites da grid de concentração?")));
    EXPECT_GT(comTres, antes + 5) << "the box of the points at 3 or more starts at X = 10";
    EXPECT_EQ(semResposta, comTres) << "answered No";
}

// Through the window: the series of every stored concentration time as the
// result window's table.
TEST_F(Concentracao, TheWindowShowsTheSeries)
{
    // Four cloud times, but concentrations at two of them; the series must have one row per
    // concentration time, not per cloud.
    escreveNuvem(0, {{11, 0, 0, 1, 0}});
    escreveNuvem(600, {{11, 0, 0, 1, 0}});
    escreveNuvem(1200, {{11, 0, 0, 1, 0}});
    escreveNuvem(1800, {{11, 0, 0, 1, 0}});
    escreveConc(600, {{11, 20, 10, 4}});
    escreveConc(1800, {{11, 20, 10, 2}});
    TfrmDriftan& w = abre();
    ASSERT_EQ(w.fonteConcentracao->RecordCount(), 2);
    std::vector<std::pair<QString, int>> mostrados;
    // Replaces the result window: the title and kind are recorded and the table itself is read
    // from result.cds.
    w.aoMostrarResultado = [&](const QString& t, int tipo) { mostrados.emplace_back(t, tipo); };
    // Stands for the user filling in the dialog. The point is exactly where the concentrations
    // were written, so a small radius finds it alone at both times.
    w.executaDialogoSerieConc = [](TDialogoSerieConcML& d) {
        d.txtPosicaoX->setValue(20);
        d.txtPosicaoY->setValue(10);
        d.txtRaio->setValue(0.5);
        d.unidades[1]->setChecked(true);
        // Called by hand because the dialog is not really run; the return value then chooses the
        // table as output.
        d.valida();
        return int(TDialogoSerieConcML::kTabela);
    };
    w.btnSerieTemporalConcClick();
    ASSERT_EQ(mostrados.size(), 1u);
    EXPECT_EQ(mostrados[0].second, 6);
    corvane::ClientDataSet t;
    t.loadFromFile(rascunho() + QStringLiteral("/result.cds"));
    ASSERT_EQ(t.rowCount(), 2u);
    // The second row is the time 1800 s, and 1800 / 3600 = 0.5 with the second unit button
    // checked.
    EXPECT_DOUBLE_EQ(t.floatAt(1, t.fieldIndex("TEMPO")), 0.5) << "hours";
    EXPECT_EQ(t.floatAt(1, t.fieldIndex("CS")), 2);
}

// The map of the focused time: a threshold above the time's maximum is
// lowered with a box (and then the field is constant above it: refused with
// the time named); a threshold below draws the set of clouds' isolines.
TEST_F(Concentracao, TheMapOfTheFocusedTime)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }});
    DefineSurferDoModulo(std::move(s));
    // A threshold of 10 is above the field's maximum of 0.5 + 4 + 2 = 6.5, which leads to the
    // adjustment checked first.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCONCMINIMADETECTAVEL=10"));
    for (double t : {0.0, 600.0, 1200.0, 1800.0})
        escreveNuvem(t, {{11, 0, 0, 1, 0}});
    std::vector<std::tuple<int, double, double, double>> pontos;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            pontos.emplace_back(11, 10.0 * i, 10.0 * j, 0.5 + i + j);
    escreveConc(600, pontos);
    TfrmDriftan& w = abre();
    // The map is made for the focused row, so a row has to be selected before the button is
    // clicked.
    w.vieConcentracao->selectRow(0);
    w.executaDialogoSurferConc = [](TDialogoSurferConcML& d) {
        d.chkMapaBaseConc->setChecked(false);
        return d.aoAceitar();
    };
    QString erro;
    // The threshold is first lowered to 6.5 with a message, and only then is the map refused; both
    // effects are checked, the second through the exception.
    try {
        w.btnSurferConcentracaoClick();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("No tempo 600, todos os resultados"))) << erro.toStdString();
    EXPECT_TRUE(caixas.textos.contains(QStringLiteral(
        "Limite de concentração ajustado para o valor de concentração máximo encontrado no tempo selecionado.")));
    // The lowered value stays in the dialog after the refusal, so the next run has to set its own
    // threshold.
    EXPECT_EQ(w.dlgSurferConcentracao().txtConcMin->Value(), 6.5);
    w.executaDialogoSurferConc = [](TDialogoSurferConcML& d) {
        d.chkMapaBaseConc->setChecked(false);
        // 0.001 is below every value of the field, so the isolines have a range to be drawn over.
        d.txtConcMin->setValue(0.001);
        return d.aoAceitar();
    };
    w.btnSurferConcentracaoClick();
    const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    bool iso = false;
    // Items are counted from 1. The layer must have both the name and the contour type, as another
    // kind of overlay could carry the same name.
    for (int k = 1; k <= plot->Count(); ++k)
        if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k)))
            for (const auto& l : f->Overlays)
                iso = iso || (l->name == "Iso-Conc" && std::dynamic_pointer_cast<corvane::ContourLayer>(l));
    EXPECT_TRUE(iso);
    // Releases the map program while the server its factory refers to still exists.
    DefineSurferDoModulo(nullptr);
}

// A model with initial regions offers only the set of clouds; without
// them, per-source maps draw one layer per source whose lowest level is
// 1e-5 for a threshold of 0.
TEST_F(Concentracao, PerSourceMapsAndRegions)
{
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [&] { return servidor; }}));
    // Separate concentrations per source are switched on in the model, so the choice hidden in the
    // first run below is due to the region alone.
    exec(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLCONCPORFONTE='1', MTLCONCMINIMADETECTAVEL=0"));
    for (double t : {0.0, 600.0})
        escreveNuvem(t, {{11, 0, 0, 1, 0}});
    // Both sources get the same field, with source 12 moved by 1 in X, so each has enough points
    // for a grid of its own.
    std::vector<std::tuple<int, double, double, double>> pontos;
    for (int fonte : {11, 12})
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                pontos.emplace_back(fonte, 10.0 * i + (fonte - 11), 10.0 * j, 0.5 + i + j);
    escreveConc(600, pontos);
    TfrmDriftan& w = abre();
    w.vieConcentracao->selectRow(0);
    bool escondido = false;
    int tipo = -1;
    w.executaDialogoSurferConc = [&](TDialogoSurferConcML& d) {
        // isHidden reports whether the control itself was hidden, even when the dialog is not on
        // screen, where isVisible would be false in any case.
        escondido = d.rgrTipoSaidaConc->isHidden();
        tipo = d.rgrTipoSaidaConc->ItemIndex();
        // The first run only looks at the dialog; returning false draws nothing.
        return false;
    };
    w.btnSurferConcentracaoClick();
    EXPECT_TRUE(escondido) << "one initial region";
    EXPECT_EQ(tipo, 0);
    // The regions are deleted with the window already open, so the next click must read them again
    // and not rely on what it found before.
    exec(QStringLiteral("DELETE FROM REGIAODRIFTAN"));
    w.executaDialogoSurferConc = [&](TDialogoSurferConcML& d) {
        EXPECT_FALSE(d.rgrTipoSaidaConc->isHidden());
        d.chkMapaBaseConc->setChecked(false);
        d.rgrTipoSaidaConc->setItemIndex(1);
        // From 0 no positive lowest level can be taken, so the layers are expected to start at
        // 1e-5.
        d.txtConcMin->setValue(0);
        return d.aoAceitar();
    };
    w.btnSurferConcentracaoClick();
    const auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    std::vector<std::string> nomes;
    for (int k = 1; k <= plot->Count(); ++k)
        if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(k)))
            for (const auto& l : f->Overlays)
                if (auto c = std::dynamic_pointer_cast<corvane::ContourLayer>(l)) {
                    nomes.push_back(l->name);
                    // Stops the test when a layer has no levels, since taking the front of an
                    // empty list is undefined.
                    ASSERT_FALSE(c->Levels.empty());
                    EXPECT_DOUBLE_EQ(c->Levels.front().Value, 1e-5) << l->name;
                }
    // Sorted so that the order in which the layers were added does not matter. The names carry the
    // numbers 7 and 8 of the sources with ids 11 and 12.
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Isolinhas7", "Isolinhas8"}));
    DefineSurferDoModulo(nullptr);
}

} // namespace
} // namespace drifttest

namespace {

// The alternative base map is no choice of an animation: its caption goes
// with its field; the datum check beside them stays.
TEST(DialogoSurferConc, TheAlternativeBaseMapGoesWithItsCaptionInAnAnimation)
{
    TDialogoSurferConcML d(nullptr);
    // The caption is found by its text among the dialog's children; ASSERT_NE stops the test
    // before a null pointer is used if the text changes.
    QLabel* rotulo = nullptr;
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Arquivo com mapa base alternativo (*.srf)"))
            rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    // Going through true, false and true shows that the same dialog can switch both ways and that
    // showing the field again brings back its caption.
    for (const bool animacao : {true, false, true}) {
        d.mostraAnimacao(animacao);
        EXPECT_EQ(d.txtArqMapaBaseAlternativo->isHidden(), animacao) << animacao;
        EXPECT_EQ(rotulo->isHidden(), animacao) << animacao;
        EXPECT_FALSE(d.chkUsaRNProjeto_SurferConc->isHidden()) << animacao;
    }
}

} // namespace
