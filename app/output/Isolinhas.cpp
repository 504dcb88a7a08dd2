/*
 * Turns a table of x, y and value into a filled contour layer of the output plot. DesenhaIsolinhas
 * drives the chain: grid the data, blank and smooth the grid file in place, add the map, give it
 * levels and colours, then format and place the colour scale. The steps communicate through the
 * grid file and the layer, so their order matters. GeraGradeSurfer can also be called alone and
 * connects the gridding to dialogs over the owner window.
 */
#include "Isolinhas.h"

#include <QApplication>
#include <filesystem>
#include <stdexcept>

#include "ContourLayer.h"
#include "DatabaseError.h"
#include "MessageDlg.h"
#include "NiveisMapa.h"
#include "PlotDocument.h"
#include "ShellState.h"

using namespace corvane;

namespace {

// The smoothing filter: 1 2 1 / 2 3 2 / 1 2 1.
const std::vector<std::vector<double>> kFiltro3x3{{1, 2, 1}, {2, 3, 2}, {1, 2, 1}};
constexpr int kFormatoSaida = 3;

// Copies the gridding part of the map parameters; x and y are taken from columns 1 and 2 of the
// data file, and only the value column can vary.
TParamGrade paramGrade(const TParamIsolinhas& p, bool oferece)
{
    TParamGrade g;
    g.arquivoDados = p.arquivoDados;
    g.arquivoGrade = p.arquivoGrade;
    g.xMin = p.gradeXMin;
    g.xMax = p.gradeXMax;
    g.yMin = p.gradeYMin;
    g.yMax = p.gradeYMax;
    g.valorMin = p.minimo;
    g.valorMax = p.maximo;
    g.subDivisoesX = p.subDivisoesX;
    g.subDivisoesY = p.subDivisoesY;
    g.extensaoX = p.extensaoX;
    g.extensaoY = p.extensaoY;
    g.colX = 1;
    g.colY = 2;
    g.colValor = p.colunaValor;
    g.numPontos = p.numPontos;
    g.limiteRaioX = p.limiteRaioX;
    g.limiteRaioY = p.limiteRaioY;
    g.oferece = oferece;
    g.zLimiteMin = g.zLimiteMax = -1;
    return g;
}

// The colour scale beside the map: the last colour-scale shape and the last
// map frame of the plot; -1 values are taken from the frame.
void posicionaEscala(const PlotDocument& plot, ContourLayer& camada, const TParamIsolinhas& p)
{
    std::shared_ptr<Shape> escala, quadro;
    for (int i = 1; i <= plot.Count(); ++i) {
        auto s = plot.Item(i);
        if (s->Type() == ShapeType::ColorScale)
            escala = s;
        else if (s->Type() == ShapeType::MapFrame)
            quadro = s;
    }
    // Both shapes are required, so the colour scale must be switched on before this is called.
    if (!escala || !quadro)
        throw std::runtime_error("O mapa não tem quadro ou escala de cores.");
    // A reference to the layer's own properties: the sizes and positions given must be stored here
    // before ColocaEscalaCores receives the layer.
    auto& cs = camada.ColorScale;
    if (p.escalaAltura != -1)
        cs.height = p.escalaAltura;
    if (p.escalaLargura != -1)
        cs.width = p.escalaLargura;
    if (p.escalaEsquerda != -1)
        cs.Left = p.escalaEsquerda;
    if (p.escalaTopo != -1)
        cs.top = p.escalaTopo;
    ColocaEscalaCores(*escala, camada, *quadro);
}

// Uses the error-code form of remove, so a file that is missing or in use does not throw and end a
// map already drawn.
void apaga(const std::string& arquivo)
{
    std::error_code ec;
    std::filesystem::remove(arquivo, ec);
}

} // namespace

