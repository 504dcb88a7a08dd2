/*
 * Draws maps of model results for a list of time rows, one plot per visited row, or a single plot
 * after the last row for a probability map. GeraMapasResultado chooses the rows, prepares the run
 * and calls tempoDoMapa for each visit, which reads the fields, corrects them, writes the tables
 * and draws through c.rotinas. TRun carries the working values from step to step, so the order of
 * the steps matters. TLimpezaMapas records what has been taken and gives it back on normal end,
 * cancel or error. In the code, linha is an index into the time list and visita counts the rows
 * visited.
 */
#include "MapasResultado.h"

#include "ArquivosRascunho.h"
#include "CampoResultado.h"
#include "ConstrutorForm.h"
#include "ContornoMalha.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MessageDlg.h"
#include "PlotDocument.h"
#include "TAppSurfer.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tx = textos_mapas_resultado;

namespace {

// Being marked noreturn, it can serve as a guard without a return after it. The exception leaves
// the run through the destructor of TLimpezaMapas.
[[noreturn]] void recusa(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Everything a run sets up that must be undone on every way out, in the
// order the clean-up undoes it: readers, hour-glass, map program, frame
// list, wait window.
class TLimpezaMapas {
public:
    TLimpezaMapas(TContextoMapasResultado& c, bool animacao, bool varios) : c_(c), animacao_(animacao), varios_(varios)
    {
        if (c_.avisos)
            c_.avisos->ampulheta(true);
    }
    ~TLimpezaMapas()
    {
        // The readers go first, while the rest is still in place. The later steps run under
        // seguro, because an exception leaving a destructor would end the program, and one failing
        // step would keep the others from running.
        leitores.reset();
        seguro([&] {
            if (c_.avisos)
                c_.avisos->ampulheta(false);
        });
        if (telaDesligada)
            seguro([&] { devolveMapa(); });
        if (animacaoPreparada && c_.animacao)
            seguro([&] { c_.animacao->libera(); });
        if (esperaConfigurada && c_.espera)
            seguro([&] { c_.espera->fecha(); });
    }
    TLimpezaMapas(const TLimpezaMapas&) = delete;
    TLimpezaMapas& operator=(const TLimpezaMapas&) = delete;

    // Before the wait window has been configured for this run the answer is false, so a state the
    // window may hold from earlier does not count.
    bool cancelado() const { return esperaConfigurada && c_.espera && c_.espera->cancelado(); }

    std::unique_ptr<TLeitoresMapa> leitores;
    bool telaDesligada = false, esperaConfigurada = false, animacaoPreparada = false;
    TPlotDocument ultimo; // the last plot drawn

private:
    template <class F>
    static void seguro(F f)
    {
        try {
            f();
        } catch (...) { // the clean-up goes on whatever fails in it
        }
    }
    // The map program's window as the run leaves it. Screen updating is
    // switched back on in every case, so no way out leaves the map program
    // without repainting; after a cancel of several maps nothing else changes.
    void devolveMapa()
    {
        TAppSurfer& s = SurferDoModulo();
        s.SetScreenUpdating(true);
        if (varios_ && cancelado())
            return;
        // An animation leaves the map program hidden; a still map shows it with the last plot
        // maximized. DisConnect comes last because the calls above still use the connection.
        s.SetVisible(!animacao_);
        if (!animacao_)
            s.Maximiza(ultimo);
        s.DisConnect();
    }
    TContextoMapasResultado& c_;
    bool animacao_, varios_;
};

// The fields of the current time and the node arrays of the run.
struct TCamposRun {
    CamposTempo campos, media, trabalho;
    bool mediaPronta = false;
    std::vector<double> profundidade, rugosidade, variacao, variacaoCoesiva, profundidade3D, contagem;
    std::vector<double> variacaoMedia, variacaoCoesivaMedia, profundidadeMedia; // times of the mean
};

QString nomeGrade(const TOpcoesMapasResultado& o, const QString& rascunho)
{
    // The item text without its bracketed part names the grid: "Velocidade (m/s)" on the 2D page
    // gives "Velocidade_2D.GRD".
    QString nome = o.textoTipoIsolinha.trimmed();
    const int p = nome.indexOf(QLatin1Char('('));
    if (p >= 0)
        nome = nome.left(p).trimmed();
    return QDir(rascunho).filePath(nome + (o.pagina2D ? QStringLiteral("_2D.GRD") : QStringLiteral("_3D.GRD")));
}

// The base map of the run (empty: none).
QString arquivoMapaBase(bool animacao, const TOpcoesMapasResultado& o, const TContextoMapasResultado& c)
{
    if (!o.mapaBase)
        return {};
    // The mesh's own map is the default. An animation may replace it by its own file, a still map
    // by the alternative one, but the latter just when limits are defined too. A blank name counts
    // as no choice.
    QString base = c.mapaBaseMalha;
    if (animacao && !o.animacao.arquivoMapaBase.trimmed().isEmpty())
        base = o.animacao.arquivoMapaBase.trimmed();
    else if (!animacao && o.defineLimites && !o.mapaBaseAlternativo.trimmed().isEmpty())
        base = o.mapaBaseAlternativo.trimmed();
    return base;
}

// The working values of one run.
struct TRun {
    TRun(bool animacao, bool tresD, bool probabilidade, const TOpcoesMapasResultado& o, TContextoMapasResultado& c,
         TLimpezaMapas& limpeza, std::vector<int> visitadas)
        : animacao(animacao),
          tresD(tresD),
          probabilidade(probabilidade),
          o(o),
          c(c),
          limpeza(limpeza),
          visitadas(std::move(visitadas))
    {
    }
    bool animacao, tresD, probabilidade;
    // The options, the context and the clean-up object are held by reference and have to outlive
    // the run.
    const TOpcoesMapasResultado& o;
    TContextoMapasResultado& c;
    TLimpezaMapas& limpeza;
    std::vector<int> visitadas;
    int numVert = 2;
    double RN = 0, permeabilidade = 0, espessura = 0;
    QString base, dados, grade;
    int colunaValor = 3;
    double minimo = 0, maximo = 0, vMin = 0, vMax = 0;
    bool ofereceGrande = true;
    // Passed by reference to the isoline routine, as is ofereceGrande. Both live in the run, so a
    // change made there at one time also holds for the following times.
    int32_t metodo = 0;
    TCamposRun f;
};

std::size_t numNos(const TRun& r)
{
    return r.c.x->size();
}

// The fields of t with the bed changes of t (the 3D velocities use the
// depth of t: the mesh depth plus the bed changes).
void leCampos(TRun& r, double t, std::vector<double>& variacao, std::vector<double>& variacaoCoesiva,
              std::vector<double>& profundidade3D, CamposTempo& campos)
{
    const std::size_t n = numNos(r);
    // Cleared first, because variacaoFundo is called just with a sediment model; without one the
    // bed changes have to be zero, not left over.
    std::fill(variacao.begin(), variacao.end(), 0.0);
    std::fill(variacaoCoesiva.begin(), variacaoCoesiva.end(), 0.0);
    if (r.o.comModeloSedimento)
        r.limpeza.leitores->variacaoFundo(t, variacao, variacaoCoesiva);
    // This depth must be ready before the fields are read, as the readers take it as input. A mesh
    // depth of 5 with changes of -0.3 and 0.1 gives 4.8.
    for (std::size_t i = 0; i < n; ++i)
        profundidade3D[i] = (*r.c.h)[i] + variacao[i] + variacaoCoesiva[i];
    r.limpeza.leitores->campos(t, profundidade3D, campos);
    // The steps that follow index these arrays by mesh node without a check, so a shorter result
    // has to stop the run here.
    for (const std::vector<double>* a :
         {&campos.U, &campos.V, &campos.E, &campos.ondas.UBM, &campos.ondas.DPO, &campos.ondas.TP, &campos.ondas.HS})
        if (a->size() < n)
            throw std::runtime_error("the result of time " + std::to_string(t) + " has fewer rows than mesh nodes");
}

void leCamposTempo(TRun& r, double t)
{
    leCampos(r, t, r.f.variacao, r.f.variacaoCoesiva, r.f.profundidade3D, r.f.campos);
}

void profundidadeDoTempo(TRun& r)
{
    TCamposRun& f = r.f;
    const TParamAlagaSeca::Colunas& m = r.c.meioPoroso;
    for (std::size_t i = 0; i < numNos(r); ++i) {
        // Both arrays start again from the mesh values at each time, so corrections do not add up
        // from one map to the next.
        f.profundidade[i] = (*r.c.h)[i];
        f.rugosidade[i] = (*r.c.rh)[i];
        if (r.o.meioPoroso)
            ProfundidadeTotal(r.permeabilidade, r.espessura, m.espessuraZonaTrans, m.assimetria, m.fatorRugosidade,
                              (*r.c.h)[i], (*r.c.rh)[i], f.campos.E[i], f.profundidade[i], f.rugosidade[i]);
        // Added after the porous-medium step, which works from the mesh depth alone and would
        // otherwise overwrite the bed change.
        if (r.o.comModeloSedimento)
            f.profundidade[i] += f.variacao[i] + f.variacaoCoesiva[i];
    }
}

// The time mean replaces the fields; it does not depend on the mapped time,
// so it is computed once per run.
void mediaTemporal(TRun& r)
{
    TCamposRun& f = r.f;
    if (!f.mediaPronta) {
        const int i0 = r.o.mediaInicio, i1 = r.o.mediaFim;
        // Both ends belong to the interval: 2 and 5 select four times, entries 2 to 5 of tempos2D.
        // The check comes before the span is formed, which would otherwise reach outside the
        // vector.
        if (i0 < 0 || i1 < i0 || i1 >= static_cast<int>(r.c.tempos2D.size()))
            recusa(traduz(tx::kIntervaloMedia));
        const std::span<const double> tempos(r.c.tempos2D.data() + i0, static_cast<std::size_t>(i1 - i0 + 1));
        const auto le = [&r, &f](double t, CamposTempo& c) {
            // The times of the mean get their own bed-change and depth arrays. Using those of the
            // mapped time would spoil them for semCorrenteOndeSeco, which still needs them.
            leCampos(r, t, f.variacaoMedia, f.variacaoCoesivaMedia, f.profundidadeMedia, c);
        };
        MediaTemporal(tempos, numNos(r), le, f.media, f.trabalho);
        f.mediaPronta = true;
    }
    // Copied, not moved: leCamposTempo overwrites the current fields at the next time, and the
    // stored mean is then needed again.
    f.campos.U = f.media.U;
    f.campos.V = f.media.V;
    f.campos.E = f.media.E;
    f.campos.ondas = f.media.ondas;
}

void semCorrenteOndeSeco(TRun& r)
{
    TCamposRun& f = r.f;
    for (std::size_t i = 0; i < numNos(r); ++i) {
        // References into the field arrays, so the assignments below change what the isoline and
        // vector tables receive.
        double& U = f.campos.U[i];
        double& V = f.campos.V[i];
        if (std::abs(U) < 1e-20)
            U = 0;
        if (std::abs(V) < 1e-20)
            V = 0;
        // Without a porous medium a node is dry when its water column is negative: depth 1, bed
        // change 0.2 and elevation -1.4 give -0.2, so its current becomes zero. A sum of exactly 0
        // still counts as wet.
        if (!r.o.meioPoroso && (*r.c.h)[i] + f.variacao[i] + f.campos.E[i] + f.variacaoCoesiva[i] < 0)
            U = V = 0;
    }
}

// The node table of the isolines ("IsoVelo.TXT") and the range of the chosen column.
void dadosIsolinhas(TRun& r, bool ultima, int visitadas)
{
    TCamposRun& f = r.f;
    if (r.probabilidade) {
        ParametrosOcorrenciaMapa p{r.o.vazao, r.numVert, r.c.comOndas, r.c.rhoG};
        // Called at each visited time with the same contagem array, which preparaRun set to zero,
        // so that the counts can build up over the run.
        ContaOcorrencia(CompilaClausulas(r.c.clausulas, true), p, f.campos, f.profundidade, f.rugosidade, f.contagem);
    } else {
        r.grade = nomeGrade(r.o, r.c.pastaRascunho);
        // The first two columns are the coordinates, so the chosen item is offset by 3: item 2 is
        // read from column 5.
        r.colunaValor = 3 + r.o.tipoIsolinha;
    }
    // Until the last time a probability run just counts; no table is written, and tempoDoMapa
    // skips the drawing too.
    if (r.probabilidade && !ultima)
        return;
    if (r.probabilidade) {
        r.grade = QDir(r.c.pastaRascunho).filePath(QString::fromUtf8(tx::kProbabilidade) + QStringLiteral(".GRD"));
        r.colunaValor = 3;
        // Takes the number of visited times, not the number of rows available, since skipped rows
        // were never counted.
        PercentualOcorrencia(f.contagem, visitadas);
    }
    OpcoesCampo op;
    op.tresD = r.tresD;
    op.probabilidade = r.probabilidade;
    op.texto = true;
    op.ondas = r.c.comOndas;
    op.vazao = r.o.vazao;
    op.rhoG = r.c.rhoG;
    op.deslocamento = r.RN;
    op.divisor = r.numVert;
    const CamposOnda& o = f.campos.ondas;
    const CampoNos campo{*r.c.x,       *r.c.y,     f.campos.U, f.campos.V, f.campos.E, f.profundidade,
                         f.rugosidade, f.contagem, o.UBM,      o.DPO,      o.TP,       o.HS};
    ExtremosCampo e;
    GravaCampoResultado(r.dados, op, campo, e);
    // The extremes start at the first value column, so column 5 uses entry 2. The clamp keeps the
    // index within entries 0 to 5.
    const std::size_t k = static_cast<std::size_t>(std::clamp(r.colunaValor - 3, 0, 5));
    r.minimo = e.minimos[k];
    r.maximo = e.maximos[k];
}

void tabelaVetores(TRun& r)
{
    // The writer is supplied by the context and may be unset, so it is tested before the input is
    // gathered.
    if (!r.c.geraArquivoVetores)
        recusa(QStringLiteral("vector table writer not available"));
    const TCamposRun& f = r.f;
    TEntradaVetores e;
    e.vazao = r.o.vazao;
    e.tresD = r.tresD;
    e.ondas = r.c.comOndas;
    e.numVert = r.numVert;
    e.rhoG = r.c.rhoG;
    e.RN = r.RN;
    e.geografica = r.c.geografica;
    e.U = f.campos.U;
    e.V = f.campos.V;
    e.elevacao = f.campos.E;
    e.profundidade = f.profundidade;
    // Metric coordinates are preferred for the vectors where the context has them. The isoline
    // table keeps the plain x and y.
    e.x = r.c.xMetrico ? *r.c.xMetrico : *r.c.x;
    e.y = r.c.yMetrico ? *r.c.yMetrico : *r.c.y;
    e.rugosidade = *r.c.rh;
    e.rugosidadeCorrigida = f.rugosidade;
    e.UBM = f.campos.ondas.UBM;
    e.DPO = f.campos.ondas.DPO;
    e.numElementos = r.c.numElementos;
    e.nod = *r.c.nod;
    // The returned range decides in camadaVetores whether arrows are drawn and, without a user
    // scale, how large they are.
    const TExtremosVelocidade v = r.c.geraArquivoVetores(r.o.arquivoVetores, r.o.posicaoVetores, e);
    r.vMin = v.minimo;
    r.vMax = v.maximo;
}

void camadaVetores(TRun& r, const TPlotDocument& plot)
{
    // Equal speeds give no range to scale by. The user is told and the function returns before
    // adding anything to the plot, while the map goes on with its other layers.
    if (r.vMax == r.vMin) {
        r.c.avisos->mensagem(Format(traduz(tx::kVetoresConstantes), {r.vMax}), mtInformation);
        return;
    }
    auto quadro = plot->AddPostMap(r.o.arquivoVetores.toStdString(), 1, 2, 0, 0, 4);
    const std::shared_ptr<corvane::Layer> camada = quadro->Overlays.at(0);
    r.c.rotinas->ajustaEscala(plot, camada);
    auto& post = static_cast<corvane::PostLayer&>(*camada);
    post.Symbol.Set = "GS CENTERED";
    // Each step of the option moves three symbols down the set: 0 gives 60, 1 gives 57, 2 gives
    // 54.
    post.Symbol.Index = 60 - 3 * r.o.simbolo;
    // With a scale of the user's, heights and value limits come from the options; otherwise
    // heights from 0 to 1 span the speeds from 0 to the maximum of this time, so arrow sizes are
    // not comparable between maps.
    if (r.o.defineEscala)
        post.SetSymbolScaling(r.o.proporcaoModulo == 0 ? 2 : 3, r.o.alturaMinima, r.o.alturaMaxima, r.o.valorMinimo,
                              r.o.valorMaximo, 3);
    else
        post.SetSymbolScaling(2, 0, 1, 0, r.vMax, 3);
    post.name = traduz(tx::kVetores).toStdString();
}

// The isoline layer; a constant field ends the run, any other failure is
// shown and logged and the map goes on without isolines.
void camadaIsolinhas(TRun& r, const TPlotDocument& plot, const QString& textoTempo)
{
    uint8_t modo = ModoEscalaSubdivisao(r.o.iso.modoSubdivisao);
    // A probability map never uses mode 0; it is replaced by mode 1 before the parameters are
    // built.
    if (r.probabilidade && modo == 0)
        modo = 1;
    const TParamIsolinhas p =
        ParametrosIsolinhasResultado(r.o, r.c, r.dados, r.grade, r.colunaValor, r.minimo, r.maximo, modo);
    try {
        r.c.rotinas->isolinhas(r.c.janela, plot, r.metodo, r.ofereceGrande, p);
    } catch (const corvane::EAbort&) {
        // the gridding failure was shown by the gridding itself
        r.c.avisos->registra(
            Format(traduz(tx::kFalhaIsolinhas), {textoTempo, traduz("Não foi possível fazer a interpolação.")}));
    } catch (const std::exception& e) {
        const QString m = QString::fromUtf8(e.what());
        // The constant field is recognized by the start of its message, so the isoline routine has
        // to keep using that text. recusa throws from inside the handler, so the handlers of this
        // try block do not catch it and the run ends.
        if (m.startsWith(QString::fromUtf8(textos_isolinhas::kCampoConstante).trimmed()))
            recusa(Format(traduz(tx::kCampoConstanteTempo), {textoTempo}));
        const QString texto = Format(traduz(tx::kFalhaIsolinhas), {textoTempo, m});
        r.c.avisos->registra(texto);
        r.c.avisos->mensagem(texto, mtError);
    }
}

void mapaDoTempo(TRun& r, int linha, int visita, bool ultima)
{
    const QString texto = r.c.textos.value(linha);
    // An animation that reuses its images draws nothing: it asks the animation object for the
    // frame of this row and returns.
    if (r.animacao && !r.o.animacao.novasImagens) {
        if (r.c.animacao)
            r.c.animacao->exigeQuadro(linha);
        return;
    }
    TPlotDocument plot;
    // The last argument is true at the first visit alone, so that the base-map routine is asked to
    // warn once and not again at each time.
    r.c.rotinas->mapaBase(plot, r.base.toStdString(), r.o.mapaBase, r.animacao, visita == 0);
    // Handed over before the layers are added, so that if one of them fails the clean-up still has
    // the current plot to show.
    r.limpeza.ultimo = plot;
    if (r.o.vetores)
        camadaVetores(r, plot);
    if (ultima)
        r.c.rotinas->malha(plot, ArgumentosMapaMalha(r.o, r.c, r.animacao));
    if (r.o.isolinhas)
        camadaIsolinhas(r, plot, texto);
    if (r.animacao && r.c.animacao)
        r.c.animacao->rotuloTempo(plot, linha, visita);
    r.c.rotinas->limites(plot, r.o.defineLimites, r.o.xMin, r.o.xMax, r.o.yMin, r.o.yMax);
    // Items count from 1, and the first is expected to be the base or first map frame. An empty
    // plot or an item of another type is passed over.
    if (r.o.defineLimites && plot->Count() > 0)
        if (auto quadro = std::dynamic_pointer_cast<corvane::MapFrame>(plot->Item(1)))
            for (corvane::AxisProps& eixo : quadro->Axes)
                eixo.ShowLabels = true;
    // The export comes last, so that the image holds the time label, the limits and the axis
    // labels set above.
    if (r.animacao && r.c.animacao)
        r.c.animacao->exportaQuadro(plot, linha);
}

void progresso(TRun& r, int linha, bool varios)
{
    const QString texto = r.c.textos.value(linha);
    if (r.animacao && r.c.animacao) {
        r.c.animacao->quadro(linha, texto);
    } else if (r.animacao) {
        // EAbort carries a cancel out of the whole loop; the clean-up in TLimpezaMapas then runs
        // as for other exceptions.
        if (r.limpeza.cancelado())
            throw corvane::EAbort();
        // The wait window counts rows, not images: ten rows with one skipped between images give
        // five visits that advance by two each.
        if (r.c.espera)
            r.c.espera->passo(Format(traduz(tx::kCriandoGIF), {texto}), r.o.animacao.pulados + 1);
        r.c.avisos->processaEventos();
    } else if (varios) {
        if (r.c.espera)
            r.c.espera->passo(Format(traduz(tx::kRecuperando), {texto}), 1);
        if (r.limpeza.cancelado())
            throw corvane::EAbort();
    }
}

void tempoDoMapa(TRun& r, int visita)
{
    const int linha = r.visitadas[static_cast<std::size_t>(visita)];
    const bool ultima = visita + 1 == static_cast<int>(r.visitadas.size());
    progresso(r, linha, r.visitadas.size() > 1 || r.animacao);
    // The order is fixed by the data: depths need the elevation just read, the mean replaces the
    // fields only after that, and dry nodes are cleared last so that the tables see the result.
    leCamposTempo(r, r.c.tempos.at(static_cast<std::size_t>(linha)));
    profundidadeDoTempo(r);
    if (r.o.residual)
        mediaTemporal(r);
    semCorrenteOndeSeco(r);
    if (r.o.isolinhas)
        dadosIsolinhas(r, ultima, static_cast<int>(r.visitadas.size()));
    if (r.o.vetores)
        tabelaVetores(r);
    // A probability map is drawn once, when the counts are complete; the other maps are drawn at
    // each visit.
    if (ultima || !r.probabilidade)
        mapaDoTempo(r, linha, visita, ultima);
}

void preparaRun(TRun& r)
{
    const std::size_t n = numNos(r);
    // The mesh outline does not depend on time, so its files are written once, before the loop and
    // before the map program is touched.
    if (r.o.malha)
        r.c.rotinas->contorno(ArgumentosContornoMalha(r.o, r.c, r.RN));
    r.base = arquivoMapaBase(r.animacao, r.o, r.c);
    r.dados = QDir(r.c.pastaRascunho).filePath(kArquivoIsoVelo);
    SurferDoModulo().SetScreenUpdating(false);
    // Set as soon as updating is off, so that a failure in the very next call already restores the
    // window.
    r.limpeza.telaDesligada = true;
    r.limpeza.leitores = r.c.criaLeitores();
    const TParamAlagaSeca::Colunas& m = r.c.meioPoroso;
    if (r.o.meioPoroso) {
        // Methods 2 and 3 bring a fixed permeability and ignore the stored one; method 3 also
        // takes its thickness from another column.
        r.permeabilidade = m.metodo == 2 ? 1.0 : m.metodo == 3 ? 0.99 : m.permeabilidade;
        r.espessura = m.metodo == 3 ? m.espessuraRugoso : m.espessura;
    }
    const int passos = static_cast<int>(r.visitadas.size());
    if (passos > 1 || r.animacao) {
        // The steps are doubled when frames are both drawn and assembled: rows 3 to 12 are ten
        // rows and give twenty steps.
        const bool dobra = r.animacao && r.o.animacao.novasImagens && r.o.animacao.geraAnimacao;
        const int linhas = r.animacao ? r.o.animacao.ultimo - r.o.animacao.primeiro + 1 : passos;
        if (r.c.espera)
            r.c.espera->configura(dobra ? 2 * linhas : linhas);
        r.limpeza.esperaConfigurada = true;
    }
    // assign sets size and content together: the loops index these arrays up to the node count,
    // and contagem has to start at zero.
    for (auto* a : {&r.f.profundidade, &r.f.rugosidade, &r.f.variacao, &r.f.variacaoCoesiva, &r.f.profundidade3D,
                    &r.f.contagem, &r.f.variacaoMedia, &r.f.variacaoCoesivaMedia, &r.f.profundidadeMedia})
        a->assign(n, 0.0);
    r.metodo = r.o.iso.metodo;
}

} // namespace

std::vector<int> LinhasMapas(bool animacao, bool probabilidade, int numLinhas, const std::vector<int>& selecionadas,
                             const TOpcoesAnimacao& a)
{
    std::vector<int> linhas;
    if (animacao) {
        // The range includes its last row and is cut to the rows that exist: -1 to 4 with three
        // rows gives 0, 1, 2. The selection is not used for an animation.
        for (int k = std::max(a.primeiro, 0); k <= a.ultimo && k < numLinhas; ++k)
            linhas.push_back(k);
        return linhas;
    }
    for (int k : selecionadas)
        if (k >= 0 && k < numLinhas)
            linhas.push_back(k);
    // unique drops neighbouring duplicates alone, so the list is sorted first: 5, 2, 5 becomes 2,
    // 5.
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    // Without a valid selection the whole list is taken. A probability over one selected time
    // would say no more than yes or no, so that case takes the whole list too.
    if (linhas.empty() || (probabilidade && linhas.size() == 1)) {
        linhas.resize(static_cast<std::size_t>(std::max(numLinhas, 0)));
        for (int k = 0; k < numLinhas; ++k)
            linhas[static_cast<std::size_t>(k)] = k;
    }
    return linhas;
}

std::vector<int> LinhasVisitadas(const std::vector<int>& linhas, int pulados)
{
    std::vector<int> v;
    // The step is one more than the rows skipped: 2 turns rows 0 to 7 into 0, 3, 6. A negative
    // value counts as 0, which also keeps the loop from standing still.
    const std::size_t passo = static_cast<std::size_t>(std::max(pulados, 0)) + 1;
    for (std::size_t k = 0; k < linhas.size(); k += passo)
        v.push_back(linhas[k]);
    return v;
}

TParamIsolinhas ParametrosIsolinhasResultado(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c,
                                             const QString& arquivoDados, const QString& arquivoGrade, int colunaValor,
                                             double minimo, double maximo, uint8_t modo)
{
    const TOpcoesFrameIsolinha& f = o.iso;
    TParamIsolinhas p;
    p.desenha = o.isolinhas;
    p.niveisPrescritos = f.niveisPrescritos;
    p.naoUsado = false; // the animation flag, which the routine does not read
    p.escalaCores = f.escalaCores;
    p.apagaDados = false;
    p.apagaGrade = false;
    p.titulo.clear();
    p.arquivoDados = arquivoDados.toStdString();
    p.arquivoGrade = arquivoGrade.toStdString();
    p.arquivoNiveis = f.arquivoNiveis.toStdString();
    p.escalaEsquerda = f.escalaEsquerda;
    p.escalaTopo = f.escalaTopo;
    p.escalaAltura = f.escalaAltura;
    p.escalaLargura = f.escalaLargura;
    p.minimo = minimo;
    p.maximo = maximo;
    p.gradeXMin = f.gradeXMin;
    p.gradeXMax = f.gradeXMax;
    p.gradeYMin = f.gradeYMin;
    p.gradeYMax = f.gradeYMax;
    p.subDivisoesX = f.subDivisoesX;
    p.subDivisoesY = f.subDivisoesY;
    p.extensaoX = std::abs(c.maxX - c.minX);
    p.extensaoY = std::abs(c.maxY - c.minY);
    // A context without coordinates gives zero points here, while ArgumentosContornoMalha below
    // needs its node arrays to be set.
    p.numPontos = c.x ? static_cast<int32_t>(c.x->size()) : 0;
    p.colunaValor = colunaValor;
    p.modoEscala = modo;
    p.formatoRotulo = f.formatoRotulo;
    p.casasDecimais = f.casasDecimais;
    p.digitosSignificativos = f.digitosSignificativos;
    p.passesFiltro = 0;
    p.arquivoBranco.clear();
    p.perguntaRefazGrade = false;
    p.inverteNiveis = false;
    p.limiteRaioX = p.limiteRaioY = p.valorLimite = 0;
    p.pastaRascunho = c.pastaRascunho.toStdString();
    return p;
}

TArgsMapaMalha ArgumentosMapaMalha(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c, bool animacao)
{
    const TOpcoesFrameMalha& m = o.malhaFrame;
    const QDir rascunho(c.pastaRascunho);
    TArgsMapaMalha a;
    a.desenhaMalha = o.malha;
    a.numElementos = m.numElem;
    a.numNos = m.numNos;
    a.rotuloProfundidade = m.numProf;
    a.rotuloRugosidade = m.numRug;
    a.animacao = animacao;
    a.linhasInternas = m.linhasInternas;
    // Folder and label files come from the same settings as in ArgumentosContornoMalha; the two
    // functions have to agree, because the mesh layer reads what the outline step wrote.
    a.arquivoMalha = rascunho.filePath(kArquivoContornoMalha).toStdString();
    a.arquivoLinhasInternas = rascunho.filePath(kArquivoLinhasInternasMalha).toStdString();
    a.arquivoNumElementos = m.arqNumElem.toStdString();
    a.arquivoPropNos = m.arqNumProp.toStdString();
    a.fonte = m.fonte.toStdString();
    a.tamanhoFonte = m.tamFonte;
    return a;
}

TArgsContornoMalha ArgumentosContornoMalha(const TOpcoesMapasResultado& o, const TContextoMapasResultado& c, double RN)
{
    const TOpcoesFrameMalha& m = o.malhaFrame;
    TArgsContornoMalha a;
    a.pasta = c.pastaRascunho.toStdString();
    a.numElementos = c.numElementos;
    a.conectividade = *c.nod;
    a.x = *c.x;
    a.y = *c.y;
    a.profundidade = *c.h;
    a.rugosidade = *c.rh;
    a.arquivoNumElementos = m.arqNumElem.toStdString();
    a.arquivoPropNos = m.arqNumProp.toStdString();
    // One file serves the node numbers, depths and roughness labels, so any one of them is enough
    // to have it written.
    a.escrevePropNos = m.numRug || m.numProf || m.numNos;
    a.escreveNumElementos = m.numElem;
    a.fatorReducao = m.fatorReducao;
    a.diferencaNivel = RN;
    a.linhasInternas = m.linhasInternas;
    return a;
}

void TRotinasMapa::mapaBase(TPlotDocument& plot, const std::string& base, bool usa, bool novo, bool avisa)
{
    DesenhaMapaBase(plot, base, usa, novo, avisa);
}

void TRotinasMapa::ajustaEscala(const TPlotDocument& plot, const std::shared_ptr<corvane::Layer>& camada)
{
    AplicaEscalaMapaBase(plot, camada);
}

void TRotinasMapa::malha(const TPlotDocument& plot, const TArgsMapaMalha& a)
{
    // The struct is unpacked by position, and with several flags in a row a swapped pair would
    // still compile.
    DesenhaMapaMalha(plot, a.desenhaMalha, a.numElementos, a.numNos, a.rotuloProfundidade, a.rotuloRugosidade,
                     a.animacao, a.linhasInternas, a.arquivoMalha, a.arquivoLinhasInternas, a.arquivoNumElementos,
                     a.arquivoPropNos, a.fonte, a.tamanhoFonte);
}

void TRotinasMapa::contorno(const TArgsContornoMalha& a)
{
    EscreveBLNMalhaEm(a.pasta, a.numElementos, a.conectividade, a.x, a.y, a.profundidade, a.rugosidade,
                      a.arquivoNumElementos, a.arquivoPropNos, a.escrevePropNos, a.escreveNumElementos, a.fatorReducao,
                      a.diferencaNivel, a.linhasInternas);
}

std::shared_ptr<corvane::ContourLayer> TRotinasMapa::isolinhas(QWidget* janela, const TPlotDocument& plot,
                                                               int32_t& metodo, bool& oferece, const TParamIsolinhas& p)
{
    return DesenhaIsolinhas(janela, plot, metodo, oferece, p);
}

void TRotinasMapa::limites(const TPlotDocument& plot, bool define, double xMin, double xMax, double yMin, double yMax)
{
    AjustaLimitesMapa(plot, define, xMin, xMax, yMin, yMax);
}

void GeraMapasResultado(bool animacao, bool tresD, bool probabilidade, const TOpcoesMapasResultado& o,
                        TContextoMapasResultado& c)
{
    c.avisos->processaEventos();
    std::vector<int> linhas =
        LinhasMapas(animacao, probabilidade, static_cast<int>(c.tempos.size()), c.selecionadas, o.animacao);
    // Leaves before the clean-up object exists, so neither the hour-glass nor the map program is
    // touched.
    if (linhas.empty())
        return;
    // Several still maps need a confirmation; a refusal keeps the first row instead of ending the
    // run. Animations and probability maps are not asked about.
    if (!animacao && !probabilidade && linhas.size() > 1 &&
        !c.avisos->pergunta(Format(traduz(tx::kMultiplosTempos), {static_cast<int>(linhas.size())})))
        linhas.resize(1);
    const std::vector<int> visitadas = LinhasVisitadas(linhas, o.animacao.pulados);
    // Declared before the run that refers to it, so it is destroyed after it.
    TLimpezaMapas limpeza(c, animacao, visitadas.size() > 1);
    TRun r(animacao, tresD, probabilidade, o, c, limpeza, visitadas);
    if (animacao && c.animacao) {
        c.animacao->defineOpcoes(o.animacao);
        c.animacao->prepara();
        // Set after prepara has returned, so libera is not called for a preparation that failed.
        limpeza.animacaoPreparada = true;
    }
    r.numVert = tresD ? c.numPontosVertical : 2;
    r.RN = o.usaRNProjeto ? c.diferencaRN : 0;
    preparaRun(r);
    for (int v = 0; v < static_cast<int>(visitadas.size()); ++v)
        tempoDoMapa(r, v);
    // Reached when the loop has ended without an exception, so a cancelled or failed run never
    // assembles an animation.
    if (animacao && o.animacao.geraAnimacao && c.animacao)
        c.animacao->monta();
    else if (visitadas.size() > 1 && !animacao && c.espera)
        c.espera->passo(QString(), 1);
}
