// Building a TModSed from its database rows: the model row, its classes,
// formulas, boundary, erodible-thickness limit, bed composition, nodes
// without cross-shore transport and continuation condition.
#include "SchemaColumns.h"

#include "ControlesModSed.h"
#include "TModSed.h"

#include "HidroTransporte.h"
#include "Resultados3D.h"
#include "TADOQueryZv.h"
#include "THidro.h"
#include "TMalha.h"
#include "TdmKqz.h"
#include "ValorCampo.h"

#include <algorithm>

namespace {

// Wraps the column name in a QString, so that the `col::` constants and plain literals can both be
// passed as C strings.
const TField& campo(const TADOQueryZv& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome));
}

bool marcado(const TADOQueryZv& q, const char* nome)
{
    // The value is trimmed, so a blank-padded "T " still counts as set; a lower-case "t", an empty
    // text or any other letter does not.
    return campo(q, nome).AsString().trimmed() == QLatin1String("T");
}

TTipoFaixa tipoFaixa(int tipo)
{
    // Only codes 2 and 3 select a band. Every other code ends as the mean, and leLinha then builds
    // no second velocity reader.
    if (tipo == 2)
        return FaixaNivel;
    if (tipo == 3)
        return FaixaProfundidade;
    return FaixaMedia;
}

// The slot of (node, class) in the node × class layout, or -1 when the node
// is outside the mesh or the class is not one of the model's.
long slot(int no, int clsid, int numNos, const std::vector<int32_t>& classes)
{
    // The class counts by its position in the list and not by its CLSID, so the ids may have gaps.
    const auto it = std::find(classes.begin(), classes.end(), clsid);
    // Without the class test, end() would give the first slot of the next node, and a value would
    // land there unnoticed.
    if (no < 1 || no > numNos || it == classes.end())
        return -1;
    // With classes {4, 7, 9}, node 3 and class 7 give (3 - 1) * 3 + 1 = 7. The engine arrays and
    // the result files use this same order, with all classes of a node side by side.
    return static_cast<long>(no - 1) * static_cast<long>(classes.size()) + (it - classes.begin());
}

} // namespace

