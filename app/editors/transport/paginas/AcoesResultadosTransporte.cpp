/*
 * Turns the stored results of a transport model into tables, Grapher charts, and Surfer maps or
 * animations, from the buttons it places on the results sheet. The model's row, the listed times
 * with their selection and the filter clauses are gathered into an input record; export or
 * calculation routines write a file from it, and the result window or the drawing program comes
 * last. The kind of model decides along the way: 1 to 10 are water quality kinds, while 0 and 20
 * have tables and views of their own. The two dialogs are created once and prepared again for each
 * request. The list of times must outlive this object, which keeps a pointer to it.
 */
#include "AcoesResultadosTransporte.h"

#include "AnimacaoGIF.h"
#include "ArquivosRascunho.h"
#include "CampoArmazenado.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "ContornoMalha.h"
#include "DateTimeDays.h"
#include "DelphiFormat.h"
#include "EsperaModelo.h"
#include "EstadosExecucao.h"
#include "GradeClausulas.h"
#include "GraficoSeriesTransporte.h"
#include "Grapher.h"
#include "JanelaTransporte.h"
#include "MapaIsovalores.h"
#include "MapasResultadoTransporte.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "PaginaModelo.h"
#include "PapelControle.h"
#include "PlainButtons.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "SettingsFrames.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "SubstanciaTipoConc.h"
#include "TAppControl.h"
#include "TFrameAnimacao.h"
#include "TMalha.h"
#include "TabelaResultadoTransporte.h"
#include "TdlgGrapherPerfilTransporte.h"
#include "TdlgSurferMapaTransporte.h"
#include "TdmMQA.h"
#include "TfrmResconstroiResultTemporais.h"
#include "TfrmResultado.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace c = col::MODELOTRANSPORTE2DH;

namespace {

// Kinds 1 to 10 hold several concentration types and take their names and substances from the
// window; 0 and 20 fall outside the range.
bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// Views of the result window.
constexpr int kVisaoSerie = 6, kVisaoEuleriano = 7, kVisaoQualidade = 8, kVisaoCoesivo = 23, kVisaoOcorrencia = 26;

// Kinds 0 and 20 share the plain series view, although their views for a single time differ.
int visaoSerie(int tipo)
{
    return qualidade(tipo) ? kVisaoQualidade : kVisaoSerie;
}

} // namespace

