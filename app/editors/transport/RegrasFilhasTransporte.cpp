// The child datasets of the transport data module and their rules: the
// statements and master links, the guarded inserts, the values of new rows,
// the checks before a row is stored and the answers to database errors. The
// time of a series step is a column of each series' statement:
// (step - 1) x interval + the model's start time.
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "FontesTransporte.h"
#include "MessageDlg.h"
#include "PaginaModelo.h"
#include "TdmMQA.h"
#include "TemposSeriesTransporte.h"

namespace {

// Names are passed as plain Latin-1 literals, which keeps the rules below short. The field comes
// back by reference, so a setValue on it writes to the dataset's row and not to a copy.
TField& campo(corvane::SqlDataset& ds, const char* nome)
{
    return ds.FieldByName(QString::fromLatin1(nome));
}

// Null and text made of spaces both count as not filled in, so a mandatory field cannot be
// satisfied with blanks.
bool vazio(const TField& f)
{
    return f.Value().isNull() || f.AsString().trimmed().isEmpty();
}

// The time of a step of a series of the model row: its interval and start
// time as typed (INTERVALOSERIE, INICIOSERIE), else as stored.
QString tempoDoModelo(const char* passo, const char* intervalo)
{
    // COALESCE takes the typed value first and falls back to the stored one when the parameter is
    // null. With an interval of 60 and a start of 3600, step 1 falls at 3600 and step 3 at 2 x 60
    // + 3600 = 3720. The statement that receives this text must call the series table V, and that
    // table must carry MT2ID.
    return QStringLiteral(
               "(V.%1 - 1) * COALESCE(:INTERVALOSERIE, (SELECT M.%2 FROM MODELOTRANSPORTE2DH M WHERE M.MT2ID = "
               "V.MT2ID)) + COALESCE(:INICIOSERIE, (SELECT M.MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH "
               "M WHERE M.MT2ID = V.MT2ID))")
        .arg(QLatin1String(passo), QLatin1String(intervalo));
}

} // namespace

