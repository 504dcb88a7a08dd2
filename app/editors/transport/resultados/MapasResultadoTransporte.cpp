/*
 * Produces the result maps of the transport model, as single maps, as one map over a range of
 * times or as the pictures of an animation. CamadasMapa turns the user's choice into layers; for
 * each map and layer a field is calculated into a text file in the scratch folder and then drawn
 * as isolines from that file. The outside work goes through the routines in
 * TRotinasMapaTransporte, which padrao fills with the real ones. GeraMapasResultado keeps the
 * order base map, mesh, layers, limits, and calls finaliza after success and after a failure while
 * drawing.
 */
#include "MapasResultadoTransporte.h"

#include "AnimacaoGIF.h"
#include "ArquivosRascunho.h"
#include "CampoSubstancia.h"
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Isolinhas.h"
#include "MapFrame.h"
#include "MapProgramDocument.h"
#include "ValorSubstancia.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace {

bool qualidade(int k)
{
    return k >= 1 && k <= 10;
}

// The layer of kinds 0 and 20 for the choice, before the probability.
TCamadaMapa camadaUnica(const TEscolhaMapa& e)
{
    TCamadaMapa c{treValor, QStringLiteral("Iso-Con"), QStringLiteral("CONCENTRACAO"), 0};
    if (e.tipoModelo == 20) {
        // Only result type, title and level mode are taken from this table; the empty variable
        // names are not used, and CONCENTRACAO stays. The position in the table is the value of
        // opcaoCoesivo.
        static const TCamadaMapa coesivo[] = {
            {treDeltaH, QStringLiteral("Iso-Deltah"), QString(), 2},
            {treDeltaZ, QStringLiteral("Iso-DeltaZ"), QString(), 4},
            {treBatimetria, QStringLiteral("Iso-HcomDeltaH"), QString(), 0},
            {treCotaFundo, QStringLiteral("Iso-ZcomDeltaZ"), QString(), 0},
            {treMassaDepositada, QStringLiteral("Iso-MassaDepositada"), QString(), 4},
        };
        // An option outside 0 to 4 leaves the concentration layer as set above.
        if (e.opcaoCoesivo >= 0 && e.opcaoCoesivo < 5) {
            const TCamadaMapa& k = coesivo[e.opcaoCoesivo];
            c.tipoResultado = k.tipoResultado;
            c.titulo = k.titulo;
            c.modoNiveis = k.modoNiveis;
        }
    } else if (e.tipoModelo == 0 && e.opcaoEuleriano == 1) {
        c.tipoResultado = treIdadeAgua;
        c.titulo = Format(QStringLiteral("Iso-%s"), {traduz("Idade da Água")});
    } else if (e.tipoModelo == 0 && e.opcaoEuleriano == 2) {
        c.tipoResultado = treTempoAlvo;
        c.titulo = Format(QStringLiteral("Iso-%s"), {traduz("Tempo para Concentração Alvo")});
        c.modoNiveis = 7;
    }
    return c;
}

int modoDoItem(int item)
{
    // 0 means that the item asks for no mode of its own, and CamadasMapa then keeps the mode of
    // the layer.
    return item == 1 ? 6 : item == 2 ? 3 : 0;
}

} // namespace