// Fills the replaceable functions, creates the dialogs, then builds the two groups and their
// buttons. A null vieResult simply counts as nothing selected, but tempos is used without a check
// and must be given.
TAcoesResultadosTransporte::TAcoesResultadosTransporte(TJanelaModelo& janela, QWidget* folha, QVBoxLayout* lay,
                                                       QTableView* vieResult, TResultDataSource* tempos)
    : QObject(folha), janela_(janela), vieResult_(vieResult), tempos_(tempos)
{
    // The result window, the file paths and the modal loops of both dialogs are reached through
    // function members, so a caller can exchange them after construction.
    mostra = [](const QString& titulo, int visao) { TfrmResultado::Mostra(titulo, visao); };
    arquivoResultado = [] { return QDir(DiretorioRascunho()).filePath(kArquivoResultado); };
    arquivoRascunho = [](const QString& nome) {
        // The folder is made before the path is handed out, so a writer can create its file there
        // at once; mkpath does nothing when the folder exists.
        QDir().mkpath(DiretorioRascunho());
        return QDir(DiretorioRascunho()).filePath(nome);
    };
    executaGrafico = [](TdlgGrapherPerfilTransporte& d) { return d.exec() == QDialog::Accepted; };
    // The dialogs belong to the window, outside the pages' edit lock.
    QWidget* dono = janela.janelaWidget() ? janela.janelaWidget() : folha;
    // Without a window the sheet itself becomes the owner, so Qt still has a parent that deletes
    // the dialogs.
    dlgGrapherPerfil = new TdlgGrapherPerfilTransporte(dono);
    executaMapa = [](TdlgSurferMapaTransporte& d) { return d.exec() == QDialog::Accepted; };
    dlgSurferMapa = new TdlgSurferMapaTransporte(dono);

    auto* linha = new QHBoxLayout();
    auto* grpProbabilidade = nomeado<QGroupBox>(folha, "grpProbabilidade");
    // Results are read while a finished run locks the inputs: the groups
    // follow the listed times (HabilitaResultados), never the lock.
    MarcaLeitura(grpProbabilidade);
    grpProbabilidade->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "% Ocorrência ...(Filtros)")));
    auto* lp = new QVBoxLayout(grpProbabilidade);
    vieFiltro = new TGradeClausulas(grpProbabilidade, QStringLiteral("vieFiltro"));
    vieFiltro->criaBotoes(grpProbabilidade, QStringLiteral("btnInsereFiltro2d"), QStringLiteral("btnRemoveFiltro2d"));
    btnVeResultadoProbabilidade =
        botao(grpProbabilidade, "btnVeResultadoProbabilidade", QT_TRANSLATE_NOOP("Corvane", "% Ocorrência"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
              [this] { btnVeResultadoProbabilidadeClick(); });
    btnVeMapaProbabilidade = botao(grpProbabilidade, "btnVeMapaProbabilidade", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                                   QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
                                   corvane::guarded(folha, [this] { MapaResultado(3); }));
    lp->addLayout(comBotoes(
        vieFiltro, {vieFiltro->btnInsere, vieFiltro->btnRemove, btnVeResultadoProbabilidade, btnVeMapaProbabilidade}));
    linha->addWidget(grpProbabilidade, 2);

    auto* grpSeries = nomeado<QGroupBox>(folha, "grpSeriesResultado");
    MarcaLeitura(grpSeries);
    grpSeries->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Tabelas")));
    auto* ls = new QVBoxLayout(grpSeries);
    btnVeConcentracao = botao(
        grpSeries, "btnVeConcentracao", QT_TRANSLATE_NOOP("Corvane", "Campo do tempo"),
        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"),
        [this] { btnVeConcentracaoClick(); }, ls);
    btnVePerfil = botao(
        grpSeries, "btnVePerfil", QT_TRANSLATE_NOOP("Corvane", "Estação"),
        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), [this] { btnVePerfilClick(); }, ls);
    auto* ln = new QHBoxLayout();
    cmbNoNodal = nomeado<QComboBox>(grpSeries, "cmbNoNodal");
    // A node number can be typed as well as picked, so the readers of this box take its text and
    // not its index.
    cmbNoNodal->setEditable(true);
    cmbNoNodal->setMinimumContentsLength(8);
    ln->addWidget(cmbNoNodal, 1);
    btnVeNoNodal = botao(
        grpSeries, "btnVeNoNodal", QT_TRANSLATE_NOOP("Corvane", "Nó"),
        QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), [this] { btnVeNoNodalClick(); },
        ln);
    ls->addLayout(ln);
    auto* lg = new QHBoxLayout();
    btnGrapherPerfil = botao(grpSeries, "btnGrapherPerfil", QT_TRANSLATE_NOOP("Corvane", "Gráfico das estações"),
                             QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."),
                             corvane::guarded(folha, [this] { GeraGraficoSeries(false); }), lg);
    btnVeGraficoSerieNodal = botao(grpSeries, "btnVeGraficoSerieNodal", QT_TRANSLATE_NOOP("Corvane", "Gráfico dos nós"),
                                   QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de gráfico no Grapher."),
                                   corvane::guarded(folha, [this] { GeraGraficoSeries(true); }), lg);
    ls->addLayout(lg);
    auto* lmapa = new QHBoxLayout();
    btnsurferConcentracao = botao(grpSeries, "btnsurferConcentracao", QT_TRANSLATE_NOOP("Corvane", "Mapa"),
                                  QT_TRANSLATE_NOOP("Corvane", "Apresenta resultados em forma de mapa no Surfer."),
                                  corvane::guarded(folha, [this] { MapaResultado(1); }), lmapa);
    btnAnimacao = botao(grpSeries, "btnAnimacao", QT_TRANSLATE_NOOP("Corvane", "Gera Animação"), nullptr,
                        corvane::guarded(folha, [this] { MapaResultado(2); }), lmapa);
    btnGerenteAnimacao = botao(
        grpSeries, "btnGerenteAnimacao", QT_TRANSLATE_NOOP("Corvane", "Animador"),
        QT_TRANSLATE_NOOP("Corvane", "Chama o gerente de animação"), [] { MostraGerenteAnimacao(); }, lmapa);
    ls->addLayout(lmapa);
    ls->addStretch(1);
    linha->addWidget(grpSeries, 1);
    if (lay)
        lay->addLayout(linha);
    // Opening the station query or moving in it can change whether a station is available, so the
    // station buttons are evaluated again. Field edits, state changes and closing are passed over.
    Transporte(janela_).dados().sqlEstacao.AddDataLink([this](corvane::DataEvent e, int) {
        if (e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged &&
            e != corvane::DataEvent::Closed)
            SegueEstacoes();
    });
    // Comes last because it uses the filter, the combo and the buttons created above. The result
    // buttons start out denied, until the window reports listed times.
    HabilitaResultados(false);
}

int TAcoesResultadosTransporte::tipo() const
{
    return Transporte(janela_).tipoEditado();
}

