/*
 * Shows results as tables: the fields at the focused time, or occurrence percentages over the
 * chosen times under the filter clauses. Both buttons take the same path: Contexto gathers the
 * inputs afresh, CalculaCamposResultado works on a scratch file, and the installed output shows
 * that file. The times come from the times page through paginaTempos and the flow choice from the
 * map page through mapas; either may be null. LigaClausulasMapas sets the map link once the pages
 * exist. The filter variables are refilled when the page opens, the record changes or the wave
 * flag changes.
 */
#include "PaginaCamposResultado.h"
#include "ColunasResultado.h"

#include "Aguarde.h"
#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "FundoModelosLigados.h"
#include "GradeClausulas.h"
#include "LeitoresOnda.h"
#include "MenuCoordMalha.h"
#include "OcorrenciaResultados.h"
#include "PaginaMapasResultado.h"
#include "PaginaTemposResultado.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "ResultDataSource.h"
#include "SaidasResultado.h"
#include "SchemaColumns.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TemposModelo.h"
#include "WindowParts.h"
#include "dlgSurferMapa.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// The group goes into the column of result groups that ColunaGruposResultado gives for the tab, so
// the order of calls is the order on screen.
TGroupBoxZv* grupo(QWidget* aba, const char* nome, const char* titulo)
{
    auto* g = new TGroupBoxZv(aba);
    g->setObjectName(QString::fromLatin1(nome));
    g->setTitle(traduz(titulo));
    // Result groups are no model input: the edit lock of a model that has run
    // leaves them usable.
    g->S()->setParentLevel(false);
    ColunaGruposResultado(aba)->addWidget(g);
    return g;
}

// The clause grid with its insert and remove buttons beside it.
TGradeClausulas* gradeClausulas(TGroupBoxZv* g, const char* nome, const char* insere, const char* remove)
{
    auto* lay = new QHBoxLayout(g);
    auto* grade = new TGradeClausulas(g, QString::fromLatin1(nome));
    lay->addWidget(grade, 1);
    auto* botoes = new QVBoxLayout;
    lay->addLayout(botoes);
    grade->criaBotoes(g, QString::fromLatin1(insere), QString::fromLatin1(remove));
    botoes->addWidget(grade->btnInsere);
    botoes->addWidget(grade->btnRemove);
    botoes->addStretch();
    return grade;
}

// Wave fields of the linked wave-generation run at t, read by a reader made
// at the first call and kept with the function.
std::function<void(double, CamposOnda&)> ondasDaGeracao(int mdhid, double intervalo)
{
    // std::function needs a copyable callable, which a captured unique_ptr would prevent. The
    // shared_ptr around it lets copies of the function use one reader, made by whichever copy is
    // called first.
    auto leitor = std::make_shared<std::unique_ptr<TResultGeracaoOnda>>();
    return [mdhid, intervalo, leitor](double t, CamposOnda& o) {
        if (!*leitor)
            *leitor = std::make_unique<TResultGeracaoOnda>(mdhid);
        QString erro;
        // The reader reports failure through a text; it becomes an exception here so that the
        // calculation stops instead of going on with the previous fields.
        if (!(*leitor)->Recupera(t, intervalo, erro))
            throw std::runtime_error(erro.toStdString());
        // HS sets the number of nodes, so the caller must have sized TP, UBM and DPO to at least
        // the same length.
        for (std::size_t k = 0; k < o.HS.size(); ++k) {
            const int i = static_cast<int>(k);
            o.TP[k] = (*leitor)->tp(i);
            o.UBM[k] = (*leitor)->VelOrbital(i);
            o.DPO[k] = (*leitor)->direcao(i);
            o.HS[k] = (*leitor)->HSIG(i);
        }
    };
}

} // namespace

TPaginaCamposResultado::TPaginaCamposResultado(TJanelaModelo& j) : TPaginaModelo(j)
{
    // Both functions look up the time list when they are called, not now, so paginaTempos may be
    // set after construction. tempoFocado gives nothing when there is no list or no valid selected
    // time; otherwise it pairs the time with the text of the row's first visible column, used as
    // the title.
    tempoFocado = [this]() -> std::optional<std::pair<double, QString>> {
        auto* v = qobject_cast<QTableView*>(listaTempos2D());
        auto* fonte = v ? qobject_cast<TResultDataSource*>(v->model()) : nullptr;
        if (!fonte || !fonte->SelectedTime().isValid())
            return std::nullopt;
        const int linha = v->currentIndex().row();
        return std::pair{fonte->SelectedTime().toDouble(),
                         fonte->index(linha, PrimeiraColunaVisivel(*v)).data().toString()};
    };
    temposEscolhidos = [this] {
        std::vector<double> t;
        auto* v = listaTempos2D();
        auto* fonte = v ? qobject_cast<TResultDataSource*>(v->model()) : nullptr;
        if (!fonte)
            return t;
        std::vector<int> selecionadas;
        for (const QModelIndex& i : v->selectionModel()->selectedRows())
            selecionadas.push_back(i.row());
        // LinhasEscolhidas turns the selection and the record count into the rows to use; each row
        // is then converted to its time in seconds. Without a time list the result is empty.
        for (int r : LinhasEscolhidas(fonte->RecordCount(), selecionadas))
            t.push_back(fonte->TempoSegundos(r));
        return t;
    };
    buildTab2d();
    buildTab3d();
}

