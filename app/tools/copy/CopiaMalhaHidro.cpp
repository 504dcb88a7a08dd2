// The 2D mesh step and the hydrodynamic model step of a copy run.
#include "EstadoCopia.h"

#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "RowCopy.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace corvane::copy {

namespace {
const QString kMALID = QStringLiteral("MALID");
const QString kMDHID = QStringLiteral("MDHID");

// Gives 0 for an empty result as well as for a null first column, so callers can treat 0 as no
// coupled model.
int firstInt(TADOQueryZv& q)
{
    return q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
}
} // namespace

// Nodes and elements keep their numbers under the new mesh; tide stations and
// boundaries take new keys, the boundary nodes follow their boundary.
void TEstadoCopia::CopiaMalha()
{
    const TItemEscolhido& malha = escolha[TItemCopia::Malha];
    TParametros over{{QStringLiteral("MALNOME"), malha.titulo}};
    if (OutraBase)
        over.push_back({QStringLiteral("ESTID"), EstudoDestino});
    // Everything below is written under this key, so the mesh row has to exist first.
    MalhaDestino = CopiaRegistro(Destino, QStringLiteral("MALHA"), kMALID, malha.origem, over, true);

    // Every node and element row under the new mesh, numbers unchanged: the
    // rows a row-by-row duplication writes, in one statement per table.
    for (const char* t : {"NO", "ELEMENTO"})
        copiaConjunto(QString::fromLatin1(t), {{kMALID, malha.origem}}, {{kMALID, MalhaDestino}});
    // Describes one duplication: the rows of the old mesh, a new EDMID for each, and in filhas the
    // table of tide constants that hangs on that key.
    TDuplicacao d;
    d.campoPai = kMALID;
    d.paiAntigo = malha.origem;
    d.paiNovo = MalhaDestino;
    d.overrides = {{kMALID, MalhaDestino}};
    d.tabela = QStringLiteral("ESTACOESDEMARE");
    d.campoId = QStringLiteral("EDMID");
    d.filhas = {QStringLiteral("CONSTANTEDEMARE")};
    duplica(d);

    TADOQueryZv insert(&Destino, QStringLiteral("INSERT INTO CONTORNO (CONID,MALID,CONTITULO,CONTIPOCONTORNO) "
                                                "VALUES (:CONID,%1,:CONTITULO,:CONTIPOCONTORNO)")
                                     .arg(MalhaDestino));
    // Contours are inserted one at a time because each new CONID is needed at once for the
    // boundary nodes that belong to it.
    insert.setIdField(QStringLiteral("CONID"));
    TADOQueryZv contornos(&ProjectConnection(),
                          QStringLiteral("SELECT * FROM CONTORNO WHERE MALID=%1 ORDER BY CONTITULO").arg(malha.origem));
    contornos.Open();
    // Only the new keys are kept, in CONTITULO order. Pairing them with the old keys therefore
    // depends on reading the old contours in that same order.
    NovosContornos.clear();
    for (contornos.First(); !contornos.Eof(); contornos.Next()) {
        const int antigo = contornos.FieldByName(QStringLiteral("CONID")).AsInteger();
        for (const char* c : {"CONTITULO", "CONTIPOCONTORNO"}) {
            const TField& f = contornos.FieldByName(QString::fromLatin1(c));
            // Both columns are passed as text, whatever their type, while a null stays null.
            insert.SetParam(QString::fromLatin1(c), f.IsNull() ? QVariant() : QVariant(f.AsString()), ftString);
        }
        insert.ExecSQL();
        const int novo = static_cast<int>(insert.LastID());
        NovosContornos.push_back(novo);
        // Within one database a single statement does the work: new contour 31, new mesh 7 and old
        // contour 12 write 31 and 7 over the rows where CONID is 12. Another database needs
        // duplica, as a single statement cannot reach both sides.
        if (!OutraBase) {
            execute(QStringLiteral("INSERT INTO FRONTEIRA (CONID,MALID,NONUMERO,FROTIPOFRONTEIRA,FROPOSICAOCONABERTO,"
                                   "FROPOSICAO,FROCONTORNOMALHA,FROPERTENCEBACIAEXTERNA) SELECT %1,%2,NONUMERO,"
                                   "FROTIPOFRONTEIRA,FROPOSICAOCONABERTO,FROPOSICAO,FROCONTORNOMALHA,"
                                   "FROPERTENCEBACIAEXTERNA FROM FRONTEIRA WHERE CONID=%3")
                        .arg(novo)
                        .arg(MalhaDestino)
                        .arg(antigo));
        } else {
            TDuplicacao f;
            f.tabela = QStringLiteral("FRONTEIRA");
            f.campoPai = QStringLiteral("CONID");
            f.paiAntigo = antigo;
            f.paiNovo = novo;
            // A boundary row carries both the contour and the mesh key, so both must be replaced
            // or the copy would still point at the old mesh.
            f.overrides = {{QStringLiteral("CONID"), novo}, {kMALID, MalhaDestino}};
            duplica(f);
        }
    }
    // Set last, so an exception in any step above leaves the flag as it was.
    malhaCopiada = true;
}

