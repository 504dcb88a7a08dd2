// The stations of a model, at which it writes a time series every station
// interval, and their series files: one client-dataset file per station in
// the model's result folder, one row per station time, TEMPO in milliseconds.
#pragma once

#include "ArquivosEstacao.h"

#include "CodigosControle.h"

#include "ClientDataSet.h"
#include "Georeferencia.h"
#include "ResultLayouts.h"

#include <QString>

#include <functional>
#include <vector>

class TModelo;

// Defines the columns of one kind of station file (the field definitions are
// cleared first).
using TDefineCamposEstacao = std::function<void(corvane::ClientDataSet& tbl, const TModelo& modelo)>;

// The station queries of the model kinds (%1: the model id).
namespace SqlEstacoes {
inline const QString Hidro = QStringLiteral(
    "SELECT ESTNUMERO,ESTNOME,ESTElEMENTO,NONUMERO,ESTCOORDENADAX,"
    "ESTCOORDENADAY FROM ESTACAO WHERE MDHID=%1 ORDER BY ESTNUMERO");
inline const QString Transporte2DH = QStringLiteral(
    "SELECT ESTNUMERO,ESTNOME,ESTElEMENTO,NONUMERO,ESTCOORDENADAX,"
    "ESTCOORDENADAY FROM EstacaoModTransp2DH WHERE MT2ID=%1 ORDER "
    "BY ESTNUMERO");
inline const QString Sedimento = QStringLiteral(
    "SELECT EMSNUMERO,EMSNOME,EMSELEMENTO,NONUMERO,EMSCOORDENADAX,"
    "EMSCOORDENADAY FROM ESTACAOMODSED WHERE MSDID=%1 ORDER BY EMSNUMERO");
inline const QString Hidro1D = QStringLiteral("SELECT EH1NUMERO,EH1NOME,SE1ID  FROM ESTACAOPRADUN WHERE MH1ID=%1");
inline const QString Transporte1D = QStringLiteral("SELECT EQ1NUMERO,EQ1NOME,SE1ID  FROM ESTACAOSORVEL WHERE MT1ID=%1");
} // namespace SqlEstacoes

// A model whose station files carry the boundary volume (the non-cohesive
// sediment model) derives from this, so a restart can restore it.
class TVolumeFronteiraEstacoes {
public:
    virtual ~TVolumeFronteiraEstacoes() = default;
    bool fSemVolumeGuardado = false; // the station files hold no VOLFRONT
    double fVolumeFronteira = 0;     // accumulated boundary volume
};

class TEstacoes {
public:
    // Runs `sql` and loads one station per row: number, name, element (or 1D
    // section); with tipo 0 also node and coordinates, converted to metres
    // through the mesh's georeference.
    TEstacoes(const QString& sql, int tipo, const TGeoreferencia& geo = {});
    virtual ~TEstacoes() = default;

    // Before a run: a fresh run (or a restart without the file) creates each
    // station's file empty with the kind's columns; a restart keeps the rows
    // up to tempoInicio.
    void SincronizaArquivos(TModelo& modelo, bool Continua, double tempoInicio, const QString& prefixo,
                            const TDefineCamposEstacao& DefineCamposEstacao);

    int qtd = 0;
    std::vector<QString> nome;
    std::vector<int> no;
    std::vector<int> numero;
    std::vector<int> elemento;
    std::vector<double> coordX, coordY;

private:
    void keepUpTo(const QString& path, TModelo& modelo, double tempoInicio);
    QString fsqlConsulta;
};

// The control code of the 1D stations' check (CodigosControle.h).
inline constexpr auto kControlesEstacoes1D = TabelaControles(52);

// The stations of a 1D model.
class TEstacoes1D : public TEstacoes {
public:
    using TEstacoes::TEstacoes;
    // The first station without a section stops the verification (code 52).
    void Verifica(TModelo& modelo) const;
};

// The stations of a wave-propagation model.
class TEstacoesMPO {
public:
    TEstacoesMPO(int rdfId, const TGeoreferencia& geo = {});
    int qtd = 0;
    std::vector<int> id;
    std::vector<double> coordX, coordY;
};

// tipo 1 "E1D", 2 "E2D", 3 "E3D"; any other tipo leaves `destino` unchanged.
QString NomeArquivoEstacao(int tipo, int numero, const QString& destino = QString());

// ---- columns of the station files
void DefineCamposEstacaoMH(corvane::ClientDataSet& tbl, const TModelo& modelo);      // E2D
void DefineCamposEstacaoMHOndas(corvane::ClientDataSet& tbl, const TModelo& modelo); // E2D with wave effects
void DefineCamposEstacaoMH3D(corvane::ClientDataSet& tbl, const TModelo& modelo);    // E3D
void DefineCamposEstacao1D(corvane::ClientDataSet& tbl, const TModelo& modelo);      // E1D
void DefineCamposEstacaoME(corvane::ClientDataSet& tbl, const TModelo& modelo);      // EST, one substance
void DefineCamposEstacaoMSC(corvane::ClientDataSet& tbl, const TModelo& modelo);     // EST, cohesive sediment
// The columns that depend on the model's settings, for its own field procedure.
TCamposArquivo CamposEstacaoMT1D(int tipoModelo, const std::vector<int>& substancias);            // E1Q
TCamposArquivo CamposEstacaoMQA(int tipoModelo);                                                  // EST, water quality
TCamposArquivo CamposEstacaoMS(int tipoModelo, const std::vector<int>& formulas, int numClasses); // EMS
// Clears the field definitions and defines `campos`.
void DefineCampos(corvane::ClientDataSet& tbl, const TCamposArquivo& campos);
