/*
 * Builds the concentration map of one stored time as a plot in the map program, or one such plot
 * per row of an animation. The dialog's choices are first checked by VerificaMapaConcentracao;
 * DesenhaConcentracao then draws a single plot, while AnimaConcentracao lends the same layer
 * routine to the frame loop AnimaQuadrosML. Layers are passed on as files in the scratch folder,
 * so the mesh files and the concentration table have to be written before the drawing calls that
 * are given their paths. Map limits are applied last, once the layers are in the plot.
 */
#include "MapaConcentracaoML.h"

#include "ArquivosRascunho.h"
#include "ConcentracaoML.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "Isolinhas.h"
#include "MapFrame.h"
#include "MapaNuvemML.h"
#include "PlotDocument.h"
#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Failures travel as a std::runtime_error whose text is already translated and in UTF-8, which is
// why a handler can decode what() with fromUtf8 and show or compare it directly.
[[noreturn]] void recusa(const char* texto)
{
    throw std::runtime_error(traduz(texto).toStdString());
}

QString comArquivo(const char* texto, const QString& arquivo)
{
    return traduz(texto).replace(QStringLiteral("%s"), arquivo);
}

// Matches the source's text against the model's list and returns its id. A text that is not listed
// is read as the id itself: "7" gives 7, and text that is no number gives 0.
int idDaFonte(const TListaFontes& fontes, const QString& numero)
{
    for (const auto& [texto, id] : fontes)
        if (texto == numero)
            return id;
    return numero.toInt();
}

// Fills only what the joint map and the per-source maps have in common. The caller still has to
// set the title, the data and grid files, the value range, the grid window with its subdivisions
// and the number of points.
TParamIsolinhas parametros(const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c)
{
    TParamIsolinhas p;
    p.desenha = o.isolinhas;
    p.niveisPrescritos = o.iso.niveisPrescritos;
    p.escalaCores = o.iso.escalaCores;
    p.arquivoNiveis = o.iso.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.iso.escalaEsquerda, p.escalaTopo = o.iso.escalaTopo;
    p.escalaAltura = o.iso.escalaAltura, p.escalaLargura = o.iso.escalaLargura;
    // The extent is that of the whole mesh, not of the grid window, so it is the same for every
    // source's map.
    p.extensaoX = std::fabs(c.maxXMalha - c.minXMalha), p.extensaoY = std::fabs(c.maxYMalha - c.minYMalha);
    p.colunaValor = 3;
    p.modoEscala = ModoEscalaSubdivisao(o.iso.modoSubdivisao);
    p.formatoRotulo = o.iso.formatoRotulo, p.casasDecimais = o.iso.casasDecimais;
    p.digitosSignificativos = o.iso.digitosSignificativos;
    p.pastaRascunho = c.pastaRascunho.toStdString();
    return p;
}

