/*
 * Turns the dialog's choices and the mesh arrays into a map in the map program. VerificaMapaMalha
 * is meant to run first, since GeraMapaMalha checks nothing itself. GeraMapaMalha writes the node
 * table and the outline files, then draws base map, mesh and isolines into one plot and sets its
 * limits. The node table links the steps: it serves both the labels and the isolines, and writing
 * it yields the depth and level ranges that ParametrosIsolinhasMalha needs.
 */
#include "MeshMaps.h"

#include "ArquivosRascunho.h"
#include "ComposicaoMapa.h"
#include "ContornoMalha.h"
#include "DelphiFormat.h"
#include "MeshExport.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

[[noreturn]] void erro(const QString& m)
{
    throw std::runtime_error(m.toStdString());
}

// A label file: its folder must exist; an existing file is replaced only on Yes.
bool arquivoRotulos(const QString& arquivo, const std::function<bool(const QString&)>& pergunta)
{
    // A missing folder is an error and throws; an existing file is only a question, and a No
    // returns false. Nothing is written or deleted here.
    const QFileInfo info(arquivo);
    if (!info.absoluteDir().exists())
        erro(Format(txt("O caminho %s não existe."), {info.absolutePath()}));
    return !info.exists() || pergunta(Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {arquivo}));
}

bool comRotulosNos(const TOpcoesMapaMalha& o)
{
    return o.numNos || o.numProf || o.numRug;
}

} // namespace

// Depth and level are opposite numbers about the datum shift: with rn = 2 and h = 5 the row holds
// depth 3 and Z -3. The extremes are widened from whatever e already holds, so each table needs a
// fresh one. Rows follow the array order, and the last column is the 1-based node number.
void EscreveTabelaNosMapa(const QString& arquivo, const TRealArray& x, const TRealArray& y, const TRealArray& h,
                          const TRealArray& rh, double rn, TExtremosMapa& e)
{
    QStringList linhas{QStringLiteral("X\tY\tProfundidade\tRugosidade\tZ\tNó")};
    linhas.reserve(qsizetype(x.size()) + 1);
    // Coordinates get ten decimals and values eight: for a northing of 7450000 m the last digit is
    // then worth 0.0001 m, where eight decimals would leave 0.01 m.
    const QString c = QStringLiteral("0.0000000000E+00"), v = QStringLiteral("0.00000000E+00");
    for (size_t i = 0; i < x.size(); ++i) {
        const double prof = h[i] - rn, z = rn - h[i];
        e.zMin = std::min(e.zMin, z);
        e.zMax = std::max(e.zMax, z);
        e.hMin = std::min(e.hMin, prof);
        e.hMax = std::max(e.hMax, prof);
        linhas << FormataReal(c, x[i]) + QLatin1Char('\t') + FormataReal(c, y[i]) + QLatin1Char('\t') +
                      FormataReal(v, prof) + QLatin1Char('\t') + FormataReal(v, rh[i]) + QLatin1Char('\t') +
                      FormataReal(v, z) + QLatin1Char('\t') + QString::number(i + 1);
    }
    GravaLinhas(linhas, arquivo);
}

bool VerificaMapaMalha(const TOpcoesMapaMalha& o, const std::function<bool(const QString&)>& pergunta)
{
    // Label files are looked at only when the mesh is drawn with labels that use them. These
    // questions come first, so the user may answer them before a later check throws.
    if (o.malha && o.numElem && !arquivoRotulos(o.arqNumElem, pergunta))
        return false;
    if (o.malha && comRotulosNos(o) && !arquivoRotulos(o.arqNumProp, pergunta))
        return false;
    if (!o.malha && !o.isolinhas && !o.mapaBase)
        erro(txt("Selecione o tipo de visualização a ser feita."));
    // Equal limits are refused as well, since they would leave a map of no width. The limits are
    // not looked at while defineLimites is off.
    if (o.defineLimites && o.xMin >= o.xMax)
        erro(txt("O X mínimo do mapa deve ser menor que o X máximo."));
    if (o.defineLimites && o.yMin >= o.yMax)
        erro(txt("O Y mínimo do mapa deve ser menor que o Y máximo."));
    return true;
}

