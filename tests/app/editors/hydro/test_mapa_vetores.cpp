// The vector time-series dialog and its callers: the dialog's controls and
// their groups, the show handler (items in each unit, the two refusals with
// their focus, the end proposed after a start change), the accept checks
// handing the options over; in the window, the 2DH buttons, the sources of
// the node, the 2DH station and the wind rows, the wind page's buttons
// through the dialog, and one map drawn end to end on the map program
// stand-in.
#include "ClientDataSet.h"
#include "DelphiFormat.h"
#include "DialogZv.h"
#include "EditNum.h"
#include "Estacoes.h"
#include "FileDialogs.h"
#include "FonteResultadosHidro.h"
#include "GraficosJanela.h"
#include "HydroFixture.h"
#include "MapProgram.h"
#include "MessageDlg.h"
#include "PaginaEstacoes.h"
#include "PaginaResultados3D.h"
#include "PaginaSerieNodal.h"
#include "PaginaSerieVetores2D.h"
#include "PaginaTemposResultado.h"
#include "PaginaVento.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "PostLayer.h"
#include "ResultLayouts.h"
#include "SerieVetoresJanela.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TAppSurfer.h"
#include "TfrmModeloHidrodinamico.h"
#include "WindowMessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace tx = textos_mapa_vetores;

// Runs f and returns the text of the std::exception it throws, read as UTF-8, or an empty string
// when it returns normally. A test can therefore compare accepted and refused cases in one
// EXPECT_EQ. Anything thrown that is not a std::exception passes through to the caller.
QString erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Returns the file's non-empty lines. A file that cannot be opened and an empty file both give an
// empty list, and blank lines are dropped, so tests that must tell these apart need another check
// such as QFile::exists.
QStringList linhasDe(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// ---- the dialog alone, over a fake window

class DialogoVetores : public ::testing::Test {
protected:
    // The two format records are shared by the whole process, so they are copied before being
    // changed and put back in TearDown. The expected item texts depend on these values:
    // "3600,0000" needs the decimal comma and "01/01/2020 01:00" the date and time patterns.
    void SetUp() override
    {
        salvo = FormatSettings();
        salvoPrograma = FormatoPrograma();
        FormatSettings().DecimalSeparator = ','; // pt_BR
        FormatSettings().ThousandSeparator = '.';
        FormatoPrograma().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        FormatoPrograma().ShortTimeFormat = QStringLiteral("hh:nn");
        FormatoPrograma().DateSeparator = QLatin1Char('/');
        FormatoPrograma().TimeSeparator = QLatin1Char(':');
        d = std::make_unique<TdlgMapaVetores>(&pai);
        modelo.intervaloResultados = 3600;
        // Forty days of hourly results are 960 steps and so 961 items, which is longer than the
        // 31-day limit. That leaves room to test both a span that fits and one cut off by the end
        // of the list.
        modelo.tempoFinal = 40 * 86400.0;
        modelo.dataInicial = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        modelo.textoIntervalo = QStringLiteral("3600");
    }
    void TearDown() override
    {
        FormatSettings() = salvo;
        FormatoPrograma() = salvoPrograma;
    }
    // Builds the fake window as a set of callbacks that log their name in passos, so a test can
    // check which were called and in what order. They capture the fixture and read modelo when
    // called, so a change to modelo made before the next show takes effect.
    TJanelaMapaVetores janela()
    {
        TJanelaMapaVetores j;
        j.postaModelo = [this] { passos << QStringLiteral("posta"); };
        j.modelo = [this] {
            passos << QStringLiteral("modelo");
            return modelo;
        };
        // The refusal throws after logging, so the show handler is left at this point. The text
        // goes out as UTF-8, which is what erroDe decodes.
        j.recusaIntervaloResultados = [this](const QString& t) {
            passos << QStringLiteral("configuracao");
            throw std::runtime_error(t.toStdString());
        };
        return j;
    }
    QStringList itens(const QComboBox* c) const
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }

    TFormatSettings salvo, salvoPrograma;
    // Declared before d, so d is destroyed first, while the widget whose address it received still
    // exists.
    QWidget pai;
    std::unique_ptr<TdlgMapaVetores> d;
    TModeloMapaVetores modelo;
    // Names of the callbacks in call order. It keeps growing across shows, so a test that opens
    // the dialog repeatedly clears it between them.
    QStringList passos;
};

// The two check boxes start in opposite states, so one click on each swaps the access of both
// groups. The options are read without any show, which checks that opcoes() works on the default
// controls.
TEST_F(DialogoVetores, ControlsStartWithTheirDefaultsAndBoxesOpenTheirGroups)
{
    EXPECT_EQ(d->dlgMapaVetores->Caption(), QString::fromUtf8("Saída de séries temporais de vetores pelo Surfer"));
    EXPECT_EQ(d->txtIntTempoValores->DecimalPlaces(), 4);
    EXPECT_DOUBLE_EQ(d->txtIntTempoValores->Value(), 1.0);
    EXPECT_TRUE(d->chkEscalaCores->isChecked());
    EXPECT_FALSE(d->chkUsaPadraoIsolinha->isChecked());
    EXPECT_EQ(d->grpEscalaCores->S()->AccessLevel(), alFull);
    EXPECT_EQ(d->grpArqIsolinha->S()->AccessLevel(), alReadOnly);
    d->chkUsaPadraoIsolinha->click();
    d->chkEscalaCores->click();
    EXPECT_EQ(d->grpArqIsolinha->S()->AccessLevel(), alFull);
    EXPECT_EQ(d->grpEscalaCores->S()->AccessLevel(), alReadOnly);
    const TOpcoesSerieVetores o = d->opcoes();
    EXPECT_EQ(o.escalaEsquerda, -1) << "a blank colour-scale field is the frame's own";
    EXPECT_EQ(o.escalaAltura, -1);
    EXPECT_TRUE(o.usaPadraoIsolinha);
    EXPECT_FALSE(o.escalaCores);
}

