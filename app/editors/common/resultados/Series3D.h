// Series of 3D stations ("E3D" files: velocity per time and level) at one
// stored level or one depth, and vertical profiles at one output time, with
// the quantities of the 2DH station series.
#pragma once

#include "SeriesContexto.h"

#include <QString>

#include <cstdint>

// What the 3D page chose.
struct EscolhaSerie3D {
    enum class Tipo {
        Nivel,        // time series at a stored level
        Profundidade, // time series at a depth
        Perfil        // vertical profile at one time
    };
    Tipo tipo = Tipo::Nivel;
    int nivel = 0;           // level number (Nivel)
    double profundidade = 0; // m (Profundidade): > 0 below the surface, else -d above the bed
    int64_t tempoPerfil = 0; // ms (Perfil)
};

// The choices of one call.
struct ArgumentosSeries3D {
    bool comMeioPoroso = false;                        // porous-layer depth (not in the list), no dry rule
    bool usaRN = false;                                // the worksheet's elevation gets diferencaRN
    bool comOndasNaTensao = false;                     // wave effect in the stress (the 2DH file must hold DPO and UBM)
    ModoSaidaSerie modoSaida = ModoSaidaSerie::Tabela; // table and list take one station
    double diferencaRN = 0;
    double anguloSecao = kSemSecao;
    double tempoFinal = 0; // a time series ends with the first row at or past it (s); 0: the model's end
};

// Writes the chosen series of the stations to `arquivo`, replacing it, sets
// each station's prof (its water column) and returns the number of rows of
// the last station. numColunasOnda gets the wave columns of the first
// station's 2DH file: 3 with eight fields or more (ATO, DPO, TP), 2 with five
// to seven (ATO, DPO), else 0. A point above the surface or at or below the
// bed has no velocity. Throws "Não foi possivel ler os resultados da estação.
// Verifique o arquivo %s." for an unreadable station file and "Provavelmente
// a estação %s esta com o elemento errado." for a station outside its element.
int ReconstituiEstacoesTemporais3D(const QString& arquivo, TEstacaoArray& estacoes, const EscolhaSerie3D& escolha,
                                   const ArgumentosSeries3D& argumentos, int& numColunasOnda,
                                   const ContextoSeries& contexto);

// The profile time of the 3D page's time combo in milliseconds: `texto` in
// seconds (unidade 0), hours (1) or days (2) in the user's number format,
// or (3) a date and time "dd/mm/yyyy hh:mm" taken from day number
// `dataInicial`. Throws the conversion error for an unreadable text.
int64_t TempoPerfilMilissegundos(const QString& texto, int unidade, double dataInicial);