std::vector<TCamadaMapa> CamadasMapa(const TEscolhaMapa& e)
{
    const int modo = modoDoItem(e.itemSubdivisao);
    std::vector<TCamadaMapa> camadas;
    // Probability gives a single layer, even for water quality with several substances checked.
    if (e.probabilidade) {
        TCamadaMapa c = qualidade(e.tipoModelo) ? TCamadaMapa{} : camadaUnica(e);
        // The target time keeps mode 7 whatever the item; otherwise the item's mode goes before
        // the layer's. For Delta-H, whose own mode is 2, item 1 gives 6 and item 0 gives 2. A
        // concentration with item 0 ends at 0, which becomes 1 below.
        const int m = c.tipoResultado == treTempoAlvo ? 7 : (modo != 0 ? modo : c.modoNiveis);
        c.titulo = c.variavel = QStringLiteral("%Ocorrencia");
        c.modoNiveis = m != 0 ? m : 1;
        camadas.push_back(c);
        return camadas;
    }
    if (!qualidade(e.tipoModelo)) {
        TCamadaMapa c = camadaUnica(e);
        if (c.tipoResultado != treTempoAlvo && modo != 0)
            c.modoNiveis = modo;
        camadas.push_back(c);
        return camadas;
    }
    // The loop stops at the shorter of the two lists, and an item without a mark counts as
    // unchecked. With nothing checked the list is empty and the maps get no isolines.
    for (std::size_t i = 0; i < static_cast<std::size_t>(e.itens.size()) && i < e.substancias.size(); ++i) {
        if (i >= e.marcados.size() || !e.marcados[i])
            continue;
        camadas.push_back({treValor, QStringLiteral("ISO-") + e.itens[static_cast<qsizetype>(i)],
                           CampoDoCodigo(e.substancias[i]), modo});
    }
    return camadas;
}

double UnidadeTempoMapa(const TEscolhaMapa& e)
{
    if (qualidade(e.tipoModelo))
        return 1;
    // Seconds in the chosen unit, by which the target reference is divided: 3600 for hours, 86400
    // for days, 1 otherwise.
    return e.itemTemposSaida == 1 ? 3600 : e.itemTemposSaida == 2 ? 86400 : 1;
}

QString ArquivoDadosCamada(const QString& pastaRascunho, const QString& variavel)
{
    // Joined as text: the name holds ";" and "%" and is never a pattern.
    return QDir(pastaRascunho).filePath(variavel.toUpper() + QStringLiteral(".TXT"));
}

QString ArquivoGradeCamada(const QString& pastaRascunho, const QString& variavel)
{
    // Data and grid file share the variable's name, so both are overwritten at the next time. Each
    // layer must be drawn before the same variable is calculated again.
    return QDir(pastaRascunho).filePath(variavel.toUpper() + QStringLiteral(".GRD"));
}

TFaixaMapa FaixaMapa(const TEscolhaMapa& e, int numLinhas, int primeiroSelecionado, int numSelecionados)
{
    // A target time map without probability covers the whole list and ignores the selection.
    const bool alvo = !qualidade(e.tipoModelo) && e.tipoModelo == 0 && e.opcaoEuleriano == 2 && !e.probabilidade;
    // Rows count from 0 and the end is included: of 10 rows, first 4 with 3 selected gives 4 to 6,
    // and first 8 with 5 selected is cut to 8 to 9. A probability needs more than one time, so a
    // single selected row means the whole list.
    if (primeiroSelecionado >= 0 && numSelecionados > 0 && !(e.probabilidade && numSelecionados == 1) && !alvo)
        return {primeiroSelecionado, std::min(primeiroSelecionado + numSelecionados - 1, numLinhas - 1)};
    return {0, numLinhas - 1};
}

std::vector<int> QuadrosAnimacao(int primeiro, int ultimo, int pulados)
{
    std::vector<int> q;
    // pulados is the number of rows left out between two pictures and must not be negative: 0 to
    // 10 with 2 gives 0, 3, 6 and 9. A last row before the first gives no pictures.
    for (int i = primeiro; i <= ultimo; i += pulados + 1)
        q.push_back(i);
    return q;
}