TEST_F(DialogoVetores, ShowPostsFirstThenListsTheTimesInTheListsUnit)
{
    // Three hours of hourly results give four items, 0 to 10800 s, few enough to compare in full.
    // In days, item 1 is 3600 / 86400 = 0.0417, shown as 0,04, and item 3 is 0.125, shown as 0,13.
    modelo.tempoFinal = 3 * 3600;
    const struct {
        int unidade;
        QStringList esperados;
    } casos[] = {
        {0, {"0,0000", "3600,0000", "7200,0000", "10800,0000"}},
        {1, {"0,000", "1,000", "2,000", "3,000"}},
        {2, {"0,00", "0,04", "0,08", "0,13"}},
        {3, {"01/01/2020 00:00", "01/01/2020 01:00", "01/01/2020 02:00", "01/01/2020 03:00"}},
    };
    for (const auto& c : casos) {
        modelo.unidade = c.unidade;
        // Each show logs two more steps, so without this the comparison below would fail from the
        // second unit on.
        passos.clear();
        d->dlgMapaVetoresExecute(janela());
        EXPECT_EQ(passos, (QStringList{"posta", "modelo"})) << "the record is posted before it is read";
        EXPECT_EQ(itens(d->cmbTempoInicialMapaVet), c.esperados) << "unit " << c.unidade;
        EXPECT_EQ(itens(d->cmbTempoFinalMapaVet), c.esperados);
        EXPECT_EQ(d->cmbTempoInicialMapaVet->currentIndex(), 0);
        EXPECT_EQ(d->cmbTempoFinalMapaVet->currentIndex(), 3) << "31 days are past the last item";
    }
}

// Covers the order of the two checks. A zero result interval stops the handler before the start
// list is filled, and a page interval made only of spaces counts as empty and stops it before the
// end list is filled.
TEST_F(DialogoVetores, ShowRefusesAZeroResultIntervalThenAnEmptyPageInterval)
{
    modelo.intervaloResultados = 0;
    EXPECT_EQ(erroDe([this] { d->dlgMapaVetoresExecute(janela()); }),
              QString::fromUtf8("O intervalo de tempo dos resultados temporal deve ser preenchido."));
    EXPECT_EQ(passos, (QStringList{"posta", "modelo", "configuracao"})) << "the configuration page is shown";
    EXPECT_EQ(d->cmbTempoInicialMapaVet->count(), 0);
    modelo.intervaloResultados = 3600;
    modelo.textoIntervalo = QStringLiteral("  ");
    EXPECT_EQ(erroDe([this] { d->dlgMapaVetoresExecute(janela()); }),
              QString::fromUtf8("O intervalo de tempo deve ser preenchido."));
    EXPECT_EQ(d->cmbTempoFinalMapaVet->count(), 0) << "the end items come after the check";
}

// At one item per hour, 31 days are 744 items. Start 100 proposes 844, start 216 lands exactly on
// the last item 960, start 500 would need 1244 and is held at 960, and going back to 0 returns to
// 744.
TEST_F(DialogoVetores, EndFollowsTheChosenStartBy31DaysOrTakesTheLastItem)
{
    d->dlgMapaVetoresExecute(janela()); // hourly items over 40 days: 961
    ASSERT_EQ(d->cmbTempoFinalMapaVet->count(), 961);
    EXPECT_EQ(d->cmbTempoFinalMapaVet->currentIndex(), 744);
    const struct {
        int inicio, fim;
    } casos[] = {{100, 844}, {216, 960}, {500, 960}, {0, 744}};
    for (const auto& c : casos) {
        d->cmbTempoInicialMapaVet->setCurrentIndex(c.inicio);
        // Setting the index from code does not emit activated, the signal Qt keeps for a choice
        // made by the user, so the handler is called by hand.
        d->cmbTempoInicialMapaVetChange();
        EXPECT_EQ(d->cmbTempoFinalMapaVet->currentIndex(), c.fim) << "start " << c.inicio;
    }
    // The user's choice in the list runs the same handler.
    d->cmbTempoInicialMapaVet->setCurrentIndex(24);
    // Emitting the signal checks the connection itself, not just the handler: 24 + 744 = 768.
    emit d->cmbTempoInicialMapaVet->activated(24);
    EXPECT_EQ(d->cmbTempoFinalMapaVet->currentIndex(), 768);
}

