/*
 * Connects the hydrodynamic window with the vector map dialog and the routine that draws the map.
 * The dialog and the routine receive callbacks that read the window when they are called, so they
 * see its values at that moment. mostraDialogo has to be accepted before gera, because gera takes
 * the choices from the same dialog object. The asking page decides the source of a series: the 3D
 * page uses the 3D results, and the other two take the 2DH path. The object is a child of the
 * window and is found again by its object name.
 */
#include "SerieVetoresJanela.h"
#include "FonteResultadosHidro.h"

#include "ConstrutorForm.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "GraficosJanela.h"
#include "GridZv.h"
#include "ItensResultados3D.h"
#include "MapaIsovalores.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "PaginaResultados3D.h"
#include "PaginaSerieNodal.h"
#include "PaginaTemposResultado.h"
#include "PaginaVento.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TemposModelo.h"
#include "TfrmModeloHidrodinamico.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>

namespace {

// The constructor sets this name and SerieVetoresDaJanela searches for it, so both must use the
// same constant.
constexpr const char* kNomeObjeto = "serieVetoresJanela";

TField& campo(TfrmModeloHidrodinamico& w, const char* nome)
{
    return w.tblModelo().FieldByName(QString::fromLatin1(nome));
}

// The shown unit of a result-time view (0 s, 1 h, 2 days, 3 date).
int unidadeLista(const TfrmModeloHidrodinamico& w, bool tresD)
{
    // The columns of the time list stand in unit order, so the index of the first visible one is
    // the unit code. Without the page or the view the answer is 0, seconds.
    const TPaginaTemposResultado* t = PaginaTemposResultado(w.paginas());
    const QTableView* v = t ? t->vista(tresD) : nullptr;
    return v ? PrimeiraColunaVisivel(*v) : 0;
}

// The station grid of a result page, by the names its group gives it.
QAbstractItemView* gradeEstacoes(const TfrmModeloHidrodinamico& w, bool tresD)
{
    static constexpr const char* kNomes[2][2] = {{"tbvGrafico", "grdGrafico"}, {"tbvGrafico3D", "grdGrafico3D"}};
    // The grid may carry either name. A name that is missing or belongs to another kind of widget
    // casts to null, and the next one is tried.
    for (const char* nome : kNomes[tresD ? 1 : 0])
        if (auto* v = qobject_cast<QAbstractItemView*>(w.pagina(QString::fromLatin1(nome))))
            return v;
    return nullptr;
}

// ESTNOME of the first selected row (the lowest); a data grid finds the
// column by its field, any other view shows the name first.
QString nomeSelecionado(const QAbstractItemView& v)
{
    const QItemSelectionModel* s = v.selectionModel();
    if (!s || !v.model())
        return {};
    // selectedRows() lists just rows selected across all their columns, and not necessarily from
    // top to bottom.
    QModelIndexList linhas = s->selectedRows();
    if (linhas.isEmpty())
        return {};
    // Puts the topmost row in front: if row 5 was picked before row 2, row 2 is used.
    std::sort(linhas.begin(), linhas.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    int coluna = 0;
    if (const auto* g = qobject_cast<const TGridZv*>(&v)) {
        // Counts visible columns only, because the index passed to the model leaves hidden ones
        // out. With a hidden first column and ESTNOME as the third, the result is 1. If the field
        // is not found, column 0 is used.
        int visivel = 0;
        for (const TGridColumn& k : g->Columns()) {
            if (!k.Visible)
                continue;
            if (k.FieldName.compare(QLatin1String(col::ESTACAO::ESTNOME), Qt::CaseInsensitive) == 0) {
                coluna = visivel;
                break;
            }
            ++visivel;
        }
    }
    return v.model()->index(linhas.front().row(), coluna).data().toString().trimmed();
}

} // namespace

// The window is both parent and reference: Qt deletes this object with the window, and the
// callbacks below reach it through w_.
TSerieVetoresJanela::TSerieVetoresJanela(TfrmModeloHidrodinamico& janela) : QObject(&janela), w_(janela)
{
    setObjectName(QString::fromLatin1(kNomeObjeto));
    dialogo = new TdlgMapaVetores(&janela);
    executa = [](TdlgMapaVetores& d, const TJanelaMapaVetores& j) { return d.Executa(j); };
    rotina = [this](int no, int estacaoVento, int vento, const TOpcoesSerieVetores& o, const TFontesSerieVetores& f) {
        const QString rascunho = DiretorioRascunho();
        // Creates the scratch folder with its parents when missing, and changes nothing when it
        // exists, before the routine writes into it.
        QDir().mkpath(rascunho);
        GeraSerieVetores(&w_, no, estacaoVento, vento, o, f, rascunho);
    };
    estacaoSelecionada = [this](bool tresD) {
        const QAbstractItemView* v = gradeEstacoes(w_, tresD);
        return v ? nomeSelecionado(*v) : QString();
    };
}

bool TSerieVetoresJanela::mostraDialogo(TPaginaVetores pagina)
{
    // The choices stay in the dialog after it closes; opcoes() reads them from there.
    return executa(*dialogo, janelaDialogo(pagina));
}

// Options and sources are collected anew for each map, so a change in the window since the last
// one is taken into account.
void TSerieVetoresJanela::gera(TPaginaVetores pagina, int no, int estacaoVento, int vento)
{
    rotina(no, estacaoVento, vento, opcoes(), fontes(pagina));
}

TOpcoesSerieVetores TSerieVetoresJanela::opcoes()
{
    // Starts from the dialog's choices and adds two values taken from the window: the base map of
    // its mesh and the wave flag.
    TOpcoesSerieVetores o = dialogo->opcoes();
    o.arquivoMapaBase = MapaBaseDaMalha(w_.IdMalha());
    // Any stored value other than 1 means a map without waves.
    o.incluiOndas = campo(w_, col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() == 1;
    return o;
}

QString TSerieVetoresJanela::textoIntervalo(TPaginaVetores pagina) const
{
    // Each page has its own interval field. When the page, its frame or the field is missing, the
    // text is empty.
    if (pagina == TPaginaVetores::Vento) {
        const TPaginaVento* v = w_.paginaDe<TPaginaVento>();
        return v && v->fraVento && v->fraVento->txtIntTempoGeral ? v->fraVento->txtIntTempoGeral->text() : QString();
    }
    const auto* e = qobject_cast<const QLineEdit*>(w_.pagina(QStringLiteral("txtTempoResultadoTemporal")));
    return e ? e->text() : QString();
}

// Nothing is read from the model here: the values are fetched when the dialog calls `modelo`, so
// an edit posted through `postaModelo` beforehand is included.
TJanelaMapaVetores TSerieVetoresJanela::janelaDialogo(TPaginaVetores pagina)
{
    TJanelaMapaVetores j;
    j.postaModelo = [this] { corvane::postPendingEdit(w_.tblModelo()); };
    j.modelo = [this, pagina] {
        TModeloMapaVetores m;
        m.intervaloResultados = campo(w_, col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTTEMP).AsFloat();
        m.tempoInicial = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
        m.tempoFinal = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOFINALSIMULACAO).AsFloat();
        m.unidade = unidadeLista(w_, false);
        m.dataInicial = campo(w_, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime();
        m.textoIntervalo = textoIntervalo(pagina);
        return m;
    };
    j.recusaIntervaloResultados = [this](const QString& texto) {
        w_.Recusa(w_.pagina(QStringLiteral("txtTempoResultadoTemporal")), texto);
    };
    return j;
}

// Gives 0 when there is no wind page, or when its query is closed or empty.
double TSerieVetoresJanela::intervaloVento() const
{
    // The wind page's row holds a pending edit of the interval too.
    if (TPaginaVento* v = w_.paginaDe<TPaginaVento>(); v && v->sqlVento.Active() && !v->sqlVento.IsEmpty())
        return v->sqlVento.FieldByName(col::VENTO::VENINTTEMPOGERAL).AsFloat();
    return 0;
}

// The start time and the wind interval are read at once, while the series are read when their
// callbacks run. The callbacks capture `this`, so they must not be called after this object is
// gone.
TFontesSerieVetores TSerieVetoresJanela::fontes(TPaginaVetores pagina)
{
    TFontesSerieVetores f;
    f.serieNo = [this, pagina](int no, const QString& arquivo, bool comOndas) {
        serieNo(pagina, no, arquivo, comOndas);
    };
    // The flag selects which wind the number belongs to: true for a wind station, false for a
    // uniform wind.
    f.ventoEstacao = [](int evhid) { return LinhasVentoSerieVetores(true, evhid); };
    f.ventoUniforme = [](int venid) { return LinhasVentoSerieVetores(false, venid); };
    f.tempoInicialSimulacao = campo(w_, col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).AsFloat();
    f.intervaloVento = intervaloVento();
    f.serieEstacao = [this, pagina](const QString& arquivo, const TOpcoesSerieVetores& o) {
        serieEstacao(pagina, arquivo, o);
    };
    f.informa = [this](const QString& texto) { w_.Mensagem(texto, mtInformation); };
    return f;
}

// The nodal writer's list form over the chosen times of the page's list
// (all when fewer than two are chosen); the 3D page's level or depth in 3D.
void TSerieVetoresJanela::serieNo(TPaginaVetores pagina, int no, const QString& arquivo, bool comOndas)
{
    TPaginaSerieNodal* p = w_.paginaDe<TPaginaSerieNodal>();
    // Anything but the 3D page counts as 2DH, the wind page included.
    const bool is2DH = pagina != TPaginaVetores::Resultados3D;
    if (!p || !p->fonte.resultados || !p->fonte.tempos)
        throw std::runtime_error("the nodal series of the results page are not available");
    // The node is put in the page's list before the times are read and the series is written.
    if (p->fonte.poeNoNaLista)
        p->fonte.poeNoNaLista(QString::number(no));
    const TemposSerieNodal t = p->fonte.tempos(is2DH);
    const EscolhaVertical3D vertical = is2DH ? EscolhaVertical3D{} : p->fonte.resultados->vertical();
    // The selection keeps a pointer to the local `vertical`, which therefore has to live until the
    // writer returns. In 2DH the pointer is null.
    SelecaoSeriesNodais s{{QString::number(no)}, t.tempos, t.textos, t.selecionadas, is2DH ? nullptr : &vertical};
    ArgumentosSeriesNodais a;
    a.is2DH = is2DH;
    a.comOndas = comOndas;
    a.modoSaida = ModoSaidaSerie::Lista;
    a.numPontosVertical = campo(w_, col::MODELOHIDRODINAMICO::MDHNUMPONTOSVERTICAL).AsInteger();
    a.anguloSecao = kSemSecao;
    ReconstituiSeriesNodais(arquivo, s, a, p->fonte.resultados->contextoSeries());
}

// The first selected station of the page's grid: 2DH its file's records of
// the two combo items, 3D the 3D writer's list form up to the end time.
void TSerieVetoresJanela::serieEstacao(TPaginaVetores pagina, const QString& arquivo, const TOpcoesSerieVetores& o)
{
    const bool tresD = pagina == TPaginaVetores::Resultados3D;
    // A map without a station chosen (none selected, or asked from the wind
    // page without a wind station) has no series to draw.
    const QString nome = pagina == TPaginaVetores::Vento ? QString() : estacaoSelecionada(tresD);
    TEstacaoArray estacoes = nome.isEmpty() ? TEstacaoArray{} : EstacoesGrafico(w_, {nome});
    // Covers both an empty name and a name that matches no station, with the same message.
    if (estacoes.empty())
        throw corvane::ComponentError(traduz(textos_resultados_3d::kSelecioneEstacao));
    if (!tresD) {
        const QDir pasta(DiretorioResultados(campo(w_, col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString()));
        // The file is found by the station's number, and the two combo indexes limit the records
        // taken from it.
        EscreveSerieBruta(arquivo, LeSerieEstacao2D(pasta.filePath(NomeArquivoEstacao(2, estacoes.front().numero)),
                                                    o.indiceInicial, o.indiceFinal));
        return;
    }
    TPaginaSerieNodal* p = w_.paginaDe<TPaginaSerieNodal>();
    const TPaginaResultados3D* r = w_.paginaDe<TPaginaResultados3D>();
    // Both pages are needed: one supplies the results' context, the other the choice of what to
    // draw.
    if (!p || !p->fonte.resultados || !r)
        throw std::runtime_error("the 3D station series of the results page are not available");
    ArgumentosSeries3D a;
    a.modoSaida = ModoSaidaSerie::Lista;
    // The series ends at the dialog's end time, read in its list's unit.
    a.tempoFinal = ConverteTempoSegundos(o.unidade, o.textoFinal, o.dataInicial).toDouble();
    const EscolhaSerie3D escolha =
        EscolhaSerieGrafico(r->escolhaGrafico(), unidadeLista(w_, true),
                            DiaDataInicial(campo(w_, col::MODELOHIDRODINAMICO::MDHDATAINICIALMODELO).AsDateTime()));
    // The writer requires this argument; its value is not used afterwards.
    int colunasOnda = 0;
    ReconstituiEstacoesTemporais3D(arquivo, estacoes, escolha, a, colunasOnda, p->fonte.resultados->contextoSeries());
}

TSerieVetoresJanela* SerieVetoresDaJanela(const TfrmModeloHidrodinamico& janela)
{
    // The class declares no Q_OBJECT, so the child is searched as a plain QObject and its type is
    // tested with dynamic_cast. The result is null when there is no such child.
    return dynamic_cast<TSerieVetoresJanela*>(
        janela.findChild<QObject*>(QString::fromLatin1(kNomeObjeto), Qt::FindDirectChildrenOnly));
}