// Steps 2-7 of the build: row, mesh, velocity readers, stations, times and
// folders.
void TModSed::leLinha(const TMalha* malhaModAcoplado, std::optional<double> tempoInic, std::optional<double> tempoFinal,
                      double dtc, int formulaUsadaPeloMH)
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT *,ESTDiretorioBase FROM MODELOSEDIMENTO M,ESTUDO E "
                                                       "WHERE M.MSDID=:MSDID AND M.ESTID=E.ESTID"));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    // Stands before the first field read, because everything below comes from this one row.
    TestaCondicao(q.Eof(), 0, 998, QStringLiteral("O modelo de sedimentos %1 não existe.").arg(fMSDID),
                  ModelMessage::Erro, mbYes);
    // A coupled model only borrows the caller's mesh, which must outlive this object. Otherwise
    // fMalhaPropria owns the mesh and Malha merely points at it. fAcoplado also decides in
    // montaFormulas where the hydrodynamic model's formula comes from.
    if (malhaModAcoplado) {
        Malha = malhaModAcoplado;
        fAcoplado = true;
    } else {
        fMalhaPropria = std::make_unique<TMalha>(campo(q, col::MODELOSEDIMENTO::MALID).AsInteger());
        Malha = fMalhaPropria.get();
    }
    // Needed before the two velocity readers are built and again by montaFormulas.
    fMDHID = campo(q, col::MODELOSEDIMENTO::MDHID).AsInteger();
    fCicloVelocidade = inteiro(campo(q, col::MODELOSEDIMENTO::MSDCICLOVELOCIDADE)) == 1;
    fTempoInicialCiclo = campo(q, col::MODELOSEDIMENTO::MSDTEMPOINICIALCICLOVEL).AsFloat();
    fTempoFinalCiclo = campo(q, col::MODELOSEDIMENTO::MSDTEMPOFINALCICLOVEL).AsFloat();
    fTipoVelocidade = campo(q, col::MODELOSEDIMENTO::MSDTIPOVELOCIDADE).AsInteger();
    fNivelVel = campo(q, col::MODELOSEDIMENTO::MSDNIVELVEL).Value();
    fProfVel = campo(q, col::MODELOSEDIMENTO::MSDPROFVEL).Value();
    cv = std::make_unique<TCampoVelocidade>(fMDHID, Malha, fCicloVelocidade, fTempoInicialCiclo, fTempoFinalCiclo,
                                            tipoFaixa(fTipoVelocidade), fNivelVel, fProfVel, true);
    // cvMedio is built only when cv reads something other than the mean. Type 2, for example,
    // gives cv on FaixaNivel plus cvMedio on FaixaMedia, while type 1 gives cv alone. Code that
    // uses cvMedio has to allow for it not being set here.
    if (cv->TipoFaixa() != FaixaMedia)
        cvMedio = std::make_unique<TCampoVelocidade>(fMDHID, Malha, fCicloVelocidade, fTempoInicialCiclo,
                                                     fTempoFinalCiclo, FaixaMedia, QVariant(), QVariant(), false);
    // Takes the georeference from the mesh, so Malha must already be chosen.
    estacao = std::make_unique<TEstacoes>(SqlEstacoes::Sedimento.arg(fMSDID), 0, Malha->Georeferencia());

    DefineTempos(opcional(campo(q, col::MODELOSEDIMENTO::MSDTEMPOINICIAL)),
                 opcional(campo(q, col::MODELOSEDIMENTO::MSDTEMPOFINAL)),
                 opcional(campo(q, col::MODELOSEDIMENTO::MSDPASSOTEMPO)), dtc, tempoInic, tempoFinal);
    // A coupled model that starts after both its owner and the caller's
    // window starts at its own time.
    if (tempoInic && fDono && TempoInicialModelo() > fDono->TempoInicialModelo() && TempoInicialModelo() > *tempoInic)
        fTempoInicialSimulacao = TempoInicialModelo();
    DefineResultados(1);
    fPrefixoArq[0] = PrefixoResultado::Sedimento;
    fIntResultEspacial[0] = campo(q, col::MODELOSEDIMENTO::MSDINTTEMPORESULTESP).AsFloat();
    fIntResultTemporal = campo(q, col::MODELOSEDIMENTO::MSDINTTEMPORESULTTEMP).AsFloat();
    DefineDiretorios(campo(q, "ESTDiretorioBase").AsString(), campo(q, "MSDDiretorio").AsString());
    fTipoModelo = campo(q, col::MODELOSEDIMENTO::MSDTIPOMODELO).AsInteger();
    // Reads from the same open row, so q must not be moved before this call or before
    // montaFormulas below.
    leParametros(q);
    fModoFronteira = inteiro(campo(q, "MDSMODODEVAZAOFRONT"));
    fIntervaloFronteira = opcional(campo(q, col::MODELOSEDIMENTO::MSDINTTEMPOFRONT));
    fComCondInterna = inteiro(campo(q, col::MODELOSEDIMENTO::MSDCOMCONDINTERNA)) == 1;
    // Relies on fAcoplado and fMDHID, both set above.
    montaFormulas(formulaUsadaPeloMH, q);
}

