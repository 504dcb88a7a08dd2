// The 2DH transport, sediment, particle and wave model steps of a copy run.
#include "EstadoCopia.h"

#include "EstadosExecucao.h"
#include "RowCopy.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace corvane::copy {

namespace {
// These two column names recur as filter and override keys throughout the transport copy, so they
// are kept once here.
const QString kMALID = QStringLiteral("MALID");
const QString kMT2ID = QStringLiteral("MT2ID");

// Tells whether a query on the project connection finds a row. It reads the source side even when
// Destino is another base, so it answers what there is to copy, not what has been written.
bool hasRow(const QString& sql)
{
    TADOQueryZv q(&ProjectConnection(), sql);
    q.Open();
    return !q.IsEmpty();
}
} // namespace

// Copies one 2DH transport model with its dependent rows and returns the new key. The cohesive
// sediment, water quality and Eulerian steps share it and use the key for their own links. They
// must call defineMalhaDestino first: it sets the mesh passed as malha and the MalhaOrigem from
// which contornosMapeados reads the boundaries.
int TEstadoCopia::CopiaModeloTransporte2DH(int malha, int origem, int acoplado, const QString& titulo)
{
    // The copy has no results of its own, so its state goes back to not executed whatever the
    // source row says.
    TParametros over{{QStringLiteral("MT2TITULO"), titulo},
                     {QStringLiteral("MT2ESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                     {kMALID, malha}};
    if (acoplado > 0 && HidrodinamicoNovo != 0)
        over.push_back({QStringLiteral("MDHID"), HidrodinamicoNovo});
    // The model row comes first because the rows below are written with its key N.
    const int N = copiaModelo(QStringLiteral("MODELOTRANSPORTE2DH"), kMT2ID, origem, over);
    // The directory name contains the new key, so it can only be set once the row exists. arg
    // replaces both %1 marks: N = 12 gives MT2DIRETORIO='ME12' WHERE MT2ID=12.
    execute(QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2DIRETORIO='ME%1' WHERE MT2ID=%1").arg(N));

    // The source parameters, or a row holding only the model's key.
    if (hasRow(QStringLiteral("SELECT MT2ID FROM PARAMFONTEMODTRANSP WHERE MT2ID=%1").arg(origem))) {
        // MT2ID is overridden with N here, so this row joins the model just created instead of
        // starting another one.
        CopiaRegistro(Destino, QStringLiteral("PARAMFONTEMODTRANSP"), kMT2ID, origem, {{kMT2ID, N}}, false);
    } else {
        TADOQueryZv insert(&Destino, QStringLiteral("INSERT INTO PARAMFONTEMODTRANSP (MT2ID) VALUES (:MT2ID)"));
        insert.SetParam(kMT2ID, N);
        insert.ExecSQL();
    }

    // Each boundary is copied on its own because its key may change with the mesh. The pair (5,
    // 21) selects the source rows with CONID 5 and writes them with CONID 21; when the mesh is
    // kept, both numbers are equal.
    for (const auto& [antigo, novo] : contornosMapeados())
        copiaConjunto(QStringLiteral("CONDFRONTTERRAEULERIANO"), {{kMT2ID, origem}, {QStringLiteral("CONID"), antigo}},
                      {{kMT2ID, N}, {kMALID, malha}, {QStringLiteral("CONID"), novo}});

    // One table hanging from the model: its own key column (empty when none is given), whether its
    // rows carry the mesh key, and its child tables with their key column.
    struct Filha {
        const char* tabela;
        const char* chave;
        bool comMalha;
        QStringList filhas;
        const char* chaveFilha;
    };
    // The station table's own key is named ESTID, like the study key.
    const std::vector<Filha> filhas = {
        {"CONDFRONTABERTAEULERIANO", "", true, {}, ""},
        {"CONDICAOINICIAL2DH", "", true, {}, ""},
        {"CONCENTRACAOFRONTTERRA", "CFTID", true, {}, ""},
        {"ESTACAOMODTRANSP2DH", "ESTID", true, {}, ""},
        {"FONTEBRISOL", "FOEID", true, {QStringLiteral("VALORCONCFONTE")}, "VCFID"},
        {"FLUXOVARIAVELFRONTABERTAMT", "", true, {}, ""},
        {"NOSRECIRCULACAO", "", false, {}, ""},
        {"NOSRECIRCVARTEMPO", "", false, {}, ""},
        {"T90MODTRANSP", "", false, {}, ""},
        {"RADTEMPARUMDMODTRANS", "", false, {}, ""},
        {"ACOPLAMENTOMT1D", "AHTID", false, {}, ""},
        {"GRUPOABSORCAOMT",
         "GRAID",
         false,
         {QStringLiteral("NOSGRUPOABSORCAOMT"), QStringLiteral("CONCVARGRUPOABSMT")},
         "CVGID"},
    };
    // One argument set serves all the tables; the parent column and both model keys stay the same,
    // while the loop assigns the rest anew.
    TDuplicacao d;
    d.campoPai = kMT2ID;
    d.paiAntigo = origem;
    d.paiNovo = N;
    for (const Filha& f : filhas) {
        d.tabela = QString::fromLatin1(f.tabela);
        d.campoId = QString::fromLatin1(f.chave);
        d.filhas = f.filhas;
        d.campoIdFilha = QString::fromLatin1(f.chaveFilha);
        // Assigning, not appending, drops the mesh key left by the previous table, which would
        // otherwise reach tables with comMalha false.
        d.overrides = {{kMT2ID, N}};
        if (f.comMalha)
            d.overrides.push_back({kMALID, malha});
        // Child rows on nodes of the mesh follow the model onto its mesh.
        d.overridesFilhas = {{kMALID, malha}};
        duplica(d);
    }
    // Infiltration stands outside the table list because its key lists are needed afterwards. The
    // child overrides still hold the mesh from the loop.
    d.tabela = QStringLiteral("INFILTRACAOMT");
    d.campoId = QStringLiteral("INFID");
    d.filhas = {QStringLiteral("INFILTRACAOVARIAVELNOTEMPO")};
    d.campoIdFilha.clear();
    d.campoLista = QStringLiteral("INFID");
    d.overrides = {{kMT2ID, N}};
    duplica(d);

    // The infiltration stations follow their infiltration rows.
    const QStringList infAntigos = antigos, infNovos = novos;
    const QString kINFID = QStringLiteral("INFID");
    // The first pass copies the stations of all infiltration rows, the second their counterparts
    // in space. Old and new keys pair by position: with old 4, 6 and new 30, 31, the calls go from
    // 4 to 30 and from 6 to 31.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < infAntigos.size(); ++i) {
            // A fresh argument set per call keeps the mesh override of the second pass out of the
            // first table's calls.
            TDuplicacao e;
            e.campoPai = kINFID;
            e.paiAntigo = infAntigos[i].toInt();
            e.paiNovo = infNovos[i].toInt();
            e.overrides = {{kINFID, infNovos[i].toInt()}};
            if (pass == 0) {
                e.tabela = QStringLiteral("ESTACAODEINFILTRACAOMT");
                e.campoId = QStringLiteral("EILID");
                e.filhas = {QStringLiteral("ESTACAOINFILTRACAOVARTEMPOMT")};
            } else {
                e.tabela = QStringLiteral("ESTACAOINFILTRACAOMTNOESP");
                e.campoId = QStringLiteral("EIEID");
                e.filhas = {QStringLiteral("INFILTRACAOMTVARTEMPONOESP")};
                // In these calls the mesh key goes to the stations in space only, since the other
                // table is copied with just its new INFID.
                e.overrides.push_back({kMALID, malha});
            }
            duplica(e);
        }
    }
    return N;
}

// Copies the transport part through the shared routine, then adds the bed regions that only this
// model kind copies.
void TEstadoCopia::CopiaSedimentoCoesivo()
{
    const TItemEscolhido& m = escolha[TItemCopia::SedimentoCoesivo];
    defineMalhaDestino(TItemCopia::SedimentoCoesivo);
    const int N = CopiaModeloTransporte2DH(MalhaDestino, m.origem, acopladoCoesivo, m.titulo);
    TDuplicacao d;
    d.tabela = QStringLiteral("REGIAOLEITOBRISOL");
    d.campoId = QStringLiteral("RLTID");
    d.filhas = {QStringLiteral("NOSDAREGIAOLEITO"), QStringLiteral("ESTRATOSREGIAOLEITO")};
    d.campoPai = kMT2ID;
    d.campoLista = QStringLiteral("RLTID");
    d.paiAntigo = m.origem;
    d.paiNovo = N;
    // The region's child rows are given both the new model key and the mesh.
    d.overridesFilhas = {{kMT2ID, N}, {kMALID, MalhaDestino}};
    duplica(d);
    // The hydrodynamic step comes earlier in passos(), so its new key is known here. The link back
    // uses a column of its own, while the water quality and Eulerian steps write MT2ID.
    if (acopladoCoesivo != 0)
        execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHMT2ID_MSEDCOESIVO=%1 WHERE MDHID=%2 ")
                    .arg(N)
                    .arg(HidrodinamicoNovo));
}

// Needs nothing beyond the shared transport copy, except the link from the copied hydrodynamic
// model when the two were coupled.
void TEstadoCopia::CopiaQualidadeAgua()
{
    const TItemEscolhido& m = escolha[TItemCopia::QualidadeAgua];
    defineMalhaDestino(TItemCopia::QualidadeAgua);
    const int N = CopiaModeloTransporte2DH(MalhaDestino, m.origem, acopladoQualidade, m.titulo);
    // Successive arg calls fill %1 and then %2: N = 12 and a new hydrodynamic key 7 give SET
    // MT2ID=12 WHERE MDHID=7.
    if (acopladoQualidade != 0)
        execute(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID=%1 WHERE MDHID=%2 ").arg(N).arg(HidrodinamicoNovo));
}

// Follows the same path as CopiaQualidadeAgua with its own choice and coupling key, and writes its
// link to the same MT2ID column.
void TEstadoCopia::CopiaEuleriano()
{
    const TItemEscolhido& m = escolha[TItemCopia::Euleriano];
    defineMalhaDestino(TItemCopia::Euleriano);
    const int N = CopiaModeloTransporte2DH(MalhaDestino, m.origem, acopladoEuleriano, m.titulo);
    if (acopladoEuleriano != 0)
        execute(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MT2ID=%1 WHERE MDHID=%2 ").arg(N).arg(HidrodinamicoNovo));
}

// Copies the particle model: the model row, then sources, regions, outfalls and barriers under the
// new MTLID. The outfalls need a second level, because their measurement profiles hang from EMIID
// and not from the model.
void TEstadoCopia::CopiaLagrangeano()
{
    const TItemEscolhido& m = escolha[TItemCopia::Lagrangeano];
    const QString kMTLID = QStringLiteral("MTLID");
    defineMalhaDestino(TItemCopia::Lagrangeano);
    const int S = m.origem;
    const int N = copiaModelo(QStringLiteral("MODELOLAGRANGEANO"), kMTLID, S,
                              {{QStringLiteral("MTLTITULO"), m.titulo},
                               {QStringLiteral("MTLESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                               {kMALID, MalhaDestino}});
    execute(QStringLiteral("UPDATE MODELOLAGRANGEANO SET MTLDIRETORIO='ML%1' WHERE MTLID=%1").arg(N));

    TDuplicacao d;
    d.campoPai = kMTLID;
    d.paiAntigo = S;
    d.paiNovo = N;
    // Sources and regions, and the region's elements, lie on the model's mesh.
    d.overridesFilhas = {{kMALID, MalhaDestino}};
    // Runs duplica on the shared d with the fields that differ per table. Overrides are rebuilt in
    // each call, so the mesh reaches a parent table only with naMalha; the child overrides and
    // parent keys set above stay in force for all calls.
    auto dr = [&](const char* tabela, const char* chave, QStringList filhas, const char* chaveFilha = "",
                  const char* lista = "", bool naMalha = false) {
        d.overrides.clear();
        if (naMalha)
            d.overrides.push_back({kMALID, MalhaDestino});
        d.tabela = QString::fromLatin1(tabela);
        d.campoId = QString::fromLatin1(chave);
        d.filhas = std::move(filhas);
        d.campoIdFilha = QString::fromLatin1(chaveFilha);
        d.campoLista = QString::fromLatin1(lista);
        duplica(d);
    };
    dr("FONTEDRIFTAN", "FONID", {QStringLiteral("DECAIMENTOFONTE")}, "DECID", "", true);
    copiaConjunto(QStringLiteral("CONDFRONTTERRALAGRANGEANO"), {{kMTLID, S}}, {{kMTLID, N}, {kMALID, MalhaDestino}});
    for (const char* t : {"EMISSARIOCOBNEBULOSA", "EMISSARIOPONTOORVALHO", "EMISSARIORADSOLAR"})
        copiaConjunto(QString::fromLatin1(t), {{kMTLID, S}}, {{kMTLID, N}});
    dr("REGIAODRIFTAN", "REGID", {QStringLiteral("DECAIMENTOREGIAO"), QStringLiteral("COMPOSICAOREGIAOML")}, "DERID",
       "", true);
    // EMIID is also passed as the list column, because the profiles below need the old and new
    // outfall keys.
    dr("EMISSARIO", "EMIID",
       {QStringLiteral("EMISSARIOVAZAOEFLU"), QStringLiteral("EMISSARIOCONCEFLU"),
        QStringLiteral("EMISSARIOVISIBILIDADE")},
       "", "EMIID");
    // Taken before the loop, whose duplica calls pass the same two members again.
    const QStringList emiAntigos = antigos, emiNovos = novos;
    for (int i = 0; i < emiAntigos.size(); ++i) {
        // A new argument set is used so that the mesh override for the children in d does not
        // reach the profile tables.
        TDuplicacao e;
        e.tabela = QStringLiteral("EMISSARIOPROFMEDICAO");
        e.campoId = QStringLiteral("EPMID");
        e.filhas = {QStringLiteral("EMISSARIOTEMPSAL")};
        e.campoPai = QStringLiteral("EMIID");
        e.paiAntigo = emiAntigos[i].toInt();
        e.paiNovo = emiNovos[i].toInt();
        duplica(e);
    }
    d.campoLista.clear();
    dr("CONTENCAODRIFTAN", "CTTID", {QStringLiteral("POSICAOBARREIRACONTENCAO")});
}

// Copies in order of dependence: the classes first, then what refers to classes and boundaries,
// then the beds, and last the table that joins beds and classes.
void TEstadoCopia::CopiaSedimentoNaoCoesivo()
{
    const TItemEscolhido& m = escolha[TItemCopia::SedimentoNaoCoesivo];
    const QString kMSDID = QStringLiteral("MSDID"), kCLSID = QStringLiteral("CLSID"), kFUNID = QStringLiteral("FUNID");
    defineMalhaDestino(TItemCopia::SedimentoNaoCoesivo);
    const int S = m.origem;
    TParametros over{{QStringLiteral("MSDTITULO"), m.titulo},
                     {QStringLiteral("MSDESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                     {kMALID, MalhaDestino}};
    // The hydrodynamic key is replaced only when the models are coupled and a new hydrodynamic
    // model exists in this run.
    if (acopladoNaoCoesivo != 0 && HidrodinamicoNovo != 0)
        over.push_back({QStringLiteral("MDHID"), HidrodinamicoNovo});
    const int N = copiaModelo(QStringLiteral("MODELOSEDIMENTO"), kMSDID, S, over);
    execute(QStringLiteral("UPDATE MODELOSEDIMENTO SET MSDDIRETORIO='MS%1' WHERE MSDID=%1").arg(N));

    TDuplicacao d;
    d.tabela = QStringLiteral("CLASSESEDIMENTO");
    d.campoId = kCLSID;
    d.campoPai = kMSDID;
    d.campoLista = kCLSID;
    d.paiAntigo = S;
    d.paiNovo = N;
    duplica(d);
    // Kept for the rest of the step, because the later duplica calls for stations and beds pass
    // antigos and novos again.
    const QStringList classesAntigas = antigos, classesNovas = novos;

    for (const auto& [antigo, novo] : contornosMapeados()) {
        const TParametros filtros{{kMSDID, S}, {QStringLiteral("CONID"), antigo}};
        const TParametros overs{{kMSDID, N}, {kMALID, MalhaDestino}, {QStringLiteral("CONID"), novo}};
        copiaConjunto(QStringLiteral("CONDFRONTMODSED"), filtros, overs);
        // Flows depend on boundary and class together, so there is one copy per combination: 3
        // boundaries and 2 classes make 6 calls.
        for (int c = 0; c < classesAntigas.size(); ++c) {
            // Each class starts from fresh copies; appending to the shared sets would pile up one
            // CLSID per class.
            TParametros f = filtros, o = overs;
            f.push_back({kCLSID, classesAntigas[c].toInt()});
            o.push_back({kCLSID, classesNovas[c].toInt()});
            copiaConjunto(QStringLiteral("VAZAOMODSED"), f, o);
        }
    }
    for (int c = 0; c < classesAntigas.size(); ++c)
        copiaConjunto(QStringLiteral("CONDCONTINUAMODSED"), {{kMSDID, S}, {kCLSID, classesAntigas[c].toInt()}},
                      {{kMSDID, N}, {kMALID, MalhaDestino}, {kCLSID, classesNovas[c].toInt()}});

    d.tabela = QStringLiteral("ESTACAOMODSED");
    d.campoId = QStringLiteral("EMSID");
    // The station keys are not used later, so no list column is asked for.
    d.campoLista.clear();
    // The stations stand on nodes of the model's mesh.
    d.overrides = {{kMALID, MalhaDestino}};
    duplica(d);
    // Without this the bed rows would be copied with the stations' mesh override.
    d.overrides.clear();
    copiaConjunto(QStringLiteral("LIMITEEROSAOSED"), {{kMSDID, S}}, {{kMSDID, N}, {kMALID, MalhaDestino}});

    d.tabela = QStringLiteral("FUNDO");
    d.campoId = kFUNID;
    d.campoLista = kFUNID;
    duplica(d);
    // Both the bed nodes and the sediment characteristics need these pairs to translate FUNID.
    const QStringList fundosAntigos = antigos, fundosNovos = novos;
    for (int b = 0; b < fundosAntigos.size(); ++b)
        copiaConjunto(QStringLiteral("NOSDOFUNDO"), {{kFUNID, fundosAntigos[b].toInt()}},
                      {{kMSDID, N}, {kFUNID, fundosNovos[b].toInt()}, {kMALID, MalhaDestino}});
    // Rows here are found by bed and class alone, so both key lists must be complete before this
    // loop.
    for (int c = 0; c < classesAntigas.size(); ++c)
        for (int b = 0; b < fundosAntigos.size(); ++b)
            copiaConjunto(QStringLiteral("CARACSEDIMENTO"),
                          {{kFUNID, fundosAntigos[b].toInt()}, {kCLSID, classesAntigas[c].toInt()}},
                          {{kFUNID, fundosNovos[b].toInt()}, {kCLSID, classesNovas[c].toInt()}});
    if (acopladoNaoCoesivo != 0)
        execute(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MSDID=%1 WHERE MDHID=%2 ").arg(N).arg(HidrodinamicoNovo));
    // With the list empty, contornosMapeados pairs each boundary with its own key.
    NovosContornos.clear();
}

// The wave propagation copy takes no mesh: it neither calls defineMalhaDestino nor overrides
// MALID, and it writes no link to the hydrodynamic model.
void TEstadoCopia::CopiaPropagacaoOnda()
{
    const TItemEscolhido& m = escolha[TItemCopia::PropagacaoOnda];
    const QString kRDFID = QStringLiteral("RDFID");
    const int S = m.origem;
    const int N = copiaModelo(
        QStringLiteral("REFDIF"), kRDFID, S,
        {{QStringLiteral("RDFTITULO"), m.titulo}, {QStringLiteral("RDFESTADOEXECUCAO"), QString(kEstadoNaoExecutado)}});
    execute(QStringLiteral("UPDATE REFDIF SET RDFDIRETORIO='MPO%1' WHERE RDFID=%1").arg(N));
    for (const char* t : {"REFDIFBATIMETRIA", "REFDIFCORRENTE"})
        copiaConjunto(QString::fromLatin1(t), {{kRDFID, S}}, {{kRDFID, N}});
    // The frequency components carry child rows, so they go through duplica, while the two tables
    // above are plain set copies.
    TDuplicacao d;
    d.tabela = QStringLiteral("REFDIFCOMPFREQUENCIA");
    d.campoId = QStringLiteral("RCFID");
    d.filhas = {QStringLiteral("REFDIFCOMPONDA")};
    d.campoPai = kRDFID;
    d.paiAntigo = S;
    d.paiNovo = N;
    d.overrides = {{kRDFID, N}};
    duplica(d);
}

// Copies the wave generation model and its wind, then the stations of the first wind row, which
// are found by VENID and not by the model key.
void TEstadoCopia::CopiaGeracaoOnda()
{
    const TItemEscolhido& m = escolha[TItemCopia::GeracaoOnda];
    const QString kMGOID = QStringLiteral("MGOID"), kVENID = QStringLiteral("VENID");
    defineMalhaDestino(TItemCopia::GeracaoOnda);
    const int S = m.origem;
    const int N = copiaModelo(QStringLiteral("MODGERACAOONDA"), kMGOID, S,
                              {{QStringLiteral("MGOTITULO"), m.titulo},
                               {QStringLiteral("MGOESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                               {kMALID, MalhaDestino}});
    execute(QStringLiteral("UPDATE MODGERACAOONDA SET MGODIRETORIO='MGO%1' WHERE MGOID=%1").arg(N));
    TDuplicacao d;
    d.tabela = QStringLiteral("VENTO");
    d.campoId = kVENID;
    d.filhas = {QStringLiteral("VENTOVARIAVELNOTEMPO")};
    d.campoPai = kMGOID;
    d.campoLista = kVENID;
    d.paiAntigo = S;
    d.paiNovo = N;
    d.overrides = {{kMGOID, N}};
    duplica(d);
    // A model without wind has no stations to follow, and first() must not be called on an empty
    // list.
    if (!antigos.isEmpty()) {
        // Read out before the loop, since duplica passes both lists again on each round.
        const int ventoAntigo = antigos.first().toInt(), ventoNovo = novos.first().toInt();
        for (const auto& [tabela, chave, filha] : {std::tuple{"ESTACAOVENTO", "EVHID", "ESTACAOVENTOVARTEMPO"},
                                                   std::tuple{"ESTACAOVENTONOESP", "EVEID", "VENTOVARTEMPONOESP"}}) {
            TDuplicacao e;
            e.tabela = QString::fromLatin1(tabela);
            e.campoId = QString::fromLatin1(chave);
            e.filhas = {QString::fromLatin1(filha)};
            e.campoPai = kVENID;
            e.paiAntigo = ventoAntigo;
            e.overrides = {{kVENID, ventoNovo}};
            // The stations in space stand on nodes of the model's mesh.
            if (e.tabela == QLatin1String("ESTACAOVENTONOESP"))
                e.overrides.push_back({kMALID, MalhaDestino});
            duplica(e);
        }
    }
    // Written last because it needs the new MGOID; an uncoupled copy leaves the hydrodynamic model
    // as it is.
    if (acopladoOnda != 0)
        execute(
            QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MGOID=%1 WHERE MDHID=%2 ").arg(N).arg(HidrodinamicoNovo));
}

} // namespace corvane::copy
