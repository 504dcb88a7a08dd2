/*
 * Draws one flux of a model as isolines in the map program. The nodal values are calculated first
 * and paired with the mesh coordinates, then written to a scratch text file whose smallest and
 * largest values come back as the isoline range. The base map goes into the plot before the
 * isolines, and a guard object hands the program back when the drawing routine leaves, normally or
 * by an exception.
 */
#include "MapaFluxo.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "EditNum.h"
#include "MeshLoader.h"
#include "MeshMaps.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

// Gives the map program back whatever happens in between.
struct DevolveSurfer {
    TAppSurfer& s;
    // A reference, because the guard is built while the plot is still empty; the destructor then
    // sees whatever document the drawing has put there by that time.
    const TPlotDocument& plot;
    ~DevolveSurfer()
    {
        // The destructor may run while another exception is unwinding, and one escaping from here
        // would end the process, so failures of the map program are swallowed.
        try {
            s.SetScreenUpdating(true);
            s.SetVisible(true);
            if (plot)
                s.Maximiza(plot);
            s.DisConnect();
        } catch (...) {
        }
    }
};

TParamIsolinhas parametros(const TOpcoesMapaFluxo& o, const QString& dados, const QString& grade, double menor,
                           double maior, int malid, int numNos)
{
    TParamIsolinhas p;
    p.niveisPrescritos = o.niveisPrescritos;
    p.escalaCores = o.escalaCores;
    p.titulo = traduz("Fluxo").toStdString();
    p.arquivoDados = dados.toStdString();
    p.arquivoGrade = grade.toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    p.minimo = menor;
    p.maximo = maior;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    const TLimitesMalha l = LeLimitesMalha(malid);
    p.extensaoX = std::abs(l.maxX - l.minX);
    p.extensaoY = std::abs(l.maxY - l.minY);
    p.numPontos = numNos;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    return p;
}

} // namespace

TOpcoesMapaFluxo OpcoesMapaFluxo(const TframeIsolinha& f, bool comMapaBase)
{
    TOpcoesMapaFluxo o;
    // Assigns just the inherited frame settings; the base-map flag belongs to the derived struct
    // and is set separately.
    static_cast<TOpcoesFrameIsolinha&>(o) = LeFrameIsolinha(f);
    o.comMapaBase = comMapaBase;
    return o;
}

void DesenhaMapaFluxo(QWidget* janela, int mdhid, int malid, int partes, int tipoMapa, double tempoMapa,
                      const TOpcoesMapaFluxo& o, const TCalculaFluxo& calcula)
{
    // Calculated before the map program is connected, so an exception from calcula leaves that
    // program untouched.
    const std::vector<double> valores = ValoresMapaFluxo(calcula(mdhid, tipoMapa, tempoMapa), partes);
    TIntArray nod;
    TRealArray x, y, h, rh;
    int cache = 0;
    CarregaMalhaSimples(malid, cache, nod, x, y, h, rh);
    const QDir estudo(DiretorioBase());
    QString mapaBase;
    const QString grafico =
        ValorVinculado(QStringLiteral("SELECT MALNOMEARQUIVOGRAFICOBASE FROM MALHA WHERE MALID=?1"), {malid})
            .toString()
            .trimmed();
    // The path stays empty when the box is off or the mesh names no base graphic.
    if (o.comMapaBase && !grafico.isEmpty())
        mapaBase = estudo.filePath(QStringLiteral("Mapas/") + grafico);
    QDir().mkpath(estudo.filePath(QStringLiteral("Rascunho")));
    const QString dados = estudo.filePath(QStringLiteral("Rascunho/") + traduz("Fluxo") + QStringLiteral(".txt"));
    const QString grade = estudo.filePath(QStringLiteral("Rascunho/GRID.grd"));
    TAppSurfer& surfer = SurferDoModulo();
    surfer.Connect(false, false);
    TPlotDocument plot;
    // Declared after plot so that it is destroyed first, while the document it refers to still
    // exists.
    const DevolveSurfer devolve{surfer, plot};
    surfer.SetScreenUpdating(false);
    const auto [menor, maior] = GravaArquivoFluxo(dados, traduz("Fluxo"), x, y, valores);
    DesenhaMapaBase(plot, mapaBase.toStdString(), o.comMapaBase, false, true);
    // Isolines need a range: if every node holds 3.0, both limits are 3.0 and the plot ends with
    // the base map.
    if (maior != menor) {
        int32_t metodo = o.metodo;
        bool oferece = false;
        DesenhaIsolinhas(janela, plot, metodo, oferece,
                         parametros(o, dados, grade, menor, maior, malid, static_cast<int>(x.size())));
    }
}