// Step 7: every formula's parameters (the engine uses those of the
// selected formulas) and the three filter codes.
void TModSed::leParametros(const TADOQueryZv& q)
{
    // Kept as an integer and not turned into a bool, because chamaSedicamada hands the value to
    // the engine unchanged.
    fComEncouracamento = inteiro(campo(q, col::MODELOSEDIMENTO::MSDCOMENCOURACAMENTO));
    fComTranpTransv = inteiro(campo(q, col::MODELOSEDIMENTO::MSDCOMTRANSPTRANSV));
    fViscCinematica = campo(q, col::MODELOSEDIMENTO::MSDVISCSINEMATICA).AsFloat();
    fCONST1MP = campo(q, col::MODELOSEDIMENTO::MSDCONST1MP).AsFloat();
    fCONST2MP = campo(q, col::MODELOSEDIMENTO::MSDCONST2MP).AsFloat();
    // This pair reaches the engine as CONST1EH and CONST2EH, like the CONST1 and CONST2 pairs of
    // the other formulas.
    fCoeficienteEH = campo(q, col::MODELOSEDIMENTO::MSDCONST1EH).AsFloat();
    fExpoenteEH = campo(q, col::MODELOSEDIMENTO::MSDCONST2EH).AsFloat();
    fFatorRegularidadeOndaVR = campo(q, col::MODELOSEDIMENTO::MSDFATORREGONDAVR).AsFloat();
    fCONST1NI = campo(q, col::MODELOSEDIMENTO::MSDCONST1NI).AsFloat();
    fCONST2NI = campo(q, col::MODELOSEDIMENTO::MSDCONST2NI).AsFloat();
    fCONST1VRARR = campo(q, col::MODELOSEDIMENTO::MSDCONST1VRARRASTO).AsFloat();
    fCONST2VRARR = campo(q, col::MODELOSEDIMENTO::MSDCONST2VRARRASTO).AsFloat();
    fCONST1VRSUSP = campo(q, col::MODELOSEDIMENTO::MSDCONST1VRSUSP).AsFloat();
    fCONST2VRSUSP = campo(q, col::MODELOSEDIMENTO::MSDCONST2VRSUSP).AsFloat();
    fCONST1VR = campo(q, col::MODELOSEDIMENTO::MSDCONST1VR).AsFloat();
    fCONST2VR = campo(q, col::MODELOSEDIMENTO::MSDCONST2VR).AsFloat();
    fCONST1YA = campo(q, col::MODELOSEDIMENTO::MSDCONST1YALIN).AsFloat();
    fCONST2YA = campo(q, col::MODELOSEDIMENTO::MSDCONST2YALIN).AsFloat();
    fCONST1MA = campo(q, col::MODELOSEDIMENTO::MSDCONST1MADSEN).AsFloat();
    fCONST2MA = campo(q, col::MODELOSEDIMENTO::MSDCONST2MADSEN).AsFloat();
    fpowerDFI = campo(q, col::MODELOSEDIMENTO::MSDPESOPONDFILTRO).AsFloat();
    fCA = campo(q, col::MODELOSEDIMENTO::MSDCOEFICIENTEALFA).AsFloat();
    fPower = campo(q, col::MODELOSEDIMENTO::MSDPONTENCIA).AsFloat();
    fIndArreb = campo(q, col::MODELOSEDIMENTO::MSDINDARREBENTACAO).AsFloat();
    fCK = campo(q, col::MODELOSEDIMENTO::MSDCOEFICIENTEK).AsFloat();
    // Each of the three filters is stored as two columns, a mode and a term, which modoFiltro
    // joins into the one code the engine takes (NDFI, NDAFI, NVSFI). The matching weight is a
    // separate value, here fpowerDFI.
    fDFI = modoFiltro(campo(q, col::MODELOSEDIMENTO::MSDMODOFILTRO), campo(q, col::MODELOSEDIMENTO::MSDTERMOFILTRO));
    fpowerDAFI = campo(q, col::MODELOSEDIMENTO::MSDPESOPONDFILTRODHACUM).AsFloat();
    fDAFI = modoFiltro(campo(q, col::MODELOSEDIMENTO::MSDMODOFILTRODHACUM),
                       campo(q, col::MODELOSEDIMENTO::MSDTERMOFILTRODHACUM));
    fpowerVSFI = campo(q, col::MODELOSEDIMENTO::MSDPESOPONDFILTROVAZAOSOLIDA).AsFloat();
    fVSFI = modoFiltro(campo(q, col::MODELOSEDIMENTO::MSDMODOFILTROVAZAOSOLIDA),
                       campo(q, col::MODELOSEDIMENTO::MSDTERMOFILTROVAZAOSOLIDA));
    fFatorAceleracaoMorfologica = campo(q, col::MODELOSEDIMENTO::MSDFATORACELERACAOMORFOLOGICA).AsFloat();
    // Only the value 1 makes leCondicaoContinuacao read its rows.
    fComCondInicial = inteiro(campo(q, col::MODELOSEDIMENTO::MSDCOMCONDCONTINUACAO));
}