TEST_F(DialogoVetores, AcceptChecksTheRangeAndHandsTheChoicesOver)
{
    d->dlgMapaVetoresExecute(janela());
    // Items 2 and 4 are 7200 s and 14400 s, a span of two hours. The result interval and the
    // default of the value interval are both one hour, so the span is below three intervals.
    d->cmbTempoInicialMapaVet->setCurrentIndex(2);
    d->cmbTempoFinalMapaVet->setCurrentIndex(4);
    EXPECT_EQ(erroDe([this] { d->btnAceitaClick(); }),
              QString::fromUtf8("O Tempo Final tem que ser maior que 3 vezes o intervalo de tempo."));
    d->cmbTempoFinalMapaVet->setCurrentIndex(758); // day 31.58 rounds to 32
    EXPECT_EQ(erroDe([this] { d->btnAceitaClick(); }),
              QString::fromUtf8("Selecione no máximo um intervalo de 31 dias."));
    // From item 2 to item 755 there are 753 hours, or 31.375 days, and the range is still
    // accepted. The limit works on rounded days, so a span slightly over 744 hours can pass.
    d->cmbTempoFinalMapaVet->setCurrentIndex(755); // day 31.46 rounds to 31
    d->txtIntTempoValores->setValue(0.5);
    d->txtEscalaLeft->setValue(2.5);
    // The blanks around the name check that the options carry it trimmed.
    d->txtNomeArquivoLVL->setText(QStringLiteral(" niveis.lvl "));
    EXPECT_EQ(erroDe([this] { d->btnAceitaClick(); }), QString());
    const TOpcoesSerieVetores o = d->opcoes();
    EXPECT_EQ(o.textoInicial, QStringLiteral("7200,0000"));
    // Item 755 is 755 x 3600 = 2718000 s, written with the list's four decimals and comma and
    // without a thousands separator.
    EXPECT_EQ(o.textoFinal, QStringLiteral("2718000,0000"));
    EXPECT_EQ(o.indiceInicial, 2);
    EXPECT_EQ(o.indiceFinal, 755);
    EXPECT_DOUBLE_EQ(o.intervaloHoras, 0.5);
    EXPECT_DOUBLE_EQ(o.escalaEsquerda, 2.5);
    // Only the left field was filled in, so the top one still reports -1, its mark for blank.
    EXPECT_EQ(o.escalaTopo, -1);
    EXPECT_EQ(o.arquivoNiveis, QStringLiteral("niveis.lvl"));
    EXPECT_EQ(o.dataInicial, modelo.dataInicial);
}

TEST_F(DialogoVetores, ShownModallyOkReturnsTrueCancelFalseAFailedShowNothing)
{
    // Executa blocks in the modal loop until a button closes the dialog. The click is therefore
    // queued first, and the zero-delay timer fires once that loop is running.
    QTimer::singleShot(0, d->btnAceita, [this] { d->btnAceita->click(); });
    EXPECT_TRUE(d->Executa(janela()));
    QTimer::singleShot(0, d->btnCancela, [this] { d->btnCancela->click(); });
    EXPECT_FALSE(d->Executa(janela()));
    // No click is queued here: the show handler throws before the dialog becomes visible, so there
    // is no modal loop to leave.
    modelo.intervaloResultados = 0;
    EXPECT_THROW(d->Executa(janela()), std::runtime_error);
    EXPECT_FALSE(d->dlgMapaVetores->Visible());
}

// Forty days are 3456000 s, which at 1e-6 s would need about 3.5 million million items against a
// limit of 1000000. The refusal goes through the same callback as a zero interval, hence
// "configuracao" as the third step.
TEST_F(DialogoVetores, AResultsIntervalTooSmallForTheSpanIsRefusedOnItsFieldBeforeShowing)
{
    // Forty days at a microsecond used to fill the time lists for ever.
    modelo.intervaloResultados = 1e-6;
    try {
        d->Executa(janela());
        // Reached only if Executa returns without throwing, so a missing refusal is reported as a
        // failure and not passed over.
        ADD_FAILURE() << "the dialog was shown";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("O intervalo de tempo dos resultados temporal geraria mais de 1000000 tempos na "
                                    "lista. Use um intervalo maior."));
    }
    EXPECT_EQ(passos, (QStringList{"posta", "modelo", "configuracao"}));
    EXPECT_FALSE(d->dlgMapaVetores->Visible());
}

TEST_F(DialogoVetores, LevelFileButtonPutsTheChosenNameInTheField)
{
    // The hook takes the place of the file dialog: it sets the name and returns true as if the
    // user had confirmed. It is static and outlives the test object, so it is cleared right after
    // the click.
    TFileDialogZv::setHook([](TFileDialogZv& f) {
        f.setFileName(QStringLiteral("/estudo/Mapas/mod.lvl"));
        return true;
    });
    d->chkUsaPadraoIsolinha->click(); // the button opens with its group
    d->btnAbreArqLVL->click();
    TFileDialogZv::setHook({});
    EXPECT_EQ(d->txtNomeArquivoLVL->text(), QStringLiteral("/estudo/Mapas/mod.lvl"));
}

// ---- the callers in the window

// A call of the map routine as the window made it.
struct ChamadaSerie {
    // At most one of the three is non-zero in the recorded calls and tells the source: a mesh
    // node, a wind station or a uniform wind. All three at zero mean the station selected on the
    // results page.
    int no, estacaoVento, vento;
    TOpcoesSerieVetores opcoes;
    // Kept by value so that a test can call the source functions itself after the button handler
    // has returned, while the window is still open.
    TFontesSerieVetores fontes;
};