// Gives the child datasets their statements, masters and keys, then binds their events. The links
// form chains: the model row drives the contour list, the contour row drives the boundary nodes,
// and a boundary node drives its series. A column that a child names as a parameter therefore has
// to stay in its master's SELECT.
void TdmMQA::ligaRegras()
{
    auto& modelo = tblTransp2DH();
    const auto sql = [](TADOQueryZv& q, const QString& texto, corvane::SqlDataset* mestre, const char* id = nullptr) {
        q.setSQLText(texto);
        if (mestre)
            q.setMasterDataSet(mestre);
        if (id)
            q.setIdField(QString::fromLatin1(id));
    };
    sql(tblParamFonteTransp, QStringLiteral("SELECT * FROM PARAMFONTEMODTRANSP WHERE MT2ID = :MT2ID"), &modelo);
    // The model's keys ride on every contour row: the boundary lists take
    // them, with the contour, from the list's current row.
    sql(sqlContorno,
        QStringLiteral("SELECT CONTITULO, MALID, CONID, CONID AS CONID2, CONTIPOCONTORNO, :MT2ID AS MT2ID, :MDHID AS "
                       "MDHID FROM CONTORNO WHERE MALID = :MALID UNION SELECT '_Todos', 0, 0, 0, 'TT', :MT2ID, "
                       ":MDHID ORDER BY CONTIPOCONTORNO, CONTITULO"),
        &modelo);
    // Read again (another model row, a post): the contour chosen before when
    // the mesh still has it, else every contour.
    sqlContorno.AfterOpen = [this](corvane::SqlDataset& d) {
        // An empty result leaves the remembered contour as it was, since there is no row to read
        // CONID from.
        if (d.IsEmpty())
            return;
        // The flag holds off the AfterScroll handler while code moves the cursor. Its former value
        // is put back afterwards, not simply false, because the reread may happen inside a stretch
        // of code that had already set it.
        const bool antes = notNow;
        notNow = true;
        // With contour 7 remembered, a list that still has 7 lands on it. A list with other
        // contours but no 7 lands on row 0, and 0 becomes the choice. A list holding row 0 alone
        // also lands there but keeps 7 for the next read.
        const bool achado = d.Locate(QStringLiteral("CONID"), {contornoEscolhido_});
        if (!achado)
            d.Locate(QStringLiteral("CONID"), {0});
        notNow = antes;
        // A list of "_Todos" alone (no model row for a moment) forgets nothing.
        if (achado || d.RecordCount() > 1)
            contornoEscolhido_ = campo(d, "CONID").AsInteger();
    };
    sqlContorno.AfterScroll = [this](corvane::SqlDataset& d) {
        // Row 0 counts as a choice only when the list offers other rows too; otherwise it is
        // merely the one row left, and recording it would lose the contour chosen earlier.
        if (!notNow && (d.RecordCount() > 1 || campo(d, "CONID").AsInteger() != 0))
            contornoEscolhido_ = campo(d, "CONID").AsInteger();
    };
    // CONID2 is the contour number under a second name, so on row 0 the test :CONID2 = 0 holds and
    // the nodes of every contour are listed. The left join keeps a land node that has no
    // hydrodynamic condition, with CFRTIPONO and CFRVAZAO null; an inner join would hide it.
    sql(sqlCondFronteiraTerra,
        QStringLiteral("SELECT CT.*, CF.CFRTIPONO, CF.CFRVAZAO FROM CONDFRONTTERRAEULERIANO CT LEFT JOIN "
                       "CONDICOESFRONTEIRA CF ON CF.NONUMERO = CT.NONUMERO AND CF.MALID = CT.MALID AND CF.CONID = "
                       "CT.CONID AND CF.MDHID = :MDHID WHERE CT.MT2ID = :MT2ID AND (CT.CONID = :CONID OR "
                       ":CONID2 = 0) ORDER BY CT.CFEPOSICAO"),
        &sqlContorno);
    // The statement joins two tables, so the one that receives the edits has to be named.
    sqlCondFronteiraTerra.setUniqueTable(QStringLiteral("CONDFRONTTERRAEULERIANO"));
    // SQL text for the stored interval, used when :INTERVALOSERIE is null. The flag is false for
    // the land series and true for the open one further down; the column is the one that holds the
    // substance code of the series row.
    const QString terra = IntervaloSerieFronteiraSql(false, "CFTTIPOCONC");
    // The model is joined in for its start time, the fallback of :INICIOSERIE. The node and
    // substance come from the current boundary row and the parameter TIPOSUBST, so one series is
    // listed at a time, in step order.
    sql(sqlConcVariavelTempo,
        QStringLiteral("SELECT V.*, (V.CFTPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, %1) + COALESCE(:INICIOSERIE, "
                       "M.MT2TEMPOINICIALSIMULACAOTRANSP) AS TEMPO FROM "
                       "CONCENTRACAOFRONTTERRA V INNER JOIN MODELOTRANSPORTE2DH M ON M.MT2ID = V.MT2ID WHERE "
                       "V.MT2ID = :MT2ID AND V.NONUMERO = :NONUMERO AND V.CFTTIPOCONC = :TIPOSUBST ORDER BY "
                       "V.CFTPASSOTEMPO")
            .arg(terra),
        &sqlCondFronteiraTerra, "CFTID");
    sqlConcVariavelTempo.setUniqueTable(QStringLiteral("CONCENTRACAOFRONTTERRA"));
    // The same rule for row 0 as in the land list. This statement reads a single table, so no
    // table for the edits is named.
    sql(sqlCondFronteiraAberta,
        QStringLiteral("SELECT * FROM CONDFRONTABERTAEULERIANO WHERE MT2ID = :MT2ID AND (CONID = :CONID OR 0 = "
                       ":CONID2) ORDER BY CFAPOSICAOCONABERTO"),
        &sqlContorno);
    const QString aberta = IntervaloSerieFronteiraSql(true, "FVATIPOSUBST");
    // Mirrors the land series with the open side's table and interval; a change to how one
    // computes TEMPO belongs in the other as well.
    sql(sqlFAbertaVariavelTempo,
        QStringLiteral("SELECT V.*, (V.FVAPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, %1) + COALESCE(:INICIOSERIE, "
                       "M.MT2TEMPOINICIALSIMULACAOTRANSP) AS TEMPO FROM "
                       "FLUXOVARIAVELFRONTABERTAMT V INNER JOIN MODELOTRANSPORTE2DH M ON M.MT2ID = V.MT2ID WHERE "
                       "V.MT2ID = :MT2ID AND V.NONUMERO = :NONUMERO AND V.FVATIPOSUBST = :TIPOSUBST ORDER BY "
                       "V.FVAPASSOTEMPO")
            .arg(aberta),
        &sqlCondFronteiraAberta);
    sqlFAbertaVariavelTempo.setUniqueTable(QStringLiteral("FLUXOVARIAVELFRONTABERTAMT"));
    // Filtered by mesh as well as by model, so initial conditions recorded for another mesh stay
    // out of the list.
    sql(sqlCondicaoInicial,
        QStringLiteral("SELECT * FROM CONDICAOINICIAL2DH WHERE MT2ID = :MT2ID AND MALID = :MALID ORDER BY NONUMERO"),
        &modelo);
    sql(sqlEstacao, QStringLiteral("SELECT * FROM EstacaoModTransp2DH WHERE MT2ID = :MT2ID ORDER BY ESTNUMERO"),
        &modelo, "ESTID");
    sql(sqlFonte,
        QStringLiteral("SELECT * FROM FONTEBRISOL WHERE MT2ID = :MT2ID AND MALID = :MALID AND FOETIPOCONC = "
                       ":FOETIPOCONC ORDER BY NONUMERO"),
        &modelo, "FOEID");
    // Starts the list on code "E". New sources copy their code from this same parameter, so
    // setting it changes both what is listed and what an insert creates.
    sqlFonte.SetParam(QStringLiteral("FOETIPOCONC"), QStringLiteral("E"));
    // A step's time: the interval of its source's substance, and the model
    // found through the source (a series row need not carry it).
    QString intervaloFonte = QStringLiteral("CASE F.FOETIPOCONC");
    // Adds one WHEN for each code, naming the interval column that ColunasFonte gives for it. A
    // code outside these letters, "E" among them, takes the ELSE branch and PFTINTTEMPOFONTE.
    for (const char l : {'T', 'A', 'N', 'Z', 'G', 'I', 'F', 'D', 'R', 'O', 'C'})
        intervaloFonte +=
            QStringLiteral(" WHEN '%1' THEN P.%2").arg(QLatin1Char(l)).arg(ColunasFonte(QLatin1Char(l)).intervalo);
    intervaloFonte += QStringLiteral(" ELSE P.PFTINTTEMPOFONTE END");
    // The parameter row is found by the source's model. When that model has no row in
    // PARAMFONTEMODTRANSP the subquery is null, and TEMPO is null too until an interval is typed.
    sql(sqlValorConcFonte,
        QStringLiteral("SELECT V.*, (V.VCFPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, (SELECT %1 FROM "
                       "PARAMFONTEMODTRANSP P, FONTEBRISOL F WHERE "
                       "F.FOEID = V.FOEID AND P.MT2ID = F.MT2ID)) + COALESCE(:INICIOSERIE, (SELECT "
                       "M.MT2TEMPOINICIALSIMULACAOTRANSP FROM "
                       "MODELOTRANSPORTE2DH M, FONTEBRISOL F WHERE F.FOEID = V.FOEID AND M.MT2ID = F.MT2ID)) AS TEMPO "
                       "FROM VALORCONCFONTE V WHERE V.FOEID = :FOEID ORDER BY V.VCFPASSOTEMPO")
            .arg(intervaloFonte),
        &sqlFonte, "VCFID");
    sqlValorConcFonte.setUniqueTable(QStringLiteral("VALORCONCFONTE"));
    // The substance is a parameter of its own, apart from the model key, so the same node can have
    // one condition for each substance and the list shows those of one.
    sql(sqlNosRecirc,
        QStringLiteral("SELECT * FROM NOSRECIRCULACAO WHERE MT2ID = :MT2ID AND NRETIPOSUBSTANCIA = :NRETIPOSUBSTANCIA "
                       "ORDER BY NRENORESULT"),
        &modelo);
    sqlNosRecirc.SetParam(QStringLiteral("NRETIPOSUBSTANCIA"), QStringLiteral("E"));
    // The interval belongs to the recirculation row, not to the model. Model, conditioned node and
    // substance are all needed to find it; with one of them left out the subquery could take the
    // interval of another condition.
    sql(sqlNosRecircVar,
        QStringLiteral("SELECT V.*, (V.NVTPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, (SELECT R.NREINTVARIACAO FROM "
                       "NOSRECIRCULACAO R WHERE "
                       "R.MT2ID = V.MT2ID AND R.NRENORESULT = V.NRENORESULT AND R.NRETIPOSUBSTANCIA = "
                       "V.NRETIPOSUBSTANCIA)) + COALESCE(:INICIOSERIE, (SELECT M.MT2TEMPOINICIALSIMULACAOTRANSP FROM "
                       "MODELOTRANSPORTE2DH M "
                       "WHERE M.MT2ID = V.MT2ID)) AS TEMPO FROM NOSRECIRCVARTEMPO V WHERE V.MT2ID = :MT2ID AND "
                       "V.NRENORESULT = :NRENORESULT AND V.NRETIPOSUBSTANCIA = :NRETIPOSUBSTANCIA ORDER BY "
                       "V.NVTPASSOTEMPO"),
        &sqlNosRecirc);
    sqlNosRecircVar.setUniqueTable(QStringLiteral("NOSRECIRCVARTEMPO"));
    sql(sqlRegiao, QStringLiteral("SELECT * FROM REGIAOLEITOBRISOL WHERE MT2ID = :MT2ID ORDER BY RLTID"), &modelo,
        "RLTID");
    // Nodes and strata both hang from the current region, so moving to another region changes the
    // two lists together.
    sql(sqlNosdaRegiao, QStringLiteral("SELECT * FROM NOSDAREGIAOLEITO WHERE RLTID = :RLTID ORDER BY NONUMERO"),
        &sqlRegiao);
    sql(sqlEstratos, QStringLiteral("SELECT * FROM ESTRATOSREGIAOLEITO WHERE RLTID = :RLTID ORDER BY ERLALTURA"),
        &sqlRegiao);
    // The parameter is called TIPOSUBST while the column is INFTIPOSUBST, so the handler for new
    // rows copies the value across by name.
    sql(sqlInfiltracao,
        QStringLiteral("SELECT * FROM INFILTRACAOMT WHERE MT2ID = :MT2ID AND INFTIPOSUBST = :TIPOSUBST"), &modelo,
        "INFID");
    sqlInfiltracao.SetParam(QStringLiteral("TIPOSUBST"), QStringLiteral("E"));
    // The node stations with the coordinates of their mesh nodes (none while
    // the node is empty).
    sql(sqlEstacaoInfiltEsp,
        QStringLiteral("SELECT E.*, (SELECT N.NOCOORDENADAX FROM [NO] N WHERE N.MALID = E.MALID AND N.NONUMERO = "
                       "E.NONUMERO) AS COORDX, (SELECT N.NOCOORDENADAY FROM [NO] N WHERE N.MALID = E.MALID AND "
                       "N.NONUMERO = E.NONUMERO) AS COORDY FROM ESTACAOINFILTRACAOMTNOESP E WHERE E.INFID = :INFID "
                       "ORDER BY E.EIEID"),
        &sqlInfiltracao, "EIEID");
    // COORDX and COORDY are results of subqueries and not columns of the table, so edits are
    // directed to the station table by name.
    sqlEstacaoInfiltEsp.setUniqueTable(QStringLiteral("ESTACAOINFILTRACAOMTNOESP"));
    // The node station's series reads and writes its own table.
    sql(sqlInfiltVarTempoNoEsp,
        QStringLiteral("SELECT V.*, (V.IVEPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, (SELECT I.INFINTTEMPOESPECIFICO "
                       "FROM INFILTRACAOMT I, "
                       "ESTACAOINFILTRACAOMTNOESP E WHERE E.EIEID = V.EIEID AND I.INFID = E.INFID)) + "
                       "COALESCE(:INICIOSERIE, (SELECT "
                       "M.MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH M, INFILTRACAOMT I, "
                       "ESTACAOINFILTRACAOMTNOESP E WHERE E.EIEID = V.EIEID AND I.INFID = E.INFID AND M.MT2ID = "
                       "I.MT2ID)) AS TEMPO FROM INFILTRACAOMTVARTEMPONOESP V WHERE V.EIEID = :EIEID ORDER BY "
                       "V.IVEPASSOTEMPO"),
        &sqlEstacaoInfiltEsp);
    // The time comes from INFINTTEMPOESPECIFICO here, whereas the two series below use
    // INFINTTEMPOGERAL; the start time is the model's in all three.
    sqlInfiltVarTempoNoEsp.setUniqueTable(QStringLiteral("INFILTRACAOMTVARTEMPONOESP"));
    // The general interval of the infiltration times the station's and the
    // homogeneous series.
    const QString geral = QStringLiteral(
        "COALESCE(:INTERVALOSERIE, (SELECT I.INFINTTEMPOGERAL FROM INFILTRACAOMT I WHERE I.INFID = %1)) + "
        "COALESCE(:INICIOSERIE, (SELECT M.MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH M, INFILTRACAOMT I "
        "WHERE I.INFID = %1 AND M.MT2ID = I.MT2ID))");
    sql(sqlEstacaoInfiltracao,
        QStringLiteral("SELECT * FROM ESTACAODEINFILTRACAOMT WHERE INFID = :INFID ORDER BY EILID"), &sqlInfiltracao,
        "EILID");
    // The inner arg puts the station's INFID lookup in both places of the general text, and the
    // outer one puts that text into the statement. The text ends in "+ start time" and must stay
    // without parentheses around it, so that the product binds first: step 4, interval 600 and
    // start 100 give 3 x 600 + 100 = 1900.
    sql(sqlEstacaoInfiltVarTempo,
        QStringLiteral("SELECT V.*, (V.EITPASSOTEMPO - 1) * %1 AS TEMPO FROM ESTACAOINFILTRACAOVARTEMPOMT V WHERE "
                       "V.EILID = :EILID ORDER BY V.EITPASSOTEMPO")
            .arg(geral.arg(QStringLiteral("(SELECT E.INFID FROM ESTACAODEINFILTRACAOMT E WHERE E.EILID = V.EILID)"))),
        &sqlEstacaoInfiltracao);
    sqlEstacaoInfiltVarTempo.setUniqueTable(QStringLiteral("ESTACAOINFILTRACAOVARTEMPOMT"));
    // The homogeneous series row carries INFID itself, so no lookup through a station is needed.
    sql(sqlInfiltVarTempo,
        QStringLiteral("SELECT V.*, (V.IVTPASSOTEMPO - 1) * %1 AS TEMPO FROM INFILTRACAOVARIAVELNOTEMPO V WHERE "
                       "V.INFID = :INFID ORDER BY V.IVTPASSOTEMPO")
            .arg(geral.arg(QStringLiteral("V.INFID"))),
        &sqlInfiltracao);
    sqlInfiltVarTempo.setUniqueTable(QStringLiteral("INFILTRACAOVARIAVELNOTEMPO"));
    // The couplings with the 1D models' titles, written to ACOPLAMENTOMT1D.
    sql(sqlAcoplamento1D,
        QStringLiteral("SELECT A.*, K.MH1TITULO, T.MT1TITULO, T.MT1DIRETORIO, T.M1DID FROM (ACOPLAMENTOMT1D A LEFT "
                       "JOIN KELVRA1D K ON K.MH1ID = A.MH1ID) LEFT JOIN MODTRANSP1D T ON T.MT1ID = A.MT1ID WHERE "
                       "A.MT2ID = :MT2ID ORDER BY K.MH1TITULO"),
        &modelo, "AHTID");
    sqlAcoplamento1D.setUniqueTable(QStringLiteral("ACOPLAMENTOMT1D"));
    // One series for the whole model, with the interval in MT2INTTEMPOT90; being tied to the model
    // row, it needs no substance or node.
    sql(sqlT90Variavel,
        QStringLiteral("SELECT V.*, %1 AS TEMPO FROM T90MODTRANSP V WHERE V.MT2ID = :MT2ID ORDER BY V.T90PASSOTEMPO")
            .arg(tempoDoModelo("T90PASSOTEMPO", "MT2INTTEMPOT90")),
        &modelo);
    sqlT90Variavel.setUniqueTable(QStringLiteral("T90MODTRANSP"));
    sql(sqlGrupoAbsorcao, QStringLiteral("SELECT * FROM GRUPOABSORCAOMT WHERE MT2ID = :MT2ID ORDER BY GRAID"), &modelo,
        "GRAID");
    sql(sqlNosGrupoAbs, QStringLiteral("SELECT * FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID ORDER BY NGQNO"),
        &sqlGrupoAbsorcao);
    // The interval is one for all groups of the model. The series row knows only its GRAID, so
    // both subqueries reach the model through the group.
    sql(sqlAbsorcaoVariavel,
        QStringLiteral(
            "SELECT V.*, (V.CVGPASSOTEMPO - 1) * COALESCE(:INTERVALOSERIE, (SELECT M.MT2INTTEMPOABSORCAO FROM "
            "MODELOTRANSPORTE2DH M, "
            "GRUPOABSORCAOMT G WHERE G.GRAID = V.GRAID AND M.MT2ID = G.MT2ID)) + COALESCE(:INICIOSERIE, (SELECT "
            "M.MT2TEMPOINICIALSIMULACAOTRANSP FROM MODELOTRANSPORTE2DH M, GRUPOABSORCAOMT G WHERE G.GRAID = "
            "V.GRAID AND M.MT2ID = G.MT2ID)) AS TEMPO FROM CONCVARGRUPOABSMT V WHERE V.GRAID = :GRAID ORDER "
            "BY V.CVGPASSOTEMPO"),
        &sqlGrupoAbsorcao, "CVGID");
    sqlAbsorcaoVariavel.setUniqueTable(QStringLiteral("CONCVARGRUPOABSMT"));
    // arg replaces each of the four places of %1 and leaves the letters of the date format alone,
    // since no digit follows their percent signs. The divisors are written as reals so that whole
    // seconds are not cut off: 5400 gives 1.5 hours and 0.0625 days, where integer division would
    // give 1 and 0.
    sql(sqlRadTempUmd,
        // TEMPODTHR: the coupled hydrodynamic model's start date plus the
        // step's time, as the listing shows it (empty without a start date).
        QStringLiteral("SELECT V.*, %1 AS TEMPO, (%1) / 3600.0 AS TEMPOHRS, (%1) / 86400.0 AS TEMPODIAS, "
                       "strftime('%d/%m/%Y %H:%M', julianday((SELECT H.MDHDATAINICIALMODELO FROM "
                       "MODELOHIDRODINAMICO H, MODELOTRANSPORTE2DH M WHERE M.MT2ID = V.MT2ID AND H.MDHID = "
                       "M.MDHID)) + (%1) / 86400.0) AS TEMPODTHR FROM RADTEMPARUMDMODTRANS V WHERE V.MT2ID = "
                       ":MT2ID ORDER BY V.RTUPASSOTEMPO")
            .arg(tempoDoModelo("RTUPASSOTEMPO", "MT2INTTEMPORADTEMPUMD")),
        &modelo);
    sqlRadTempUmd.setUniqueTable(QStringLiteral("RADTEMPARUMDMODTRANS"));
    // Without a master, so :MALID has to be given before opening. MAX and MIN without grouping
    // return one row even for a mesh without nodes, with null limits.
    sql(sqlLimites,
        QStringLiteral("SELECT MAX(NOCOORDENADAX) AS MAXX, MAX(NOCOORDENADAY) AS MAXY, MAX(NOCOORDENADAZ) AS MAXZ, "
                       "MIN(NOCOORDENADAX) AS MINX, MIN(NOCOORDENADAY) AS MINY, MIN(NOCOORDENADAZ) AS MINZ FROM [NO] "
                       "WHERE MALID = :MALID"),
        nullptr);
    // Also without a master: the code types and the language must be given before opening. Either
    // type matches, so one list can bring together the codes of two types, in the order of CISEQ.
    sql(sqlTipoConc,
        QStringLiteral("SELECT CIDESCRICAO, CISEQ, CICODIGO FROM CODIGOSINTERNOS WHERE (CITIPO = :CITIPO OR CITIPO = "
                       ":CITIPO2) AND CILINGUAGEM = :LINGUA ORDER BY CISEQ"),
        nullptr);

    // Guarded lists: a new row only right after an insert button.
    for (TADOQueryZv* q : {&sqlConcVariavelTempo, &sqlCondFronteiraAberta, &sqlFAbertaVariavelTempo, &sqlEstacao,
                           &sqlCondicaoInicial, &sqlFonte, &sqlValorConcFonte, &sqlNosRecircVar})
        q->BeforeInsert = [this](corvane::SqlDataset& ds) { BeforeInsert(ds); };
    // The guard above decides only whether an insert may begin. Starting values, the checks before
    // storing and the answers to a failed post are bound separately.
    ligaDefaults();
    ligaChecagens();
    ligaErros();
    ligaTemposSeries();
}

