// The connectivity of a 1D mesh as the project database keeps it: the type
// of every section derived from its connections (SE1TIPO), the distance of
// every section along the network from its start boundary (SE1DISTANCIA),
// directed cycles, and the reversal of the whole network. Connections run
// from their "De" section (DESE1ID) to their "Para" section (PARASE1ID).
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

// Section types (SE1TIPO, code table "TIPOSECAO1D").
enum TipoSecao1D : int {
    SecaoNaoDefinida = 0,
    SecaoFronteiraAberta = 1, // no connection leads to it; the distance origin
    SecaoInterior = 2,
    SecaoJusanteConfluencia = 3,  // De of two or more connections
    SecaoSecundariaEntrada = 4,   // De of a connection into a section two or more lead to
    SecaoMontanteConfluencia = 5, // Para of two or more connections
    SecaoFronteiraMontante = 6,   // no connection leaves it
    SecaoSecundariaSaida = 7,     // Para of a connection from a section with two or more
};

// Sets SE1TIPO of every section of mesh m1did from its connections. Boundary
// types 1 and 6 already stored survive, so a boundary keeps the type the user
// chose; a null type stays null. Raises the database's error.
void ClassificaSecoes1D(int m1did);

// Sets SE1DISTANCIA of the sections of mesh m1did: null everywhere, then 0
// at the start section (the first of type 1 or 6 that no connection leads
// to, by type and then left-bank X) and the walk of PercorreRede1D from it.
// Without a start section no distance is set. Raises the database's error.
void CalculaDistancias1D(int m1did);

// The network of a mesh in memory, for the walks.
struct TRede1D {
    struct Secao {
        int id = 0;
        int tipo = 0;
        bool temMargens = false; // all four bank coordinates stored
        double xc = 0, yc = 0;   // midpoint of the banks
        double xEsq = 0;
        std::optional<double> distancia;
    };
    std::vector<Secao> secoes;              // in SE1ID order
    std::vector<std::vector<int>> saidas;   // per section: Para sections (indices), connection order
    std::vector<std::vector<int>> entradas; // per section: De sections (indices), connection order
    std::unordered_map<int, int> indice;    // SE1ID -> index

    // Reads the sections and connections of mesh m1did.
    static TRede1D Le(int m1did);
    // Adds a section, and a connection between two added sections (for
    // networks built in memory).
    int adiciona(int id, int tipo, double xEsq, double yEsq, double xDir, double yDir);
    void conecta(int de, int para);
};

// The distance walk from section `s` at distance `D`: forward along the
// connections, each section reached taking D plus the distance between bank
// midpoints where it has none yet, and from every type-5 section reached also
// backwards into the other branches that join it (counted back from it,
// excluding the section the walk came from). Only the first value reached
// stays. An explicit stack and a visited set: long rivers need no call depth
// and a cycle ends the walk instead of repeating it.
void PercorreRede1D(TRede1D& rede, int s, double D);

// The SE1ID of the first section met twice on a directed cycle of the
// network, walking from the chain starts and then from every section in SE1ID
// order; empty when the connections hold no cycle.
std::optional<int> SecaoEmCiclo1D(const TRede1D& rede);

// Reverses every connection of mesh m1did (De and Para exchanged, same reach)
// with every section at type 0, then classifies the sections and computes the
// distances, all in one transaction: on any failure the network is as before
// and the error is raised.
void InverteRede1D(int m1did);