// Opens the real window on a prepared database but puts recorders in place of the modal dialog and
// the map routine. A button click then runs the window's own checks and leaves its result in
// chamadas, where the test can inspect it.
class MapaVetoresJanela : public hydrotest::HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // A result interval of 3600 s over 172800 s gives 49 hourly items over two days. The
        // wave-effect flag is set to 1 so that a test can see it arrive in the options.
        exec(
            "UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTTEMP=3600, MDHTEMPOINICIALSIMULACAO=0, "
            "MDHTEMPOFINALSIMULACAO=172800, MDHDATAINICIALMODELO='2020-01-01 00:00:00', MDHINCLUIEFEITOONDAS=1 "
            "WHERE MDHID=12");
        // The general interval, 1800, and the specific one, 600, differ on purpose: the value
        // found in the sources shows which column was read.
        exec(
            "INSERT INTO VENTO (VENID, MDHID, VENTIPODISTGERAL, VENTIPODISTESPECIFICO, VENTIPODIRECAOGERAL, "
            "VENTIPODIRECAOESPECIFICO, VENINTTEMPOGERAL, VENINTTEMPOESPECIFICO, VENINTENSIDADE, VENANGULO) "
            "VALUES (50, 12, 23, 14, 1, 1, 1800, 600, 0, 0)");
        exec("INSERT INTO ESTACAOVENTO (EVHID, VENID, EVHESTACAO, EVHCOORDX, EVHCOORDY) VALUES (7, 50, 'Farol', 1, 2)");
        // The angles 0, 90 and 180 with speeds 2, 3 and 4 make each sample recognisable by its
        // direction and its size.
        exec(
            "INSERT INTO ESTACAOVENTOVARTEMPO (EVHID, EVTPASSOTEMPO, EVTANGULO, EVTINTENSIDADE) "
            "VALUES (7, 1, 0, 2), (7, 2, 90, 3), (7, 3, 180, 4)");
        exec(
            "INSERT INTO VENTOVARIAVELNOTEMPO (VENID, VVTPASSOTEMPO, VVTANGULO, VVTINTENSIDADE) "
            "VALUES (50, 1, 90, 1), (50, 2, 90, 5)");
        // The station's number is 2 while its ESTID is 1. Result files are named by the number, so
        // using the ESTID instead would look for a different file.
        exec(
            "INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTCOORDENADAX, ESTCOORDENADAY, ESTELEMENTO, "
            "ESTNOME, ESTNUMERO) VALUES (1, 1, 7, 12, 10, 10, 0, 'Porto', 2)");
        pasta = DiretorioResultados(QStringLiteral("MH12"));
        QDir().mkpath(pasta);
        rascunho = base + "Rascunho";
        QDir().mkpath(rascunho);
        setDiretorioRascunho(rascunho);
        // Records each message and answers OK, so no message box can block the run. A test that
        // expects none checks that caixas is empty.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return TModalResult(mrOk);
        });
        // Comes last so that the window opens on the rows and folders prepared above. Tests that
        // change the database later call abre() again to get a window that has loaded the new
        // values.
        abre();
    }
    // The window on model 12, its map dialog and routine replaced by recorders.
    void abre()
    {
        // The old window is destroyed before the new one is built. With the assignment below
        // alone, both would exist for a moment, because make_unique runs first.
        w.reset();
        w = std::make_unique<TfrmModeloHidrodinamico>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {12}));
        // This pointer is not owned and belongs to the current window, so it has to be fetched
        // again after each reopening.
        s = SerieVetoresDaJanela(*w);
        ASSERT_NE(s, nullptr);
        saidas = std::make_shared<SaidasTeste>();
        // Runs the real show handler, so the lists are filled and its refusals still throw, and
        // then answers with aceita in place of a modal loop. dialogos is incremented after the
        // handler, so a refused show is not counted.
        saidas->executa_ = [this](TdlgMapaVetores& d, const TJanelaMapaVetores& j) {
            d.dlgMapaVetoresExecute(j);
            ++dialogos;
            return aceita;
        };
        saidas->rotina_ = [this](int no, int e, int v, const TOpcoesSerieVetores& o, const TFontesSerieVetores& f) {
            chamadas.push_back({no, e, v, o, f});
        };
        s->saidas = saidas;
    }
    void TearDown() override
    {
        // The window goes first, while the database, the message hook and the map program it may
        // use are still in place. The process-wide hooks are cleared next and the base fixture is
        // torn down last.
        w.reset();
        corvane::setMessageBoxHook({});
        DefineSurferDoModulo(nullptr);
        HydroProject::TearDown();
    }
    // Node k (1-based) at t: U = k, V = t / 7200.
    void gravaM(double t)
    {
        // The file name is derived from the time, so each call writes a separate result file. Its
        // 15 rows match the node count of the mesh, and V is 0.5 at 3600 s, a value whose text
        // shows the decimal separator used.
        corvane::ClientDataSet ds(QDir(pasta).filePath(NomeArquivoResultado("M", t)));
        CriaArquivoResultado(ds, CamposHidro(false));
        ds.appendRows(15);
        for (int k = 0; k < 15; ++k) {
            ds.setFloatAt(k, ds.fieldIndex("ELEVACAO"), 0.0);
            ds.setFloatAt(k, ds.fieldIndex("U"), k + 1.0);
            ds.setFloatAt(k, ds.fieldIndex("V"), t / 7200);
        }
        ds.close();
    }
    // The 2DH file of station number 2: hourly rows, U = row, V = -row.
    void gravaE2D(int linhas)
    {
        corvane::ClientDataSet ds;
        for (const char* c : {"TEMPO", "ELEVACAO", "U", "V"})
            ds.addFieldDef(c, corvane::FieldType::Double);
        ds.createDataSet();
        ds.appendRows(static_cast<std::size_t>(linhas));
        for (int r = 0; r < linhas; ++r) {
            // TEMPO is stored in milliseconds here: row 2 holds 7200000 and is expected as 7200 s
            // in the written series. Column 1, ELEVACAO, is left unset.
            ds.setFloatAt(r, 0, r * 3600000.0);
            ds.setFloatAt(r, 2, r);
            ds.setFloatAt(r, 3, -r);
        }
        // The first argument chooses the kind of station file, 2 here and 3 for the 3D one, and
        // the second is the station number, not its ESTID.
        ds.saveToFile(QDir(pasta).filePath(NomeArquivoEstacao(2, 2)));
    }
    // The station grid of the 2DH graph group, as its page will give it:
    // ESTNOME in the first column, the rows given selected.
    QTableView* gradeEstacoes(const QStringList& nomes, const std::vector<int>& selecionadas)
    {
        auto* v = new QTableView(w->pagina(QStringLiteral("grpPerfil")));
        // The grid is looked up by this object name, so two grids with the same name must not
        // exist together in the window.
        v->setObjectName(QStringLiteral("tbvGrafico"));
        auto* m = new QStandardItemModel(v);
        for (const QString& n : nomes)
            m->appendRow(new QStandardItem(n));
        // The model is set before any row is selected, because setModel installs a new selection
        // model and would discard the earlier selection.
        v->setModel(m);
        // With this mode each selectRow adds to the selection; in single selection the last row
        // would replace the others.
        v->setSelectionMode(QAbstractItemView::MultiSelection);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int r : selecionadas)
            v->selectRow(r);
        return v;
    }
    // The options of the call as the dialog gives them.
    TOpcoesSerieVetores opcoesDe(int inicio, int fim)
    {
        TdlgMapaVetores& d = *s->dialogo;
        // The show handler fills both lists and proposes its own indexes, so the wanted ones are
        // set after it. The end is set last so that it is the value that stays.
        d.dlgMapaVetoresExecute(s->janelaDialogo(TPaginaVetores::Resultados2D));
        d.cmbTempoInicialMapaVet->setCurrentIndex(inicio);
        d.cmbTempoFinalMapaVet->setCurrentIndex(fim);
        return s->opcoes();
    }

    QString pasta, rascunho;
    QStringList caixas;
    std::unique_ptr<TfrmModeloHidrodinamico> w;
    TSerieVetoresJanela* s = nullptr;
    // The dialog and the routine as the test answers them (the program's
    // where it sets none).
    class SaidasTeste : public TSaidasSerieVetores {
    public:
        bool executa(TdlgMapaVetores& d, const TJanelaMapaVetores& j) override
        {
            // An empty function falls back to the base class, which is how a test switches from
            // the recorder to the program's own dialog.
            return executa_ ? executa_(d, j) : TSaidasSerieVetores::executa(d, j);
        }
        void rotina(QWidget* janela, int no, int e, int v, const TOpcoesSerieVetores& o,
                    const TFontesSerieVetores& f) override
        {
            // The recorder is not given the parent widget; only the base routine receives it.
            // Assigning nullptr to rotina_ selects that base routine.
            rotina_ ? rotina_(no, e, v, o, f) : TSaidasSerieVetores::rotina(janela, no, e, v, o, f);
        }
        std::function<bool(TdlgMapaVetores&, const TJanelaMapaVetores&)> executa_;
        std::function<void(int, int, int, const TOpcoesSerieVetores&, const TFontesSerieVetores&)> rotina_;
    };
    // Shared with the window's object, so functions replaced here after abre() are used at the
    // next click.
    std::shared_ptr<SaidasTeste> saidas;
    // The answer of the replaced dialog: true stands for OK, false for Cancel.
    bool aceita = true;
    int dialogos = 0;
    std::vector<ChamadaSerie> chamadas;
};

