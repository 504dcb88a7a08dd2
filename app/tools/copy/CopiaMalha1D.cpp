// The 1D mesh step and the 1D model steps of a copy run.
#include "EstadoCopia.h"

#include "EstadosExecucao.h"
#include "RowCopy.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

namespace corvane::copy {

namespace {
const QString kM1DID = QStringLiteral("M1DID");
const QString kSE1ID = QStringLiteral("SE1ID");
} // namespace

// Copies the mesh row, its sections with their profiles, and last the connections. The order is
// fixed by the keys: sections need the new mesh key, and connections need the old and new section
// keys gathered in SecoesOrigem and SecoesNovas.
void TEstadoCopia::CopiaMalha1D()
{
    const TItemEscolhido& malha = escolha[TItemCopia::Malha1D];
    TParametros over{{QStringLiteral("M1DTITULO"), malha.titulo}};
    // The study key is replaced only when copying into another database; otherwise it is left out
    // of the overrides.
    if (OutraBase)
        over.push_back({QStringLiteral("ESTID"), EstudoDestino});
    // Kept in a member because the 1D model steps write it into the M1DID of their own rows.
    Malha1DDestino = CopiaRegistro(Destino, QStringLiteral("MALHA1D"), kM1DID, malha.origem, over, true);
    const int nova = Malha1DDestino;

    // Sections, each followed by its profile points.
    TADOQueryZv insert(&Destino,
                       QStringLiteral("INSERT INTO SECAO1D (SE1ID,M1DID,SE1NOME,SE1DISTANCIA,SE1TIPO,SE1MARGEMDIRX,"
                                      "SE1MARGEMDIRY,SE1MARGEMESQX,SE1MARGEMESQY) VALUES (:SE1ID,%1,:SE1NOME,"
                                      ":SE1DISTANCIA,:SE1TIPO,:SE1MARGEMDIRX,:SE1MARGEMDIRY,:SE1MARGEMESQX,"
                                      ":SE1MARGEMESQY)")
                           .arg(nova));
    // Names the key column whose new value LastID returns after each insert; the loop below sets
    // no value for :SE1ID itself.
    insert.setIdField(kSE1ID);
    // The rising order of SE1ID is what the early exit in the connection search depends on. In
    // another order the search could stop before reaching a section and drop its connection.
    TADOQueryZv secoes(&ProjectConnection(),
                       QStringLiteral("SELECT * FROM SECAO1D WHERE M1DID=%1 ORDER BY SE1ID").arg(malha.origem));
    secoes.Open();
    // Position i of the two vectors forms one pair, so they are emptied and filled together;
    // leftovers from an earlier call would also break the rising key order.
    SecoesOrigem.clear();
    SecoesNovas.clear();
    // Copies one field of the current section into the insert. A null field is passed on as null,
    // not as 0 or empty text, with its type given because an empty QVariant carries none.
    auto valor = [&](const char* campo, TFieldType tipo) {
        const TField& f = secoes.FieldByName(QString::fromLatin1(campo));
        insert.SetParam(QString::fromLatin1(campo), f.IsNull() ? QVariant() : f.Value(), tipo);
    };
    for (secoes.First(); !secoes.Eof(); secoes.Next()) {
        valor("SE1NOME", ftString);
        for (const char* c : {"SE1DISTANCIA", "SE1MARGEMDIRX", "SE1MARGEMDIRY", "SE1MARGEMESQX", "SE1MARGEMESQY"})
            valor(c, ftFloat);
        valor("SE1TIPO", ftInteger);
        insert.ExecSQL();
        const int antigo = secoes.FieldByName(kSE1ID).AsInteger();
        const int novo = static_cast<int>(insert.LastID());
        SecoesOrigem.push_back(antigo);
        SecoesNovas.push_back(novo);
        // In the same database one statement copies the whole profile: old section 12 and new
        // section 40 select the literal 40 with the rows of SE1ID 12. Between databases a single
        // statement cannot see both tables, so duplica does the work.
        if (!OutraBase) {
            execute(QStringLiteral("INSERT INTO PERFILSECAO1D (SE1ID,PS1DISTANCIA,PS1PROFUNDIDADE,PS1RUGOSIDADE,"
                                   "PS1ORDEM) SELECT %1,PS1DISTANCIA,PS1PROFUNDIDADE,PS1RUGOSIDADE,PS1ORDEM FROM "
                                   "PERFILSECAO1D WHERE SE1ID=%2")
                        .arg(novo)
                        .arg(antigo));
        } else {
            TDuplicacao d;
            d.tabela = QStringLiteral("PERFILSECAO1D");
            d.campoPai = kSE1ID;
            d.paiAntigo = antigo;
            d.paiNovo = novo;
            d.overrides = {{kSE1ID, novo}};
            duplica(d);
        }
    }
    // Set when the mesh, the sections and their profiles are done, but before the connections are
    // copied.
    malha1DCopiada = true;

    // Connections; each sector is copied on its first use.
    TADOQueryZv conexao(&Destino, QStringLiteral("INSERT INTO CONECSECAO1D (DESE1ID,PARASE1ID,SETID,M1DID) VALUES "
                                                 "(:DESE1ID,:PARASE1ID,:SETID,%1)")
                                      .arg(nova));
    TADOQueryZv conexoes(
        &ProjectConnection(),
        QStringLiteral("SELECT DESE1ID,PARASE1ID,SETID FROM CONECSECAO1D WHERE M1DID=%1").arg(malha.origem));
    conexoes.Open();
    SetoresOrigem.clear();
    SetoresNovos.clear();
    for (conexoes.First(); !conexoes.Eof(); conexoes.Next()) {
        const int de = conexoes.Fields(0).AsInteger(), para = conexoes.Fields(1).AsInteger();
        // -1 stands for an end that has not been found among the copied sections.
        int novoDe = -1, novoPara = -1;
        // The pairs are in the order of their old keys.
        for (size_t i = 0; i < SecoesOrigem.size(); ++i) {
            // Stops once both ends are found, or once the old key has passed an end still missing.
            // With old keys 3, 5, 9 and new keys 21, 22, 23, a connection from 5 to 9 becomes 22
            // to 23; one from 5 to 7 stops at 9 with novoPara still -1.
            const int velho = SecoesOrigem[i];
            if ((para < velho && novoPara == -1) || (de < velho && novoDe == -1) || (novoDe != -1 && novoPara != -1))
                break;
            if (velho == de)
                novoDe = SecoesNovas[i];
            if (velho == para)
                novoPara = SecoesNovas[i];
        }
        // The schema holds a connection only between existing sections: one
        // that leads out of the copied sections (the old copy wrote -1 for
        // that end) is left out.
        if (novoDe == -1 || novoPara == -1)
            continue;
        // Stays null when the connection has no sector, so the new row gets a null SETID.
        QVariant setor;
        if (!conexoes.Fields(2).IsNull()) {
            const int velho = conexoes.Fields(2).AsInteger();
            // Two connections that share an old sector also share its copy. A sector used by no
            // kept connection is not copied, since the lookup comes after the skip above.
            auto it = std::find(SetoresOrigem.begin(), SetoresOrigem.end(), velho);
            if (it != SetoresOrigem.end()) {
                setor = SetoresNovos[static_cast<size_t>(it - SetoresOrigem.begin())];
            } else {
                const int novo = CopiaRegistro(Destino, QStringLiteral("SETOR"), QStringLiteral("SETID"), velho,
                                               {{kM1DID, nova}}, true);
                SetoresOrigem.push_back(velho);
                SetoresNovos.push_back(novo);
                setor = novo;
            }
        }
        conexao.SetParam(QStringLiteral("DESE1ID"), novoDe, ftInteger);
        conexao.SetParam(QStringLiteral("PARASE1ID"), novoPara, ftInteger);
        conexao.SetParam(QStringLiteral("SETID"), setor, ftInteger);
        conexao.ExecSQL();
    }
}

// Copies the model row first, because the boundary, initial condition and station rows all need
// its new key.
void TEstadoCopia::CopiaHidrodinamico1D()
{
    const TItemEscolhido& m = escolha[TItemCopia::Hidrodinamico1D];
    const QString kMH1ID = QStringLiteral("MH1ID");
    // Has to come before Malha1DDestino is read for the new row and before the section pairs are
    // used.
    defineMalha1DDestino(TItemCopia::Hidrodinamico1D);
    const int S = m.origem;
    // The copy starts as not executed, and its directory is left null because the directory's name
    // contains the key that this insert creates.
    const int N = copiaModelo(QStringLiteral("KELVRA1D"), kMH1ID, S,
                              {{QStringLiteral("MH1TITULO"), m.titulo},
                               {QStringLiteral("MH1ESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                               {kM1DID, Malha1DDestino},
                               {QStringLiteral("PRADUNIRETORIO"), QVariant()}});
    // One arg call fills both markers: for N = 57 the directory becomes MH157 in the row whose
    // MH1ID is 57.
    execute(QStringLiteral("UPDATE KELVRA1D SET PRADUNIRETORIO='MH1%1' WHERE MH1ID=%1").arg(N));
    // Rows are selected by model and section together and both keys are replaced in one step, so
    // rows of a section that has no pair are not copied.
    for (const auto& [antigo, novo] : secoesMapeadas())
        for (const char* t : {"FRONTMONTANTEPRADUN", "VAZAOMONTANTEPRADUN", "FRONTLATERALPRADUN", "VAZAOLATERALPRADUN",
                              "FRONTABERTAPRADUN", "ELEVFRONTABERTAVARIAVELPRADUN", "CONDINICPRADUN"})
            copiaConjunto(QString::fromLatin1(t), {{kMH1ID, S}, {kSE1ID, antigo}}, {{kMH1ID, N}, {kSE1ID, novo}});
    TADOQueryZv estacoes(&ProjectConnection(), QStringLiteral("SELECT * FROM ESTACAOPRADUN WHERE MH1ID=%1").arg(S));
    estacoes.Open();
    // Stations have a key of their own, EH1ID, so they are copied one by one to receive new ones,
    // with their section translated through the map.
    for (estacoes.First(); !estacoes.Eof(); estacoes.Next())
        CopiaRegistro(Destino, QStringLiteral("ESTACAOPRADUN"), QStringLiteral("EH1ID"),
                      estacoes.FieldByName(QStringLiteral("EH1ID")).AsInteger(),
                      {{kMH1ID, N}, {kSE1ID, secaoMapeada(estacoes.FieldByName(kSE1ID).AsInteger())}}, true);
}

// Shared by the Eulerian and water quality steps, which pass their own origin and title. The
// caller must run defineMalha1DDestino first, because Malha1DDestino and the section pairs are
// used here.
void TEstadoCopia::CopiaModeloTransporte1D(int origem, const QString& titulo)
{
    const QString kMT1ID = QStringLiteral("MT1ID");
    const int N = copiaModelo(QStringLiteral("MODTRANSP1D"), kMT1ID, origem,
                              {{QStringLiteral("MT1TITULO"), titulo},
                               {QStringLiteral("MT1ESTADOEXECUCAO"), QString(kEstadoNaoExecutado)},
                               {kM1DID, Malha1DDestino}});
    // Written after the insert for the same reason as in the hydrodynamic step: key 8 gives the
    // directory MTR8.
    execute(QStringLiteral("UPDATE MODTRANSP1D SET MT1DIRETORIO='MTR%1' WHERE MT1ID=%1").arg(N));
    // Selected by the model key alone, so one call covers the table; the tables below also need
    // their section key changed.
    copiaConjunto(QStringLiteral("FRONTEIRA1D"), {{kMT1ID, origem}}, {{kMT1ID, N}});
    for (const auto& [antigo, novo] : secoesMapeadas())
        for (const char* t :
             {"CONDICAOINICIALSORVEL", "CONDFRONTEIRASORVEL", "CONDFRONTSORVELVARTEMPO", "DIFUSIVIDADEBETA"})
            copiaConjunto(QString::fromLatin1(t), {{kMT1ID, origem}, {kSE1ID, antigo}}, {{kMT1ID, N}, {kSE1ID, novo}});
    TADOQueryZv estacoes(&ProjectConnection(),
                         QStringLiteral("SELECT * FROM ESTACAOSORVEL WHERE Mt1ID=%1").arg(origem));
    estacoes.Open();
    for (estacoes.First(); !estacoes.Eof(); estacoes.Next())
        CopiaRegistro(Destino, QStringLiteral("ESTACAOSORVEL"), QStringLiteral("EQ1ID"),
                      estacoes.FieldByName(QStringLiteral("EQ1ID")).AsInteger(),
                      {{kMT1ID, N}, {kSE1ID, secaoMapeada(estacoes.FieldByName(kSE1ID).AsInteger())}}, true);
}

void TEstadoCopia::CopiaEuleriano1D()
{
    defineMalha1DDestino(TItemCopia::Euleriano1D);
    CopiaModeloTransporte1D(escolha[TItemCopia::Euleriano1D].origem, escolha[TItemCopia::Euleriano1D].titulo);
}

// Takes the same path as the Eulerian step and also ends in MODTRANSP1D; only the chosen item
// differs.
void TEstadoCopia::CopiaQualidadeAgua1D()
{
    defineMalha1DDestino(TItemCopia::QualidadeAgua1D);
    CopiaModeloTransporte1D(escolha[TItemCopia::QualidadeAgua1D].origem, escolha[TItemCopia::QualidadeAgua1D].titulo);
}

} // namespace corvane::copy
