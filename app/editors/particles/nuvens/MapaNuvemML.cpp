/*
 * Composes the particle-cloud map of a stored time in the map program and runs the frame loop that
 * turns many times into an animation. A map is layered in a fixed order: base map, mesh, cloud,
 * isolines, then the limits. TNuvemML reads the results for the cloud and isoline layers and is
 * refilled by each reading, and the layers reach the map program through files in its scratch
 * folder. The drawing entry points each pair their work with a closing step that also runs after a
 * failure, so the connection to the map program is released. AnimaQuadrosML knows nothing of
 * clouds: it receives the preparation and the drawing of a row as callbacks.
 */
#include "MapaNuvemML.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "ContourLayer.h"
#include "DatabaseError.h"
#include "Isolinhas.h"
#include "MapFrame.h"
#include "PlotDocument.h"
#include "SharedRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace T = textos_mapa_nuvem;

namespace {

[[noreturn]] void recusa(const char* texto)
{
    throw std::runtime_error(traduz(texto).toStdString());
}

// Every "%s" in the translated text is replaced by the same name, so a text can carry only this
// one value.
QString comArquivo(const char* texto, const QString& arquivo)
{
    return traduz(texto).replace(QStringLiteral("%s"), arquivo);
}

// An output file of the mesh: named, and overwritten only after Yes.
bool arquivoSaida(const QString& arquivo, const char* semNome, const std::function<bool(const QString&)>& pergunta)
{
    if (arquivo.trimmed().isEmpty())
        recusa(semNome);
    // The question is asked only when the file exists; a new name passes without one.
    return !QFileInfo::exists(arquivo) || pergunta(comArquivo(T::kSobrescreve, arquivo));
}

// Tells whether the map needs settled particles. Only layers that are switched on count: a
// settling-zone choice left on the cloud page does not matter while the cloud itself is off.
bool usaSedimentacao(const TOpcoesMapaNuvem& o)
{
    return (o.isolinhas && o.localizacaoIsolinhas == 2) || (o.nuvem && o.zonaSedimentacao);
}

QString noRascunho(const TNuvemML& n, const QString& nome)
{
    return QDir(n.rascunho).filePath(nome);
}

// Has the reader write the cloud file for this time, then draws that file as a layer. `legenda` is
// filled only on the water path, so it stays empty for the settling zone.
void camadaNuvem(TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c, const TPlotDocument& plot,
                 double tempo)
{
    const QString arquivo = noRascunho(nuvem, kArquivoNuvem);
    QStringList legenda;
    TExtensaoNuvem e;
    int contagem = 0, linhas = 0;
    if (o.zonaSedimentacao)
        linhas = nuvem.LeSedimentacao(tempo, nuvem.resultados, arquivo, c.sedXMin, c.sedXMax, c.sedYMin, c.sedYMax,
                                      c.sedNx, c.sedNy, contagem, e);
    else {
        // The source filter is a field of the reader, not an argument, so it has to be set before
        // LeNuvem.
        nuvem.fonteEscolhida = o.fonte;
        linhas = nuvem.LeNuvem(TValorNuvem::Massa, true, tempo, arquivo, contagem, legenda, e, o.comAbsorvidas);
    }
    // With no particles at this time no layer is added. The plot may then have no map frame at
    // all, a case the animation handles with garanteQuadro.
    if (linhas <= 0)
        return;
    // The absorbed particles only when this map asked for them and the
    // reader wrote them (it removes an older file at every water cloud).
    const QString fora = noRascunho(nuvem, kArquivoFora);
    TOpcoesCamadaNuvem oc;
    oc.arquivoNuvem = arquivo;
    if (!o.zonaSedimentacao && o.comAbsorvidas && QFileInfo::exists(fora))
        oc.arquivoAbsorvidas = fora;
    // Classes apply only to particles in the water; for the settling zone the choice is overridden
    // here, whatever the dialog holds.
    oc.classificada = o.classificada && !o.zonaSedimentacao;
    oc.classificarPor = o.classificarPor;
    oc.zonaSedimentacao = o.zonaSedimentacao;
    oc.usaPadraoClasses = o.usaPadraoClasses;
    oc.arquivoClasses = o.arquivoClasses;
    oc.tamanho = o.tamanho;
    DesenhaCamadaNuvem(plot, oc, legenda, c.cores);
}

// Works in three steps: read the particles of the chosen location, accumulate them on a grid
// written to a file, and draw isolines from that file. It reads the results itself rather than
// relying on the cloud layer, which may be off or show another location.
void camadaIsolinhas(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                     const TPlotDocument& plot, double tempo)
{
    const TOpcoesFrameIsolinha& f = o.iso;
    const bool sedimentado = o.localizacaoIsolinhas == 2, tempoVida = o.localizacaoIsolinhas == 1;
    double x0, x1, y0, y1;
    int nx, ny, contagem = 0;
    TExtensaoNuvem e;
    QString titulo;
    if (sedimentado) {
        nuvem.LeSedimentacao(tempo, nuvem.resultados, QString(), c.sedXMin, c.sedXMax, c.sedYMin, c.sedYMax, c.sedNx,
                             c.sedNy, contagem, e);
        // Settled particles are accumulated on the model's own sedimentation grid, so the frame's
        // window and subdivisions do not set the cells here.
        x0 = c.sedXMin, x1 = c.sedXMax, y0 = c.sedYMin, y1 = c.sedYMax;
        nx = c.sedNx, ny = c.sedNy;
        titulo = o.alturaSedimentada ? traduz(QT_TRANSLATE_NOOP("Corvane", "Altura Sedimentada"))
                                     : traduz(QT_TRANSLATE_NOOP("Corvane", "Massa Sedimentada"));
    } else {
        QStringList legenda;
        nuvem.LeNuvem(tempoVida ? TValorNuvem::TempoVida : TValorNuvem::Massa, false, tempo, QString(), contagem,
                      legenda, e, false);
        // The mesh limits must be loaded before the lines below clip the window against them.
        nuvem.LeLimitesMalha();
        // The accumulation grid: the frame's window widened by a tenth on
        // each side, kept inside the mesh.
        const double lx = std::fabs(f.gradeXMax - f.gradeXMin), ly = std::fabs(f.gradeYMax - f.gradeYMin);
        // A frame from 100 to 200 has lx = 100, so x0 = 90 and x1 = 90 + 120 = 210. If the mesh
        // ends at 205, x1 stops there.
        x0 = std::max(f.gradeXMin - 0.1 * lx, nuvem.minXMalha);
        y0 = std::max(f.gradeYMin - 0.1 * ly, nuvem.minYmalha);
        x1 = std::min(x0 + 1.2 * lx, nuvem.maxXmalha);
        y1 = std::min(y0 + 1.2 * ly, nuvem.maxYMalha);
        nx = int(std::lround(f.subDivisoesX));
        ny = int(std::lround(f.subDivisoesY));
        titulo = tempoVida ? traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Vida"))
                           : traduz(QT_TRANSLATE_NOOP("Corvane", "Massa Dissolvida"));
    }
    const QString dados = noRascunho(nuvem, kArquivoAcumula);
    // The value range starts from the extent found by the reader and goes through the grid writer.
    // The row count and range are copied into `p` only after that call, so the order must be kept.
    double vmin = e.vmin, vmax = e.vmax;
    int linhas = 0;
    nuvem.EscreveGradeAcumulacao(dados, linhas, sedimentado && o.alturaSedimentada ? 1 : 0, o.massaEspecifica, x0, x1,
                                 y0, y1, vmin, vmax, nx, ny, tempoVida);
    TParamIsolinhas p;
    p.niveisPrescritos = f.niveisPrescritos;
    p.escalaCores = f.escalaCores;
    p.titulo = titulo.toStdString();
    p.arquivoDados = dados.toStdString();
    p.arquivoGrade = noRascunho(nuvem, QStringLiteral("ACUMULA") + c.diretorio + QStringLiteral(".GRD")).toStdString();
    p.arquivoNiveis = f.arquivoNiveis.toStdString();
    p.escalaEsquerda = f.escalaEsquerda, p.escalaTopo = f.escalaTopo;
    p.escalaAltura = f.escalaAltura, p.escalaLargura = f.escalaLargura;
    p.minimo = vmin, p.maximo = vmax;
    // The drawn grid keeps the frame's own window. The widened one serves the accumulation and the
    // extents below, so cells just outside the frame can still contribute at its edges.
    p.gradeXMin = f.gradeXMin, p.gradeXMax = f.gradeXMax, p.gradeYMin = f.gradeYMin, p.gradeYMax = f.gradeYMax;
    p.subDivisoesX = f.subDivisoesX, p.subDivisoesY = f.subDivisoesY;
    p.extensaoX = std::fabs(x1 - x0), p.extensaoY = std::fabs(y1 - y0);
    p.numPontos = linhas;
    p.colunaValor = 3;
    p.modoEscala = ModoEscalaSubdivisao(f.modoSubdivisao);
    p.formatoRotulo = 0, p.casasDecimais = 2, p.digitosSignificativos = 1;
    p.passesFiltro = tempoVida ? 1 : 0;
    p.pastaRascunho = nuvem.rascunho.toStdString();
    int32_t metodo = f.metodo;
    bool primeiraGrade = true;
    const auto camada = DesenhaIsolinhas(janela, plot, metodo, primeiraGrade, p);
    // The band above the last life time stays unfilled.
    if (tempoVida && camada && !camada->Levels.empty())
        camada->Levels.back().Fill.Pattern = "None";
}

} // namespace