// Both buttons come from one page object but are placed in two different groups, so each parent is
// checked separately.
TEST_F(MapaVetoresJanela, TwoDhButtonsSitInTheirGroupsWithTheMapHint)
{
    auto* p = w->paginaDe<TPaginaSerieVetores2D>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->btnMapaVetores2D, nullptr);
    ASSERT_NE(p->btnVeMapaSerieNodal, nullptr);
    EXPECT_EQ(p->btnMapaVetores2D->parentWidget(), w->pagina(QStringLiteral("grpPerfil")));
    EXPECT_EQ(p->btnVeMapaSerieNodal->parentWidget(), w->pagina(QStringLiteral("grpSerieNodal2d")));
    EXPECT_EQ(p->btnMapaVetores2D->toolTip(), QString::fromUtf8("Apresenta resultados em forma de mapa no Surfer."));
}

TEST_F(MapaVetoresJanela, ButtonsStayUsableForAModelThatRan)
{
    // Model 11 ran ("OK"): its inputs are locked, its results are not.
    ASSERT_TRUE(w->tblModelo().Locate(QStringLiteral("MDHID"), {11}));
    corvane::sendMessage(w.get(), 1031); // its run has ended
    // This confirms that the inputs really are locked; without it the enabled checks below would
    // also pass on an editable model.
    ASSERT_FALSE(w->Editavel());
    auto* p = w->paginaDe<TPaginaSerieVetores2D>();
    EXPECT_TRUE(p->btnMapaVetores2D->isEnabled());
    EXPECT_TRUE(p->btnVeMapaSerieNodal->isEnabled());
    EXPECT_TRUE(w->paginaDe<TPaginaResultados3D>()->BitBtnZv10->isEnabled());
    const TPaginaSerieNodal* nodal = w->paginaDe<TPaginaSerieNodal>();
    for (const TBitBtnZv* b : {nodal->btnVeNoNodal2d, nodal->btnVeGraficoSerieNodal2d, nodal->btnVeNoNodal3d,
                               nodal->btnVeGraficoSerieNodal3d})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(nodal->cmbNoNodal->isEnabled());
}

TEST_F(MapaVetoresJanela, NodeButtonChecksTheNodeWithFocusThenMapsIt)
{
    auto* p = w->paginaDe<TPaginaSerieVetores2D>();
    auto* combo = qobject_cast<QComboBox*>(w->pagina(QStringLiteral("cmbNoNodal")));
    ASSERT_NE(combo, nullptr);
    // Starts from the configuration tab, with the focus on one of its fields, so that finding the
    // focus on the node combo shows that the refusal moved it.
    qobject_cast<QTabWidget*>(w->pagina(QStringLiteral("bokResultados")))
        ->setCurrentWidget(w->pagina(QStringLiteral("tabconfiguracao")));
    const struct {
        const char* texto;
        const char* recusa;
    } casos[] = {
        {"", "Selecione um nó."},
        {"16", "O Número do nó não pode ser maior que o total de nós da malha (15)."},
        {"15", ""},
    };
    for (const auto& c : casos) {
        combo->setEditText(QString::fromUtf8(c.texto));
        w->pagina(QStringLiteral("txtTempoResultadoTemporal"))->setFocus();
        EXPECT_EQ(erroDe([p] { p->btnVeMapaSerieNodalClick(); }), QString::fromUtf8(c.recusa)) << c.texto;
        if (*c.recusa) {
            // focusWidget() of the window is its own record of the child last focused, so this
            // does not depend on the window being the active one on the desktop.
            EXPECT_EQ(w->focusWidget(), combo) << "the node combo is focused, its page shown";
        }
    }
    ASSERT_EQ(chamadas.size(), 1u) << "only the node in the mesh is mapped";
    // The two refusals come before the dialog, so it was opened once for three presses.
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(chamadas[0].no, 15);
    EXPECT_TRUE(chamadas[0].opcoes.incluiOndas) << "MDHINCLUIEFEITOONDAS = 1";
    aceita = false;
    p->btnVeMapaSerieNodalClick();
    EXPECT_EQ(chamadas.size(), 1u) << "a cancelled dialog maps nothing";
}