// Binds the starting values of new rows. Besides defaults, the handlers fill the columns that a
// list filters by; a row stored without them would not come back when the list is read again.
void TdmMQA::ligaDefaults()
{
    // Functions and not values: the handlers are bound once, but the keys must be those of the
    // model row that is current when a row is created.
    const auto mt2 = [this] { return campo(tblTransp2DH(), "MT2ID").Value(); };
    const auto mal = [this] { return campo(tblTransp2DH(), "MALID").Value(); };
    sqlCondFronteiraTerra.OnNewRecord = [](corvane::SqlDataset& d) {
        campo(d, "CFETIPONO").setValue(QStringLiteral("0"));
    };
    sqlCondicaoInicial.OnNewRecord = [](corvane::SqlDataset& d) {
        campo(d, "CINCONCENTRACAOINICIAL").setValue(0.0);
        campo(d, "CINNIVEL").setValue(0);
    };
    sqlFonte.OnNewRecord = [this, mt2, mal](corvane::SqlDataset& d) {
        campo(d, "MT2ID").setValue(mt2());
        campo(d, "MALID").setValue(mal());
        // Column and default side by side. As they stand, the three FOEFRACAOFITO fractions add up
        // to 1 (0.2 + 0.1 + 0.7), a sum to keep in mind when changing one of them.
        const std::pair<const char*, double> valores[] = {
            {"FOECONCENTRACAO", 0},           {"FOEFATORDILUICAO", 50},       {"FOETEMPOINICIAL", -1},
            {"FOETAXAOXIDACAO", 4.15},        {"FOETAXALIXIVIACAO", 4.15},    {"FOETAXAMINERALIZACAO", 0.0034},
            {"FOEFRACAOFITOLIXIVIACAO", 0.2}, {"FOEFRACAOFITOOXIDACAO", 0.1}, {"FOEFRACAOFITOMINERALIZACAO", 0.7}};
        for (const auto& [c, v] : valores)
            campo(d, c).setValue(v);
        // Taken from the list's own parameter, so the new source belongs to the substance being
        // shown and stays in the list after a reread.
        campo(d, "FOETIPOCONC").setValue(sqlFonte.Parameters().ParamByName(QStringLiteral("FOETIPOCONC")).Value);
    };
    sqlValorConcFonte.OnNewRecord = [](corvane::SqlDataset& d) {
        // The dilution starts at 50, the same figure as FOEFATORDILUICAO of a new source; it is
        // not read from the source the series belongs to, so the two defaults have to be changed
        // together.
        campo(d, "VCFVALOR").setValue(0.0);
        campo(d, "VCFDILUICAO").setValue(50.0);
    };
    tblParamFonteTransp.OnNewRecord = [mt2](corvane::SqlDataset& d) {
        campo(d, "MT2ID").setValue(mt2());
        // Each source type column is named here one by one, so a column added to the table for
        // another substance gets no starting type until it joins this list.
        for (const char* c : {"PFTTIPODAFONTE", "PFTTIPODAFONTETEMP", "PFTTIPODAFONTEAMONIA", "PFTTIPODAFONTENITRATO",
                              "PFTTIPODAFONTEDBO", "PFTTIPODAFONTEOD", "PFTTIPODAFONTENITORG", "PFTTIPODAFONTEFOSFORG",
                              "PFTTIPODAFONTEFOSFINORG", "PFTTIPODAFONTECLOROFILA", "PFTTIPODAFONTEZOOPLANCTON",
                              "PFTTIPODAFONTECARBINORG", "PFTTIPODAFONTEDETRITO"})
            campo(d, c).setValue(QStringLiteral("I"));
    };
    sqlGrupoAbsorcao.OnNewRecord = [this](corvane::SqlDataset& d) {
        campo(d, "GRATIPOABSORCAO").setValue(1);
        // The title is just the record count as text and can be edited freely; nodes and series
        // are linked to the group by GRAID.
        campo(d, "GRATITULO").setValue(QString::number(sqlGrupoAbsorcao.RecordCount()));
    };
    sqlNosGrupoAbs.OnNewRecord = [this, mt2, mal](corvane::SqlDataset& d) {
        // Copied from the current group, which must already have its GRAID when a node is added.
        campo(d, "GRAID").setValue(campo(sqlGrupoAbsorcao, "GRAID").Value());
        campo(d, "MALID").setValue(mal());
        campo(d, "MT2ID").setValue(mt2());
    };
    sqlInfiltracao.OnNewRecord = [this, mt2](corvane::SqlDataset& d) {
        campo(d, "INFTIPODISTGERAL").setValue(0);
        campo(d, "INFTIPODISTESPECIFICO").setValue(14);
        campo(d, "INFPOTENCIA").setValue(2.0);
        campo(d, "INFDISTMINIMA").setValue(1.0);
        campo(d, "MT2ID").setValue(mt2());
        // The substance follows the parameter that filters the list, as with the sources.
        campo(d, "INFTIPOSUBST").setValue(sqlInfiltracao.Parameters().ParamByName(QStringLiteral("TIPOSUBST")).Value);
    };
    // With these coefficients and type 0, a new row already passes the coefficient checks made
    // before the post; nodes A and B are still left for the user to fill in.
    sqlNosRecirc.OnNewRecord = [this, mt2](corvane::SqlDataset& d) {
        campo(d, "NREA").setValue(0.5);
        campo(d, "NREB").setValue(0.5);
        campo(d, "NREC").setValue(0.0);
        campo(d, "NRETIPORECIRCULACAO").setValue(QStringLiteral("0"));
        campo(d, "NRETIPOSUBSTANCIA")
            .setValue(sqlNosRecirc.Parameters().ParamByName(QStringLiteral("NRETIPOSUBSTANCIA")).Value);
        campo(d, "MT2ID").setValue(mt2());
    };
    // Model, substance and conditioned node together are what the series statement filters by. The
    // last two are read from the current recirculation row, so that row must have its node before
    // steps are added.
    sqlNosRecircVar.OnNewRecord = [this, mt2](corvane::SqlDataset& d) {
        campo(d, "NVTA").setValue(0.5);
        campo(d, "NVTB").setValue(0.5);
        campo(d, "NVTC").setValue(0.0);
        campo(d, "MT2ID").setValue(mt2());
        campo(d, "NRETIPOSUBSTANCIA").setValue(campo(sqlNosRecirc, "NRETIPOSUBSTANCIA").Value());
        campo(d, "NRENORESULT").setValue(campo(sqlNosRecirc, "NRENORESULT").Value());
    };
    sqlRegiao.OnNewRecord = [mt2](corvane::SqlDataset& d) {
        // Ties the region to the model; the nodes and strata are then tied to the region through
        // RLTID.
        campo(d, "MT2ID").setValue(mt2());
        campo(d, "RLTMASSAESPDEPOSICAO").setValue(250.0);
        campo(d, "RLTLIMITEEROSAO").setValue(1.0);
        campo(d, "RLTTENSAOEROSAO").setValue(0.12);
    };
}