// Each coupled model of the hydrodynamic model must be copied with it. The
// coupled transport model's kind says which chooser it is compared with.
void TEstadoCopia::VerificaAcoplamentos()
{
    // Only reads from the database. It ends with TCopiaRecusada at the first coupled model that
    // was not chosen, and stores the key of each coupling it examines in the acoplado members.
    const int mdhid = escolha[TItemCopia::Hidrodinamico].origem;
    auto recusa = [](TItemCopia tipo, const QString& titulo) {
        throw TCopiaRecusada(Format(QStringLiteral("O %s %s deve ser copiado junto com o Modelo Hidrodinãmico."),
                                    {nomeDoTipo(tipo), titulo}));
    };
    // Expects a query with the coupled key in column 0 and the title for the message in column 1.
    auto verifica = [&](const QString& sql, TItemCopia tipo, int& acoplado) {
        TADOQueryZv q(&ProjectConnection(), Format(sql, {mdhid}));
        q.Open();
        // Stored before the comparison, so the key is kept even when the copy is then refused.
        acoplado = firstInt(q);
        // No coupling passes. A coupled model 14 passes only if 14 is the one chosen in its list;
        // a different choice is refused.
        if (acoplado != 0 && acoplado != escolha[tipo].origem)
            recusa(tipo, q.Fields(1).AsString());
    };

    {
        // Handled apart from verifica because the kind of the model found decides which choice it
        // is compared with. The LEFT JOIN still returns a row when nothing is coupled, with a null
        // key that firstInt reads as 0.
        TADOQueryZv q(
            &ProjectConnection(),
            Format(QStringLiteral("SELECT MT.MT2ID,MT.MT2TITULO,MT.MT2TIPOMODELO FROM MODELOHIDRODINAMICO MH "
                                  "LEFT JOIN MODELOTRANSPORTE2DH MT ON (MT.MT2ID=MH.MT2ID) WHERE MH.MDHID=%d"),
                   {mdhid}));
        q.Open();
        const int mt2id = firstInt(q);
        // Kind 0 is compared with the Eulerian choice; any other kind, or a null one, with the
        // water quality choice.
        const bool euleriano = mt2id != 0 && !q.Fields(2).IsNull() && q.Fields(2).AsInteger() == 0;
        // Only the member of the selected kind is written; with no coupling that is
        // acopladoQualidade, which receives 0.
        const TItemCopia tipo = euleriano ? TItemCopia::Euleriano : TItemCopia::QualidadeAgua;
        (euleriano ? acopladoEuleriano : acopladoQualidade) = mt2id;
        if (mt2id != 0 && mt2id != escolha[tipo].origem)
            recusa(tipo, q.Fields(1).AsString());
    }
    // Without MDHCOMTOLVIK = '1' the query finds no row and the coupling counts as absent. The key
    // comes from the hydrodynamic row itself, so it counts even if the join finds no model; the
    // two checks after this one read it from the joined table.
    verifica(QStringLiteral("SELECT MDHMT2ID_MSEDCOESIVO, MT2TITULO FROM MODELOHIDRODINAMICO MH LEFT JOIN "
                            "MODELOTRANSPORTE2DH MSC ON (MSC.MT2ID=MH.MDHMT2ID_MSEDCOESIVO) WHERE MH.MDHID=%d AND "
                            "MDHCOMTOLVIK='1'"),
             TItemCopia::SedimentoCoesivo, acopladoCoesivo);
    verifica(QStringLiteral("SELECT MS.MSDID,MS.MSDTITULO FROM MODELOHIDRODINAMICO MH LEFT JOIN MODELOSEDIMENTO MS ON "
                            "(MS.MSDID=MH.MSDID) WHERE MH.MDHID=%d AND MDHCOMTOLVIK='1'"),
             TItemCopia::SedimentoNaoCoesivo, acopladoNaoCoesivo);
    // Has no MDHCOMTOLVIK condition, so a wave model is checked whether or not that option is on.
    verifica(QStringLiteral("SELECT MGO.MGOID,MGO.MGOTITULO FROM MODELOHIDRODINAMICO MH LEFT JOIN MODGERACAOONDA MGO "
                            "ON (MGO.MGOID=MH.MGOID) WHERE MH.MDHID=%d "),
             TItemCopia::GeracaoOnda, acopladoOnda);
}