namespace {

TParamIsolinhas parametros(const TPedidoMapa& p, const TCamadaMapa& c, const TExtremosEstatistico& x,
                           double referenciaAlvo)
{
    const TOpcoesFrameIsolinha& o = p.iso;
    TParamIsolinhas k;
    k.desenha = true;
    k.niveisPrescritos = o.niveisPrescritos;
    k.escalaCores = o.escalaCores;
    k.titulo = c.titulo.toStdString();
    // The same function names the output of the field calculation in camadasDoMapa, so the
    // isolines read the file just written.
    k.arquivoDados = ArquivoDadosCamada(p.pastaRascunho, c.variavel).toStdString();
    k.arquivoGrade = ArquivoGradeCamada(p.pastaRascunho, c.variavel).toStdString();
    k.arquivoNiveis = o.arquivoNiveis.toStdString();
    k.escalaEsquerda = o.escalaEsquerda;
    k.escalaTopo = o.escalaTopo;
    k.escalaAltura = o.escalaAltura;
    k.escalaLargura = o.escalaLargura;
    // The extremes come from the field calculated for this layer and time, so the parameters have
    // to be built after it.
    k.minimo = x.minimo;
    k.maximo = x.maximo;
    k.gradeXMin = o.gradeXMin;
    k.gradeXMax = o.gradeXMax;
    k.gradeYMin = o.gradeYMin;
    k.gradeYMax = o.gradeYMax;
    k.subDivisoesX = o.subDivisoesX;
    k.subDivisoesY = o.subDivisoesY;
    k.extensaoX = p.extensaoX;
    k.extensaoY = p.extensaoY;
    k.numPontos = x.numNos;
    k.colunaValor = 3;
    k.modoEscala = static_cast<uint8_t>(c.modoNiveis);
    k.formatoRotulo = o.formatoRotulo;
    k.casasDecimais = o.casasDecimais;
    k.digitosSignificativos = o.digitosSignificativos;
    k.valorLimite = referenciaAlvo;
    k.pastaRascunho = p.pastaRascunho.toStdString();
    return k;
}

// One map (or animation picture) of the rows t0 .. t1 of the list.
struct Execucao {
    // Request and routines are held by reference and must outlive the run.
    const TPedidoMapa& p;
    const TRotinasMapaTransporte& r;
    std::vector<TCamadaMapa> camadas;
    double unidade = 1;
    double referenciaAlvo = 0;
    // metodo and primeiraGrade go to the isoline routine by reference, so what it changes for one
    // layer holds for the following layers and maps of the run.
    int32_t metodo = 0;
    bool primeiraGrade = true;
    TPlotDocumentoMapa ultimo;

    void camadasDoMapa(const TPlotDocumentoMapa& plot, int t0, int t1, const QString& textoTempo)
    {
        for (const TCamadaMapa& c : camadas) {
            // Each layer starts from a fresh copy of the common input, so nothing set for one
            // layer reaches the next.
            TEntradaCampoEstatistico e = p.campo;
            e.tInicial = p.tempos.at(static_cast<std::size_t>(t0));
            e.tFinal = p.tempos.at(static_cast<std::size_t>(t1));
            e.ocorrencia = p.escolha.probabilidade;
            // An animation picture shows one time, so the time average is switched off there.
            e.media = p.mediaTemporal && !p.animacao;
            e.texto = true;
            e.tresD = p.campo.tresD;
            e.saida = ArquivoDadosCamada(p.pastaRascunho, c.variavel);
            e.variavel = c.variavel;
            e.tipoResultado = c.tipoResultado;
            e.unidade = unidade;
            try {
                const TExtremosEstatistico x = r.campo(e);
                r.isolinhas(plot, metodo, primeiraGrade, parametros(p, c, x, referenciaAlvo / unidade));
            } catch (const corvane::EAbort&) {
                throw;
            } catch (const std::exception& x) {
                // The constant field is recognised by its message text alone, so the isoline code
                // must raise exactly this text. It is raised again with the time of the map and
                // ends the run.
                if (QString::fromUtf8(x.what()) == QString::fromUtf8(textos_isolinhas::kCampoConstante))
                    throw std::runtime_error(
                        Format(QString::fromUtf8(textos_mapas_transporte::kCampoConstante), {textoTempo})
                            .toStdString());
                // Any other failure of a layer: the next layer follows.
            }
        }
    }
};

} // namespace

