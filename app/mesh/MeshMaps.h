// Maps of a mesh in the map program: the node table of the isolines and the
// property labels, the checks of the map dialog, and the plot built from the
// base map, the mesh outline with its labels and the isolines of depth,
// roughness or bottom level.
#pragma once

#include "Isolinhas.h"
#include "SharedRoutines.h"

#include <QString>

#include <functional>

// The choices of the map dialog.
struct TOpcoesMapaMalha {
    bool malha = true, isolinhas = true, mapaBase = true;
    // The mesh frame.
    double fatorReducao = 1;
    int linhasInternas = 0;
    bool numElem = false, numNos = false, numProf = false, numRug = false;
    QString arqNumElem, arqNumProp, fonte = QStringLiteral("Arial");
    double tamFonte = 8;
    // The isolines: 0 depth, 1 roughness, 2 bottom level.
    int tipoProp = 0;
    QString tituloProp;
    bool usaPadraoIsolinha = false;
    QString arquivoNiveis;
    double gradeXMin = 0, gradeXMax = 0, gradeYMin = 0, gradeYMax = 0, subDivisoesX = 0, subDivisoesY = 0;
    int modoSubdivisao = 0, metodo = 0;
    bool escalaCores = false;
    double escalaEsquerda = -1, escalaTopo = -1, escalaAltura = -1, escalaLargura = -1;
    int formatoRotulo = 0, casasDecimais = 2, digitosSignificativos = 3;
    // Datum and limits.
    bool usaRN = false;
    double diferencaRN = 0; // MALDIFERENCARN
    bool defineLimites = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QString arquivoMapaBase, mapaBaseAlternativo;
};

// Extremes of the written node table: bottom level (rn - h) and depth (h - rn).
struct TExtremosMapa {
    double zMin = 999999999, zMax = -999999999, hMin = 999999999, hMax = -999999999;
};

// The node table: "X Y Profundidade Rugosidade Z Nó" (TAB-separated), one
// line per node with the stored coordinates, h - rn, rh, rn - h and the node
// number, in the program's number format.
void EscreveTabelaNosMapa(const QString& arquivo, const TRealArray& x, const TRealArray& y, const TRealArray& h,
                          const TRealArray& rh, double rn, TExtremosMapa& extremos);

// The checks of the dialog's accept; raises the message of the first that
// fails; false when the user keeps an existing label file.
bool VerificaMapaMalha(const TOpcoesMapaMalha& o, const std::function<bool(const QString&)>& pergunta);

// The node extremes of the mesh that size the isoline grid.
struct TLimitesMalha {
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minRug = 0, maxRug = 0;
};
TLimitesMalha LeLimitesMalha(int malid);

// The isoline layer's arguments for the map (grid file by variable in
// `pastaRascunho`, the data column, the range).
TParamIsolinhas ParametrosIsolinhasMalha(const TOpcoesMapaMalha& o, const QString& arquivoDados,
                                         const QString& pastaRascunho, const TExtremosMapa& e,
                                         const TLimitesMalha& limites, int numNos);

// Builds the plot: node table and outlines in `pastaRascunho`, base map,
// mesh layers, isolines, limits. Returns the isoline arguments used (for a
// map without isolines, `desenha` is false).
TParamIsolinhas GeraMapaMalha(QWidget* janela, int malid, const TOpcoesMapaMalha& o, const TIntArray& nod,
                              const TRealArray& x, const TRealArray& y, const TRealArray& h, const TRealArray& rh,
                              const QString& pastaRascunho);
