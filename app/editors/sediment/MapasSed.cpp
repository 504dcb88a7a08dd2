/*
 * Builds the sediment result maps: one request picks rows of the time list and draws a plot per
 * row through the map program. The executa method settles the rows, the base map and the mesh
 * outline files once, then desenhaTempo loads the results of each row and adds the layers in turn.
 * Vector and isoline layers go through work files whose columns are addressed by number, so writer
 * and column formulas must agree. An animation takes the same path and exports its frames on the
 * way. Once drawing has begun, finaliza runs on success, cancel and failure alike.
 */
#include "MapasSed.h"

#include "AnimacaoSed.h"
#include "ArquivosRascunho.h"
#include "ClassedPostLayer.h"
#include "ClassesMapaSed.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "ContornoMalha.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "IsoVeloSed.h"
#include "Isolinhas.h"
#include "MapFrame.h"
#include "MapasResultado.h"
#include "MeshExport.h"
#include "PlotDocument.h"
#include "PostLayer.h"
#include "SeriesSed.h"
#include "VetoresSed.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace T = textos_mapas_sed;
namespace R = textos_mapas_resultado;

namespace {

// Takes the first overlay of a newly added map as the layer type asked for. A null frame or a
// layer of another type raises, so callers can use the pointer without testing it.
template <class L>
std::shared_ptr<L> camadaDe(const std::shared_ptr<corvane::MapFrame>& f)
{
    auto l = f ? std::dynamic_pointer_cast<L>(f->Overlays.at(0)) : nullptr;
    if (!l)
        throw std::runtime_error("O mapa adicionado não tem a camada esperada.");
    return l;
}

// An index past the end gives 0, so a result array left short or empty is drawn as zeros instead
// of being read out of bounds.
double em(const std::vector<double>& v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

// The range starts inverted so that the first value sets both ends: inclui(3) on a fresh range
// gives 3 to 3. With no value included, the minimum stays above the maximum.
struct TFaixa {
    double minimo = std::numeric_limits<double>::max(), maximo = -1e200;
    void inclui(double v)
    {
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
};

// One request: the rows, the layers of each time and the end steps.
class TExecucaoMapaSed {
public:
    TExecucaoMapaSed(bool animacao, bool probabilidade, const TOpcoesMapaSed& o, const TContextoMapaSed& c)
        : animacao_(animacao),
          probabilidade_(probabilidade),
          o_(o),
          c_(c),
          N_(c.x.size()),
          C_(static_cast<std::size_t>(c.classes.nomes.size())),
          RN_(o.usaRNProjeto ? c.diferencaRN : 0.0),
          metodoGrade_(o.iso.metodo)
    {
        // Turns the dialog's item into a position in the list of chosen formulas, which is how the
        // results are indexed. With formulas {1, 3, 5} and item 2 the code is 3 and the position
        // 1. A code not in the list falls back to position 0.
        const auto k = std::find(c.formulas.begin(), c.formulas.end(), o.metodo + 1);
        formula_ = k == c.formulas.end() ? 0 : static_cast<int>(k - c.formulas.begin());
    }

    void executa();

private:
    QString rascunho(const QString& nome) const { return QDir(c_.pastaRascunho).filePath(nome); }
    void baseMapa(QString& arquivo, bool& usa) const;
    void escreveContorno() const;
    void desenhaTempo(std::size_t k, int linha, TAnimacaoGIF* gif);
    void vetores(const TPlotDocument& plot) const;
    void camadaVetores(const TPlotDocument& plot, int angulo, int modulo, double maximo, const QString& nome) const;
    void isolinhas(const TPlotDocument& plot, const QString& texto);
    void desenhaIsolinha(const TPlotDocument& plot, const QString& titulo, int coluna, double minimo, double maximo,
                         bool escala, const QString& texto);
    TFaixa faixaVazaoClasses() const;
    void classes(const TPlotDocument& plot) const;
    void limites(const TPlotDocument& plot) const;
    void finaliza(bool visivel);

    bool animacao_, probabilidade_;
    // Options and context are held by reference, so both must outlive the run;
    // GeraMapasResultadoSed ensures it by finishing the run within the call.
    const TOpcoesMapaSed& o_;
    const TContextoMapaSed& c_;
    std::size_t N_, C_;
    double RN_;
    int formula_ = 0;
    // This method and the first-grid flag below serve all isoline layers of the request, across
    // classes and times, rather than being set up again for each layer.
    int32_t metodoGrade_;
    bool primeiraGrade_ = true;
    QString arquivoBase_;
    bool usaBase_ = false;
    // Results of the row being drawn, replaced at each time. Without a reader they stay empty and
    // em() supplies zeros.
    TResultadoEspacialMS r_;
    std::vector<double> probabilidade_p_;
    // The plot finaliza brings to the front. It is empty after an exported animation frame.
    TPlotDocument ultimo_;
};

// Clearing both outputs first makes an unchecked base map yield no file and false. A file named by
// the user counts even when the mesh has no base map of its own.
void TExecucaoMapaSed::baseMapa(QString& arquivo, bool& usa) const
{
    arquivo.clear();
    usa = false;
    if (!o_.mapaBase)
        return;
    if (!c_.mapaBaseMalha.isEmpty()) {
        arquivo = c_.mapaBaseMalha;
        usa = true;
    }
    // A base map named for the animation, or with the map limits, replaces it.
    const QString outro = animacao_ ? o_.animacao.arquivoMapaBase.trimmed()
                                    : (o_.defineLimites ? o_.mapaBaseAlternativo.trimmed() : QString());
    if (!outro.isEmpty()) {
        arquivo = outro;
        usa = true;
    }
}

// The mesh does not change with time, so its outline files are written once per request and
// desenhaTempo passes their names for each plot. Node numbers, roughness and depth share one flag:
// choosing any of them sets it.
void TExecucaoMapaSed::escreveContorno() const
{
    const TOpcoesFrameMalha& m = o_.malhaFrame;
    EscreveBLNMalhaEm(c_.pastaRascunho.toStdString(), c_.numElementos, c_.nod, c_.x, c_.y, c_.h, c_.rh,
                      m.arqNumElem.toStdString(), m.arqNumProp.toStdString(), m.numNos || m.numRug || m.numProf,
                      m.numElem, m.fatorReducao, RN_, m.linhasInternas);
}

// The angle and the magnitude are given as column numbers of the vector file, whose columns 1 and
// 2 hold the position.
void TExecucaoMapaSed::camadaVetores(const TPlotDocument& plot, int angulo, int modulo, double maximo,
                                     const QString& nome) const
{
    auto l = camadaDe<corvane::PostLayer>(plot->AddPostMap(o_.arquivoVetores.toStdString(), 1, 2, 0, 0, angulo));
    AplicaEscalaMapaBase(plot, l);
    l->Symbol.Set = "GS CENTERED";
    // Choice 0 gives symbol 60 and choice 1 gives symbol 57.
    l->Symbol.Index = 60 - 3 * o_.simbolo;
    // With a scale of the user's own, the proportion picks method 2 or 3 and all four limits come
    // from the dialog. Otherwise heights 0 to 1 stand for values from 0 to the largest in the
    // file.
    if (o_.defineEscala)
        l->SetSymbolScaling(o_.proporcao == 0 ? 2 : 3, o_.alturaMinima, o_.alturaMaxima, o_.valorMinimo, o_.valorMaximo,
                            modulo);
    else
        l->SetSymbolScaling(2, 0, 1, 0, maximo, modulo);
    l->name = nome.toStdString();
}

void TExecucaoMapaSed::vetores(const TPlotDocument& plot) const
{
    TEntradaVetoresSed e;
    e.malha = {c_.nod, c_.numElementos, c_.x, c_.y};
    e.porFormula = c_.porFormula;
    e.formula = formula_;
    e.classes = c_.classes.nomes;
    e.qx = r_.qx;
    e.qy = r_.qy;
    // One file serves all the vector layers, and its overall maximum is passed to each of them, so
    // that arrow sizes can be compared between classes and with the total.
    const TExtremosVetoresSed v = EscreveArquivoVetoresSed(o_.arquivoVetores, o_.posicao, e);
    for (std::size_t p = 0; p < C_; ++p) {
        if (!c_.porFormula &&
            std::find(o_.classesMarcadas.begin(), o_.classesMarcadas.end(), int(p)) == o_.classesMarcadas.end())
            continue;
        // A field with a single value gets no layer here; the user is told, if the window gave a
        // way to do so, and the map goes on.
        if (v.maximo == v.minimo) {
            if (c_.informa)
                c_.informa(Format(traduz(R::kVetoresConstantes), {v.maximo}));
            continue;
        }
        const QString nome =
            c_.porFormula
                ? Format(traduz(T::kCamadaVetores), {traduz(QT_TRANSLATE_NOOP("Corvane", "por")), o_.textoMetodo})
                : Format(traduz(T::kCamadaVetores),
                         {traduz(QT_TRANSLATE_NOOP("Corvane", "de")), c_.classes.nomes[qsizetype(p)]});
        // Magnitude and angle come in pairs after the two position columns: class 0 uses columns 3
        // and 4, class 2 uses 7 and 8. With three classes the total that follows them is in 9 and
        // 10.
        camadaVetores(plot, int(2 * p + 4), int(2 * p + 3), v.maximo, nome);
    }
    if (!c_.porFormula)
        camadaVetores(plot, int(2 * C_ + 4), int(2 * C_ + 3), v.maximo, traduz(T::kVetoresTotal));
}

// Finds one range for the class discharges and their total, so that their layers share a scale. A
// sum of magnitudes is not below any of its parts, so the total can only raise the upper end:
// classes of 2 and 3 at a node give 2 to 5. Values are stored node by node, with the classes of a
// node side by side.
TFaixa TExecucaoMapaSed::faixaVazaoClasses() const
{
    TFaixa f;
    for (std::size_t n = 0; n < N_; ++n) {
        double total = 0;
        for (std::size_t k = 0; k < C_; ++k) {
            const double q = std::hypot(em(r_.qx, n * C_ + k), em(r_.qy, n * C_ + k));
            total += q;
            f.inclui(q);
        }
        f.maximo = std::max(f.maximo, total);
    }
    return f;
}

void TExecucaoMapaSed::desenhaIsolinha(const TPlotDocument& plot, const QString& titulo, int coluna, double minimo,
                                       double maximo, bool escala, const QString& texto)
{
    const TOpcoesFrameIsolinha& f = o_.iso;
    uint8_t modo = ModoEscalaSubdivisao(f.modoSubdivisao);
    QString grade;
    if (probabilidade_) {
        grade = rascunho(kArquivoGradeProbabilidade);
        if (modo == 0)
            modo = 1;
    } else {
        grade = rascunho(ArquivoGradeIsolinhaSed(c_.diretorio, titulo));
        // Only a mode of 0 is replaced according to the kind of isoline; a mode the user chose
        // stays. Class shares then take the fixed range 0 to 100 in place of the range found in
        // the data. Kinds 2, 3 and 4 keep mode 0.
        if (modo == 0) {
            if (o_.tipoIsolinha == 0)
                modo = 2;
            else if (o_.tipoIsolinha == 1)
                modo = 4;
            else if (o_.tipoIsolinha == 5) {
                modo = 1;
                minimo = 0;
                maximo = 100;
            }
        }
    }
    TParamIsolinhas p;
    p.desenha = true;
    p.niveisPrescritos = f.niveisPrescritos;
    p.naoUsado = animacao_;
    p.escalaCores = escala;
    p.titulo = titulo.toStdString();
    p.arquivoDados = rascunho(kArquivoIsoVelo).toStdString();
    p.arquivoGrade = grade.toStdString();
    p.arquivoNiveis = f.arquivoNiveis.toStdString();
    p.escalaEsquerda = f.escalaEsquerda, p.escalaTopo = f.escalaTopo;
    p.escalaAltura = f.escalaAltura, p.escalaLargura = f.escalaLargura;
    p.minimo = minimo, p.maximo = maximo;
    p.gradeXMin = f.gradeXMin, p.gradeXMax = f.gradeXMax, p.gradeYMin = f.gradeYMin, p.gradeYMax = f.gradeYMax;
    p.subDivisoesX = f.subDivisoesX, p.subDivisoesY = f.subDivisoesY;
    // On an empty mesh minmax_element returns end iterators, which must not be dereferenced.
    if (!c_.x.empty()) {
        const auto [x0, x1] = std::minmax_element(c_.x.begin(), c_.x.end());
        const auto [y0, y1] = std::minmax_element(c_.y.begin(), c_.y.end());
        p.extensaoX = std::fabs(*x1 - *x0);
        p.extensaoY = std::fabs(*y1 - *y0);
    }
    p.numPontos = static_cast<int32_t>(N_);
    p.colunaValor = coluna;
    p.modoEscala = modo;
    p.formatoRotulo = f.formatoRotulo;
    p.casasDecimais = f.casasDecimais;
    p.digitosSignificativos = f.digitosSignificativos;
    p.pastaRascunho = c_.pastaRascunho.toStdString();
    try {
        DesenhaIsolinhas(c_.janela, plot, metodoGrade_, primeiraGrade_, p);
    } catch (const corvane::EAbort&) {
        // Passed on untouched so that executa can end the request quietly instead of losing the
        // cancel in the handler below.
        throw;
    } catch (const std::exception& x) {
        // A uniform field is recognised by the start of its message, so the thrown text must keep
        // beginning with kCampoConstante. It is raised again with the text of the time and ends
        // the whole request, unlike other failures.
        if (QString::fromUtf8(x.what()).startsWith(QString::fromUtf8(textos_isolinhas::kCampoConstante).trimmed()))
            throw corvane::ComponentError(Format(traduz(R::kCampoConstanteTempo), {texto}));
        // Any other failure of one layer leaves it out; the map goes on.
    }
}

void TExecucaoMapaSed::isolinhas(const TPlotDocument& plot, const QString& texto)
{
    TEntradaIsoVeloSed e;
    e.porFormula = c_.porFormula;
    e.probabilidade = probabilidade_;
    e.tipoIsolinha = o_.tipoIsolinha;
    e.RN = RN_;
    e.siglas = SiglasFormulasSed(c_.formulas);
    e.classes = c_.classes.nomes;
    e.x = c_.x, e.y = c_.y, e.h = c_.h;
    e.resultado = &r_;
    e.probabilidades = probabilidade_p_;
    // The data file of the time is written before any layer, since the layers below differ only in
    // the column they read from it.
    GravaIsoVeloSed(rascunho(kArquivoIsoVelo), e);
    const bool escala = o_.iso.escalaCores;
    if (probabilidade_) {
        // The range of a percentage.
        desenhaIsolinha(plot, TituloIsolinhaSed(0, true), ColunaIsolinhaSed(true, true, 0, 0, 0), 0, 100, escala,
                        texto);
        return;
    }
    const int tipo = o_.tipoIsolinha;
    const int C = static_cast<int>(C_);
    TFaixa classes;
    // In a model by classes, discharge and share get one layer per marked class. The range is
    // found over all of them beforehand so that the layers can be compared.
    if (!c_.porFormula && (tipo == 4 || tipo == 5)) {
        // Shares are fractions in the results and percentages on the map, hence the factor of 100.
        // The range found for them matters only when the user chose a subdivision mode; with mode
        // 0, desenhaIsolinha puts 0 to 100 in its place.
        if (tipo == 4)
            classes = faixaVazaoClasses();
        else
            for (std::size_t n = 0; n < N_; ++n)
                for (const int k : o_.classesMarcadas)
                    classes.inclui(em(r_.Em, n * C_ + std::size_t(k)) * 100);
        bool primeira = true;
        for (int k = 0; k < C; ++k) {
            if (std::find(o_.classesMarcadas.begin(), o_.classesMarcadas.end(), k) == o_.classesMarcadas.end())
                continue;
            // Share layers have a common range, so one colour scale, on the first layer drawn, is
            // enough. Discharge layers each keep their own.
            desenhaIsolinha(plot, traduz(T::kIsolinhaClasse) + c_.classes.nomes[k], ColunaClasseIsolinhaSed(tipo, k),
                            classes.minimo, classes.maximo, escala && (tipo == 4 || primeira), texto);
            primeira = false;
        }
        // Shares have no general layer. Discharge goes on to draw the total, using the same range
        // as its classes.
        if (tipo == 5)
            return;
    }
    const int coluna = ColunaIsolinhaSed(c_.porFormula, false, tipo, formula_, C);
    TFaixa f;
    if (tipo == 4 && !c_.porFormula)
        f = classes;
    else
        for (std::size_t n = 0; n < N_; ++n) {
            // Results by formula are stored one formula after another: for position 1 and 100
            // nodes, node 5 is at 105. In a model by classes the node number itself is the index.
            const std::size_t i = c_.porFormula ? std::size_t(formula_) * N_ + n : n;
            f.inclui(tipo == 4 ? std::hypot(em(r_.qx, i), em(r_.qy, i))
                               : ValorIsolinhaSed(tipo, em(r_.dh, i), c_.h[n], RN_));
        }
    desenhaIsolinha(plot, TituloIsolinhaSed(tipo, false), coluna, f.minimo, f.maximo, escala, texto);
}

// Draws each node as a symbol coloured by its predominant class. The work file carries x, y and
// the value to classify in columns 1 to 3, and the bins are then set so that each one matches a
// sediment class.
void TExecucaoMapaSed::classes(const TPlotDocument& plot) const
{
    const QString arquivo = rascunho(kArquivoClassesSedimento);
    GravaLinhas(
        LinhasClassesSed(c_.x, c_.y, ClassesPredominantesSed(r_, N_, C_), c_.classes.diametros, c_.classes.nomes),
        arquivo);
    const auto quadro = plot->AddClassedPostMap(arquivo.toStdString(), 1, 2, 3);
    auto l = camadaDe<corvane::ClassedPostLayer>(quadro);
    // At least one bin is requested even when the model has no class.
    const int C = std::max(1, static_cast<int>(C_));
    l->SetNumClasses(C);
    l->setBinningMethod(1);
    for (int p = 1; p <= C; ++p) {
        // Bins are counted from 1 and colours from 0.
        l->BinSymbol(p).Color = CorClasseSed(o_.cores, p - 1);
        l->BinSymbol(p).Size = o_.tamanhoSimbolo;
    }
    l->name = traduz(T::kPredominantes).toStdString();
    // The limits of the diameters as the file writes them (four decimals),
    // so each node falls in its own class; always given, since binning by
    // counts would colour the nodes by rank, not by class.
    std::vector<double> diametros;
    // The limits need the same rounding as the file: 0.12346 is written as 0.1235, and an
    // unrounded limit could put the node on the wrong side.
    for (const double d : c_.classes.diametros)
        diametros.push_back(std::round(d * 1e4) / 1e4);
    l->SetBinLimits(LimitesClassesSed(diametros));
    l->setBinningMethod(3);
    l->ShowLegend = o_.comLegenda;
    if (o_.comLegenda) {
        // The lower diameter of each class, at the upper-right corner of the frame.
        corvane::ClassLegendProps& g = l->Legend;
        g.Title = traduz(T::kLegendaClasses).toStdString();
        g.Template = "\\sym   \\lower";
        g.FrameLine.Style = "Invisible";
        g.margins = 990;
        g.Titlefont.Size = 8;
        g.LabelFont.Size = 8;
        g.SymbolSize = 1000;
        // Aligns the right edges of legend and frame: with the frame at 2, 10 wide, and a legend 3
        // wide, the legend starts at 9.
        g.top = quadro->Top;
        g.Left = quadro->Left + quadro->Width - l->legendWidth();
    }
    AplicaEscalaMapaBase(plot, l);
}

void TExecucaoMapaSed::limites(const TPlotDocument& plot) const
{
    AjustaLimitesMapa(plot, o_.defineLimites, o_.xMin, o_.xMax, o_.yMin, o_.yMax);
}

// Draws one row of the time list, from reading its results to exporting its frame. The argument k
// is the position in the request and linha the row in the list, and the two differ when rows are
// skipped or a block is selected. Without an animation, gif is null.
void TExecucaoMapaSed::desenhaTempo(std::size_t k, int linha, TAnimacaoGIF* gif)
{
    const QString texto = c_.textos.value(linha);
    if (gif)
        gif->passoQuadro(linha, texto);
    if (probabilidade_) {
        // A missing reader is treated like a cancel, since there is nothing to draw.
        if (!c_.probabilidade || !c_.probabilidade(probabilidade_p_))
            throw corvane::EAbort(); // cancelled: no map of a partial count
    } else if (c_.le)
        r_ = c_.le(linha);
    // When the animation asks for no drawing, the row ends here without a plot.
    if (gif && !gif->desenhaMapa())
        return;
    TPlotDocument plot;
    // Later maps of one request always go to plots of their own.
    DesenhaMapaBase(plot, arquivoBase_.toStdString(), usaBase_, animacao_ || k > 0, true);
    // Recorded before the layers are added, so that finaliza can still show the plot if one of
    // them raises.
    ultimo_ = plot;
    if (o_.vetores && !probabilidade_)
        vetores(plot);
    const TOpcoesFrameMalha& m = o_.malhaFrame;
    DesenhaMapaMalha(plot, o_.malha, m.numElem, m.numNos, m.numProf, m.numRug, animacao_, m.linhasInternas,
                     rascunho(kArquivoContornoMalha).toStdString(), rascunho(kArquivoLinhasInternasMalha).toStdString(),
                     m.arqNumElem.toStdString(), m.arqNumProp.toStdString(), m.fonte.toStdString(), m.tamFonte);
    if (o_.isolinhas)
        isolinhas(plot, texto);
    if (o_.classes && !c_.porFormula && !probabilidade_)
        classes(plot);
    // A row without a time of its own is labelled 0.
    const double t = linha >= 0 && std::size_t(linha) < c_.tempos.size() ? c_.tempos[std::size_t(linha)] : 0.0;
    if (gif)
        gif->rotuloTempo(*plot, linha, t);
    limites(plot);
    // The frame is already exported, so the reference is dropped and finaliza finds no plot to
    // maximise.
    if (gif) {
        gif->exportaQuadro(plot);
        ultimo_.reset();
    }
}

// The wait window closes before the map program is shown. Visibility is read back after being set,
// and screen updating and the maximised plot depend on that answer. Disconnecting comes last
// because the steps before it still use the connection.
void TExecucaoMapaSed::finaliza(bool visivel)
{
    if (animacao_ && c_.espera)
        c_.espera->fecha();
    TAppSurfer& s = SurferDoModulo();
    s.SetVisible(visivel);
    if (s.GetVisible()) {
        s.SetScreenUpdating(true);
        if (ultimo_)
            s.Maximiza(ultimo_);
    }
    s.DisConnect();
}

void TExecucaoMapaSed::executa()
{
    QCoreApplication::processEvents();
    // The question about several maps is asked here, before the wait cursor appears and before the
    // map program is touched, so an exception at this point needs no end steps.
    const std::vector<int> linhas = LinhasMapasSed(animacao_, probabilidade_, o_, c_);
    TCursorEspera cursor;
    try {
        baseMapa(arquivoBase_, usaBase_);
        if (o_.malha)
            escreveContorno();
        SurferDoModulo().SetScreenUpdating(false);
        std::unique_ptr<TAnimacaoGIF> gif;
        if (animacao_) {
            const TOpcoesAnimacao& a = o_.animacao;
            // The larger of first and last is used as the end, so the meter never receives a range
            // that runs backwards.
            if (c_.espera)
                c_.espera->configura(MaximoMedidorAnimacaoSed(a.primeiro, std::max(a.primeiro, a.ultimo),
                                                              a.novasImagens && a.geraAnimacao));
            gif = std::make_unique<TAnimacaoGIF>(a, c_.pastaResultados, c_.janelaAnimacao);
        }
        for (std::size_t k = 0; k < linhas.size(); ++k)
            desenhaTempo(k, linhas[k], gif.get());
        // Assembled once all the rows have been through desenhaTempo.
        if (gif)
            gif->monta();
    } catch (const corvane::EAbort&) {
        // A cancel leaves the map program hidden and returns normally, so the caller sees no
        // error.
        finaliza(false);
        return;
    } catch (...) {
        // A failure while finishing is dropped so that it cannot take the place of the error that
        // stopped the drawing; the rethrow below then raises that first error.
        try {
            finaliza(!animacao_ && o_.animacao.novasImagens);
        } catch (const std::exception&) {
        }
        throw;
    }
    finaliza(!animacao_ && o_.animacao.novasImagens);
}

} // namespace

std::vector<int> LinhasMapasSed(bool animacao, bool probabilidade, const TOpcoesMapaSed& o, const TContextoMapaSed& c)
{
    const int n = static_cast<int>(c.textos.size());
    // Leaves early because the clamps below need an upper bound of at least 0.
    if (n == 0)
        return {};
    const int pulados = std::max(0, o.animacao.pulados);
    if (animacao) {
        const int primeiro = std::clamp(o.animacao.primeiro, 0, n - 1);
        return LinhasAnimacaoSed(primeiro, std::min(o.animacao.ultimo, n - 1), pulados);
    }
    std::vector<int> s = c.selecionadas;
    std::sort(s.begin(), s.end());
    int primeiro = 0, ultimo = n - 1;
    // The selection is taken as a block, from its lowest row and its size: {7, 5, 6} gives rows 5
    // to 7. One selected row in a probability map does not count as a block, so the range starts
    // at row 0.
    if (!s.empty() && !(probabilidade && s.size() == 1)) {
        primeiro = std::clamp(s.front(), 0, n - 1);
        ultimo = std::min(primeiro + static_cast<int>(s.size()) - 1, n - 1);
    }
    // The question is put only when more than one row is left, and without a way to ask, all are
    // drawn. Skipped rows are not yet discounted from the number shown.
    if (probabilidade)
        ultimo = primeiro;
    else if (ultimo > primeiro && c.pergunta &&
             !c.pergunta(Format(traduz(R::kMultiplosTempos), {ultimo - primeiro + 1})))
        ultimo = primeiro;
    return LinhasAnimacaoSed(primeiro, ultimo, pulados);
}

// Titles are marked for translation in the table and translated when asked for. Kind 5 gets an
// empty string, because the class layers build their own titles. The result is also used to name
// the grid file of the layer.
QString TituloIsolinhaSed(int tipo, bool probabilidade)
{
    if (probabilidade)
        return traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas de Probabilidade"));
    static const char* const titulos[] = {QT_TRANSLATE_NOOP("Corvane", "Isolinhas de Delta h"),
                                          QT_TRANSLATE_NOOP("Corvane", "Isolinhas de Delta Z"),
                                          QT_TRANSLATE_NOOP("Corvane", "Isolinhas de h + Delta h"),
                                          QT_TRANSLATE_NOOP("Corvane", "Isolinhas de Z - Delta Z"),
                                          QT_TRANSLATE_NOOP("Corvane", "Isolinhas de Vazão Total")};
    return tipo >= 0 && tipo < 5 ? traduz(titulos[tipo]) : QString();
}

void GeraMapasResultadoSed(bool animacao, bool probabilidade, const TOpcoesMapaSed& o, const TContextoMapaSed& c)
{
    TExecucaoMapaSed(animacao, probabilidade, o, c).executa();
}
