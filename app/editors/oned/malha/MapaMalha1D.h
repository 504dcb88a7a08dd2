// The 1D mesh in the map program: the choices of the dialog "Saída para o
// Surfer", their checks, the isoline layer of bathymetry, roughness or
// bottom level over the profile points, and the plot of the base map, the
// sections with their labels and the isolines.
#pragma once

#include "Isolinhas.h"

#include <QString>

#include <functional>

namespace meshview {
class TMesh1D;
}
class TframeIsolinha;
class TframeMalha;

struct TOpcoesMapa1D {
    bool malha = true, isolinhas = true, mapaBase = true;
    // The mesh frame: labels of section names, nodes, depths, roughness.
    bool nomes = false, nos = false, prof = false, rug = false;
    QString arqNomes, arqProp, fonte = QStringLiteral("Arial");
    double tamFonte = 8;
    // The isolines: 0 bathymetry, 1 roughness, 2 bottom level, and its name.
    int tipoProp = 0;
    QString tituloProp;
    bool usaPadraoIsolinha = false;
    QString arquivoNiveis;
    double gradeXMin = 0, gradeXMax = 0, gradeYMin = 0, gradeYMax = 0, subDivisoesX = 0, subDivisoesY = 0;
    int modoSubdivisao = 0, metodo = 0;
    bool escalaCores = false;
    double escalaEsquerda = -1, escalaTopo = -1, escalaAltura = -1, escalaLargura = -1;
    int formatoRotulo = 0, casasDecimais = 2, digitosSignificativos = 3;
    // The datum (M1DDIFERENCARN when "Adota RNO de Projeto") and the base map.
    bool usaRN = false;
    double diferencaRN = 0;
    QString arquivoMapaBase;
};

// The label and isoline choices of the shared mesh and isoline frames
// (every field but the map kinds, the variable, the datum and the base map).
void LeQuadrosMapa1D(const TframeMalha& m, const TframeIsolinha& iso, TOpcoesMapa1D& o);
// The frames for mesh m1did: label files "SECTION.DAT" and "NUMPROP.DAT" of
// the scratch folder, the isoline grid over the given extremes.
void PreparaQuadrosMapa1D(TframeMalha& m, TframeIsolinha& iso, int m1did, double minX, double maxX, double minY,
                          double maxY);
// A mesh frame for a 1D mesh: no elements to shrink, no inner lines, the
// element labels are the sections' names.
void AjustaQuadroMalha1D(TframeMalha& m);

// The checks of the dialog's accept, in order; raises the message of the
// first that fails; false when the user keeps an existing label file.
bool VerificaMapa1D(const TOpcoesMapa1D& o, const std::function<bool(const QString&)>& pergunta);

// The isoline layer's arguments: "BatimetriaSecoes.txt" and the grid file
// "<variable>.GRD" in `rascunho`, the range of the variable over the mesh
// (bottom level from minus the largest depth), column = variable + 3.
TParamIsolinhas ParametrosIsolinhas1D(const TOpcoesMapa1D& o, const meshview::TMesh1D& malha, const QString& rascunho);

// Builds the plot in the map program; the isoline arguments used.
TParamIsolinhas GeraMapa1D(QWidget* janela, const meshview::TMesh1D& malha, const TOpcoesMapa1D& o,
                           const QString& rascunho);
