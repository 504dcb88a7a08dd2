/*
 * Supplies the rebuild window with its data source: functions that list the models and stations of
 * a study from the project database and, for one chosen model, hand out the mesh loader, position
 * weights, sediment data and station layout. Building the source reads nothing; the queries run
 * when its functions are called. The SQL builders give the model kinds the same column aliases, so
 * a single reading loop serves them. Non-cohesive sediment depends on one shared pair of
 * functions, which must be registered before a model of that kind is rebuilt.
 */
#include "FonteReconstrucaoBase.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "EngineBindings.h"
#include "Estacoes.h"
#include "ProgramHooks.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TModelo.h"
#include "TdmKqz.h"

namespace {

// Holds the one registered pair that the hook, the layout choice and the services share. As a
// function-local static it is built on first use, so code running during static initialisation can
// already call it.
TModeloSedimentoReconstrucao& sedimento()
{
    static TModeloSedimentoReconstrucao s;
    return s;
}
// Reports true only when both functions are set; half a pair counts as undefined.
PROGRAM_HOOK("DefineModeloSedimentoReconstrucao", [] { return sedimento().cria && sedimento().layout; });

// The station layout routines take a model they do not read.
class TModeloLayout : public TModelo {
public:
    QString TipoModelo() const override { return "Layout"; }
    void Executa() override {}
};

// Defines the station fields in `w` according to the model kind. Only the default branch reads
// `s`, so the kinds named in the other cases may pass null.
void layoutDoModelo(corvane::ClientDataSet& w, const TLinhaModeloReconstrucao& m, const TSedimentoReconstrucao* s)
{
    const TModeloLayout modelo;
    switch (m.modelo.tipo) {
    case trHidrodinamico:
        if (m.temOnda == 1)
            DefineCamposEstacaoMHOndas(w, modelo);
        else
            DefineCamposEstacaoMH(w, modelo);
        break;
    case trQualidadeAgua:
        // For water quality this number is the row's MT2TIPOMODELO, so models of the same kind can
        // have different station fields.
        DefineCampos(w, CamposEstacaoMQA(m.tipoModeloQualidade));
        break;
    case trTransporteEuleriano:
        DefineCamposEstacaoME(w, modelo);
        break;
    case trSedimentoCoesivo:
        DefineCamposEstacaoMSC(w, modelo);
        break;
    default:
        // Needs both the registered layout and the sediment data, because the layout is worked out
        // from that data; without either it throws instead of leaving `w` with no fields.
        if (!sedimento().layout || !s)
            throw corvane::ComponentError("O modelo de sedimentos não coesivos não está disponível nesta versão.");
        sedimento().layout(w, m.id, *s);
        break;
    }
}

// Water quality, Eulerian transport and cohesive sediment keep their stations in the same table,
// so they share this text.
const char* const kEstacoesTransporte =
    "SELECT ESTID,ESTNOME AS NOMEESTACAO, NONUMERO, ESTELEMENTO AS ELEMENTO,ESTCOORDENADAX AS COORDX, "
    "ESTCOORDENADAY AS COORDY, ESTNUMERO AS NUMERO FROM ESTACAOMODTRANSP2DH WHERE MT2ID=:ID ORDER BY ESTNOME";

} // namespace

void DefineModeloSedimentoReconstrucao(TModeloSedimentoReconstrucao m)
{
    // Replaces the whole pair: a later call overrides an earlier one, and an empty pair makes the
    // kind unavailable again.
    sedimento() = std::move(m);
}