void GeraMapasResultado(const TPedidoMapa& p, const TRotinasMapaTransporte& r)
{
    if (r.passo)
        QCoreApplication::processEvents();
    // The members are filled by position, so a new member of Execucao has to be added here in the
    // same place.
    Execucao x{p, r, CamadasMapa(p.escolha), 1, 0, 0, true, {}};
    x.unidade = UnidadeTempoMapa(p.escolha);
    x.metodo = p.iso.metodo;
    const int n = static_cast<int>(p.tempos.size());
    // Returns before inicia, so with no times neither inicia nor finaliza runs.
    if (n == 0)
        return;
    const bool alvo = std::any_of(x.camadas.begin(), x.camadas.end(),
                                  [](const TCamadaMapa& c) { return c.tipoResultado == treTempoAlvo; });
    // The last time of the list is the reference. It is divided by the unit when the layer is
    // drawn: 172800 with days gives 2.
    if (alvo)
        x.referenciaAlvo = p.tempos.back();
    std::unique_ptr<TAnimacaoGIF> gif;
    if (r.inicia)
        r.inicia();
    try {
        if (p.animacao) {
            TJanelaAnimacao ja;
            ja.passo = r.passo;
            ja.cancelado = r.cancelado;
            ja.abreAnimador = r.abreAnimador;
            ja.pixelsPorPolegada = r.pixelsPorPolegada;
            gif = std::make_unique<TAnimacaoGIF>(p.opcoesAnimacao, p.campo.pasta, ja);
            const std::vector<int> quadros = QuadrosAnimacao(
                p.opcoesAnimacao.primeiro, std::min(p.opcoesAnimacao.ultimo, n - 1), p.opcoesAnimacao.pulados);
            for (const int i : quadros) {
                const QString texto = p.textosTempo.value(i);
                gif->passoQuadro(i, texto);
                // The step is announced before this test, so rows whose picture is not drawn still
                // count in the progress.
                if (!gif->desenhaMapa())
                    continue;
                TPlotDocumentoMapa plot;
                const QString base =
                    p.opcoesAnimacao.arquivoMapaBase.isEmpty() ? p.arquivoMapaBase : p.opcoesAnimacao.arquivoMapaBase;
                r.mapaBase(plot, p.mapaBase ? base : QString(), p.mapaBase, true, i == quadros.front());
                // Kept from here on, so that finaliza gets this document if a later step of the
                // picture fails.
                x.ultimo = plot;
                if (p.malha && r.malha)
                    r.malha(plot);
                if (p.isolinhas)
                    x.camadasDoMapa(plot, i, i, texto);
                if (plot)
                    gif->rotuloTempo(*plot, i, p.tempos.at(static_cast<std::size_t>(i)));
                r.limites(plot);
                // The export follows layers, time label and limits, since the picture has to show
                // them all.
                if (plot)
                    gif->exportaQuadro(plot);
                // Lets go of the finished picture, so after a complete animation finaliza gets an
                // empty document.
                x.ultimo.reset();
            }
            gif->monta();
        } else {
            TFaixaMapa f = FaixaMapa(p.escolha, n, p.primeiroSelecionado, p.numSelecionados);
            // One map per time: several times only as the user confirms them.
            bool janelaUnica = p.escolha.probabilidade || alvo || p.mediaTemporal;
            // For rows 2 to 5 the question names 4 maps, and a refusal leaves only row 2. Without
            // a pergunta routine all of them are drawn unasked.
            if (!janelaUnica && f.fim > f.inicio && r.pergunta &&
                !r.pergunta(Format(QString::fromUtf8(textos_mapas_transporte::kMultiplos), {f.fim - f.inicio + 1})))
                f.fim = f.inicio;
            // The averaging period replaces the selection. The end is clamped to the start at
            // least: with 10 times, start 7 and end 3 give 7 to 7.
            if (p.mediaTemporal) {
                f.inicio = std::clamp(p.inicioMedia, 0, n - 1);
                f.fim = std::clamp(p.fimMedia, f.inicio, n - 1);
            }
            // One map over a range makes a single pass, and the layers then receive the whole
            // range f.inicio to f.fim.
            const int ultimoMapa = janelaUnica ? f.inicio : f.fim;
            for (int i = f.inicio; i <= ultimoMapa; ++i) {
                TPlotDocumentoMapa plot;
                r.mapaBase(plot, p.mapaBase ? p.arquivoMapaBase : QString(), p.mapaBase, i > f.inicio, true);
                x.ultimo = plot;
                if (p.malha && r.malha)
                    r.malha(plot);
                if (p.isolinhas)
                    x.camadasDoMapa(plot, i, janelaUnica ? f.fim : i, p.textosTempo.value(i));
                r.limites(plot);
            }
        }
    } catch (...) {
        if (r.finaliza) {
            // A failure while finishing is dropped, so that the caller gets the error that stopped
            // the run.
            try {
                r.finaliza(false, x.ultimo);
            } catch (const std::exception&) {
            }
        }
        throw;
    }
    if (r.finaliza)
        r.finaliza(!p.animacao && p.opcoesAnimacao.novasImagens, x.ultimo);
}