TEST_F(MapaVetoresJanela, StationButtonMapsThePagesStation)
{
    w->paginaDe<TPaginaSerieVetores2D>()->btnMapaVetores2D->click();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ((std::array{chamadas[0].no, chamadas[0].estacaoVento, chamadas[0].vento}), (std::array{0, 0, 0}));
}

TEST_F(MapaVetoresJanela, ThreeDButtonsGoThroughTheDialogWithThe3DPage)
{
    auto* p = w->paginaDe<TPaginaResultados3D>();
    ASSERT_NE(p, nullptr);
    // Adding an item to an empty combo makes it the current one, so this also selects the plane.
    p->cmbNivelZMapa->addItem(QString::fromUtf8("Superfície"));
    qobject_cast<QComboBox*>(w->pagina(QStringLiteral("cmbNoNodal3d")))->setEditText(QStringLiteral("16"));
    EXPECT_EQ(erroDe([p] { p->BitBtnZv10Click(); }),
              QString::fromUtf8("O Número do nó não pode ser maior que o total de nós da malha (15)."))
        << "the mesh's node count is bound";
    // The refusal showed the 3D tab, which filled the plane items from the
    // model (none here): choose the plane again.
    p->cmbNivelZMapa->addItem(QString::fromUtf8("Superfície"));
    qobject_cast<QComboBox*>(w->pagina(QStringLiteral("cmbNoNodal3d")))->setEditText(QStringLiteral("4"));
    p->BitBtnZv10Click();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].no, 4);
    // No 3D station chosen: the station source refuses before writing.
    if (auto* v = qobject_cast<QAbstractItemView*>(w->pagina(QStringLiteral("grdGrafico3D"))))
        v->clearSelection();
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("serie.txt"));
    EXPECT_EQ(erroDe([&] { s->fontes(TPaginaVetores::Resultados3D).serieEstacao(arquivo, chamadas[0].opcoes); }),
              QStringLiteral("Selecione antes uma estação"));
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(MapaVetoresJanela, NodeSourceWritesTheNodesListOverTheChosenTimesWithAPoint)
{
    const TFormatSettings salvo = FormatSettings();
    FormatSettings().DecimalSeparator = ','; // pt_BR: the resampling reads a point
    FormatSettings().ThousandSeparator = '.';
    // The source needs both parts: the files hold the node values, and the list filled below says
    // which times to look for.
    for (double t : {0.0, 3600.0, 7200.0})
        gravaM(t);
    for (double t : {0.0, 3600.0, 7200.0})
        w->listasTempos.Adiciona(t);
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("serie.txt"));
    // With no row selected, all three times are written. Node 5 gives U = 5 and V = t / 7200, so
    // the middle line ends in 0.5 with a point although the settings ask for a comma.
    s->fontes(TPaginaVetores::Resultados2D).serieNo(5, arquivo, false);
    // Put back before the comparison, so a failing check does not leave the comma settings to
    // later tests.
    FormatSettings() = salvo;
    EXPECT_EQ(linhasDe(arquivo), (QStringList{"0\t5\t0", "3600\t5\t0.5", "7200\t5\t1"}));
    // Two chosen rows of the 2DH list: exactly those times.
    QTableView* lista = PaginaTemposResultado(w->paginas())->vista(false);
    ASSERT_NE(lista, nullptr);
    lista->setSelectionMode(QAbstractItemView::MultiSelection);
    // Rows 0 and 2 leave a gap at 3600 s, which tells a selection of single times from a range
    // running from the first to the last.
    lista->selectRow(0);
    lista->selectRow(2);
    // Writes to the same file again. Just two lines are expected, so the earlier content must be
    // replaced and not appended to.
    s->fontes(TPaginaVetores::Resultados2D).serieNo(5, arquivo, false);
    EXPECT_EQ(linhasDe(arquivo), (QStringList{"0\t5\t0", "7200\t5\t1"}));
}

TEST_F(MapaVetoresJanela, StoredStartDateGivesTheSeriesAndGraphsItsDayNumber)
{
    // MDHDATAINICIALMODELO holds a date ("2020-01-01 00:00:00"): day 43831.
    EXPECT_DOUBLE_EQ(ContextoGraficoModelo(*w, true, false).dataInicial, 43831);
    EXPECT_DOUBLE_EQ(w->paginaDe<TPaginaSerieNodal>()->fonte.resultados->contextoSeries().dataInicial, 43831);
}