// Each branch must return the full set of aliases that the reading loop in
// FonteReconstrucaoBaseDeDados asks for by name. A table without a matching column supplies a
// constant 0, as with TEMONDA outside the hydrodynamic model.
QString SqlModelosReconstrucao(int tipo)
{
    switch (tipo) {
    case trHidrodinamico:
        return "SELECT MDHTITULORODADAMH AS TITULO,MDHID AS ID,MDHINTTEMPORESULTESP AS INTTEMPORESULTESP, "
               "MDHINTTEMPORESULTTEMP AS INTTEMPORESULTTEMP,MDHTEMPOINICIALSIMULACAO AS "
               "TEMPOINICIAL,MDHTEMPOFINALSIMULACAO AS TEMPOFINAL,MDHDIRETORIO AS DIRETORIO, "
               "MDHPASSOTEMPOSIMULACAO as PASSOTEMPO, MALID,MDHINCLUIEFEITOONDAS as TEMONDA,0 AS TIPOMODELO, "
               "MDHNUMPONTOSVERTICAL AS NUMPONTOSVERTICAL FROM MODELOHIDRODINAMICO MH WHERE ESTID=:ESTID ORDER BY "
               "MDHTITULORODADAMH";
    case trSedimentoNaoCoesivo:
        return "SELECT MSDTITULO AS TITULO,MSDID AS ID,MSDINTTEMPORESULTESP AS "
               "INTTEMPORESULTESP,MSDINTTEMPORESULTTEMP AS INTTEMPORESULTTEMP,MSDTEMPOINICIAL AS "
               "TEMPOINICIAL,MSDTEMPOFINAL AS TEMPOFINAL,MSDDIRETORIO AS DIRETORIO, MSDPASSOTEMPO AS PASSOTEMPO, "
               "MALID,0 AS TEMONDA, 0 AS TIPOMODELO, 0 AS NUMPONTOSVERTICAL FROM MODELOSEDIMENTO WHERE "
               "ESTID=:ESTID ORDER BY MSDTITULO";
    default: {
        // Three kinds live in one table and are told apart by MT2TIPOMODELO: 0 is Eulerian
        // transport, 20 is cohesive sediment and the other positive values are water quality. A
        // row with 5 is therefore listed as water quality, and a negative or null one in no list.
        const QString kind = tipo == trQualidadeAgua         ? "MT2TIPOMODELO<>20 AND MT2TIPOMODELO>0"
                             : tipo == trTransporteEuleriano ? "MT2TIPOMODELO=0"
                                                             : "MT2TIPOMODELO=20";
        return "SELECT MT2TITULO AS TITULO,MT2ID AS ID,MT2IntTempoResultEsp AS "
               "INTTEMPORESULTESP,MT2IntTempoResultTemp AS INTTEMPORESULTTEMP,MT2TempoInicialSimulacaoTransp AS "
               "TEMPOINICIAL,MT2TempoFinalSimulacaoTransp AS TEMPOFINAL,MT2DIRETORIO AS DIRETORIO, "
               "MT2IntTempoSimulacaoTransp AS PASSOTEMPO, MALID, 0 AS TEMONDA,MT2TIPOMODELO AS TIPOMODELO, 0 AS "
               "NUMPONTOSVERTICAL FROM MODELOTRANSPORTE2DH WHERE ESTID=:ESTID AND \n" +
               kind + "\nORDER BY MT2TITULO";
    }
    }
}

// As with the models, the aliases are the contract with the reading loop, while the owner's key is
// always bound as :ID whatever its column is called.
QString SqlEstacoesReconstrucao(int tipo)
{
    switch (tipo) {
    case trHidrodinamico:
        return "SELECT ESTID,ESTNOME AS NOMEESTACAO, NONUMERO, ESTELEMENTO AS ELEMENTO,ESTCOORDENADAX AS COORDX, "
               "ESTCOORDENADAY AS COORDY, ESTNUMERO AS NUMERO FROM ESTACAO WHERE MDHID=:ID ORDER BY ESTNOME";
    case trSedimentoNaoCoesivo:
        return "SELECT EMSID AS ESTID,EMSNOME AS NOMEESTACAO, NONUMERO, EMSELEMENTO AS ELEMENTO,EMSCOORDENADAX AS "
               "COORDX, EMSCOORDENADAY AS COORDY, EMSNUMERO AS NUMERO FROM ESTACAOMODSED WHERE MSDID=:ID ORDER BY "
               "EMSNOME";
    default:
        return kEstacoesTransporte;
    }
}

