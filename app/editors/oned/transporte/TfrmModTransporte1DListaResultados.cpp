// The result page of the 1D transport window: the list of stored output
// times and its unit, the result buttons' access, the one-time and
// section-series tables.
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "EstadosExecucao.h"
#include "LinhasModelo1D.h"
#include "PaginaCondInicialTransp1D.h"
#include "PaginaEstacoesTransp1D.h"
#include "PaginaResultadosTransp1D.h"
#include "ResultDataSource.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "StudyFolders.h"
#include "TMalha1D.h"
#include "TdmKqz.h"
#include "TemposModelo.h"
#include "TemposResultado.h"
#include "TfrmModTransporte1D.h"
#include "TfrmResultado.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace {

// The list's columns named by their time unit.
class TFonteTemposTransp1D : public TResultDataSource {
public:
    using TResultDataSource::TResultDataSource;
    // Supplies the titles of the four time columns and leaves other roles, orientations and
    // sections to the base class.
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const cabecalhos[] = {
            QT_TRANSLATE_NOOP("Corvane", "Tempo (s)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (h)"),
            QT_TRANSLATE_NOOP("Corvane", "Tempo (dias)"), QT_TRANSLATE_NOOP("Corvane", "Tempo (data hh:mm)")};
        // The id falls back to the section number if the column has none, and the mask keeps the
        // index within the four titles: an id of 5 would give 1. Translation happens here, at each
        // request, and not when the array is built.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return traduz(cabecalhos[columnIds().value(section, section) & 3]);
        return TResultDataSource::headerData(section, o, role);
    }
};

// The table the result window shows: "result.cds" of the scratch folder,
// named exactly as the window reads it.
QString ArquivoTabela()
{
    // The extraction writes to this path and the result window reads from it, so both table
    // buttons use this one function.
    return QDir(DiretorioRascunho()).filePath(kArquivoResultado);
}

} // namespace

void TfrmModTransporte1D::ligaPaginaResultados()
{
    resultados_ = paginaDe<TPaginaResultadosTransp1D>();
    // Created even when the window has no result page, because LimpaListaResultados,
    // MontaListaResultados and others use it without a test. It must therefore stay above the
    // early return.
    fonteResultados_ = new TFonteTemposTransp1D(this);
    mostraResultado = [](const QString& titulo, int tipo) { TfrmResultado::Mostra(titulo, tipo); };
    if (!resultados_)
        return;
    resultados_->vieResult->setModel(fonteResultados_);
    // Taken after setModel, since a Qt view gets a new selection model with each model; one read
    // earlier would belong to the old one.
    fonteResultados_->setSelectionModel(resultados_->vieResult->selectionModel());
    rgrResultClick(0);
    resultados_->veResultado = [this] { btnVeResultClick(); };
    resultados_->veMapa = [this] { btnsurferConcentracaoClick(); };
    resultados_->veSerieSecao = [this] { btnVeSerieSecaoClick(); };
    resultados_->veGraficoSecao = [this] { btnVeGraficoSerieSecaoClick(); };
    resultados_->mudaUnidade = [this](int u) { rgrResultClick(u); };
    if (auto* e = paginaEstacoes()) {
        e->veEstacao = [this] { btnVePerfilClick(); };
        e->veGrafico = [this] { btnGrapherPerfilClick(); };
        // Evaluated whenever the page asks, so it follows the current record: results are
        // available once the record is closed to editing, or in the debug state even while it is
        // open.
        e->resultadosDisponiveis = [this] {
            const QString estado = campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString();
            return tabela_.Active() && !tabela_.IsEmpty() && (!Editavel() || estado == kEstadoDebug);
        };
    }
}

TPaginaEstacoesTransp1D* TfrmModTransporte1D::paginaEstacoes() const
{
    // The page lookup is not a const method, hence the cast; the lookup is all that is done
    // through it.
    return const_cast<TfrmModTransporte1D*>(this)->paginaDe<TPaginaEstacoesTransp1D>();
}

void TfrmModTransporte1D::rgrResultClick(int unidade)
{
    if (!resultados_)
        return;
    // Each unit has its own column, 0 to 3, and one is visible at a time. Changing the unit thus
    // touches neither the rows nor the selection.
    for (int k = 0; k < 4; ++k)
        resultados_->vieResult->setColumnHidden(k, k != unidade);
}