// Binds the checks that run before a row is written. What a database constraint would report in
// its own terms is caught here and explained with a message.
void TdmMQA::ligaChecagens()
{
    // The callers wrap their texts in QT_TRANSLATE_NOOP, which marks a literal for the translation
    // files and returns it unchanged; the translation itself is looked up here, when a check
    // fails.
    const auto recusa = [this](const char* texto) { frm.Recusa(nullptr, traduz(texto)); };
    // A coupling without a 1D transport model is stored without one.
    sqlAcoplamento1D.BeforePost = [](corvane::SqlDataset& d) {
        // A stored 0 would point at a model number instead of saying there is none. As null, the
        // left join finds no 1D transport model and its columns come out empty. A field that is
        // already null is left untouched.
        TField& mt1 = campo(d, "MT1ID");
        if (!mt1.Value().isNull() && mt1.AsInteger() == 0)
            mt1.Clear();
    };
    sqlCondFronteiraTerra.BeforePost = [recusa](corvane::SqlDataset& d) {
        if (campo(d, "CFETIPONO").AsInteger() > 3)
            recusa(QT_TRANSLATE_NOOP("Corvane", "O valor do tipo do nó deve ser 0,1,2 ou 3"));
    };
    sqlFonte.BeforePost = [recusa](corvane::SqlDataset& d) {
        // The node also takes part in the search for a duplicate source when a post fails, so it
        // has to be filled in before the row goes to the database.
        if (vazio(campo(d, "NONUMERO")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O número do nó da fonte é de preenchimento obrigatório."));
    };
    sqlNosRecirc.BeforePost = [recusa](corvane::SqlDataset& d) {
        const TField& no = campo(d, "NRENORESULT");
        // An empty node is not compared as a number; it is left to the mandatory tests below,
        // which name the real problem.
        if (!vazio(campo(d, "NRENO_A")) && campo(d, "NRENO_A").AsInteger() == no.AsInteger())
            recusa(QT_TRANSLATE_NOOP("Corvane", "O nó A deve ser diferente do nó condicionado."));
        if (!vazio(campo(d, "NRENO_B")) && campo(d, "NRENO_B").AsInteger() == no.AsInteger())
            recusa(QT_TRANSLATE_NOOP("Corvane", "O nó B deve ser diferente do nó condicionado."));
        if (vazio(campo(d, "NRENO_A")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O nó A é de preenchimento obrigatório."));
        if (vazio(campo(d, "NRENO_B")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O nó B é de preenchimento obrigatório."));
        // The coefficients are mandatory for type 0 only; a row of another type may be stored
        // without them. A coefficient of 0 counts as filled in, so the default of NREC passes.
        if (campo(d, "NRETIPORECIRCULACAO").AsInteger() != 0)
            return;
        if (vazio(campo(d, "NREA")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O coeficiente do nó A é de preenchimento obrigatório."));
        if (vazio(campo(d, "NREB")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O coeficiente do nó B é de preenchimento obrigatório."));
        if (vazio(campo(d, "NREC")))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O coeficiente do nó C é de preenchimento obrigatório."));
    };
}

// Binds the answers to a failed post. The source and region handlers look for a known cause: Fail
// is returned when none is found, Abort once the user has been told or has declined, and Retry
// after the obstacle has been removed.
void TdmMQA::ligaErros()
{
    using A = corvane::PostErrorAction;
    sqlFonte.OnPostError = [this](corvane::SqlDataset& d, const corvane::DatabaseError&) {
        // Searches with the values of the row being posted, so a hit is a stored source with the
        // same model, mesh, substance and node. Without a hit the failure has another cause, and
        // the duplicate message would mislead.
        const QVariant outra =
            ValorSql(conexao(),
                     QStringLiteral("SELECT FOEID FROM FONTEBRISOL WHERE MT2ID = :MT2ID AND MALID = :MALID AND "
                                    "FOETIPOCONC = :FOETIPOCONC AND NONUMERO = :NONUMERO"),
                     {{QStringLiteral("MT2ID"), campo(d, "MT2ID").Value()},
                      {QStringLiteral("MALID"), campo(d, "MALID").Value()},
                      {QStringLiteral("FOETIPOCONC"), campo(d, "FOETIPOCONC").Value()},
                      {QStringLiteral("NONUMERO"), campo(d, "NONUMERO").Value()}});
        if (!outra.isValid())
            return A::Fail;
        frm.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe uma fonte no nó especificado.")), mtError);
        return A::Abort;
    };
    sqlNosRecirc.OnPostError = [this](corvane::SqlDataset&, const corvane::DatabaseError&) {
        frm.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "Já existe uma condição interna definida para este nó.")),
                     mtError);
        return A::Abort;
    };
    sqlNosdaRegiao.OnPostError = [this](corvane::SqlDataset& d, const corvane::DatabaseError&) {
        // Tested before the search, because in SQL a comparison with null matches no row and the
        // missing node would go unexplained.
        if (vazio(campo(d, "NONUMERO"))) {
            frm.Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "O número do nó é de preenchimento obrigatório.")),
                         mtError);
            return A::Abort;
        }
        // While the flag is set the post is given up with no search and no question, so code that
        // adds many nodes is not stopped by a dialog for each.
        if (notNow)
            return A::Abort;
        // The order of the entries matters: the DELETE below takes the node and the model by
        // position, as entries 1 and 2, and puts the other region in place of entry 0.
        const TParametrosSql chave = {{QStringLiteral("RLTID"), campo(d, "RLTID").Value()},
                                      {QStringLiteral("NONUMERO"), campo(d, "NONUMERO").Value()},
                                      {QStringLiteral("MT2ID"), campo(d, "MT2ID").Value()}};
        // The row's own region is left out, so a node repeated within the same region is not found
        // here and ends in Fail, without an offer to transfer it.
        const QVariant outra = ValorSql(conexao(),
                                        QStringLiteral("SELECT RLTID FROM NOSDAREGIAOLEITO WHERE RLTID <> :RLTID AND "
                                                       "NONUMERO = :NONUMERO AND MT2ID = :MT2ID"),
                                        chave);
        if (!outra.isValid())
            return A::Fail;
        if (!frm.Pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                                   "O nó %1 já existe em outra região. Deseja transferi-lo "
                                                   "para esta região?"))
                              .arg(campo(d, "NONUMERO").AsInteger())))
            return A::Abort;
        // The node must leave the other region before the post is tried again. For node 12 held by
        // region 3 and posted in region 5, outra is 3: the row of region 3 and node 12 is deleted,
        // and the retry stores node 12 in region 5.
        ExecutaSql(conexao(),
                   QStringLiteral("DELETE FROM NOSDAREGIAOLEITO WHERE RLTID = :RLTID AND NONUMERO = :NONUMERO AND "
                                  "MT2ID = :MT2ID"),
                   {{QStringLiteral("RLTID"), outra}, chave[1], chave[2]});
        return A::Retry;
    };
}

// A closed or empty list gives 0, the same number as the "_Todos" row, so a caller takes both as
// no particular contour.
int TdmMQA::ContornoAtual() const
{
    return sqlContorno.Active() && !sqlContorno.IsEmpty() ? sqlContorno.FieldByName(QStringLiteral("CONID")).AsInteger()
                                                          : 0;
}

// Moves the list itself, so the boundary lists tied to its current row follow. It returns false
// for a closed list or an unknown contour. notNow is not set here, so AfterScroll may record the
// move as the chosen contour.
bool TdmMQA::LocalizaContorno(int conid)
{
    return sqlContorno.Active() && sqlContorno.Locate(QStringLiteral("CONID"), {conid});
}
