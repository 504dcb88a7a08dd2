/*
 * Draws a particle cloud on a map as post layers. DesenhaCamadaNuvem first adds the absorbed
 * particles, if a file is given for them, then the cloud as a simple or a classed layer. A classed
 * cloud takes its classes either from a class file, read by LeArquivoClasses, or from the colour
 * table and the origin labels. Each new layer is taken from the map frame it came in, styled, and
 * the cloud's layer is finally scaled to the base map and returned.
 */
#include "CamadaNuvemML.h"

#include "ClassedPostLayer.h"
#include "ConstrutorForm.h"
#include "ImportLine.h"
#include "PlotDocument.h"
#include "u_str.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

using corvane::ClassedPostLayer;
using corvane::PostLayer;

namespace {

constexpr const char* kSimbolos = "GSI Default Symbols";
constexpr int kIndiceParticula = 4, kIndiceSedimentado = 0;
// The classes of a cloud classified by mass and by life time.
constexpr int kClassesMassa = 10, kClassesTempoVida = 11;

// Takes the first overlay of a map just added and checks its type. A failed cast throws here, so
// callers can use the result without testing for null.
template <class L>
std::shared_ptr<L> camadaDe(const std::shared_ptr<corvane::MapFrame>& f)
{
    auto l = std::dynamic_pointer_cast<L>(f->Overlays.at(0));
    if (!l)
        throw std::runtime_error("O mapa adicionado não tem a camada esperada.");
    return l;
}

// Class numbers start at 1, the vector at 0. A class beyond the table gets colour 0: with 10
// colours, class 10 takes cores[9] and class 11, which exists for life time, takes 0.
int corDe(const std::vector<int>& cores, int k)
{
    return k >= 1 && k <= int(cores.size()) ? cores[std::size_t(k - 1)] : 0;
}

void classesDoArquivo(ClassedPostLayer& l, const QString& arquivo, double tamanho)
{
    const TArquivoClasses a = LeArquivoClasses(arquivo);
    // A file with no class lines still leaves the layer with one class. The number is set before
    // the loop, which addresses the symbols as 1..n.
    l.SetNumClasses(std::max<int>(1, int(a.classes.size())));
    std::vector<double> limites;
    for (std::size_t k = 0; k < a.classes.size(); ++k) {
        const auto& c = a.classes[k];
        limites.push_back(c.inferior);
        limites.push_back(c.superior);
        l.BinSymbol(int(k) + 1) = {kSimbolos, c.simbolo, tamanho, c.cor};
    }
    if (a.binning == 2)
        l.SetBinLimits(limites);
    // The file counts its binning codes from 0 and the layer from 1: 0 becomes 1, 1 becomes 2, and
    // the rest become 3, the method that goes with explicit limits.
    l.setBinningMethod(a.binning == 0 ? 1 : a.binning == 1 ? 2 : 3);
}

void classesDaTabela(ClassedPostLayer& l, TClasseNuvem por, QStringList legenda, const std::vector<int>& cores,
                     double tamanho)
{
    // Colours follow this order, not the numeric one: labels 1, 2 and 10 sort as 1, 10, 2, so
    // label 10 takes the second colour. The list is a copy, so the caller's order is kept.
    legenda.sort();
    const int n = por == TClasseNuvem::FonteOuRegiao ? int(legenda.size())
                  : por == TClasseNuvem::Massa       ? kClassesMassa
                                                     : kClassesTempoVida;
    // Without labels n is 0: one class is declared and the loop leaves its symbol alone.
    l.SetNumClasses(std::max(1, n));
    for (int k = 1; k <= n; ++k)
        l.BinSymbol(k) = {kSimbolos, kIndiceParticula, tamanho, corDe(cores, k)};
    // Mass and life time set no limits and no binning method here; the layer's own stay in force.
    if (por != TClasseNuvem::FonteOuRegiao)
        return;
    // Class k holds the origin whose label is the number v: [v, v + 1].
    std::vector<double> limites;
    for (const QString& rotulo : legenda) {
        const double v = StrToReal(rotulo);
        limites.push_back(v);
        limites.push_back(v + 1);
    }
    l.SetBinLimits(limites);
    l.setBinningMethod(3);
}

} // namespace