void TfrmModTransporte1D::LimpaListaResultados()
{
    fonteResultados_->setRecordCount(0);
}

QDateTime TfrmModTransporte1D::dataInicialKelvra() const
{
    // Zero stands for no record or no hydrodynamic model chosen. The result is then an invalid
    // date, which callers must test before counting from it.
    const int mh1id = tabela_.Active() && !tabela_.IsEmpty() ? campo(col::MODTRANSP1D::MH1ID).AsInteger() : 0;
    if (mh1id <= 0)
        return {};
    const QVariant d = ValorSql(ProjectConnection(),
                                QStringLiteral("SELECT PRADUNATAINICIALMODELO FROM KELVRA1D WHERE MH1ID = :MH1ID"),
                                {{QStringLiteral("MH1ID"), mh1id}});
    return d.isNull() ? QDateTime() : d.toDateTime();
}

// Rebuilds the list from the files actually stored, not from the planned times alone. Without a
// usable record, results or folder, n stays 0 and the list ends up empty.
void TfrmModTransporte1D::MontaListaResultados()
{
    int n = 0;
    QString problema;
    const QString e =
        tabela_.Active() && !tabela_.IsEmpty() ? campo(col::MODTRANSP1D::MT1ESTADOEXECUCAO).AsString() : QString();
    const bool comRegistro = tabela_.Active() && !tabela_.IsEmpty() && tabela_.State() != dsInsert;
    const bool executando = ExecucaoSorvelAtual() && ExecucaoSorvelAtual()->executando();
    const double t0 = comRegistro ? campo(col::MODTRANSP1D::MT1TEMPOINICIAL).AsFloat() : 0;
    const double intervalo = comRegistro ? campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat() : 0;
    // A running model is counted too, as its first results may exist before its state says so.
    if (comRegistro && (EstadoTemResultados(e) || executando)) {
        const QString sub = campo(col::MODTRANSP1D::MT1DIRETORIO).AsString();
        // A time is listed only when its field holds every section.
        if (SubDiretorioValido(sub.trimmed()))
            n = ContaResultadosTransp1D(DiretorioResultados(sub), t0, campo(col::MODTRANSP1D::MT1TEMPOFINAL).AsFloat(),
                                        campo(col::MODTRANSP1D::MT1INTERVALOTEMPO).AsFloat(), intervalo,
                                        SecoesMalhaResultado(campo(col::MODTRANSP1D::M1DID).AsInteger()), &problema);
    }
    AvisaTemposInterrompidos(problema);
    // The date column counts from the hydrodynamic model's start, as the
    // exports count their days.
    const QDateTime data = dataInicialKelvra();
    // Set before the series is built, so the date column has its origin when the rows are made. An
    // invalid date leaves the earlier origin in place.
    if (data.isValid())
        fonteResultados_->setInitialDate(data);
    // A start of 0, an interval of 600 and n of 4 give 0, 600, 1200 and 1800. With n at 0 this
    // clears the list.
    fonteResultados_->TimeSeries(t0, intervalo, n);
    if (resultados_ && n > 0) {
        resultados_->vieResult->selectRow(0);
        // The current index is set as well as the selection: btnVeResultClick reads the former,
        // linhasSelecionadas the latter.
        resultados_->vieResult->setCurrentIndex(fonteResultados_->index(0, 0));
    }
    // A single stored time is just the start of the run, so the buttons open from the second one
    // on.
    HabilitaResultados(n > 1);
}

void TfrmModTransporte1D::HabilitaResultados(bool habilita)
{
    resultadosHabilitados = habilita;
    const TAccessLevel nivel = habilita ? alFull : alDenied;
    if (resultados_)
        resultados_->btnVeResult->S()->setInterfaceLevel(nivel);
    // "Resultado..." of the initial conditions copies from a stored time.
    if (TPaginaCondInicialTransp1D* p = paginaCondInicial(); p && p->btnImportaCondInicialResultado)
        p->btnImportaCondInicialResultado->S()->setInterfaceLevel(nivel);
}

void TfrmModTransporte1D::HabilitaBotoesResultado(bool habilita)
{
    HabilitaResultados(habilita);
}