double TAcoesResultadosTransporte::valorModelo(const char* coluna) const
{
    return janela_.tblModelo().FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

// Sets the variables the filter offers for the kind. For a quality kind they are the window's own
// list, which must already match the new kind when this is called.
void TAcoesResultadosTransporte::aplicaTipo(int t)
{
    tipo_ = t;
    if (qualidade(t))
        vieFiltro->setVariaveis(Transporte(janela_).tiposConcentracao());
    else if (t == 20)
        vieFiltro->setVariaveis({traduz("Concentração"), QStringLiteral("Delta-H")});
    else
        vieFiltro->setVariaveis({traduz("Concentração")});
}

void TAcoesResultadosTransporte::HabilitaResultados(bool habilita)
{
    // Results are read while a finished run locks the inputs: these follow
    // the listed times, never the lock (this runs after the window's lock).
    for (QWidget* w : std::initializer_list<QWidget*>{vieFiltro, vieFiltro->btnInsere, btnGerenteAnimacao, cmbNoNodal})
        DefineNivelAcesso(w, alFull);
    // The station buttons do not follow habilita: they depend on the model's lock and on its
    // stations, so they are worked out separately.
    SegueEstacoes();
    // The remove button is opened when there is a clause to remove; with an empty grid its level
    // is left as it was.
    if (vieFiltro->NumClausulas() > 0)
        DefineNivelAcesso(vieFiltro->btnRemove, alFull);
    // These seven buttons need at least the listed times, so they are the ones denied when
    // habilita is false.
    for (QWidget* w : std::initializer_list<QWidget*>{btnVeResultadoProbabilidade, btnVeConcentracao, btnVeNoNodal,
                                                      btnVeGraficoSerieNodal, btnsurferConcentracao, btnAnimacao,
                                                      btnVeMapaProbabilidade})
        DefineNivelAcesso(w, habilita ? alFull : alDenied);
}

void TAcoesResultadosTransporte::PreencheNos(const QStringList& nos)
{
    // The typed node stays; the list is the mesh's.
    const QString texto = cmbNoNodal->currentText();
    // Clearing an editable combo also empties its text. The text is put back after the index is
    // set to -1, since setting the index would wipe it again.
    cmbNoNodal->clear();
    cmbNoNodal->addItems(nos);
    cmbNoNodal->setCurrentIndex(-1);
    cmbNoNodal->setEditText(texto);
    // The graph dialog gets the same nodes to choose from; its list of nodes already selected is
    // not touched here.
    if (dlgGrapherPerfil) {
        dlgGrapherPerfil->cmbNoSecao->clear();
        dlgGrapherPerfil->cmbNoSecao->addItems(nos);
        dlgGrapherPerfil->cmbNoSecao->setCurrentIndex(-1);
    }
}

void TAcoesResultadosTransporte::SegueEstacoes()
{
    // A station's series exist once the model ran (its inputs locked) or
    // in debug, and only for a model with stations.
    auto& t = janela_.tblModelo();
    auto& e = Transporte(janela_).dados().sqlEstacao;
    const bool depura =
        t.Active() && !t.IsEmpty() && t.FieldByName(QStringLiteral("MT2ESTADOEXECUCAO")).AsString() == kEstadoDebug;
    // Two conditions meet: the model is locked after its run or is in the debug state, and the
    // station query is open with at least one row. A model still open for editing has its station
    // buttons read-only even when it has stations.
    const bool usavel = (!janela_.Editavel() || depura) && e.Active() && !e.IsEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{btnVePerfil, btnGrapherPerfil})
        DefineNivelAcesso(w, usavel ? alFull : alReadOnly);
}

std::vector<double> TAcoesResultadosTransporte::temposListados() const
{
    return TemposDaLista(*tempos_);
}

// Position r of the vector is row r of the list, in seconds whatever unit is displayed. The
// selected row numbers can therefore be used directly as positions in it.
std::vector<double> TAcoesResultadosTransporte::TemposDaLista(const TResultDataSource& tempos)
{
    std::vector<double> t;
    for (int r = 0; r < tempos.RecordCount(); ++r)
        t.push_back(tempos.TempoSegundos(r));
    return t;
}

void TAcoesResultadosTransporte::selecao(int& primeiro, int& numSelecionados) const
{
    SelecaoDaLista(vieResult_, primeiro, numSelecionados);
}

// Gives the lowest selected row and the number of rows selected. Rows 4, 2 and 7 give primeiro 2
// and numSelecionados 3; the gap between them is not reported. With no list or no selection the
// results are -1 and 0.
void TAcoesResultadosTransporte::SelecaoDaLista(const QTableView* lista, int& primeiro, int& numSelecionados)
{
    primeiro = -1;
    numSelecionados = 0;
    const QItemSelectionModel* s = lista ? lista->selectionModel() : nullptr;
    if (!s)
        return;
    const QModelIndexList linhas = s->selectedRows();
    // The rows come in no promised order, so the lowest is searched for instead of taking the
    // first.
    for (const QModelIndex& i : linhas)
        primeiro = primeiro < 0 ? i.row() : std::min(primeiro, i.row());
    numSelecionados = static_cast<int>(linhas.size());
}