void TPaginaCamposResultado::buildTab2d()
{
    QWidget* tab2d = aba("tab2d");
    if (!tab2d)
        return;
    grpMapaFilme2D = grupo(tab2d, "grpMapaFilme2D", QT_TRANSLATE_NOOP("Corvane", "Mapa ou Filme"));
    auto* lm = new QHBoxLayout(grpMapaFilme2D);
    btnVeEuv = botao(grpMapaFilme2D, "btnVeEuv", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
                     QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), lm);
    lm->addStretch();
    grpProbabilidade = grupo(tab2d, "grpProbabilidade", QT_TRANSLATE_NOOP("Corvane", "% Ocorrência ...(Filtros)"));
    vieFiltro2D = gradeClausulas(grpProbabilidade, "vieFiltro2D", "btnInsereFiltro2d", "btnRemoveFiltro2d");
    // Depends on the order in which gradeClausulas fills the group: item 0 is the grid and item 1
    // the column of buttons. The table button lands below the stretch, at the bottom of that
    // column. Changing that layout breaks this cast.
    auto* saidas = static_cast<QBoxLayout*>(grpProbabilidade->layout()->itemAt(1)->layout());
    btnVeResultadoProbabilidade =
        botao(grpProbabilidade, "btnVeResultadoProbabilidade", QT_TRANSLATE_NOOP("Corvane", "Tabela"),
              QT_TRANSLATE_NOOP("Corvane", "Apresenta os resultados em forma de tabela"), saidas);
    QWidget* w = tab2d->window();
    QObject::connect(btnVeEuv, &QPushButton::clicked, btnVeEuv, corvane::guarded(w, [this] { btnVeEuvClick(); }));
    QObject::connect(btnVeResultadoProbabilidade, &QPushButton::clicked, btnVeResultadoProbabilidade,
                     corvane::guarded(w, [this] { btnVeResultadoProbabilidade2Click(); }));
}

void TPaginaCamposResultado::buildTab3d()
{
    QWidget* tab3d = aba("tab3d");
    if (!tab3d)
        return;
    grpProbabilidade3D = grupo(tab3d, "grpProbabilidade3D", QT_TRANSLATE_NOOP("Corvane", "% Ocorrência ...(Filtros)"));
    vieFiltro3d = gradeClausulas(grpProbabilidade3D, "vieFiltro3d", "btnInsereFiltro3d", "btnRemoveFiltro3d");
}

QAbstractItemView* TPaginaCamposResultado::listaTempos2D() const
{
    return paginaTempos ? paginaTempos->vista(false) : nullptr;
}

void TPaginaCamposResultado::abre()
{
    TPaginaModelo::abre();
    preencheVariaveis();
}

void TPaginaCamposResultado::registroAtual()
{
    preencheVariaveis();
}

// An empty field name is treated like a change of the wave flag; other fields have no influence on
// the variables offered.
void TPaginaCamposResultado::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo == QLatin1String(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS))
        preencheVariaveis();
}

