// The input tables of a 1D hydrodynamic model without widgets: the imports
// of its series, initial condition and stations from text files, the initial
// condition taken from a stored result, its bulk edit, and the numbering of
// new stations. Each import runs in one transaction: a failure leaves the
// rows as they were.
#pragma once

#include <QString>
#include <QStringList>
#include "NomeEstacao.h"

#include <optional>
#include <stdexcept>
#include <vector>

// The file an import reads, chosen in the data module's open dialog (empty
// when cancelled).
QString ArquivoDeEntrada();

// A failure of an import: the texts its boxes show, in order.
class TErroImportacao : public std::runtime_error {
public:
    explicit TErroImportacao(QStringList textos)
        : std::runtime_error(textos.join(QLatin1Char(' ')).toStdString()), textos(std::move(textos))
    {
    }
    QStringList textos;
};

// The upstream discharge series of section `se1id` replaced by the lines of
// a file: each data line gives one step, its value the second field (the
// first, an index, is not read). A line that cannot be read raises with the
// number of the data line.
void ImportaVazaoMontante(const QStringList& linhas, int mh1id, int se1id);

// The initial condition of the sections a file names (section name,
// elevation, velocity or discharge per line); the file needs at least as
// many lines as the mesh has sections.
void ImportaCondInicialArquivo(const QStringList& linhas, int mh1id, int m1did);

// The initial condition from the spatial result `arquivo` of the model:
// elevation and, by the value kind, discharge or velocity of each section of
// mesh `m1did` the result names (by IDENT when the file has it, else by
// name). Rows of sections not in the mesh, or without an initial-condition
// row of the model, are skipped and returned, each as its section and why.
QStringList ImportaCondInicialResultado(const QString& arquivo, int mh1id, int m1did, int tipoValor);

// Bulk edit of the initial condition: every filled value becomes
// (current x factor + value), on the rows of `secoes` (every row of the
// model when empty).
struct TEdicaoCondInicial1D {
    std::optional<double> elevacao, velocidade;
    double fatorElevacao = 1, fatorVelocidade = 1;
};
void EditaCondInicial1D(int mh1id, const TEdicaoCondInicial1D& e, const std::optional<std::vector<int>>& secoes);

// The number a new station takes (the largest of the model + 1) and the
// name that goes with it (the character of code 64 + the number).
int ProximoNumeroEstacao(int mh1id);
// Stores one station of the model; returns its key.
int InsereEstacao(int mh1id, int se1id, const QString& nome, int numero);

// Stations from a file of tab-separated lines (station, section name,
// section position) on mesh `m1did`; the stations stored before a line that
// names no section of the mesh stay. Returns how many were stored.
int ImportaEstacoes(const QStringList& linhas, int mh1id, int m1did);