void GeraGradeSurfer(QWidget* janela, int32_t& metodo, const TParamGrade& p)
{
    TJanelaGrade j;
    j.confirma = [janela](const std::string& texto) {
        return showMessageBox(janela, mtConfirmation, QString::fromStdString(texto), mbYes | mbNo) == mrYes;
    };
    // Lets the window repaint and respond during a long gridding; handlers of other events can
    // therefore run before GeraGrade returns.
    j.liberaTravamento = [] { QCoreApplication::processEvents(); };
    j.mostraErro = [janela](const std::string& texto) {
        showMessageBox(janela, mtError, QString::fromStdString(texto), mbOK);
    };
    try {
        GeraGrade(j, SurferDoModulo(), metodo, p);
    } catch (const GradeAbortada&) {
        // Only an aborted gridding becomes the silent EAbort; other exceptions pass to the caller
        // unchanged.
        throw EAbort();
    }
}

std::shared_ptr<ContourLayer> DesenhaIsolinhas(QWidget* janela, const TPlotDocument& plot, int32_t& metodo,
                                               bool& ofereceGrande, TParamIsolinhas p)
{
    if (!p.desenha)
        return nullptr;
    // A minimum of exactly 1e100 is refused with the same message as a constant field. Both are
    // caught before any file is touched.
    if (p.minimo == p.maximo || p.minimo == 1e100)
        throw std::runtime_error(textos_isolinhas::kCampoConstante);
    TAppSurfer& s = SurferDoModulo();
    int codigoFiltro = 4;
    // The grid is kept only if it exists, the caller wants the question asked and the user answers
    // no; in all other cases it is made again.
    bool refaz = true;
    if (std::filesystem::exists(p.arquivoGrade) && p.perguntaRefazGrade)
        refaz = showMessageBox(janela, mtConfirmation, textos_isolinhas::kRefazGrade, mbYes | mbNo) == mrYes;
    if (refaz) {
        // `metodo` goes in by reference and is tested after the call, so the smoothing decision
        // follows the method as the gridding leaves it.
        GeraGradeSurfer(janela, metodo, paramGrade(p, ofereceGrande));
        ofereceGrande = false;
        // A nearest-neighbour grid is made of blocks: one low-pass pass smooths them.
        if (metodo == mgVizinhoMaisProximo && p.passesFiltro == 0) {
            // `p` is a copy, so the added pass does not reach the caller's parameters.
            p.passesFiltro = 1;
            codigoFiltro = 9;
        }
    }
    bool ok = false;
    if (!p.arquivoBranco.empty())
        s.GridBlank(p.arquivoGrade, p.arquivoBranco, p.arquivoGrade, kFormatoSaida, ok);
    if (p.passesFiltro > 0)
        s.GridFilter(p.arquivoGrade, codigoFiltro, 3, 2, p.passesFiltro, 0.0, 0.0, 3, 3, 0, 0, kFiltro3x3,
                     p.arquivoGrade, kFormatoSaida, ok);
    // The map is made from the grid file, so blanking and filtering have to be finished by now.
    auto frame = plot->AddContourMap(p.arquivoGrade);
    auto camada = std::dynamic_pointer_cast<ContourLayer>(frame->Overlays.at(0));
    AplicaEscalaMapaBase(plot, camada);
    const std::string rascunho = p.pastaRascunho.empty() ? DiretorioRascunho().toStdString() : p.pastaRascunho;
    // Must precede FormataEscalaCores, which compares the labels of the layer's levels to choose
    // the number of digits.
    EscreveLVLEscala(p.titulo, *camada, p.minimo, p.maximo, p.niveisPrescritos, p.arquivoNiveis, p.modoEscala,
                     p.inverteNiveis, p.valorLimite, rascunho);
    if (p.apagaDados)
        apaga(p.arquivoDados);
    if (p.apagaGrade)
        apaga(p.arquivoGrade);
    if (p.escalaCores) {
        camada->SetShowColorScale(true);
        plot->SelectAll();
        FormataEscalaCores(*camada, "CS-" + p.titulo, p.modoEscala, p.formatoRotulo, p.casasDecimais,
                           p.digitosSignificativos);
        posicionaEscala(*plot, *camada, p);
    } else {
        camada->SetShowColorScale(false);
    }
    // Done last because the levels just loaded may bring visible lines: the graduated rows are
    // written with a solid black one.
    for (auto& nivel : camada->Levels)
        nivel.Line.Style = "Invisible";
    return camada;
}