TEST_F(MapaVetoresJanela, StationSourceReadsTheFirstSelectedStationsFileBetweenTheItems)
{
    gravaE2D(10);
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("serie.txt"));
    // Hourly items 2 and 5 are 7200 s and 18000 s, and both ends belong to the range, so four of
    // the ten records are expected.
    const TOpcoesSerieVetores o = opcoesDe(2, 5);
    gradeEstacoes({"Barra", "Porto"}, {});
    EXPECT_EQ(erroDe([&] { s->fontes(TPaginaVetores::Resultados2D).serieEstacao(arquivo, o); }),
              QStringLiteral("Selecione antes uma estação"))
        << "no station selected";
    // The first grid is removed before another with the same name is made; otherwise the lookup
    // could still find the one without a selection.
    delete w->pagina(QStringLiteral("tbvGrafico"));
    // Foz, in row 2, is selected before Porto, in row 1, yet Porto's data is expected: the
    // position in the grid decides, not the order of selection.
    gradeEstacoes({"Barra", "Porto", "Foz"}, {2, 1});
    s->fontes(TPaginaVetores::Resultados2D).serieEstacao(arquivo, o);
    EXPECT_EQ(linhasDe(arquivo), (QStringList{"7200\t2\t-2", "10800\t3\t-3", "14400\t4\t-4", "18000\t5\t-5"}))
        << "Porto (station number 2), records 2 to 5";
}

TEST_F(MapaVetoresJanela, ThreeDStationSourceWritesTheChosenLevelUpToTheEndTime)
{
    exec("UPDATE MODELOHIDRODINAMICO SET MDHNUMPONTOSVERTICAL=5 WHERE MDHID=12");
    // The window is opened again so that it loads the five vertical points set just above.
    abre();
    // The 2DH file of the same station is there too, with U equal to the row. The 3D values at
    // level 1 are 10 + row, so the output shows which file was read.
    gravaE2D(10);
    // Station 2's 3D file: hourly rows at five levels, U = 10 level + row, V = row.
    corvane::ClientDataSet e3d;
    CriaArquivoResultado(e3d, {{"NIVEL", corvane::FieldType::SmallInt, 0},
                               {"TEMPO", corvane::FieldType::Double, 0},
                               {"U", corvane::FieldType::Double, 0},
                               {"V", corvane::FieldType::Double, 0}});
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 5; ++k) {
            // The row count before the append is the index of the new row. Rows run by hour and
            // then by level, five for each hour and 50 in all.
            const std::size_t i = e3d.rowCount();
            e3d.appendRows(1);
            e3d.setIntegerAt(i, 0, k);
            e3d.setFloatAt(i, 1, r * 3600000.0);
            e3d.setFloatAt(i, 2, 10.0 * k + r);
            e3d.setFloatAt(i, 3, r);
        }
    e3d.saveToFile(QDir(pasta).filePath(NomeArquivoEstacao(3, 2)));
    auto* p3d = w->paginaDe<TPaginaResultados3D>();
    p3d->cmbNivelZGrafico->addItems({QString::fromUtf8("Superfície"), QStringLiteral("1 Abaixo")});
    // Index 1 in the level combo corresponds to NIVEL 1 in the file, so hour 3 is expected with U
    // = 10 x 1 + 3 = 13.
    p3d->cmbNivelZGrafico->setCurrentIndex(1);
    auto* v = new QTableView(w->pagina(QStringLiteral("tab3d")));
    v->setObjectName(QStringLiteral("tbvGrafico3D"));
    auto* m = new QStandardItemModel(v);
    m->appendRow(new QStandardItem(QStringLiteral("Porto")));
    v->setModel(m);
    v->selectRow(0);
    // The 2DH list in hours: the end item "5.000" is hour 5, not 5 s.
    w->findChild<QAbstractButton*>(QStringLiteral("rgrHoras2D"))->click();
    const TOpcoesSerieVetores o = opcoesDe(0, 5);
    // Guards the premise of the test: the end item has to be in hours for its text to differ from
    // its value in seconds.
    ASSERT_EQ(o.unidade, 1);
    const QString arquivo = QDir(rascunho).filePath(QStringLiteral("serie.txt"));
    s->fontes(TPaginaVetores::Resultados3D).serieEstacao(arquivo, o);
    EXPECT_EQ(linhasDe(arquivo),
              (QStringList{"0\t10\t0", "3600\t11\t1", "7200\t12\t2", "10800\t13\t3", "14400\t14\t4", "18000\t15\t5"}))
        << "level 1 up to the first row at the end time";
}

TEST_F(MapaVetoresJanela, WindButtonsShowTheDialogThenMapTheirSource)
{
    auto* p = w->paginaDe<TPaginaVento>();
    ASSERT_NE(p, nullptr);
    // The station button takes its station from this query, so it has to be open for station 7 to
    // reach the call.
    ASSERT_TRUE(p->sqlEstacaoVento.Active());
    p->fraVento->botao(QStringLiteral("btnProduzMapaVento"))->click();
    p->fraVento->botao(QStringLiteral("btnProduzMapaDosVentosInstavelHomogeneo"))->click();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ((std::array{chamadas[0].no, chamadas[0].estacaoVento, chamadas[0].vento}), (std::array{0, 7, 0}));
    EXPECT_EQ((std::array{chamadas[1].no, chamadas[1].estacaoVento, chamadas[1].vento}), (std::array{0, 0, 50}));
    const TFontesSerieVetores& f = chamadas[0].fontes;
    EXPECT_EQ(f.intervaloVento, 1800) << "VENINTTEMPOGERAL of the wind row";
    EXPECT_EQ(f.tempoInicialSimulacao, 0);
    // Steps 1 to 3 at 1800 s fall at 0, 1800 and 3600 s. Speed and angle become components as
    // speed x cos and speed x sin, so 90 degrees at 3 gives v = 3 and 180 degrees at 4 gives u =
    // -4.
    const std::vector<TAmostraVetor> estacao = SerieVentoVetores(f.ventoEstacao(7), 0, 1800, 0, 3600);
    ASSERT_EQ(estacao.size(), 3u);
    EXPECT_NEAR(estacao[1].t, 1800, 1e-9);
    EXPECT_NEAR(estacao[1].v, 3, 1e-12) << "90 degrees at speed 3";
    EXPECT_NEAR(estacao[2].u, -4, 1e-12);
    const std::vector<TLinhaVentoSerie> uniforme = f.ventoUniforme(50);
    ASSERT_EQ(uniforme.size(), 2u);
    EXPECT_EQ(uniforme[1].intensidade, 5);
    // The wind page's station source has no result-page station to fall back on.
    EXPECT_EQ(erroDe([&] { f.serieEstacao(QDir(rascunho).filePath("x.txt"), chamadas[0].opcoes); }),
              QStringLiteral("Selecione antes uma estação"));
    aceita = false;
    p->fraVento->botao(QStringLiteral("btnProduzMapaVento"))->click();
    EXPECT_EQ(chamadas.size(), 2u) << "a cancelled dialog maps nothing";
}