// Writes the concentration table of the chosen time and draws isolines from it. The per-source
// maps reuse one table file, so each source must be drawn before the next one overwrites it.
void isolinhas(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
               const TPlotDocument& plot, double tempo, const QString& textoTempo)
{
    const QString dados =
        QDir(c.pastaRascunho).filePath(traduz(QT_TRANSLATE_NOOP("Corvane", "Concentração")) + QStringLiteral(".TXT"));
    // Both variables live outside the lambda, so one pair serves all the maps drawn in this call
    // instead of starting afresh at each source.
    int32_t metodo = o.iso.metodo;
    bool primeiraGrade = true;
    const auto desenha = [&](TParamIsolinhas p) {
        try {
            DesenhaIsolinhas(janela, plot, metodo, primeiraGrade, p);
        } catch (const std::exception& e) {
            // The uniform-field failure is recognised by its translated text. It is replaced by a
            // message naming the time; anything else is rethrown unchanged, with its own type.
            if (QString::fromUtf8(e.what()) != traduz(textos_isolinhas::kCampoConstante))
                throw;
            throw std::runtime_error(
                traduz(QT_TRANSLATE_NOOP("Corvane",
                                         "No tempo %s, todos os resultados da variável selecionada são "
                                         "iguais, o que impossibilita fazer mapa de isolinhas, marque "
                                         "outro tempo."))
                    .replace(QStringLiteral("%s"), textoTempo)
                    .toStdString());
        }
    };
    // Joint map: id 0 is passed in place of a source's id, and the grid window and subdivisions
    // are the dialog's. Only the highest concentration is used from the box of the points.
    if (!o.porFonte) {
        driftan::TLimites caixa;
        const int n = GravaArquivoConcentracao(c.pastaResultados, tempo, dados, 0, caixa);
        TParamIsolinhas p = parametros(o, c);
        p.titulo = "Iso-Conc";
        p.arquivoDados = dados.toStdString();
        p.arquivoGrade =
            (QFileInfo(dados).path() + QLatin1Char('/') + QFileInfo(dados).completeBaseName() + QStringLiteral(".GRD"))
                .toStdString();
        p.minimo = o.concMin, p.maximo = caixa.maxConc;
        p.gradeXMin = o.iso.gradeXMin, p.gradeXMax = o.iso.gradeXMax;
        p.gradeYMin = o.iso.gradeYMin, p.gradeYMax = o.iso.gradeYMax;
        p.subDivisoesX = o.iso.subDivisoesX, p.subDivisoesY = o.iso.subDivisoesY;
        p.numPontos = n;
        desenha(p);
        return;
    }
    // One map per source: its own grid around its points, the lowest level
    // the threshold (1e-5 when none), the colour scale with the first.
    const double minimo = o.concMin > 0 ? o.concMin : 1e-5;
    const QStringList fontes =
        o.fonte == traduz(QT_TRANSLATE_NOOP("Corvane", "Todas")) ? c.numerosFontes : QStringList{o.fonte};
    bool primeira = true;
    for (const QString& numero : fontes) {
        driftan::TLimites caixa;
        const int n = GravaArquivoConcentracao(c.pastaResultados, tempo, dados, idDaFonte(c.fontes, numero), caixa);
        // A source without points at this time draws nothing and leaves `primeira` set, so the
        // colour scale goes to the first source actually drawn.
        if (n == 0)
            continue;
        TParamIsolinhas p = parametros(o, c);
        p.escalaCores = o.iso.escalaCores && primeira;
        p.titulo = (traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas")) + numero).toStdString();
        p.arquivoDados = dados.toStdString();
        // The source's text is part of the grid name, so source 3 writes CONC3.grd and the sources
        // of one map do not share a grid file.
        p.arquivoGrade =
            QDir(c.pastaRascunho).filePath(QStringLiteral("CONC") + numero + QStringLiteral(".grd")).toStdString();
        p.minimo = minimo, p.maximo = caixa.maxConc;
        // The window is the box of the points widened by a fifth of its size on each side, then
        // cut at the mesh. Points from x 100 to 200 in a mesh from 90 to 500 give dx = 20, so 80
        // becomes 90 and the window is 90 to 220.
        const double dx = 0.2 * std::fabs(caixa.xmax - caixa.xmin), dy = 0.2 * std::fabs(caixa.ymax - caixa.ymin);
        p.gradeXMin = std::max(c.minXMalha, caixa.xmin - dx), p.gradeXMax = std::min(c.maxXMalha, caixa.xmax + dx);
        p.gradeYMin = std::max(c.minYMalha, caixa.ymin - dy), p.gradeYMax = std::min(c.maxYMalha, caixa.ymax + dy);
        p.subDivisoesX = p.subDivisoesY = 60;
        p.numPontos = n;
        desenha(p);
        primeira = false;
    }
}

} // namespace

// There are three ways out: true to go on, false when the user has already been told or answered
// No, and an exception for a refusal. The overwrite questions come before the later refusals, so a
// Yes does not yet mean that the map will be drawn.
bool VerificaMapaConcentracao(const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                              const std::function<bool(const QString&)>& pergunta,
                              const std::function<void(const QString&)>& erro)
{
    namespace T = textos_mapa_nuvem;
    if (o.isolinhas && o.iso.niveisPrescritos) {
        if (o.iso.arquivoNiveis.trimmed().isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "Especifique o arquivo de níveis para padrão de isolinhas, que será "
                                     "utilizado pelo Surfer."));
        if (!QFileInfo::exists(o.iso.arquivoNiveis)) {
            erro(comArquivo(T::kNaoEncontrado, o.iso.arquivoNiveis));
            return false;
        }
    }
    const TOpcoesFrameMalha& m = o.malhaFrame;
    if (o.malha) {
        const auto saida = [&](const QString& arquivo, const char* semNome) {
            if (arquivo.trimmed().isEmpty())
                recusa(semNome);
            return !QFileInfo::exists(arquivo) || pergunta(comArquivo(T::kSobrescreve, arquivo));
        };
        if (m.numElem && !saida(m.arqNumElem, T::kSemElementos))
            return false;
        // Nodes, roughness and depth numbers share one output file, hence a single question for
        // the three.
        if ((m.numNos || m.numRug || m.numProf) && !saida(m.arqNumProp, T::kSemPropriedades))
            return false;
    }
    if (!o.malha && !o.isolinhas && !o.mapaBase)
        recusa(T::kNadaEscolhido);
    if (!c.concPorFonte && o.porFonte)
        recusa(QT_TRANSLATE_NOOP("Corvane",
                                 "A opção de cálculo das isolinhas por nuvem individual só pode ser "
                                 "utilizada quando o modelo for rodado com o cálculo das concentrações "
                                 "usando Fontes como Eventos Distintos."));
    if (o.defineLimites) {
        // The negated comparison refuses equal limits and NaN as well as inverted ones.
        if (!(o.xMin < o.xMax))
            recusa(T::kXLimites);
        if (!(o.yMin < o.yMax))
            recusa(T::kYLimites);
    }
    return true;
}

