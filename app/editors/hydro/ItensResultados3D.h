// What the 3D results page and the station groups of the result pages show
// and pass on, without widgets: the items of the profile-time, plane and
// depth combos, the station record of a row of a station view,
// and the 3D station writer's choice and arguments from the graph group;
// and the profile times of cmbTempo.
#pragma once

#include "Series3D.h"
#include "SeriesEstacoes.h"
#include "VerificaResultados3D.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

struct TGeoreferencia;

// The items of cmbTempo for the output times `tempos` (s), in order, in the
// unit checked under "Listagem": 0 seconds "#0.000", 1 hours "#0.000",
// 2 days "#0.00", 3 the date dataInicial + t in the program's short date
// and short time patterns. Numbers in the user's format.
QStringList ItensTempoPerfil(const std::vector<double>& tempos, int unidade, const QDateTime& dataInicial);

// The items of cmbNivelZMapa: one per stored plane ("Superfície", "n
// Abaixo", "Fundo" for the model's last plane).
QStringList ItensPlanosMapa(const std::vector<int>& planos, int numPontosVertical);
// The items of cmbProfundidadeMapa3D: each depth with four decimals in the
// user's format.
QStringList ItensProfundidadesMapa(const std::vector<double>& profundidades);

// One row of a station view (columns of ESTACAO).
struct TLinhaEstacao {
    QVariant ESTNOME, ESTELEMENTO, NONUMERO, ESTCOORDENADAX, ESTCOORDENADAY, ESTNUMERO;
};
// The station record of a row: the name trimmed, element and node (0 when
// empty), the coordinates in metres (converted on a geographic mesh), the
// number; prof stays 0 for the writers.
TEstacao EstacaoDaLinha(const TLinhaEstacao& linha, const TGeoreferencia& quadro);

// The 3D station writer's choice from the graph group: the level item, the
// depth, or the profile time read from cmbTempo's text in the unit checked
// under "Listagem" (dataInicial: MDHDATAINICIALMODELO, days). A time text
// that does not parse raises.
EscolhaSerie3D EscolhaSerieGrafico(const TEscolhaGrafico3D& e, int unidadeTempo, double dataInicial);
// The profile time (ms) of the graph group's choice: the seconds of the
// chosen item when it carries them, else its text read in the unit.
int64_t TempoPerfilEscolhido(const TEscolhaGrafico3D& e, int unidadeTempo, double dataInicial);

// The fixed arguments of the two station tables: table form, no porous
// layer, no reference-level shift, no section, the wave effect in the
// bottom stress as given (3D: MDHINCLUIEFEITOONDAS = 1; 2DH: not 0), the
// 3D series to the model's end. The 2DH table leaves the porous layer out
// as the 3D one does: the wave flag says nothing about the porous layer.
ArgumentosSeries3D ArgumentosTabelaEstacao3D(bool comOndas);
ArgumentosSeriesEstacoes ArgumentosTabelaEstacao2D(bool comOndas);

// The profile times of cmbTempo: the station times once the window has them
// (the list-building thread's list, the times a run adds), otherwise the 3D
// list's output times; each item shows its time in the unit checked under
// "Listagem" and carries the seconds, so a profile is read at the time the
// item stands for, not at its rounded text (days show two decimals).
class ListasTempos;
class QComboBox;

// The times to offer: the lists' station times when listed, else `lista3D`.
std::vector<double> TemposPerfil(const ListasTempos* listas, const std::vector<double>& lista3D);

// Replaces the items of `combo` by `tempos` (s) in `unidade` (0 s, 1 h,
// 2 days, 3 date from `dataInicial`); the chosen time stays chosen when
// `manter` and still offered (to the millisecond), otherwise none is chosen
// and the text is empty.
void PreencheTemposPerfil(QComboBox& combo, const std::vector<double>& tempos, int unidade,
                          const QDateTime& dataInicial, bool manter);

// The seconds of the chosen item; none when no item is chosen.
std::optional<double> SegundosTempoPerfil(const QComboBox& combo);