// Collects what tables, occurrence and maps have in common: the model, mesh, folder, filter and
// constants. The times, the output file and any level or depth are left for the caller to add.
TEntradaCampoEstatistico TAcoesResultadosTransporte::entradaEstatistica() const
{
    auto& t = janela_.tblModelo();
    TEntradaCampoEstatistico e;
    e.tipoModelo = tipo();
    e.malid = janela_.IdMalha();
    e.mt2id = janela_.IdModelo();
    // This is the interval between stored spatial results, not the time step of the computation.
    e.dt = valorModelo(c::MT2INTTEMPORESULTESP);
    // A mesh without a stored altitude yields 0, as an empty QVariant converts to that.
    e.altitude = ValorSql(janela_.conexao(), QStringLiteral("SELECT MALALTITUDE FROM MALHA WHERE MALID = :MALID"),
                          {{QStringLiteral("MALID"), e.malid}})
                     .toDouble();
    e.pasta = DiretorioResultados(t.FieldByName(QString::fromLatin1(c::MT2DIRETORIO)).AsString());
    e.variavel = QStringLiteral("CONCENTRACAO");
    e.clausulas = vieFiltro->Clausulas();
    e.tiposClausula = vieFiltro->Variaveis();
    e.substanciasClausula = SubstanciaTipoConc;
    e.T90 = valorModelo(c::MT2CONSTANTEDEDECAIMENTO);
    return e;
}

// Gathers the input of the series exports on top of entradaEstatistica: the start date, the
// substances, the times and the callbacks by which an export asks, rebuilds, reports and logs.
// Some callbacks hold this object's pointer, so the context must not outlive it.
TContextoSeries TAcoesResultadosTransporte::contextoSeries() const
{
    const TEntradaCampoEstatistico e = entradaEstatistica();
    TContextoSeries s;
    s.tipoModelo = e.tipoModelo;
    s.mt2id = e.mt2id;
    s.pasta = e.pasta;
    s.T90 = e.T90;
    s.altitude = e.altitude;
    const QVariant data =
        ValorSql(janela_.conexao(),
                 QStringLiteral("SELECT MDHDATAINICIALMODELO FROM MODELOHIDRODINAMICO WHERE "
                                "MDHID = :MDHID"),
                 {{QStringLiteral("MDHID"), janela_.tblModelo().FieldByName(QStringLiteral("MDHID")).AsInteger()}});
    // Without a stored date the context keeps its default, and a null value is not converted into
    // a date.
    if (data.isValid() && !data.isNull())
        s.dataInicial = corvane::daysFromDateTime(data.toDateTime());
    // The other kinds leave itens and substancias empty, so their exports do not depend on
    // concentration types.
    if (qualidade(s.tipoModelo)) {
        s.itens = Transporte(janela_).tiposConcentracao();
        s.substancias = SubstanciaTipoConc;
    }
    s.tempos = temposListados();
    int primeiro = 0, num = 0;
    selecao(primeiro, num);
    // The listed times are narrowed by the selection here, so tables and charts of series follow
    // the rows marked in the list.
    s.tempos = TemposSelecionados(s.tempos, primeiro, num);
    s.pergunta = [this](const QString& p) { return janela_.Pergunta(p); };
    s.reconstroi = [](TModelos m, int id, int n) { TfrmResconstroiResultTemporais::ReconstroiModelo(m, id, n); };
    s.erro = [this](const QString& m) { janela_.Mensagem(m, mtError); };
    s.log = [](const QString& l) {
        // The log belongs to the program's main control, and a line is dropped when that does not
        // exist.
        if (AppControl)
            AppControl->AddLog(l);
    };
    return s;
}

void TAcoesResultadosTransporte::btnVeResultadoProbabilidadeClick()
{
    MostraOcorrencia(vieResult_, *tempos_, *vieFiltro, {}, {}, traduz("Resultado de % Ocorrência"));
}

// Computes the share of time in which the filter holds, over a window of listed times. List,
// filter, level and depth are parameters, so another page can use it with its own; the button of
// this sheet passes no level or depth.
void TAcoesResultadosTransporte::MostraOcorrencia(const QTableView* lista, const TResultDataSource& tempos,
                                                  const TGradeClausulas& filtro, const QVariant& nivel,
                                                  const QVariant& profundidade, const QString& titulo)
{
    TEntradaCampoEstatistico e = entradaEstatistica();
    // The clauses gathered by entradaEstatistica are those of this sheet's own grid and are
    // replaced by those of the filter passed in.
    e.clausulas = filtro.Clausulas();
    e.tiposClausula = filtro.Variaveis();
    e.nivel = nivel;
    e.profundidade = profundidade;
    const std::vector<double> todos = TemposDaLista(tempos);
    // front and back below are undefined on an empty vector, so a model without listed times ends
    // here quietly.
    if (todos.empty())
        return;
    int primeiro = 0, num = 0;
    SelecaoDaLista(lista, primeiro, num);
    // With nothing selected the whole list counts: times 0, 3600 and 7200 give a window from 0 to
    // 7200. With one row at least two times are requested, but tFinal is then set equal to
    // tInicial, so the window is a single instant.
    const std::vector<double> janela = num > 0 ? TemposSelecionados(todos, primeiro, std::max(num, 2)) : todos;
    e.tInicial = janela.front();
    e.tFinal = num == 1 ? janela.front() : janela.back();
    e.ocorrencia = true;
    e.saida = arquivoResultado();
    // The calculation writes the output file before the result window is called, which receives a
    // title and a view number but no data.
    CalculaCampoEstatistico(e);
    mostra(titulo, kVisaoOcorrencia);
}