TRotinasMapaTransporte TRotinasMapaTransporte::padrao(QWidget* janela, const TPedidoMapa& p)
{
    TRotinasMapaTransporte r;
    r.inicia = [] { SurferDoModulo().SetScreenUpdating(false); };
    r.mapaBase = [](TPlotDocumentoMapa& plot, const QString& base, bool usa, bool novo, bool primeiro) {
        DesenhaMapaBase(plot, base.toStdString(), usa, novo, primeiro);
    };
    // The options are copied into the routines, which can then be used after p is gone. janela is
    // captured as a pointer and has to exist as long as they do.
    const TOpcoesFrameMalha m = p.opcoesMalha;
    const QString rascunho = p.pastaRascunho;
    r.malha = [m, rascunho](const TPlotDocumentoMapa& plot) {
        DesenhaMapaMalha(plot, true, m.numElem, m.numNos, m.numProf, m.numRug, false, m.linhasInternas,
                         QDir(rascunho).filePath(kArquivoContornoMalha).toStdString(),
                         QDir(rascunho).filePath(kArquivoLinhasInternasMalha).toStdString(), m.arqNumElem.toStdString(),
                         m.arqNumProp.toStdString(), m.fonte.toStdString(), m.tamFonte);
    };
    r.isolinhas = [janela](const TPlotDocumentoMapa& plot, int32_t& metodo, bool& primeira, const TParamIsolinhas& k) {
        DesenhaIsolinhas(janela, plot, metodo, primeira, k);
    };
    const bool define = p.defineLimites;
    const double x0 = p.xMin, x1 = p.xMax, y0 = p.yMin, y1 = p.yMax;
    r.limites = [define, x0, x1, y0, y1](const TPlotDocumentoMapa& plot) {
        AjustaLimitesMapa(plot, define, x0, x1, y0, y1);
    };
    r.campo = [](const TEntradaCampoEstatistico& e) { return CalculaCampoEstatistico(e); };
    r.finaliza = [](bool visivel, const TPlotDocumentoMapa& ultimo) {
        TAppSurfer& s = SurferDoModulo();
        s.SetVisible(visivel);
        // Visibility is read back, and screen updating, switched off by inicia, returns only for a
        // visible program. The connection is closed in both cases.
        if (s.GetVisible()) {
            s.SetScreenUpdating(true);
            if (ultimo)
                s.Maximiza(ultimo);
        }
        s.DisConnect();
    };
    // The animation's window routines are taken over here and handed back to TAnimacaoGIF by
    // GeraMapasResultado, so a caller can replace them in one place.
    const TJanelaAnimacao ja = TJanelaAnimacao::padrao();
    r.passo = ja.passo;
    r.cancelado = ja.cancelado;
    r.abreAnimador = ja.abreAnimador;
    r.pixelsPorPolegada = ja.pixelsPorPolegada;
    return r;
}