// The functions returned hold no query or row from the database; they go back to the current
// project connection at each call, so a later call sees later changes.
TFonteReconstrucao FonteReconstrucaoBaseDeDados()
{
    TFonteReconstrucao f;
    // Falls back to study 0 when the data module does not exist, instead of dereferencing a null
    // pointer.
    f.estudoId = [] { return dmKqz ? dmKqz->EstudoID() : 0; };
    f.modelos = [](int tipo, int estudo) {
        TADOQueryZv q(&ProjectConnection(), SqlModelosReconstrucao(tipo));
        q.SetParam("ESTID", estudo);
        q.Open();
        std::vector<TLinhaModeloReconstrucao> out;
        for (q.First(); !q.Eof(); q.Next()) {
            TLinhaModeloReconstrucao m;
            m.id = q.FieldByName("ID").AsInteger();
            m.titulo = q.FieldByName("TITULO").AsString();
            m.diretorio = q.FieldByName("DIRETORIO").AsString();
            // The kind is not a column of the result; it is the one asked for, and the layout
            // choice later switches on it.
            m.modelo.tipo = tipo;
            m.modelo.pastaResultados = DiretorioResultados(m.diretorio);
            m.modelo.intervaloEspacial = q.FieldByName("INTTEMPORESULTESP").AsFloat();
            m.modelo.intervaloEstacao = q.FieldByName("INTTEMPORESULTTEMP").AsFloat();
            m.modelo.tempoInicial = q.FieldByName("TEMPOINICIAL").AsFloat();
            m.modelo.tempoFinal = q.FieldByName("TEMPOFINAL").AsFloat();
            m.modelo.passoTempo = q.FieldByName("PASSOTEMPO").AsFloat();
            m.modelo.malid = q.FieldByName("MALID").AsInteger();
            // Waves matter only to the hydrodynamic layout, where 1 selects the fields with waves;
            // any other value gives the plain ones.
            m.temOnda = q.FieldByName("TEMONDA").AsInteger();
            m.tipoModeloQualidade = q.FieldByName("TIPOMODELO").AsInteger();
            m.numPontosVertical = q.FieldByName("NUMPONTOSVERTICAL").AsInteger();
            out.push_back(m);
        }
        return out;
    };
    f.estacoes = [](int tipo, int modelo) {
        TADOQueryZv q(&ProjectConnection(), SqlEstacoesReconstrucao(tipo));
        q.SetParam("ID", modelo);
        q.Open();
        std::vector<TEstacaoReconstrucao> out;
        for (q.First(); !q.Eof(); q.Next()) {
            TEstacaoReconstrucao e;
            e.estid = q.FieldByName("ESTID").AsInteger();
            e.nome = q.FieldByName("NOMEESTACAO").AsString();
            e.noNumero = q.FieldByName("NONUMERO").AsInteger();
            e.elemento = q.FieldByName("ELEMENTO").AsInteger();
            e.x = q.FieldByName("COORDX").AsFloat();
            e.y = q.FieldByName("COORDY").AsFloat();
            e.numero = q.FieldByName("NUMERO").AsInteger();
            out.push_back(e);
        }
        return out;
    };
    f.servicos = [](const TLinhaModeloReconstrucao& m) {
        TServicosReconstrucao s;
        s.carregaMalha = [](int malid) {
            // The stations are placed on the coordinates as stored.
            TMalha malha;
            int cache = 0;
            CarregaMalha(malid, cache, malha);
            TMalhaReconstrucao out;
            // The mesh is local to this call, so its arrays are moved out instead of copied.
            out.elementos = std::move(malha.Elementos);
            out.x = std::move(malha.nos.XOriginal);
            out.y = std::move(malha.nos.YOriginal);
            return out;
        };
        s.calcEst = [](int32_t elem, int32_t nElem, int32_t nNodes, int32_t* nn, int32_t* status, double x, double y,
                       const double* X, const double* Y, double* N, const int32_t* conn) {
            corvane::engines().marquel.CALCEST(elem, nElem, nNodes, nn, status, x, y, X, Y, N, conn);
        };
        // The functions below outlive the reference `m`, so they capture copies: the id alone
        // here, the whole row for the layout.
        const int id = m.id;
        s.sedimento = [id](double t0, double tFim) {
            // Checked when the data is asked for, not when the services are built, so the other
            // model kinds work without a registered sediment model.
            if (!sedimento().cria)
                throw corvane::ComponentError("O modelo de sedimentos não coesivos não está disponível nesta versão.");
            return sedimento().cria(id, t0, tFim);
        };
        s.layoutEstacao = [m](corvane::ClientDataSet& w, const TSedimentoReconstrucao* sed) {
            layoutDoModelo(w, m, sed);
        };
        return s;
    };
    return f;
}