void TEstadoCopia::CopiaHidrodinamico()
{
    const TItemEscolhido& mh = escolha[TItemCopia::Hidrodinamico];
    const int S = mh.origem;
    // Must precede the first use of MalhaDestino, which goes into the model row and many of the
    // rows under it.
    defineMalhaDestino(TItemCopia::Hidrodinamico);
    const QVariant nulo;
    // The links to the coupled sediment, transport and wave models are emptied, as they would
    // otherwise name the source's models. The directory is null until the new key is known.
    const int N = copiaModelo(QStringLiteral("MODELOHIDRODINAMICO"), kMDHID, S,
                              {{QStringLiteral("MDHTITULORODADAMH"), mh.titulo},
                               {QStringLiteral("MDHESTADOEXECUCAO"), kEstadoNaoExecutado},
                               {kMALID, MalhaDestino},
                               {QStringLiteral("MDHDIRETORIO"), nulo},
                               {QStringLiteral("MSDID"), nulo},
                               {QStringLiteral("MT2ID"), nulo},
                               {QStringLiteral("MDHMT2ID_MSEDCOESIVO"), nulo},
                               {QStringLiteral("MGOID"), nulo}});
    HidrodinamicoNovo = N;
    // Both markers take N: key 57 gets the directory MH57.
    execute(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHDIRETORIO='MH%1', MT2ID=NULL WHERE MDHID=%1").arg(N));

    // Three keys change together here: model, mesh and contour. Conditions on a contour that has
    // no pair are not copied.
    for (const auto& [antigo, novo] : contornosMapeados())
        copiaConjunto(QStringLiteral("CONDICOESFRONTEIRA"), {{kMDHID, S}, {QStringLiteral("CONID"), antigo}},
                      {{kMDHID, N}, {kMALID, MalhaDestino}, {QStringLiteral("CONID"), novo}});
    // Only the model and mesh keys are replaced; node numbers can stay as they are because a
    // copied mesh keeps its numbering.
    for (const char* t :
         {"CONDICAOINICIAL", "VALORFRONTEIRATERRA", "ELEVACAOFRONTEIRAABERTA", "NOSMODELOONDAACOPLADOS"})
        copiaConjunto(QString::fromLatin1(t), {{kMDHID, S}}, {{kMDHID, N}, {kMALID, MalhaDestino}});

    // Runs duplica for a table that hangs on the model, moving its rows from S to N. The over list
    // applies to the table itself and overFilhas to its child tables; lista names the key whose
    // old and new values are then read from antigos and novos.
    auto dr = [&](const char* tabela, const char* campoId, QStringList filhas, TParametros over,
                  TParametros overFilhas = {}, const char* lista = "") {
        TDuplicacao d;
        d.tabela = QString::fromLatin1(tabela);
        d.campoId = QString::fromLatin1(campoId);
        d.filhas = std::move(filhas);
        d.campoPai = kMDHID;
        d.campoLista = QString::fromLatin1(lista);
        d.paiAntigo = S;
        d.paiNovo = N;
        d.overrides = std::move(over);
        d.overridesFilhas = std::move(overFilhas);
        duplica(d);
    };
    // The station table's own key is named ESTID, like the study key.
    dr("ESTACAO", "ESTID", {}, {{kMDHID, N}, {kMALID, MalhaDestino}, {QStringLiteral("MALID_ELEMENTO"), MalhaDestino}});
    dr("PROFUNDIDADERESULTADO3D", "PROID", {}, {{kMDHID, N}});
    for (const char* t : {"PLANORESULTADO3D", "PROPAGONDAACOPLADOMH", "ACOPLAMENTO1D"})
        copiaConjunto(QString::fromLatin1(t), {{kMDHID, S}}, {{kMDHID, N}});
    dr("GRUPOABSORCAO", "GABID", {QStringLiteral("NOSGRUPOABSORCAO"), QStringLiteral("VELABSORCAOVARIAVEL")},
       {{kMDHID, N}});
    // Here the mesh key sits in the child rows that list the nodes, so it is passed in the
    // overrides of the children and not in those of the duct.
    dr("DUTOMH", "DUTID", {QStringLiteral("NOSDUTOMH")}, {{kMDHID, N}}, {{kMALID, MalhaDestino}});
    dr("SOLEIRAMH", "SOLID", {QStringLiteral("NOSSOLEIRAMH")}, {{kMDHID, N}}, {{kMALID, MalhaDestino}});
    // A structure stands on a node of the model's mesh.
    dr("ESTRUTURASMH", "ETRID", {}, {{kMDHID, N}, {kMALID, MalhaDestino}});
    dr("ESTACAONIVELVARIAVEL", "ENVID", {QStringLiteral("VALORNIVELVARIAVEL")}, {{kMDHID, N}});

    // The wind stations hang on the model's first wind row.
    dr("VENTO", "VENID", {QStringLiteral("VENTOVARIAVELNOTEMPO")}, {{kMDHID, N}}, {}, "VENID");
    // A model without wind leaves the list empty; the test avoids calling first() on it and skips
    // the stations, which would have no parent.
    if (!antigos.isEmpty()) {
        const int ventoAntigo = antigos.first().toInt();
        const int ventoNovo = novos.first().toInt();
        // Each entry gives a station table, its key and the child table that holds its series in
        // time.
        for (const auto& [tabela, chave, filha] : {std::tuple{"ESTACAOVENTO", "EVHID", "ESTACAOVENTOVARTEMPO"},
                                                   std::tuple{"ESTACAOVENTONOESP", "EVEID", "VENTOVARTEMPONOESP"}}) {
            TDuplicacao d;
            d.tabela = QString::fromLatin1(tabela);
            d.campoId = QString::fromLatin1(chave);
            d.filhas = {QString::fromLatin1(filha)};
            d.campoPai = QStringLiteral("VENID");
            d.paiAntigo = ventoAntigo;
            // Rows found under the old wind key are written with the new one: if wind 5 was copied
            // as 9, its stations get VENID 9.
            d.overrides = {{QStringLiteral("VENID"), ventoNovo}};
            // The stations in space stand on nodes of the model's mesh.
            if (d.tabela == QLatin1String("ESTACAOVENTONOESP"))
                d.overrides.push_back({kMALID, MalhaDestino});
            duplica(d);
        }
    }
    dr("SEGMENTOFRONTABERTA", "SFAID", {QStringLiteral("SERIEGERADORNMD")}, {{kMALID, MalhaDestino}});

    dr("FLUXOSPORAREA", "FLUID", {QStringLiteral("FLUXOVARIAVELNOTEMPO")}, {{kMDHID, N}}, {}, "FLUID");
    // Taken as local copies because the duplica calls in the loop work on the same object and may
    // refill antigos and novos.
    const QStringList fluxosAntigos = antigos, fluxosNovos = novos;
    // Position i in both lists is one flux: old keys 5, 6 and new keys 11, 12 send the stations of
    // 5 to 11 and those of 6 to 12.
    for (int i = 0; i < fluxosAntigos.size(); ++i) {
        const int novo = fluxosNovos[i].toInt();
        TDuplicacao d;
        d.campoPai = QStringLiteral("FLUID");
        d.paiAntigo = fluxosAntigos[i].toInt();
        d.tabela = QStringLiteral("ESTACAODEFLUXOS");
        d.campoId = QStringLiteral("EFLID");
        d.filhas = {QStringLiteral("ESTACAOFLUXOVARTEMPO")};
        d.overrides = {{QStringLiteral("FLUID"), novo}};
        duplica(d);
        // The same request is reused: parent field and old parent stay, while table, key, children
        // and overrides must all be replaced before the second call.
        d.tabela = QStringLiteral("ESTACAOFLUXOSNOESP");
        d.campoId = QStringLiteral("EFEID");
        d.filhas = {QStringLiteral("FLUXOSVARTEMPONOESP")};
        // Stations in space also carry the mesh key, which the plain flux stations above do not
        // need.
        d.overrides = {{QStringLiteral("FLUID"), novo}, {kMALID, MalhaDestino}};
        duplica(d);
    }
    dr("EstruturaSuperficie", "ESUID",
       {QStringLiteral("MOVIMENTOESTRUTSUPERFICIE"), QStringLiteral("GEOMETRIAESTRUTURASUP")}, {{kMDHID, N}}, {},
       "ESUID");
}

} // namespace corvane::copy