// The 2DH grid offers the wave quantities when the model includes wave
// effects; the 3D grid never does.
void TPaginaCamposResultado::preencheVariaveis()
{
    // The tests run left to right, so the field is not read from a closed or empty table; ondas is
    // then false. The grids are tested for null because a missing tab leaves its grid unbuilt.
    auto& t = janela.tblModelo();
    const bool ondas =
        t.Active() && !t.IsEmpty() && t.FieldByName(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger();
    if (vieFiltro2D)
        vieFiltro2D->setVariaveis(VariaveisOcorrencia(ondas));
    if (vieFiltro3d)
        vieFiltro3d->setVariaveis(VariaveisOcorrencia(false));
}

// Reads the current model record without testing for one, so tblModelo must be open and on a row.
// It is built anew for each table, which lets a changed flow choice, wave flag or mesh take effect
// on the next click.
TContextoCampos TPaginaCamposResultado::Contexto()
{
    auto& t = janela.tblModelo();
    TContextoCampos c;
    c.pastaResultados = DiretorioResultados(t.FieldByName(col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString());
    c.comOndas = t.FieldByName(col::MODELOHIDRODINAMICO::MDHINCLUIEFEITOONDAS).AsInteger() != 0;
    // The mesh is held in malha_ between calls, with malhaCarregada_ telling CarregaMalha which
    // one is there. The context takes the original coordinates, not the X and Y that the length
    // calculations elsewhere use.
    CarregaMalha(janela.IdMalha(), malhaCarregada_, malha_);
    c.x = malha_.nos.XOriginal;
    c.y = malha_.nos.YOriginal;
    c.h = malha_.nos.Profundidade;
    c.rugosidade = malha_.nos.Rugosidade;
    TADOQueryZv malha(&janela.conexao(), QStringLiteral("SELECT MALMASSAESPECIFICAAGUA, MALCONSTANTEDAGRAVIDADE FROM "
                                                        "MALHA WHERE MALID = :MALID"));
    malha.SetParam(QStringLiteral("MALID"), janela.IdMalha());
    malha.Open();
    // Water density times gravity: 1000 and 9.81 give 9810. When the mesh has no row, rhoG keeps
    // the value it has in a new context.
    if (!malha.Eof())
        c.rhoG = malha.Fields(0).AsFloat() * malha.Fields(1).AsFloat();
    // The map dialog's flow choice ("Vazão (m³/s/m)", its second item) turns
    // the table's velocities into unit discharges too.
    if (const TdlgSurferMapa* d = mapas ? mapas->dlgSurferMapa : nullptr; d && d->rgrTipoFluxo)
        c.vazao = d->rgrTipoFluxo->ItemIndex() == 1;
    // The linked sediment models' bed change joins the depths when the
    // model computes the bed evolution.
    c.variacaoFundo = VariacaoFundoLigada(ModelosFundo(t));
    // Needs both the wave flag and a linked generation run. In other cases ondasGeracao stays
    // unset, and no reader is made until the function is first called.
    if (c.comOndas && t.FieldByName(col::MODELOHIDRODINAMICO::MGOID).AsInteger() > 0)
        c.ondasGeracao =
            ondasDaGeracao(janela.IdModelo(), t.FieldByName(col::MODELOHIDRODINAMICO::MDHINTTEMPORESULTTEMP).AsFloat());
    return c;
}

void TPaginaCamposResultado::btnVeEuvClick()
{
    // Without a focused time the click does nothing, and no scratch file is asked for.
    const auto tempo = tempoFocado();
    if (!tempo)
        return;
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    CalculaCamposResultado(arquivo, tempo->first, false, false, false, Contexto());
    SaidasResultadoInstaladas()->mostra(
        arquivo, Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado do tempo %s")), {tempo->second}), 1);
}

// The wait window gets one step less than the number of times, but at least 1: ten times give 9,
// while one time or none gives 1. The size is cast to int before the subtraction, so an empty list
// gives -1 and not a huge unsigned number.
void TPaginaCamposResultado::btnVeResultadoProbabilidade2Click()
{
    TContextoCampos c = Contexto();
    c.tempos = temposEscolhidos();
    c.filtros = vieFiltro2D->Clausulas();
    // The wait window over the pass, with its cancel button.
    TfrmAguarde* espera = TfrmAguarde::Configura(std::max<int>(int(c.tempos.size()) - 1, 1), true);
    c.avancaTempo = [espera](double t) {
        espera->passo(Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Recuperando valores no tempo: %s")), {FloatToStr(t)}),
                      1);
    };
    // The calculation can ask this during the pass. It and avancaTempo hold a plain pointer to the
    // wait window, so neither may be called after the window is closed below.
    c.cancelado = [espera] { return espera->Cancelado(); };
    const QString arquivo = ArquivoRascunho(kArquivoResultado);
    try {
        // The time argument is 0 because this pass takes its times from c.tempos.
        CalculaCamposResultado(arquivo, 0, false, true, false, c);
    } catch (...) {
        // Closes the wait window on failure too, then passes the exception on to the guard around
        // the click, which would otherwise report it with the window still open.
        espera->close();
        throw;
    }
    espera->close();
    SaidasResultadoInstaladas()->mostra(arquivo, traduz(QT_TRANSLATE_NOOP("Corvane", "Resultado de % Ocorrência")), 26);
}

std::unique_ptr<TPaginaModelo> CriaPaginaCamposResultado(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCamposResultado>(janela);
}

// Links the two pages in both directions, whatever their order in the list, so it has to run after
// both are created. The pointers do not own the pages, which the list keeps alive. If either page
// is absent, neither link is made.
void LigaClausulasMapas(const std::vector<std::unique_ptr<TPaginaModelo>>& paginas)
{
    TPaginaCamposResultado* campos = nullptr;
    TPaginaMapasResultado* mapas = nullptr;
    for (const auto& p : paginas) {
        if (auto* c = dynamic_cast<TPaginaCamposResultado*>(p.get()))
            campos = c;
        if (auto* m = dynamic_cast<TPaginaMapasResultado*>(p.get()))
            mapas = m;
    }
    if (!campos || !mapas)
        return;
    mapas->campos = campos;
    campos->mapas = mapas;
}