TArquivoClasses LeArquivoClasses(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("O arquivo %1 não foi encontrado").arg(arquivo).toStdString());
    QTextStream in(&f);
    QStringList linhas;
    while (!in.atEnd())
        linhas << in.readLine();
    TArquivoClasses a;
    // An empty file is accepted and gives no classes and binning 0.
    if (linhas.isEmpty())
        return a;
    TLinhaImportacao cabecalho(linhas[0], 1);
    a.binning = cabecalho.inteiro(3);
    cabecalho.confere();
    for (qsizetype k = 1; k < linhas.size(); ++k) {
        TLinhaImportacao l(linhas[k], static_cast<int>(k + 1));
        const int r = l.inteiro(6), g = l.inteiro(7), b = l.inteiro(8);
        // A colour is three bytes; other values would overflow the colour.
        for (int canal : {r, g, b})
            if (canal < 0 || canal > 255)
                throw corvane::ComponentError(FormatoArquivoIncorreto());
        const double minimo = l.real(1), maximo = l.real(2);
        const int simbolo = l.inteiro(5);
        l.confere(8);
        // Red is the low byte: 255, 128, 0 gives 255 + 256 x 128 = 33023.
        a.classes.push_back({minimo, maximo, simbolo, r + 256 * g + 65536 * b});
    }
    return a;
}

std::shared_ptr<PostLayer> DesenhaCamadaNuvem(const TPlotDocument& plot, const TOpcoesCamadaNuvem& o,
                                              QStringList legenda, const std::vector<int>& cores)
{
    if (!o.arquivoAbsorvidas.isEmpty()) {
        auto fora = camadaDe<PostLayer>(plot->AddPostMap(o.arquivoAbsorvidas.toStdString(), 1, 2, 0));
        fora->name = traduz(QT_TRANSLATE_NOOP("Corvane", "Part. absorvidas")).toStdString();
        fora->Symbol = {kSimbolos, kIndiceParticula, o.tamanho, 16711680};
    }
    std::shared_ptr<PostLayer> camada;
    if (o.classificada) {
        // Columns 1 and 2 are the position, so the enum's values pick the column: origin 3, mass
        // 4, life time 5. Renumbering TClasseNuvem would classify by the wrong column.
        const int coluna = int(o.classificarPor) + 3;
        auto l = camadaDe<ClassedPostLayer>(plot->AddClassedPostMap(o.arquivoNuvem.toStdString(), 1, 2, coluna));
        if (o.usaPadraoClasses)
            classesDoArquivo(*l, o.arquivoClasses, o.tamanho);
        else
            classesDaTabela(*l, o.classificarPor, legenda, cores, o.tamanho);
        l->SetInputData(o.arquivoNuvem.toStdString(), 1, 2, coluna);
        camada = l;
    } else {
        camada = camadaDe<PostLayer>(plot->AddPostMap(o.arquivoNuvem.toStdString(), 1, 2, 0));
        camada->Symbol.Set = kSimbolos;
        // The settled cells differ from the particles by symbol only in this simple layer; a
        // classed one takes its symbols from the class file or uses kIndiceParticula throughout.
        // The colour is not set here.
        camada->Symbol.Index = o.zonaSedimentacao ? kIndiceSedimentado : kIndiceParticula;
        camada->Symbol.Size = o.tamanho;
    }
    camada->name = (o.zonaSedimentacao ? traduz(QT_TRANSLATE_NOOP("Corvane", "Zona de Sedimentação"))
                                       : traduz(QT_TRANSLATE_NOOP("Corvane", "Part. água")))
                       .toStdString();
    AplicaEscalaMapaBase(plot, camada);
    return camada;
}
