/*
 * Turns rows of the project base and a stored mesh into plain vectors that no longer depend on an
 * open query. The model list goes through AbreModelosFronteira, which can also serve a caller that
 * wants the open query itself, and is then copied row by row. The mesh is built nodes first,
 * because the elements' node numbers are checked against the finished node list. The boundary
 * nodes keep the order in which the query delivers them.
 */
#include "LeituraFronteira.h"

#include "DateTimeDays.h"
#include "TADOQueryZv.h"
#include "TMalha.h"

namespace corvane::convert {

// Closing first lets one query object be reused for another kind or study. The SQL text goes in
// before the parameters, since they belong to that text.
void AbreModelosFronteira(TADOQueryZv& q, TADOConnectionZV& db, TipoModeloFronteira tipo, int estudoId)
{
    q.Close();
    q.setConnection(&db);
    q.setSQLText(SqlModelosFronteira(tipo));
    // The hydrodynamic kind gets no model-type parameter; for the others one parameter tells them
    // apart, 20 for SedimentosCoesivos and 0 otherwise.
    if (tipo != TipoModeloFronteira::Hidrodinamico)
        q.SetParam(QStringLiteral("MT2TIPOMODELO"), tipo == TipoModeloFronteira::SedimentosCoesivos ? 20 : 0);
    q.SetParam(QStringLiteral("ESTID"), estudoId);
    q.Open();
}

std::vector<ModeloFronteira> LeModelosFronteira(TADOConnectionZV& db, TipoModeloFronteira tipo, int estudoId)
{
    TADOQueryZv q;
    AbreModelosFronteira(q, db, tipo, estudoId);
    std::vector<ModeloFronteira> modelos;
    for (q.First(); !q.Eof(); q.Next()) {
        ModeloFronteira m;
        m.id = q.FieldByName(QStringLiteral("ID")).AsInteger();
        m.titulo = q.FieldByName(QStringLiteral("TITULO")).AsString();
        m.malId = q.FieldByName(QStringLiteral("MALID")).AsInteger();
        m.diretorio = q.FieldByName(QStringLiteral("DIRETORIO")).AsString();
        m.tempoInicial = q.FieldByName(QStringLiteral("TempoInicial")).AsFloat();
        m.tempoFinal = q.FieldByName(QStringLiteral("TempoFInal")).AsFloat();
        m.intTempoResultEsp = q.FieldByName(QStringLiteral("IntTempoResultEsp")).AsFloat();
        const TField& data = q.FieldByName(QStringLiteral("DATAINICIALMODELO"));
        // A null date becomes day 0 and is not converted.
        m.dataInicial = data.IsNull() ? 0 : daysFromDateTime(data.AsDateTime());
        m.mdhId = q.FieldByName(QStringLiteral("MDHID")).AsInteger();
        modelos.push_back(m);
    }
    return modelos;
}

// Nodes and elements at their stored numbers (number n at n - 1), so that a
// numbering with gaps keeps every element on its own nodes.
MalhaFronteira LeMalhaFronteira(int malId)
{
    const TMalha malha(malId);
    MalhaFronteira m;
    for (int i = 0; i < malha.numNos; ++i) {
        const int numero = malha.nos.Numero[i];
        if (numero < 1)
            continue;
        // Rows may come in any order, so the vector grows to the highest number seen: nodes 1, 2
        // and 5 give five entries, with 3 and 4 left at their defaults.
        if (static_cast<std::size_t>(numero) > m.nos.size())
            m.nos.resize(static_cast<std::size_t>(numero));
        meshview::TNo& n = m.nos[static_cast<std::size_t>(numero - 1)];
        n.numero = numero;
        n.x = malha.nos.XOriginal[i];
        n.y = malha.nos.YOriginal[i];
    }
    for (int linha = 1; linha <= malha.NumElementos; ++linha) {
        const int numero = malha.NumeroElemento[linha - 1];
        if (numero < 1)
            continue;
        if (static_cast<std::size_t>(numero) > m.elementos.size())
            m.elementos.resize(static_cast<std::size_t>(numero));
        meshview::TElemento& e = m.elementos[static_cast<std::size_t>(numero - 1)];
        for (int k = 0; k < 9; ++k) {
            const int no = malha.elemento(linha, k + 1);
            // A node outside the mesh's node list is no node.
            e.vertice[static_cast<std::size_t>(k)] =
                no >= 1 && static_cast<std::size_t>(no) <= m.nos.size() ? no - 1 : -1;
        }
        // The eighth and ninth local nodes decide the shape: an element that has either counts
        // four corners, one with just six nodes counts three.
        e.numvertices = e.vertice[7] >= 0 || e.vertice[8] >= 0 ? 4 : 3;
        e.fechado = true;
    }
    return m;
}

// The join goes by node number, so the mesh id has to restrict N too, or the same number in
// another mesh would match. In SQL the <> test also leaves out rows whose boundary type is null.
std::vector<NoFronteira> LeNosFronteira(TADOConnectionZV& db, int mdhId, int malId)
{
    TADOQueryZv q(&db, QStringLiteral("SELECT C.NONUMERO,NOCOORDENADAX,NOCOORDENADAY FROM CONDICOESFRONTEIRA C, [NO] N "
                                      "WHERE C.MDHID=:MDHID AND N.MALID=:MALID AND C.NONUMERO=N.NONUMERO AND "
                                      "CFRTIPOFRONTEIRA<>'TE' ORDER BY CFRPOSICAOCONABERTO"));
    q.SetParam(QStringLiteral("MDHID"), mdhId);
    q.SetParam(QStringLiteral("MALID"), malId);
    q.Open();
    std::vector<NoFronteira> nos;
    for (q.First(); !q.Eof(); q.Next())
        nos.push_back({q.FieldByName(QStringLiteral("NONUMERO")).AsInteger(),
                       q.FieldByName(QStringLiteral("NOCOORDENADAX")).AsFloat(),
                       q.FieldByName(QStringLiteral("NOCOORDENADAY")).AsFloat(), -1});
    return nos;
}

} // namespace corvane::convert
