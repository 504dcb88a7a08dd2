// Isoline map of any set of node values in the map program: the values as an
// x, y, value table "ISOVAL.TXT" in the study's scratch folder, gridded into
// "ISOVAL.GRD" and drawn with the settings of the isoline dialog
// `dlgDesenhaIsolinha` (frame `fraIso`, check box "Mapa Base").
//
// A model window offers it after its dialog `dlgDesenhaIsolinha()` closed
// with OK (the accept button connects the map program); the routine below is
// the same without the window.
#pragma once

#include <QString>
#include <functional>
#include <span>

#include "Isolinhas.h"

class QWidget;
class TframeIsolinha;

// What the map reads of the dialog and the mesh.
struct TOpcoesIsovalores {
    bool mapaBase = true;    // "Mapa Base" (chkMapaBaseIsoValor)
    QString arquivoMapaBase; // the mesh's base map in the study's "Mapas" folder; empty: none
    bool usaPadraoIsolinha = false;
    QString arquivoNiveis;
    bool escalaCores = true;
    double escalaEsquerda = -1, escalaTopo = -1, escalaAltura = -1, escalaLargura = -1;
    int metodo = 0; // gridding method (item of cmbMetodoInterpolacao)
    double gradeXMin = 0, gradeXMax = 0, gradeYMin = 0, gradeYMax = 0;
    double subDivisoesX = 0, subDivisoesY = 0;
    int modoSubdivisao = 0; // item of rgrModoSubdivisao
    int formatoRotulo = 1;
    double casasDecimais = 2, digitosSignificativos = 5;
    double extensaoX = 0, extensaoY = 0; // |MAXX - MINX|, |MAXY - MINY| of the mesh
    QString pastaRascunho;               // the study's scratch folder
};

// The frame's settings with the base-map choice and the mesh extent.
TOpcoesIsovalores LeOpcoesIsovalores(const TframeIsolinha& fraIso, bool mapaBase, const QString& arquivoMapaBase,
                                     double extensaoX, double extensaoY, const QString& pastaRascunho);

// The base map of a mesh of the active study: its base folder + "Mapas/" +
// MALNOMEARQUIVOGRAFICOBASE, empty when the mesh names none.
QString MapaBaseDaMalha(int malid);

// Writes the table ("X Y VALOR", then "%g %g %g" with a decimal point, CR LF
// line ends) and returns the value range.
void EscreveArquivoIsovalores(const QString& arquivo, std::span<const double> x, std::span<const double> y,
                              std::span<const double> valores, double& minimo, double& maximo);

// The isoline routine's arguments, in its order.
TParamIsolinhas ParametrosIsovalores(const TOpcoesIsovalores& o, const QString& titulo, double minimo, double maximo,
                                     int numPontos);

// The whole map: table, base map, isolines; then, whatever happened, the
// hour-glass off, the map program visible with screen updating, the plot
// shown and the map program released. A constant field fails with the
// isoline routine's message after the plot with the base map is shown.
// `ampulheta` switches the window's hour-glass (may be null).
void MapaIsovalores(QWidget* janela, const TOpcoesIsovalores& o, std::span<const double> x, std::span<const double> y,
                    std::span<const double> valores, const QString& titulo, const std::function<void(bool)>& ampulheta);