TEST_F(MapaVetoresJanela, WindPageDialogNeedsTheWindIntervalResultsPageTheResultInterval)
{
    // The wind page's interval edit shows VENINTTEMPOGERAL.
    exec("UPDATE VENTO SET VENINTTEMPOGERAL=NULL WHERE VENID=50");
    abre();
    // The same window refuses for the wind page and accepts for the results page just below: each
    // page supplies its own interval text to the dialog, and only the wind one is empty.
    EXPECT_EQ(erroDe([this] { s->mostraDialogo(TPaginaVetores::Vento); }),
              QString::fromUtf8("O intervalo de tempo deve ser preenchido."));
    EXPECT_EQ(erroDe([this] { s->mostraDialogo(TPaginaVetores::Resultados2D); }), QString());
    // A zero result interval: the configuration sub-page with its edit focused.
    exec("UPDATE MODELOHIDRODINAMICO SET MDHINTTEMPORESULTTEMP=0 WHERE MDHID=12");
    abre();
    auto* paginas = qobject_cast<QTabWidget*>(w->pagina(QStringLiteral("bokResultados")));
    // Moves to the last sub-page first, so that finding the configuration page in front shows that
    // the refusal brought it there.
    paginas->setCurrentIndex(paginas->count() - 1);
    EXPECT_EQ(erroDe([this] { s->mostraDialogo(TPaginaVetores::Resultados2D); }),
              QString::fromUtf8("O intervalo de tempo dos resultados temporal deve ser preenchido."));
    EXPECT_EQ(paginas->currentWidget(), w->pagina(QStringLiteral("tabconfiguracao")));
    EXPECT_EQ(w->focusWidget(), w->pagina(QStringLiteral("txtTempoResultadoTemporal")));
}

TEST_F(MapaVetoresJanela, UniformWindMapDrawnThroughTheRealDialogAndRoutine)
{
    // The factory hands out this same object, so the test can look into the document after the
    // routine has drawn it.
    auto servidor = std::make_shared<corvane::MapApplication>();
    DefineSurferDoModulo(
        std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [servidor] { return servidor; }}));
    // Removes the two rows from SetUp, whose steps 1 and 2 would otherwise mix with the new
    // series.
    exec("DELETE FROM VENTOVARIAVELNOTEMPO");
    QStringList passos;
    // Step k lies at (k - 1) x 1800 s, so step 97 is at 172800 s, the end of the simulation. The
    // angle 15k goes past 360 degrees and the speed cycles through 1 to 4.
    for (int k = 1; k <= 97; ++k) // every 30 minutes over two days, turning
        passos << QStringLiteral("(50, %1, %2, %3)").arg(k).arg(15 * k).arg(1 + k % 4);
    exec("INSERT INTO VENTOVARIAVELNOTEMPO (VENID, VVTPASSOTEMPO, VVTANGULO, VVTINTENSIDADE) VALUES " +
         passos.join(','));
    saidas->executa_ = [](TdlgMapaVetores& d, const TJanelaMapaVetores& j) {
        // The real dialog is modal, so the OK click is queued before Executa enters its loop. The
        // captured reference stays valid because Executa does not return until the dialog closes.
        QTimer::singleShot(0, d.btnAceita, [&d] { d.btnAceita->click(); });
        return d.Executa(j);
    };
    saidas->rotina_ = nullptr; // the window's routine into the scratch folder
    w->paginaDe<TPaginaVento>()->fraVento->botao(QStringLiteral("btnProduzMapaDosVentosInstavelHomogeneo"))->click();
    // The message hook answers without showing anything, so this is where a message raised during
    // the drawing becomes visible, with its text in the failure.
    EXPECT_TRUE(caixas.isEmpty()) << caixas.join('\n').toStdString();
    const QStringList dados = linhasDe(QDir(rascunho).filePath(QStringLiteral("VetorVarTempo.txt")));
    // Two days at the dialog's default interval of one hour are 48 steps and 49 points,
    // half-hourly input reduced to hourly output.
    ASSERT_EQ(dados.size(), 49) << "hourly post data over two days";
    EXPECT_EQ(dados.front().section(',', 0, 1), QStringLiteral("0,1"));
    // The last point is 48 hours after the first: the leading field is back at 0 and the second
    // has gone from 1 to 3 over the two days.
    EXPECT_EQ(dados.back().section(',', 0, 1), QStringLiteral("0,3"));
    auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(servidor->ActiveDocument());
    ASSERT_TRUE(plot);
    // Counts the post layers over all map frames of the plot; the casts skip shapes and overlays
    // of other kinds. Exactly one is expected, so a missing or a repeated arrow layer both fail.
    int setas = 0;
    for (const auto& forma : plot->Shapes)
        if (auto q = std::dynamic_pointer_cast<corvane::MapFrame>(forma))
            for (const auto& c : q->Overlays)
                setas += std::dynamic_pointer_cast<corvane::PostLayer>(c) != nullptr;
    EXPECT_EQ(setas, 1);
}

} // namespace