// Shows one stored instant as a table. Quality kinds are read straight from that time's result
// file, to keep all their columns; the other kinds go through the statistical calculation with
// equal start and end times.
void TAcoesResultadosTransporte::btnVeConcentracaoClick()
{
    const QVariant t = tempos_->SelectedTime();
    if (!t.isValid() || t.isNull())
        return;
    TEntradaCampoEstatistico e = entradaEstatistica();
    e.tInicial = e.tFinal = t.toDouble();
    e.saida = arquivoResultado();
    const int k = e.tipoModelo;
    if (qualidade(k)) {
        // Every column of the kind's table, the value of the row rule.
        TCursorEspera ampulheta;
        corvane::ClientDataSet fonte, tabela;
        // The file is found by its time in seconds, so the time taken from the list must be the
        // one the result was stored under.
        const QString arquivo = QDir(e.pasta).filePath(NomeArquivoResultado(QStringLiteral("CON"), e.tInicial));
        fonte.loadFromFile(arquivo);
        const TNosEstatistico nos = NosEstatisticoDaMalha(e.malid);
        // Only a whole field: a file cut short would show a table short of nodes.
        ExigeLinhasCampo(arquivo, fonte.rowCount(), nos.x.size(), ItensCampo::NosMalha);
        CriaTabelaResultado(k, e.saida, true, tabela);
        // Record i of the file belongs to node i of the mesh, as neither carries a key for the
        // other. The second bound keeps the index inside the coordinate vectors.
        for (std::size_t i = 0; i < fonte.rowCount() && i < nos.x.size(); ++i) {
            fonte.setRecordIndex(static_cast<int>(i));
            // The added row is still open after this call; the node and its coordinates are filled
            // in before post stores it.
            AdicionaLinhaResultado(k, fonte, e.altitude, tabela);
            // Nodes count from 1 and records from 0, so record 0 is node 1.
            tabela.fieldByName(QStringLiteral("NO")).setAsInteger(static_cast<int>(i + 1));
            tabela.fieldByName(QStringLiteral("X")).setAsFloat(nos.x[i]);
            tabela.fieldByName(QStringLiteral("Y")).setAsFloat(nos.y[i]);
            tabela.post();
        }
        // The table is closed before the result window is opened, so the output file is no longer
        // held from here.
        tabela.close();
    } else {
        // The altitude is cleared for kinds 0 and 20, whose values are shown without it.
        e.altitude = 0;
        CalculaCampoEstatistico(e);
    }
    // Kind 0 opens view 7, kind 20 view 23 and the quality kinds view 8. The view has to match the
    // columns just written.
    const int visao = k == 0 ? kVisaoEuleriano : k == 20 ? kVisaoCoesivo : kVisaoQualidade;
    mostra(Format(traduz("Resultado do tempo %s"), {RealParaTexto(t.toDouble())}), visao);
}

// Exports the series of the station on which the station query currently stands.
void TAcoesResultadosTransporte::btnVePerfilClick()
{
    TCursorEspera ampulheta;
    auto& q = Transporte(janela_).dados().sqlEstacao;
    // The code below reads the station's row without another test, so it counts on Recusa not
    // coming back to it.
    if (!q.Active() || q.IsEmpty())
        janela_.Recusa(btnVePerfil, traduz("Selecione uma estação."));
    TEstacaoSerie e;
    // The number alone identifies the station here; the other members keep their defaults.
    e.numero = q.FieldByName(QStringLiteral("ESTNUMERO")).AsInteger();
    ExportaSerieEstacoes(contextoSeries(), arquivoResultado(), {e}, false, 0);
    mostra(Format(traduz("Resultado da estação %s"), {QString::number(e.numero)}), visaoSerie(tipo()));
}

void TAcoesResultadosTransporte::btnVeNoNodalClick()
{
    VeNoNodal(cmbNoNodal);
}