namespace {

// The animation's own base map comes first, then the alternative one, which counts only while map
// limits are defined, then the mesh's. Without the base map option the result is empty whatever
// the names hold.
QString mapaBaseDe(const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c, const QString& animacao = {})
{
    if (!o.mapaBase)
        return {};
    if (!animacao.isEmpty())
        return animacao;
    return o.defineLimites && !o.mapaBaseAlternativo.isEmpty() ? o.mapaBaseAlternativo : c.mapaBaseMalha;
}

// The layers of time t over the base map, then the limits.
void camadasConcentracao(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                         const TPlotDocument& plot, double tempo, const QString& textoTempo,
                         const std::function<void()>& rotulo = {})
{
    // Same condition as the one under which the callers write the mesh files; the two must stay in
    // step, or this would draw from files not written for this map.
    if (o.malha && c.escreveMalha) {
        const TOpcoesFrameMalha& m = o.malhaFrame;
        DesenhaMapaMalha(plot, true, m.numElem, m.numNos, m.numProf, m.numRug, false, m.linhasInternas,
                         QDir(c.pastaRascunho).filePath(kArquivoContornoMalha).toStdString(),
                         QDir(c.pastaRascunho).filePath(kArquivoLinhasInternasMalha).toStdString(),
                         m.arqNumElem.toStdString(), m.arqNumProp.toStdString(), m.fonte.toStdString(), m.tamFonte);
    }
    if (o.isolinhas)
        isolinhas(janela, o, c, plot, tempo, textoTempo);
    // The animation's time label goes in after the layers and before the limits; a single map
    // passes no callback.
    if (rotulo)
        rotulo();
    if (auto quadro = AjustaLimitesMapa(plot, o.defineLimites, o.xMin, o.xMax, o.yMin, o.yMax))
        LimitesNosEixos(*quadro, o.xMin, o.xMax, o.yMin, o.yMax);
}

} // namespace

void DesenhaConcentracao(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                         double tempo, const QString& textoTempo)
{
    TCursorEspera espera;
    QCoreApplication::processEvents();
    TAppSurfer& s = SurferDoModulo();
    s.SetScreenUpdating(false);
    TPlotDocument plot;
    // Screen updating returns only if the program is really visible. `plot` may still be empty
    // when an early step failed, and DisConnect comes last because the calls before it still use
    // the connection.
    auto fecha = [&] {
        s.SetVisible(true);
        if (s.GetVisible())
            s.SetScreenUpdating(true);
        if (plot)
            s.Maximiza(plot);
        s.DisConnect();
    };
    try {
        if (o.malha && c.escreveMalha)
            c.escreveMalha(o.malhaFrame, o.usaRNProjeto ? c.diferencaRN : 0);
        DesenhaMapaBase(plot, mapaBaseDe(o, c).toStdString(), o.mapaBase, false, true);
        camadasConcentracao(janela, o, c, plot, tempo, textoTempo);
    } catch (...) {
        // A second failure while closing is dropped so that the first one reaches the caller. On
        // the normal path below, a closing failure does propagate.
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    fecha();
}

// The mesh files do not depend on the time, so they are written once before the loop, and each
// frame then only draws its layers.
void AnimaConcentracao(QWidget* janela, const TOpcoesMapaConcentracao& o, const TContextoMapaConcentracao& c,
                       const TOpcoesAnimacao& a, const std::vector<double>& tempos, const QStringList& textos,
                       const TJanelaAnimacao& janelaAnimacao)
{
    AnimaQuadrosML(
        a, c.pastaResultados, mapaBaseDe(o, c, a.arquivoMapaBase), o.mapaBase, tempos, textos, janelaAnimacao,
        [&] {
            if (o.malha && c.escreveMalha)
                c.escreveMalha(o.malhaFrame, o.usaRNProjeto ? c.diferencaRN : 0);
        },
        [&](const TPlotDocument& plot, int r, double t, const TAnimacaoGIF& animacao) {
            camadasConcentracao(janela, o, c, plot, t, textos.value(r), [&] { animacao.rotuloTempo(*plot, r, t); });
        });
}

// Rows count from 0: {true, true, false} gives 2, while an empty list or one with only true gives
// -1.
int PrimeiroSemConcentracao(const std::vector<bool>& comPontos)
{
    for (std::size_t r = 0; r < comPontos.size(); ++r)
        if (!comPontos[r])
            return int(r);
    return -1;
}