// Step 8: the classes in CLSID order.
void TModSed::leClasses()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("select CLSDIAMETROSEDIMENTO,CLSTOLERANCIA,CLSMASSAESPSED,CLSPOROSIDADE,CLSID,CLSNOME "
                                 "FROM CLASSESEDIMENTO WHERE MSDID=:MSDID ORDER BY CLSID"));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    // The vectors grow in parallel, and a class's position in them is the index c used by slot(),
    // the engine arrays and the result columns. They are appended to and not cleared here, so the
    // method is meant to run once per object.
    for (; !q.Eof(); q.Next()) {
        // A null diameter becomes -1, which keeps it apart from a stored 0.
        fDiametroSed.push_back(q.Fields(0).IsNull() ? -1.0 : q.Fields(0).AsFloat());
        // Stored as a percentage and used as a fraction: 5 becomes 0.05.
        fTolerancia.push_back(q.Fields(1).AsFloat() / 100);
        fMASSAESPSED.push_back(q.Fields(2).AsFloat());
        fPorosidade.push_back(q.Fields(3).AsFloat());
        fIdentClasse.push_back(q.Fields(4).AsInteger());
        fNomeSed.push_back(q.Fields(5).AsString());
    }
    // leComposicaoFundo sizes its arrays with this count, so the classes must be read first.
    fNumClasses = static_cast<int32_t>(fIdentClasse.size());
}

// Step 10: the selected formulas plus the hydrodynamic model's own, ascending.
void TModSed::montaFormulas(int formulaUsadaPeloMH, const TADOQueryZv& q)
{
    // A coupled model keeps the formula passed by its caller; a standalone one looks it up through
    // fMDHID. In both cases -1 means that there is none.
    if (!fAcoplado)
        formulaUsadaPeloMH = THidro::QualFormulaSedimentosUsadaPeloMH(fMDHID);
    fFormula.clear();
    if (formulaUsadaPeloMH != -1)
        fFormula.push_back(formulaUsadaPeloMH);
    static const std::pair<int, const char*> flags[] = {
        {2, col::MODELOSEDIMENTO::MSDENGELUNDHANSEN}, {1, col::MODELOSEDIMENTO::MSDACKERSWHITE},
        {3, col::MODELOSEDIMENTO::MSDVANRIJN2007},    {4, col::MODELOSEDIMENTO::MSDMADSEN},
        {5, col::MODELOSEDIMENTO::MSDMEYERPETER},     {6, col::MODELOSEDIMENTO::MSDNIELSEN},
        {7, col::MODELOSEDIMENTO::MSDVANRIJN},        {8, col::MODELOSEDIMENTO::MSDYALIN}};
    // The hydrodynamic model's formula is already in the list and is skipped here, so it can't
    // appear twice. With 3 from that model and the flags of 1 and 3 set, the list is {3}, then {3,
    // 1}, and {1, 3} once sorted.
    for (const auto& [codigo, coluna] : flags)
        if (codigo != formulaUsadaPeloMH && marcado(q, coluna))
            fFormula.push_back(codigo);
    // The position in this list is the formula index f in the engine arrays and result columns, so
    // a restart depends on the same order. chamaSedicamada takes just the first entry, the lowest
    // code.
    std::sort(fFormula.begin(), fFormula.end());
    fNumFormulas = static_cast<int32_t>(fFormula.size());
}