// Bottom and top axes take the X limits, the remaining ones the Y limits. With X 0 to 500 and Y 0
// to 200, both horizontal axes run from 0 to 500 with their first and last ticks at those ends.
void LimitesNosEixos(corvane::MapFrame& quadro, double xMin, double xMax, double yMin, double yMax)
{
    for (std::size_t k = 0; k < quadro.Axes.size(); ++k) {
        corvane::AxisProps& a = quadro.Axes[k];
        const bool horizontal = k == corvane::AxisBottom || k == corvane::AxisTop;
        a.AutoScale = false;
        a.Minimum = a.FirstTick = horizontal ? xMin : yMin;
        a.Maximum = a.LastTick = horizontal ? xMax : yMax;
        a.MajorInterval = 0;
    }
}

// Unlike DesenhaMapaNuvem, this shows the program before drawing begins, so its closing step has
// only to restore updating, maximise the plot and disconnect.
void DesenhaNoProgramaDeMapas(const std::function<void(TPlotDocument&)>& desenha)
{
    TAppSurfer& s = SurferDoModulo();
    s.SetVisible(true);
    s.SetScreenUpdating(false);
    TPlotDocument plot;
    const auto fecha = [&] {
        s.SetScreenUpdating(true);
        if (plot)
            s.Maximiza(plot);
        s.DisConnect();
    };
    try {
        desenha(plot);
    } catch (...) {
        // An error while closing is swallowed here, so the caller sees the one raised by
        // `desenha`.
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    fecha();
}

// The first call that finds a map frame records its size, and later calls impose that size. If the
// first frame is 6 by 4 and a later one comes out 5 by 4, the later one is set to 6 by 4.
void TTamanhoQuadroAnimacao::aplica(const TPlotDocument& plot)
{
    const auto quadro = plot ? PrimeiroQuadroMapa(*plot) : nullptr;
    // A plot without a map frame changes nothing, so the size is still taken from the next one
    // that has a frame.
    if (!quadro)
        return;
    if (!lido_) {
        largura_ = quadro->Width, altura_ = quadro->Height;
        lido_ = true;
    } else {
        quadro->Width = largura_, quadro->Height = altura_;
    }
}

// Returns false when the user has already answered or been shown an error box, and throws for a
// refusal. The order decides which message appears first when several choices are wrong, and the
// file questions come before most of the refusals.
bool VerificaMapaNuvem(const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                       const std::function<bool(const QString&)>& pergunta,
                       const std::function<void(const QString&)>& erro, const TOpcoesAnimacao* animacao)
{
    const TOpcoesFrameMalha& m = o.malhaFrame;
    if (o.malha) {
        if (m.numElem && !arquivoSaida(m.arqNumElem, T::kSemElementos, pergunta))
            return false;
        if ((m.numNos || m.numRug || m.numProf) && !arquivoSaida(m.arqNumProp, T::kSemPropriedades, pergunta))
            return false;
    }
    if (!o.malha && !o.nuvem && !o.mapaBase && !o.isolinhas)
        recusa(T::kNadaEscolhido);
    if (o.nuvem && o.usaPadraoClasses) {
        if (o.arquivoClasses.trimmed().isEmpty())
            recusa(T::kSemClasses);
        if (!QFileInfo::exists(o.arquivoClasses)) {
            erro(comArquivo(T::kNaoEncontrado, o.arquivoClasses));
            return false;
        }
    }
    // The output file matters only when an animated file is to be generated; the start date
    // further down is checked even without one.
    if (animacao && animacao->geraAnimacao) {
        if (animacao->arquivoAnimacao.isEmpty())
            recusa(T::kSemAnimacao);
        if (QFileInfo::exists(animacao->arquivoAnimacao) &&
            !pergunta(comArquivo(T::kSobrescreve, animacao->arquivoAnimacao)))
            return false;
    }
    if (usaSedimentacao(o)) {
        if (!c.guardaSedimentacao)
            recusa(T::kSemSedimentadas);
        // Written as a negation so that NaN is refused along with zero and negative densities. The
        // density matters only when the settled height is asked for.
        if (o.alturaSedimentada && !(o.massaEspecifica > 0))
            recusa(T::kMassaEspecifica);
    }
    // Exactly 30 origins are accepted and 31 refused. The limit applies only where the classes are
    // really drawn: cloud on, classified, in the water and by origin.
    if (o.nuvem && o.classificada && !o.zonaSedimentacao && o.classificarPor == TClasseNuvem::FonteOuRegiao &&
        c.origens > 30)
        recusa(T::kMaisDe30);
    // Time type 2 is the one that needs no start date.
    if (animacao && animacao->incluiTempo && animacao->tipoTempo != 2 && !animacao->dataInicial.isValid())
        recusa(T::kSemDataInicial);
    if (o.defineLimites) {
        if (!(o.xMin < o.xMax))
            recusa(T::kXLimites);
        if (!(o.yMin < o.yMax))
            recusa(T::kYLimites);
    }
    return true;
}

namespace {

// The base map of a map: the mesh's, or the alternative one of map limits;
// `animacao` replaces both when it names one.
QString arquivoMapaBase(const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c, const QString& animacao = {})
{
    // An empty name is returned when the base map is off, even if the animation or the limits name
    // a file. Names made only of blanks count as not given.
    if (!o.mapaBase)
        return {};
    if (!animacao.trimmed().isEmpty())
        return animacao;
    if (o.defineLimites && !o.mapaBaseAlternativo.trimmed().isEmpty())
        return o.mapaBaseAlternativo;
    return c.mapaBaseMalha;
}

// Does nothing without the mesh option or without a writer. The reference-level offset is passed
// as 0 unless the project's level was chosen.
void escreveMalha(const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c)
{
    if (o.malha && c.escreveMalha)
        c.escreveMalha(o.malhaFrame, o.usaRNProjeto ? c.diferencaRN : 0);
}

// The layers of time t over the base map: mesh, cloud, isolines.
void camadasDoTempo(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                    const TPlotDocument& plot, double tempo)
{
    // Relies on escreveMalha having run earlier for this map or animation, since the layer is
    // drawn from the files it leaves.
    if (o.malha && c.escreveMalha) {
        const TOpcoesFrameMalha& m = o.malhaFrame;
        DesenhaMapaMalha(plot, true, m.numElem, m.numNos, m.numProf, m.numRug, false, m.linhasInternas,
                         noRascunho(nuvem, kArquivoContornoMalha).toStdString(),
                         noRascunho(nuvem, kArquivoLinhasInternasMalha).toStdString(), m.arqNumElem.toStdString(),
                         m.arqNumProp.toStdString(), m.fonte.toStdString(), m.tamFonte);
    }
    // The cloud is drawn before the isolines, and both read into the same `nuvem`; when both are
    // on, it is left holding the isolines' reading.
    if (o.nuvem)
        camadaNuvem(nuvem, o, c, plot, tempo);
    if (o.isolinhas)
        camadaIsolinhas(janela, nuvem, o, c, plot, tempo);
}

// A time without particles (before the first release) is a frame of the
// animation like the others: a map frame with its axes alone, over the
// map's limits when they are given, else over the mesh.
void garanteQuadro(TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TPlotDocument& plot)
{
    if (PrimeiroQuadroMapa(*plot))
        return;
    if (o.defineLimites) {
        plot->AddEmptyMap(o.xMin, o.xMax, o.yMin, o.yMax);
        return;
    }
    // Without given limits the empty frame spans the mesh, whose limits must be loaded first
    // because no layer may have done so at this time.
    nuvem.LeLimitesMalha();
    plot->AddEmptyMap(nuvem.minXMalha, nuvem.maxXmalha, nuvem.minYmalha, nuvem.maxYMalha);
}

void limites(const TPlotDocument& plot, const TOpcoesMapaNuvem& o)
{
    if (auto quadro = AjustaLimitesMapa(plot, o.defineLimites, o.xMin, o.xMax, o.yMin, o.yMax))
        LimitesNosEixos(*quadro, o.xMin, o.xMax, o.yMin, o.yMax);
}

} // namespace

// The plot is declared outside the try block so that the closing step can still maximise whatever
// was drawn before a failure.
void DesenhaMapaNuvem(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                      double tempo)
{
    TCursorEspera espera;
    QCoreApplication::processEvents();
    const QString mapaBase = arquivoMapaBase(o, c);
    TAppSurfer& s = SurferDoModulo();
    s.SetScreenUpdating(false);
    TPlotDocument plot;
    // From here the map program is shown and released whatever happens; a
    // failure of the map comes first, then one of the closing.
    auto fecha = [&] {
        s.SetVisible(true);
        if (s.GetVisible())
            s.SetScreenUpdating(true);
        if (plot)
            s.Maximiza(plot);
        s.DisConnect();
    };
    try {
        escreveMalha(o, c);
        DesenhaMapaBase(plot, mapaBase.toStdString(), o.mapaBase, false, true);
        camadasDoTempo(janela, nuvem, o, c, plot, tempo);
        limites(plot, o);
    } catch (...) {
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    fecha();
}

// First 0, last 10 and 2 skipped give rows 0, 3, 6 and 9. `primeiro` is included even when it lies
// after `ultimo`. `pulados` must be 0 or more, because the step `pulados` + 1 has to be positive
// for the loop to end.
std::vector<int> LinhasAnimacao(int primeiro, int ultimo, int pulados)
{
    std::vector<int> linhas{primeiro};
    for (int r = primeiro + pulados + 1; r <= ultimo; r += pulados + 1)
        linhas.push_back(r);
    return linhas;
}

// Closing is reached by three paths: normal end, cancel and failure. The program ends hidden here,
// not shown as after a single map, because the result is the picture files and not an open plot.
void AnimaQuadrosML(const TOpcoesAnimacao& a, const QString& pastaResultados, const QString& mapaBase, bool comMapaBase,
                    const std::vector<double>& tempos, const QStringList& textos, const TJanelaAnimacao& janelaAnimacao,
                    const std::function<void()>& prepara, const TDesenhaQuadroML& desenha)
{
    TCursorEspera cursor;
    QCoreApplication::processEvents();
    const std::vector<int> linhas = LinhasAnimacao(a.primeiro, a.ultimo, a.pulados);
    TAppSurfer& s = SurferDoModulo();
    // The end, also after a failure or a cancel: the map program hidden and
    // released (the window closes its progress window).
    auto fecha = [&] {
        s.SetVisible(false);
        s.DisConnect();
    };
    try {
        // Constructed inside the try block, so a failure in setting up the animation also hides
        // and releases the program.
        TAnimacaoGIF animacao(a, pastaResultados, janelaAnimacao);
        if (prepara)
            prepara();
        s.SetScreenUpdating(false);
        // Lives across the whole loop, since the size taken from one frame has to reach the later
        // ones.
        TTamanhoQuadroAnimacao tamanho;
        for (std::size_t k = 0; k < linhas.size(); ++k) {
            const int r = linhas[k];
            // Rows only increase, so once one lies past the last time the rest do too and the loop
            // can stop.
            if (r < 0 || r >= int(tempos.size()))
                break;
            const double t = tempos[std::size_t(r)];
            // Cancel is looked at once per row, before its work starts. The exception skips the
            // joining of the pictures and ends in the quiet handler below.
            if (janelaAnimacao.cancelado && janelaAnimacao.cancelado())
                throw corvane::EAbort();
            // Progress advances by grid rows, not by pictures: with 2 rows skipped, each picture
            // counts as 3.
            if (janelaAnimacao.passo)
                janelaAnimacao.passo(
                    traduz(textos_animacao::kCriandoImagem).replace(QStringLiteral("%s"), textos.value(r)),
                    a.pulados + 1);
            // The picture is named from the time with a decimal point,
            // whatever the user's number format: the cloud and concentration
            // pictures of one time are the same files.
            animacao.acrescentaQuadro(RealParaTexto(t));
            if (!animacao.desenhaMapa())
                continue;
            // Each drawn row gets a fresh plot, so no layer of the previous time carries over.
            TPlotDocument plot;
            DesenhaMapaBase(plot, mapaBase.toStdString(), comMapaBase, true, k == 0);
            desenha(plot, r, t, animacao);
            // The size is set after the layers exist and before the export; later it would no
            // longer affect the picture.
            tamanho.aplica(plot);
            animacao.exportaQuadro(plot);
        }
        // Reached only when the loop ends without a cancel or failure.
        animacao.monta();
    } catch (const corvane::EAbort&) {
        // No guard here: if closing fails after a cancel, that error goes to the caller, as there
        // is no earlier one to protect.
        fecha();
        return;
    } catch (...) {
        try {
            fecha();
        } catch (const std::exception&) {
        }
        throw;
    }
    fecha();
}

void AnimaNuvem(QWidget* janela, TNuvemML& nuvem, const TOpcoesMapaNuvem& o, const TContextoMapaNuvem& c,
                const TOpcoesAnimacao& a, const std::vector<double>& tempos, const QStringList& textos,
                const TJanelaAnimacao& janelaAnimacao)
{
    AnimaQuadrosML(
        a, nuvem.resultados, arquivoMapaBase(o, c, a.arquivoMapaBase), o.mapaBase, tempos, textos, janelaAnimacao,
        [&] { escreveMalha(o, c); },
        [&](const TPlotDocument& plot, int r, double t, const TAnimacaoGIF& animacao) {
            camadasDoTempo(janela, nuvem, o, c, plot, t);
            // Has to come before the label and the limits, so that they find a map frame even at a
            // time without particles.
            garanteQuadro(nuvem, o, plot);
            animacao.rotuloTempo(*plot, r, t);
            limites(plot, o);
        });
}
