/*
 * Draws one stored time of the 1D results as a map in the map program, layer by layer: base map,
 * arrows, mesh, then isolines. Arrows and isolines both read one section table, written to the
 * scratch folder first, and take their ranges from the values returned by that writing. The
 * connection to the program is opened at the start and closed at the end, with screen updating off
 * in between. Limits are set last, once the layers are there.
 */
#include "MapaPradun.h"

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "DatabaseError.h"
#include "GraficosPradun.h"
#include "Mesh1D.h"
#include "Mesh1DFiles.h"
#include "PostLayer.h"
#include "TSecoes.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <utility>

QString MapaBase1D(const TMapa1D& m)
{
    if (!m.mapaBase)
        return QString();
    if (m.defineLimites && !m.mapaBaseAlternativo.isEmpty())
        return m.mapaBaseAlternativo;
    return m.arquivoMapaBase;
}

// Carries over the frame's choices only. The files, value column, range and section count are
// added by MapaSurfer1D, which also replaces grid limits and subdivisions that can't be used.
TParamIsolinhas ParametrosIsolinhasResultado1D(const TMapa1D& m)
{
    const TOpcoesMapa1D& o = m.quadros;
    TParamIsolinhas p;
    p.niveisPrescritos = o.usaPadraoIsolinha;
    p.escalaCores = o.escalaCores;
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    return p;
}

void MapaSurfer1D(QWidget* janela, const TSecoes& s, double rho, double g, const TSecoesResultado& r,
                  const meshview::TMesh1D& malha, const QString& rascunho, const QString& tempo, const TMapa1D& m,
                  const std::function<void(const QString&)>& informa)
{
    TAppSurfer& surfer = SurferDoModulo();
    surfer.Connect(true, false);
    surfer.SetScreenUpdating(false);
    const QDir pasta(rascunho);
    const QString tabela = pasta.filePath(kArquivoIsoVelo);
    const TIsolinha1D q = Isolinha1D(m.tipoIsolinha);
    TFaixas1D faixas = FaixasIniciais1D();
    // The table is written only when a layer will read it; otherwise the starting ranges stay and
    // nothing below uses them.
    if (m.isolinhas || m.vetores)
        faixas = GravaResultadoSecoes(tabela, true, s, rho, g, r);
    TPlotDocument plot;
    const QString base = MapaBase1D(m);
    // An empty path is passed on together with a false flag, so the call is made even for a map
    // without a base.
    DesenhaMapaBase(plot, base.toStdString(), !base.isEmpty(), false, true);
    if (m.vetores) {
        // Index 1 is the velocity, the same range index Isolinha1D gives for that item.
        const double umin = faixas.minimo[1], umax = faixas.maximo[1];
        if (umin != umax) {
            const auto quadro = plot->AddPostMap(tabela.toStdString(), 1, 2, 0, 0, 10);
            auto camada = std::dynamic_pointer_cast<corvane::PostLayer>(quadro->Overlays.at(0));
            AplicaEscalaMapaBase(plot, camada);
            camada->Symbol.Set = "GS CENTERED";
            camada->Symbol.Index = SimboloVetor1D(m.setaCentrada);
            // The highest velocity serves only when the user defines no scale: with 2.5 the values
            // run from 0 to 2.5, so the fastest section gets size 1.
            const TEscalaVetor1D e = EscalaVetor1D(m.defineEscala, m.raizQuadrada, m.tamanhoMinimo, m.tamanhoMaximo,
                                                   m.valorMinimo, m.valorMaximo, umax);
            camada->SetSymbolScaling(e.modo, e.tamanhoMinimo, e.tamanhoMaximo, e.valorMinimo, e.valorMaximo, e.ultimo);
            camada->name = "Vetores";
        } else if (informa) {
            informa(TextoCampoConstante1D(umax));
        }
    }
    if (m.malha) {
        const TOpcoesMapa1D& o = m.quadros;
        meshview::DesenhaMalhaSurfer(malha, plot, o.usaRN ? o.diferencaRN : 0, o.nomes, o.prof, o.rug, o.arqNomes,
                                     o.arqProp, o.fonte, o.tamFonte);
    }
    if (m.isolinhas) {
        TParamIsolinhas p = ParametrosIsolinhasResultado1D(m);
        p.desenha = true;
        p.arquivoDados = tabela.toStdString();
        // The grid file is named after the quantity, so the grids of different quantities don't
        // overwrite each other in the folder.
        p.arquivoGrade = pasta.filePath(q.arquivoGrade).toStdString();
        p.colunaValor = q.coluna;
        p.minimo = faixas.minimo[static_cast<std::size_t>(q.faixa)];
        p.maximo = faixas.maximo[static_cast<std::size_t>(q.faixa)];
        p.numPontos = s.NumSecoes();
        // The sections' bounding box (both banks) when the frame gives no grid.
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        // The bounds start inverted so that the first bank point replaces all four.
        for (int k = 0; k < s.NumSecoes(); ++k) {
            const auto i = static_cast<std::size_t>(k);
            for (const auto& [x, y] :
                 {std::pair{s.fXDireita[i], s.fYDireita[i]}, std::pair{s.fXEsquerda[i], s.fYEsquerda[i]}}) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        // Without sections the bounds are still inverted and the difference is hugely negative; it
        // is held at 0.
        p.extensaoX = std::max(x1 - x0, 0.0);
        p.extensaoY = std::max(y1 - y0, 0.0);
        // One unusable axis is enough to replace both, so the grid never mixes the frame's limits
        // with those of the sections. Equal limits count as unusable.
        if (!(p.gradeXMax > p.gradeXMin) || !(p.gradeYMax > p.gradeYMin)) {
            p.gradeXMin = x0, p.gradeXMax = x1, p.gradeYMin = y0, p.gradeYMax = y1;
        }
        if (p.subDivisoesX <= 0 || p.subDivisoesY <= 0) {
            // 100 along the longer side, at least 40 along the shorter.
            const double lx = p.gradeXMax - p.gradeXMin, ly = p.gradeYMax - p.gradeYMin;
            // A grid of 5000 by 1000 gets 100 by 40, because the 20 of the shorter side is raised
            // to 40. The tiny third value keeps the division defined when both sides are 0.
            const double longo = std::max({lx, ly, 1e-12});
            p.subDivisoesX = std::max(40.0, std::round(100 * lx / longo));
            p.subDivisoesY = std::max(40.0, std::round(100 * ly / longo));
        }
        p.pastaRascunho = rascunho.toStdString();
        int32_t metodo = m.quadros.metodo;
        bool oferece = true;
        try {
            // The handler below tells a uniform quantity from other failures by the first words of
            // the message, so that wording has to stay the same as where it is raised.
            DesenhaIsolinhas(janela, plot, metodo, oferece, p);
        } catch (const std::exception& e) {
            // A uniform quantity cannot be gridded: the user picks another
            // time; any other failure leaves the map without isolines.
            if (QString::fromUtf8(e.what()).startsWith(QStringLiteral("Não é possível fazer mapa de isolinhas"))) {
                // The throw skips the end of the function, so the screen and the connection are
                // restored here first.
                surfer.SetScreenUpdating(true);
                surfer.DisConnect();
                throw corvane::ComponentError(TextoIsolinhasUniformes1D(tempo));
            }
        }
    }
    AjustaLimitesMapa(plot, m.defineLimites, m.xMin, m.xMax, m.yMin, m.yMax);
    surfer.SetVisible(true);
    surfer.SetScreenUpdating(true);
    surfer.Maximiza(plot);
    surfer.DisConnect();
}