// Takes the combo as a parameter, so another page can offer its own list of nodes.
void TAcoesResultadosTransporte::VeNoNodal(QComboBox* nos)
{
    bool ok = false;
    const int no = nos->currentText().trimmed().toInt(&ok);
    // Text that is not a whole number, and numbers below 1, are refused: 12 passes, while 0, 12a
    // and an empty box do not. The export below relies on this refusal not returning.
    if (!ok || no < 1)
        janela_.Recusa(nos, traduz("Selecione um nó."));
    const int k = tipo();
    // Kinds 0 and 20 ask for concentration and Delta-H by joining the two option bits; a quality
    // kind passes 0, since its columns come from the context's items.
    ExportaSerieNodal(contextoSeries(), arquivoResultado(), {no}, false,
                      qualidade(k) ? 0 : (osConcentracao | osDeltaH));
    mostra(Format(traduz("Resultado da série nodal do nó %s"), {QString::number(no)}), visaoSerie(k));
}

// Draws the series of several nodes or stations in one chart: the dialog is prepared and shown,
// the series are exported to the chosen file, and Grapher draws from that file. The nodal flag
// selects which of the two lists is used throughout.
void TAcoesResultadosTransporte::GeraGraficoSeries(bool nodal, QComboBox* nos)
{
    if (!nos)
        nos = cmbNoNodal;
    const int k = tipo();
    TdlgGrapherPerfilTransporte& d = *dlgGrapherPerfil;
    // The model's stations: name and number, the current one selected.
    std::vector<std::pair<QString, bool>> estacoes;
    std::vector<TEstacaoSerie> todas;
    {
        // Without a current station the number is -1, and none is preselected as long as station
        // numbers are not negative.
        const int atual = [this] {
            auto& q = Transporte(janela_).dados().sqlEstacao;
            return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("ESTNUMERO")).AsInteger() : -1;
        }();
        // A query of its own is walked here; moving through the page's station query would change
        // the user's current row and fire its data link.
        TADOQueryZv q(&janela_.conexao(), QStringLiteral("SELECT ESTNOME, ESTNUMERO, ESTELEMENTO, NONUMERO, "
                                                         "ESTCOORDENADAX, ESTCOORDENADAY FROM EstacaoModTransp2DH "
                                                         "WHERE MT2ID = :MT2ID ORDER BY ESTNUMERO"));
        q.SetParam(QStringLiteral("MT2ID"), janela_.IdModelo());
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            TEstacaoSerie e{q.Fields(0).AsString().trimmed(), q.Fields(1).AsInteger(), q.Fields(2).AsInteger(),
                            q.Fields(3).AsInteger(),          q.Fields(4).AsFloat(),   q.Fields(5).AsFloat()};
            // Both lists are filled in the same pass: one for the dialog to show, the other to
            // find the station's data again by name.
            estacoes.emplace_back(e.nome, e.numero == atual);
            todas.push_back(e);
        }
    }
    d.prepara(k, Transporte(janela_).tiposConcentracao(), nodal, estacoes);
    d.txtArquivoPerfil->setText(arquivoRascunho(nodal ? kArquivoNoNodal : kArquivoEstacoes));
    if (nodal) {
        const QString no = nos->currentText().trimmed();
        // The node in the combo is offered as already selected, but is added just once: the dialog
        // is reused and may still hold it from the last time.
        if (!no.isEmpty() && d.grdNoSel->findItems(no, Qt::MatchExactly).isEmpty())
            d.grdNoSel->addItem(no);
    }
    d.pergunta = [this](const QString& p) { return janela_.Pergunta(p); };
    // A cancelled dialog returns before Grapher is contacted and before any file is written.
    if (!executaGrafico(d))
        return;
    TGrapher app;
    app.Connect();
    TCursorEspera ampulheta;
    TPedidoGraficoSeries p;
    p.tipoModelo = k;
    p.arquivo = d.txtArquivoPerfil->text().trimmed();
    p.indiceTempo = d.indiceTempo();
    p.concentracao = d.chkConcentracao->isChecked();
    p.deltaH = d.chkDeltaH->isChecked();
    p.deltaZ = d.chkDeltaZ->isChecked();
    p.idade = d.chkIdadeAgua->isChecked();
    p.formatoNumero = d.formatoNumero();
    p.digitos = d.txtDigitosDecimais->value();
    // Read after the dialog has been accepted, with the times cut to the selection in the list.
    TContextoSeries s = contextoSeries();
    if (qualidade(k)) {
        p.itens = s.itens;
        p.substancias = s.substancias;
        p.marcados = d.itensMarcados();
    }
    // Derived from the request, so the check boxes and the items must have been copied into it
    // before this line.
    const int opcoes = OpcoesGraficoSeries(p);
    if (nodal) {
        // Labels and exported columns are both taken from this one ordered vector, which keeps
        // each label with its series.
        const std::vector<int> nos = OrdenaNos(d.nosSelecionados());
        for (const int n : nos)
            p.rotulos << traduz("Nó ") + QString::number(n);
        p.linhas = ExportaSerieNodal(s, p.arquivo, nos, true, opcoes) + 1;
    } else {
        std::vector<TEstacaoSerie> escolhidas;
        for (const QString& nome : d.estacoesSelecionadas()) {
            const auto e =
                std::find_if(todas.begin(), todas.end(), [&](const TEstacaoSerie& x) { return x.nome == nome; });
            // A name that is not found still adds an empty station, so the stations and the labels
            // keep the same length and order.
            escolhidas.push_back(e != todas.end() ? *e : TEstacaoSerie{});
            p.rotulos << nome.trimmed();
        }
        p.linhas = ExportaSerieEstacoes(s, p.arquivo, escolhidas, true, opcoes);
    }
    // Comes after the export because the request needs the file and the row count in p.linhas.
    DesenhaGraficoSeries(app, p);
}