QString TfrmModTransporte1D::ArquivoRascunho(const QString& nome) const
{
    // The leading :: is needed: without it the name would find this method and call itself without
    // end.
    return ::ArquivoRascunho(nome);
}

double TfrmModTransporte1D::tempoDaLinha(int linha) const
{
    // Seconds whatever unit is displayed, for calculations; textoTempo gives the same row as the
    // user sees it.
    return fonteResultados_->TempoSegundos(linha);
}

QString TfrmModTransporte1D::textoTempo(int linha) const
{
    const int u = resultados_ ? resultados_->unidadeTempo() : 0;
    return fonteResultados_->GetValue(linha, u).toString();
}

std::vector<int> TfrmModTransporte1D::linhasSelecionadas() const
{
    std::vector<int> linhas;
    if (!resultados_ || !resultados_->vieResult->selectionModel())
        return linhas;
    for (const QModelIndex& i : resultados_->vieResult->selectionModel()->selectedRows())
        linhas.push_back(i.row());
    // Qt returns the rows in the order they were selected. Sorted, they follow the list and so run
    // forward in time.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

const TMalha1D& TfrmModTransporte1D::malha()
{
    // The mesh is kept between calls and read again if the record now points to another one. The
    // reference returned holds until the next reload or liberaMalha.
    if (!malha_ || malha_->id() != IdMalha())
        malha_ = std::make_unique<TMalha1D>(IdMalha());
    return *malha_;
}

void TfrmModTransporte1D::liberaMalha()
{
    malha_.reset();
}

void TfrmModTransporte1D::ExtraiValoresSecoes(const TExtracaoSecoes1D& e, double& maximo, double& minimo)
{
    TCursorEspera espera;
    // The mesh is always the current record's; it is read again next time.
    const TExtremosSecoes1D x = ::ExtraiValoresSecoes(malha().secao(), e);
    // Released only after the extraction, which works on the mesh's own sections; the extremes are
    // already copied into x.
    liberaMalha();
    maximo = x.maximo;
    minimo = x.minimo;
}

void TfrmModTransporte1D::btnVeResultClick()
{
    // The button can be reached with an empty list, and there would be no row to take a time from.
    if (!resultados_ || fonteResultados_->RecordCount() == 0)
        return;
    // With no current row Qt reports -1, which becomes the first row.
    const int linha = std::max(0, resultados_->vieResult->currentIndex().row());
    // The time as stored, never its text: the list writes it with the
    // user's separators.
    const double t = fonteResultados_->TempoSegundos(linha);
    TExtracaoSecoes1D e;
    e.tipo = tipoModelo;
    // Equal first and last times limit the extraction to the one chosen instant.
    e.tInicial = e.tFinal = t;
    e.passo = campo(col::MODTRANSP1D::MT1INTTEMPORESULTTESP).AsFloat();
    e.pasta = DiretorioResultados(campo(col::MODTRANSP1D::MT1DIRETORIO).AsString());
    e.arquivo = ArquivoTabela();
    e.altitude = ValorSql(ProjectConnection(), QStringLiteral("SELECT M1DALTITUDE FROM MALHA1D WHERE M1DID = :M1DID"),
                          {{QStringLiteral("M1DID"), IdMalha()}})
                     .toDouble();
    double maximo = 0, minimo = 0;
    // Wanted here for the table it writes, which must exist before the result window opens. The
    // two extremes are not used further.
    ExtraiValoresSecoes(e, maximo, minimo);
    mostraResultado(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %s"))
                        .replace(QStringLiteral("%s"), fonteResultados_->GetValue(linha, 0).toString()),
                    27);
}

void TfrmModTransporte1D::btnVeSerieSecaoClick()
{
    if (!resultados_)
        return;
    const QString secao = resultados_->cmbSecao->currentText().trimmed();
    if (secao.isEmpty()) {
        // The focus moves first because the throw leaves the method; the user then finds the
        // cursor on the list to fill in.
        resultados_->cmbSecao->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma seção.")));
    }
    // Exports the one chosen section, again into the file the result window reads, so it has to
    // come before that window is shown.
    ExportaSerieSecoes(ArquivoTabela(), {secao}, false, 3);
    mostraResultado(
        traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado da série da seção %s.")).replace(QStringLiteral("%s"), secao),
        8);
}