TLimitesMalha LeLimitesMalha(int malid)
{
    // Aggregates without GROUP BY always give exactly one row, so the fields are read without an
    // end test. Their order must match the members of TLimitesMalha, which are filled by position.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT MIN(NOCOORDENADAX), MAX(NOCOORDENADAX), MIN(NOCOORDENADAY), "
                                 "MAX(NOCOORDENADAY), MIN(NORUGOSIDADE), MAX(NORUGOSIDADE) FROM [NO] WHERE "
                                 "MALID=:MALID"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    return {q.Fields(0).AsFloat(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(),
            q.Fields(3).AsFloat(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat()};
}

TParamIsolinhas ParametrosIsolinhasMalha(const TOpcoesMapaMalha& o, const QString& arquivoDados,
                                         const QString& pastaRascunho, const TExtremosMapa& e, const TLimitesMalha& l,
                                         int numNos)
{
    const QString* const grades[] = {&kArquivoGradeProfundidade, &kArquivoGradeRugosidade, &kArquivoGradeProfundidadeZ};
    // Keeps the index inside grades: -1 is treated as 0, depth.
    const int tipo = std::clamp(o.tipoProp, 0, 2);
    TParamIsolinhas p;
    p.desenha = o.isolinhas;
    p.niveisPrescritos = o.usaPadraoIsolinha;
    p.escalaCores = o.escalaCores;
    // False when the isolines read the user's own label file, which the labels drawn on the map
    // need as well; true for the scratch table.
    p.apagaDados = arquivoDados != o.arqNumProp;
    p.titulo = (QStringLiteral("Iso-") + o.tituloProp).toStdString();
    p.arquivoDados = arquivoDados.toStdString();
    p.arquivoGrade = QDir(pastaRascunho).filePath(*grades[tipo]).toStdString();
    p.arquivoNiveis = o.arquivoNiveis.toStdString();
    p.escalaEsquerda = o.escalaEsquerda;
    p.escalaTopo = o.escalaTopo;
    p.escalaAltura = o.escalaAltura;
    p.escalaLargura = o.escalaLargura;
    // Depth and Z ranges come from the table, because they include the datum shift; roughness is
    // not shifted, so its stored range serves. Without a table, e holds only its initial values,
    // which is harmless as isolines are then off.
    p.minimo = tipo == 0 ? e.hMin : tipo == 1 ? l.minRug : e.zMin;
    p.maximo = tipo == 0 ? e.hMax : tipo == 1 ? l.maxRug : e.zMax;
    p.gradeXMin = o.gradeXMin;
    p.gradeXMax = o.gradeXMax;
    p.gradeYMin = o.gradeYMin;
    p.gradeYMax = o.gradeYMax;
    p.subDivisoesX = o.subDivisoesX;
    p.subDivisoesY = o.subDivisoesY;
    p.extensaoX = std::abs(l.maxX - l.minX);
    p.extensaoY = std::abs(l.maxY - l.minY);
    p.numPontos = numNos;
    // The table's columns 1 and 2 are X and Y, so types 0, 1 and 2 read column 3 (depth), 4
    // (roughness) and 5 (Z). Changing the columns in EscreveTabelaNosMapa means changing this too.
    p.colunaValor = tipo + 3;
    p.modoEscala = ModoEscalaSubdivisao(o.modoSubdivisao);
    p.formatoRotulo = o.formatoRotulo;
    p.casasDecimais = o.casasDecimais;
    p.digitosSignificativos = o.digitosSignificativos;
    p.pastaRascunho = pastaRascunho.toStdString();
    return p;
}

TParamIsolinhas GeraMapaMalha(QWidget* janela, int malid, const TOpcoesMapaMalha& o, const TIntArray& nod,
                              const TRealArray& x, const TRealArray& y, const TRealArray& h, const TRealArray& rh,
                              const QString& pastaRascunho)
{
    const double rn = o.usaRN ? o.diferencaRN : 0;
    QString dados = QDir(pastaRascunho).filePath(kArquivoProfundidadeRugosidade);
    // With node labels the table goes to the label file, and the isolines read the same file, so
    // it is written once.
    if (o.malha && comRotulosNos(o))
        dados = o.arqNumProp;
    TExtremosMapa extremos;
    if (o.isolinhas || (o.malha && comRotulosNos(o)))
        EscreveTabelaNosMapa(dados, x, y, h, rh, rn, extremos);
    // The connectivity has 11 columns per element: 5500 entries are 500 elements.
    const int nElem = int(nod.size() / 11);
    // Must run before DesenhaMapaMalha, which is given the paths of the outline files in this same
    // folder.
    if (o.malha)
        EscreveBLNMalhaEm(pastaRascunho.toStdString(), nElem, nod, x, y, h, rh, o.arqNumElem.toStdString(),
                          o.arqNumProp.toStdString(), false, o.numElem, o.fatorReducao, rn, o.linhasInternas);
    QString base = o.mapaBase ? o.arquivoMapaBase : QString();
    if (o.mapaBase && o.defineLimites && !o.mapaBaseAlternativo.isEmpty())
        base = o.mapaBaseAlternativo;
    TPlotDocument plot;
    DesenhaMapaBase(plot, base.toStdString(), o.mapaBase, false, true);
    TAppSurfer& surfer = SurferDoModulo();
    // Redrawing is suspended while the layers are added, and switched on again once the limits are
    // set.
    if (surfer.GetVisible())
        surfer.SetScreenUpdating(false);
    const QDir rascunho(pastaRascunho);
    DesenhaMapaMalha(plot, o.malha, o.numElem, o.numNos, o.numProf, o.numRug, false, o.linhasInternas,
                     rascunho.filePath(kArquivoContornoMalha).toStdString(),
                     rascunho.filePath(kArquivoLinhasInternasMalha).toStdString(), o.arqNumElem.toStdString(),
                     o.arqNumProp.toStdString(), o.fonte.toStdString(), o.tamFonte);
    // Built even without isolines, because the caller gets it back; desenha then says that none
    // were drawn.
    TParamIsolinhas p =
        ParametrosIsolinhasMalha(o, dados, pastaRascunho, extremos, LeLimitesMalha(malid), static_cast<int>(x.size()));
    if (o.isolinhas) {
        // Local copies, so nothing the drawing does to them reaches the caller's options.
        int32_t metodo = o.metodo;
        bool oferece = true;
        DesenhaIsolinhas(janela, plot, metodo, oferece, p);
    }
    // Comes after the last layer, so that the limits apply to the complete plot.
    AjustaLimitesMapa(plot, o.defineLimites, o.xMin, o.xMax, o.yMin, o.yMax);
    surfer.SetWindowState(1);
    surfer.SetScreenUpdating(true);
    surfer.Maximiza(plot);
    surfer.DisConnect();
    return p;
}