// Tag 1 is the map, 2 the animation and 3 the occurrence map. In the shared method 2 alone changes
// the path taken; 1 and 3 are told apart by the dialog's preparation and the choice read back from
// it.
void TAcoesResultadosTransporte::MapaResultado(int tag)
{
    MapaResultadoDe(tag, vieResult_, *tempos_, false, {}, {});
}

// Gathers everything a map or animation needs into one request: the dialog's choices, the field's
// input, the options of the frames, the limits and the mesh files. GeraMapasResultado then does
// the drawing. Nothing is read from the dialog until it has been accepted.
void TAcoesResultadosTransporte::MapaResultadoDe(int tag, const QTableView* lista, TResultDataSource& tempos,
                                                 bool tresD, const QVariant& nivel, const QVariant& profundidade)
{
    // A map contacts Surfer before its dialog opens, an animation not until the dialog has been
    // accepted, so cancelling an animation leaves Surfer alone.
    if (tag != 2)
        SurferDoModulo().Connect(true, false);
    const int k = tipo();
    QStringList textos;
    // The texts are taken as the list displays them, row by row, so they run parallel to the
    // seconds in p.tempos.
    for (int r = 0; r < tempos.RecordCount(); ++r)
        textos << tempos.data(tempos.index(r, 0)).toString();
    int primeiro = -1, num = 0;
    SelecaoDaLista(lista, primeiro, num);
    TdlgSurferMapaTransporte& d = *dlgSurferMapa;
    d.pergunta = [this](const QString& p) { return janela_.Pergunta(p); };
    d.prepara(tag, k, Transporte(janela_).tiposConcentracao(), textos, primeiro, num,
              arquivoRascunho(kArquivoNumerosElementos), arquivoRascunho(kArquivoNumerosPropriedades));
    if (tag == 2)
        d.fraAnima->DataInicialDoModelo(tempos.InitialDate());
    if (!executaMapa(d))
        return;
    SurferDoModulo().Connect(true, false);
    TPedidoMapa p;
    p.escolha = d.escolha();
    // The dialog returns the choice without the substances, which are added from the shared table.
    p.escolha.substancias = SubstanciaTipoConc;
    p.animacao = tag == 2;
    p.tempos = TemposDaLista(tempos);
    p.textosTempo = textos;
    p.primeiroSelecionado = primeiro;
    p.numSelecionados = num;
    p.mediaTemporal = d.chkMediaTemporal->isVisible() && d.chkMediaTemporal->isChecked() && !p.animacao;
    p.inicioMedia = d.cmbTempoInicial->currentIndex();
    p.fimMedia = d.cmbTempoFinal->currentIndex();
    // Starts from the common input; the level and depth set next are empty for the buttons of this
    // sheet and filled by callers with a third dimension.
    p.campo = entradaEstatistica();
    p.campo.tresD = tresD;
    p.campo.nivel = nivel;
    p.campo.profundidade = profundidade;
    double alvo = 0;
    // TryStrToFloat reports failure instead of throwing, so an empty target box does not stop a
    // map that needs no target.
    TryStrToFloat(d.txtConcAlvo->text().trimmed(), alvo, FormatoPrograma());
    p.campo.alvo = alvo;
    p.campo.subindo = d.rgrTipoBusca.front()->isChecked();
    // "Adota RN de Projeto": the mesh's difference to the project's reference level.
    const double rn =
        d.chkUsaRNProjeto_Surfer->isChecked()
            ? ValorSql(janela_.conexao(), QStringLiteral("SELECT MALDIFERENCARN FROM MALHA WHERE MALID = :MALID"),
                       {{QStringLiteral("MALID"), janela_.IdMalha()}})
                  .toDouble()
            : 0.0;
    // The same difference goes to the field here and to the mesh outline files below, so values
    // and mesh labels refer to one level.
    p.campo.referencia = rn;
    // Asking for a file path also makes sure that the scratch folder exists; just the folder part
    // is kept.
    p.pastaRascunho = QFileInfo(arquivoRascunho(kArquivoContornoMalha)).absolutePath();
    p.isolinhas = d.chkIsolinhas->isChecked();
    p.malha = d.chkMalha->isChecked();
    p.mapaBase = d.chkMapaBase->isChecked();
    p.arquivoMapaBase = MapaBaseDaMalha(janela_.IdMalha());
    // The alternative base map replaces the mesh's own under three conditions: no animation,
    // limits switched on and a path that is not blank.
    if (!p.animacao && d.chkDefineLImites->isChecked() && !d.txtArqMapaBaseAlternativo->text().trimmed().isEmpty())
        p.arquivoMapaBase = d.txtArqMapaBaseAlternativo->text().trimmed();
    p.iso = LeFrameIsolinha(*d.fraIsolinhas);
    p.opcoesMalha = LeFrameMalha(*d.fraMalha);
    p.opcoesAnimacao = LeOpcoesAnimacao(*d.fraAnima);
    const double minimo = valorModelo(c::MT2VALORMINIMODACONCENTRACAO);
    // The minimum must be positive: a stored 0, a negative or an empty value becomes 0.00001,
    // while 0.5 is kept.
    p.minimoConcentracao = minimo > 0 ? minimo : 1e-5;
    const auto num_ = [](const QLineEdit* e) {
        double v = 0;
        TryStrToFloat(e->text().trimmed(), v, FormatoPrograma());
        return v;
    };
    // The four limits are read even when the box is off; defineLimites tells the drawing whether
    // they count.
    p.defineLimites = d.chkDefineLImites->isChecked();
    p.xMin = num_(d.txtXminimo);
    p.xMax = num_(d.txtXmaximo);
    p.yMin = num_(d.txtYMinimo);
    p.yMax = num_(d.txtYMaximo);
    const TNosEstatistico nos = NosEstatisticoDaMalha(p.campo.malid);
    // On an empty range minmax_element returns the end, which must not be dereferenced, so without
    // nodes the extents keep their defaults. Nodes with x from 200 to 1700 give an extent of 1500.
    if (!nos.x.empty()) {
        const auto [x0, x1] = std::minmax_element(nos.x.begin(), nos.x.end());
        const auto [y0, y1] = std::minmax_element(nos.y.begin(), nos.y.end());
        p.extensaoX = std::abs(*x1 - *x0);
        p.extensaoY = std::abs(*y1 - *y0);
    }
    // Loading the mesh and writing its files is done for the mesh layer alone; they have to exist
    // before the maps are generated.
    if (p.malha) {
        // The mesh outline files the mesh layers read.
        int recuperada = 0;
        TMalha malha;
        CarregaMalha(p.campo.malid, recuperada, malha);
        const int numElem =
            ValorSql(janela_.conexao(), QStringLiteral("SELECT MALNUMELEMENTOS FROM MALHA WHERE MALID = :MALID"),
                     {{QStringLiteral("MALID"), p.campo.malid}})
                .toInt();
        const TOpcoesFrameMalha& m = p.opcoesMalha;
        // Roughness, depth and node numbers share one property file, so any one of the three
        // options is enough to have it written; the element numbers have a file and a switch of
        // their own.
        EscreveBLNMalhaEm(p.pastaRascunho.toStdString(), numElem, malha.Elementos, malha.nos.XOriginal,
                          malha.nos.YOriginal, malha.nos.Profundidade, malha.nos.Rugosidade, m.arqNumElem.toStdString(),
                          m.arqNumProp.toStdString(), m.numRug || m.numProf || m.numNos, m.numElem, m.fatorReducao, rn,
                          m.linhasInternas);
    }
    // The default routines are built from the request, so this must follow the last change to it.
    TRotinasMapaTransporte r = TRotinasMapaTransporte::padrao(janela_.janelaWidget(), p);
    r.pergunta = [this](const QString& t) { return janela_.Pergunta(t); };
    // Runs after the defaults and the question callback are in place, so the hook can override
    // either of them.
    if (ajustaRotinas)
        ajustaRotinas(r);
    TCursorEspera ampulheta;
    // "Criando a Animação": the wait window with its Cancel over the frames.
    struct Espera {
        std::shared_ptr<TEsperaModelo> e;
        ~Espera()
        {
            // The destructor closes the wait window on every way out, including an exception from
            // the drawing, so it cannot stay on the screen.
            if (e)
                e->fecha();
        }
    } espera;
    // The wait window is requested for an animation alone, and the animation goes on without one
    // if none is given.
    if (p.animacao && (espera.e = EsperaModelo())) {
        const TOpcoesAnimacao& o = p.opcoesAnimacao;
        // Sets the length of the progress. With primeiro 0 and ultimo 9, ten frames, new images
        // count 9 + 2 = 11 steps and the other case 2 * 9 + 3 = 21: one step per frame or two, and
        // one more at the end.
        espera.e->configura(o.novasImagens ? o.ultimo - o.primeiro + 2 : 2 * (o.ultimo - o.primeiro) + 3);
    }
    GeraMapasResultado(p, r);
}