// Step 13 (kind 0): each composition row goes to its node and class; a row
// of a node outside the mesh or of a class the model lacks is not placed.
void TModSed::leComposicaoFundo()
{
    // Needs the mesh, the classes and fEspLim to be loaded, and fFracaoSed to be sized to nodes ×
    // classes already, since only the other two arrays are sized here.
    const int nn = Malha->numNos;
    fNosComFundo.assign(nn, 0);
    SE0m.assign(static_cast<std::size_t>(nn) * fNumClasses, 0.0);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CSDESPESSURAINICIAL,CLSID FROM (NOSDOFUNDO NF LEFT JOIN FUNDO F ON "
                                 "(NF.FUNID=F.FUNID)) LEFT JOIN CARACSEDIMENTO CS ON (F.FUNID=CS.FUNID) WHERE "
                                 "F.MSDID=:MSDID ORDER BY NONUMERO, CLSID"));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        const long i = slot(no, q.Fields(2).AsInteger(), nn, fIdentClasse);
        if (i < 0)
            continue;
        // The percentage becomes a fraction, and that fraction of the node's erodible thickness is
        // the initial thickness of the class. With 25 % and a limit of 2.0, the fraction is 0.25
        // and SE0m is 0.5. A second row for the same node and class replaces the first.
        fFracaoSed[i] = q.Fields(1).AsFloat() / 100;
        SE0m[i] = fFracaoSed[i] * fEspLim->Valor[no - 1];
        // Set only once a row has been placed, so a node whose rows were all skipped stays 0.
        fNosComFundo[no - 1] = 1;
    }
}

// Step 14.
void TModSed::leNosNulos()
{
    const int nn = Malha->numNos;
    // One flag for each mesh node, also when the query returns nothing, because the engine
    // receives the bare pointer as NOSNULOS.
    fNosNulos.assign(nn, 0);
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT NONUMERO FROM NOSTRANSPTRANSVNULO WHERE MSDID=:MSDID "));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int no = q.Fields(0).AsInteger();
        // Node numbers start at 1 and the array at 0; a number outside the mesh would write past
        // the array.
        if (no >= 1 && no <= nn)
            fNosNulos[no - 1] = 1;
    }
}

// Step 15: each continuation row goes to its node and class; the rows must
// give every node and class of the model.
void TModSed::leCondicaoContinuacao()
{
    if (fComCondInicial != 1)
        return;
    const int nn = Malha->numNos;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CCSALTURAERODIDA,CCSPERCENTAGEM,CLSID FROM CONDCONTINUAMODSED WHERE "
                                 "MSDID=:MSDID ORDER BY NONUMERO, CLSID"));
    q.SetParam(QStringLiteral("MSDID"), fMSDID, ftInteger);
    q.Open();
    // One mark per slot, so fCondInicial must already have its nodes × classes size when this
    // runs.
    std::vector<char> lido(fCondInicial.size(), 0);
    for (; !q.Eof(); q.Next()) {
        const long i = slot(q.Fields(0).AsInteger(), q.Fields(3).AsInteger(), nn, fIdentClasse);
        if (i < 0)
            continue;
        lido[i] = 1;
        fCondInicial[i] = q.Fields(1).AsFloat();
        if (fTipoModelo == 0) {
            fFracaoSed[i] = q.Fields(2).AsFloat();
            // The stored height also seeds the class change, which the layered engine call
            // receives as DSEM.
            fDSEm[i] = q.Fields(1).AsFloat();
        }
    }
    // Marks are checked instead of counting rows, because a repeated row could otherwise hide a
    // missing one. With 3 nodes and 2 classes, six rows that name one pair twice still leave a
    // slot at 0.
    const bool falta = std::find(lido.begin(), lido.end(), 0) != lido.end();
    TestaCondicao(falta, kControlesModSed(14), 16,
                  QStringLiteral("Não foram definidas condições de continuação para todos nós e/ou classes."),
                  ModelMessage::Erro, mbYes);
}
