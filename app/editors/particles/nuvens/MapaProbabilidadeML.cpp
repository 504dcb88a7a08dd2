/*
 * Draws the probability map by gathering the isoline options into one parameter set and handing it
 * to the map program. The data file's own name gives the grid file, and its line count gives the
 * number of points. Inside the drawing call the base map comes first, then the isolines, and the
 * map limits last.
 */
#include "MapaProbabilidadeML.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "Isolinhas.h"
#include "MapaNuvemML.h"
#include "NiveisMapa.h"
#include "PlotDocument.h"

#include <QFile>
#include <QFileInfo>

// 0 stands both for a file that cannot be opened and for one without data. Blank lines do not
// count, so a header, three points and an empty last line give 3.
int PontosArquivoEstatistica(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int linhas = 0;
    while (!f.atEnd())
        if (!f.readLine().trimmed().isEmpty())
            ++linhas;
    return std::max(0, linhas - 1);
}

void MapaProbabilidade(QWidget* janela, const TOpcoesMapaProbabilidade& o, const QString& arquivo)
{
    const TOpcoesFrameIsolinha& iso = o.iso;
    TParamIsolinhas p;
    p.niveisPrescritos = iso.niveisPrescritos;
    p.escalaCores = iso.escalaCores;
    p.titulo = traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas")).toStdString();
    p.arquivoDados = arquivo.toStdString();
    const QFileInfo dados(arquivo);
    // Only the last suffix is replaced: a.b.txt gives a.b.GRD in the same folder.
    p.arquivoGrade =
        (dados.path() + QLatin1Char('/') + dados.completeBaseName() + QStringLiteral(".GRD")).toStdString();
    p.arquivoNiveis = iso.arquivoNiveis.toStdString();
    p.escalaEsquerda = iso.escalaEsquerda, p.escalaTopo = iso.escalaTopo;
    p.escalaAltura = iso.escalaAltura, p.escalaLargura = iso.escalaLargura;
    // Percentages: the scale runs over the whole range, whatever the file's values.
    p.minimo = 0, p.maximo = 100;
    p.gradeXMin = iso.gradeXMin, p.gradeXMax = iso.gradeXMax;
    p.gradeYMin = iso.gradeYMin, p.gradeYMax = iso.gradeYMax;
    p.subDivisoesX = iso.subDivisoesX, p.subDivisoesY = iso.subDivisoesY;
    p.extensaoX = o.extensaoX, p.extensaoY = o.extensaoY;
    p.numPontos = PontosArquivoEstatistica(arquivo);
    p.colunaValor = 3;
    p.modoEscala = mePercentual;
    p.formatoRotulo = 0, p.casasDecimais = 2, p.digitosSignificativos = 5;
    p.pastaRascunho = o.pastaRascunho.toStdString();

    DesenhaNoProgramaDeMapas([&](TPlotDocument& plot) {
        DesenhaMapaBase(plot, o.arquivoMapaBase.toStdString(), o.mapaBase, false, true);
        int32_t metodo = iso.metodo;
        bool primeiraGrade = true;
        DesenhaIsolinhas(janela, plot, metodo, primeiraGrade, p);
        // The axes get the limits only when a frame comes back.
        if (auto quadro = AjustaLimitesMapa(plot, o.defineLimites, o.xMin, o.xMax, o.yMin, o.yMax))
            LimitesNosEixos(*quadro, o.xMin, o.xMax, o.yMin, o.yMax);
    });
}
