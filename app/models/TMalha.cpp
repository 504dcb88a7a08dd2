/*
 * Loads a mesh from the project database in a fixed sequence: the mesh row, the nodes, their
 * conversion to metres, the elements and the element count of each node. The georeference is the
 * state shared by these steps, since the mesh row gives its kind and the nodes its origin before
 * anything is converted. The loaded mesh can then be checked on behalf of a model and can prepare
 * the tide constants. A window goes through the cached loader at the end, which rereads only when
 * another mesh is asked for.
 */
#include "TMalha.h"

#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

TMalha::TMalha(int malhaID) : malid(malhaID)
{
    // The order matters: convertNodes works about the origin that readNodes finds, and
    // countNodeElements needs both numNos and the filled connectivity.
    fgeo.geografica = readMesh();
    readNodes();
    convertNodes();
    readElements();
    countNodeElements();
}

void TMalha::LeEstacoesMare()
{
    // The stations are converted with the georeference as it stands now, so the nodes must have
    // been read first. A second call keeps the stations already loaded.
    if (!estacoesMare)
        estacoesMare = std::make_unique<TEstacoesDeMare>(malid, false, fgeo);
}

// The mesh row; true when the mesh is given in longitude and latitude.
bool TMalha::readMesh()
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT * FROM MALHA M WHERE MALID = %1").arg(malid));
    q.Open();
    auto field = [&](const char* name) -> TField& { return q.FieldByName(QString::fromLatin1(name)); };
    AnguloNorteX = orZero(field(col::MALHA::MALANGULOENTRENORTEEIXOX));
    banda = field(col::MALHA::MALBANDA).AsInteger();
    MassaEspecificaAgua = orZero(field(col::MALHA::MALMASSAESPECIFICAAGUA));
    MassaEspecificaAr = orZero(field(col::MALHA::MALMASSAESPECIFICAAR));
    periodoMareMet = orZero(field(col::MALHA::MALPERIODO));
    fatorAmplificacao = orZero(field(col::MALHA::MALFATORAMPLIFICACAO));
    phaMareMet = orZero(field(col::MALHA::MALFASE));
    ampMareMet = orZero(field(col::MALHA::MALAMPLITUDE));
    AreaBaciaExterna = orZero(field(col::MALHA::MALAREABACIAEXTERNA));
    // The stored nulls decide here, not the values: orZero turns a null into 0, so an amplitude
    // entered as 0 still counts as a constituent while four nulls do not.
    TemMareMeteorologica = !field(col::MALHA::MALPERIODO).IsNull() ||
                           !field(col::MALHA::MALFATORAMPLIFICACAO).IsNull() || !field(col::MALHA::MALFASE).IsNull() ||
                           !field(col::MALHA::MALAMPLITUDE).IsNull();
    flocal = TLocal(orZero(field(col::MALHA::MALCONSTANTEDAGRAVIDADE)), orZero(field(col::MALHA::MALALTITUDE)),
                    orZero(field(col::MALHA::MALLATITUDE)), orZero(field(col::MALHA::MALLONGITUDE)));
    return field(col::MALHA::MALUSALONGLAT).AsInteger() == 1;
}

// The origin becomes the minimum stored coordinates of this mesh, whether or
// not it is geographic.
void TMalha::readNodes()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NOCOORDENADAX,NOCOORDENADAY,NOCOORDENADAZ,NORUGOSIDADE AS VALOR,NONUMERO FROM "
                                 "[NO] WHERE MALID = :MALID ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    // The arrays are sized from the record count and filled by index, so the count must equal the
    // number of rows the loop visits.
    numNos = q.RecordCount();
    for (std::vector<double>* a : {&nos.X, &nos.Y, &nos.XOriginal, &nos.YOriginal, &nos.Profundidade, &nos.Rugosidade})
        a->assign(numNos, 0.0);
    nos.Numero.assign(numNos, 0);
    constexpr double big = std::numeric_limits<double>::max();
    double lonMin = big, latMin = big;
    TemProfundidadeNula = TemRugosidadeNula = false;
    int i = 0;
    for (; !q.Eof(); q.Next(), ++i) {
        const double x = q.Fields(0).AsFloat();
        const double y = q.Fields(1).AsFloat();
        latMin = std::min(latMin, y);
        lonMin = std::min(lonMin, x);
        // A null is remembered before orZero hides it as 0. Completa() depends on these two flags,
        // because a stored 0 and a null look alike in the arrays afterwards.
        TemProfundidadeNula |= q.Fields(2).IsNull();
        TemRugosidadeNula |= q.Fields(3).IsNull();
        nos.X[i] = nos.XOriginal[i] = x;
        nos.Y[i] = nos.YOriginal[i] = y;
        nos.Profundidade[i] = orZero(q.Fields(2));
        nos.Rugosidade[i] = orZero(q.Fields(3));
        nos.Numero[i] = q.Fields(4).AsInteger();
    }
    // An empty mesh keeps the default origin.
    if (numNos > 0)
        fgeo.origem = TOrigemGeografica{lonMin, latMin};
}

void TMalha::RecalculaCoordenadasMetricas()
{
    // The stored coordinates are copied back first because convertNodes converts X and Y in place;
    // running it on metric values would convert them twice.
    nos.X = nos.XOriginal;
    nos.Y = nos.YOriginal;
    convertNodes();
}

void TMalha::convertNodes()
{
    // The limits start inverted so that the first node sets all four. A mesh without nodes keeps
    // them inverted, with the minimum above the maximum.
    constexpr double big = std::numeric_limits<double>::max();
    xMax = yMax = -big;
    xMin = yMin = big;
    for (int i = 0; i < numNos; ++i) {
        fgeo.ParaMetrico(nos.X[i], nos.Y[i]);
        xMax = std::max(xMax, nos.X[i]);
        xMin = std::min(xMin, nos.X[i]);
        yMax = std::max(yMax, nos.Y[i]);
        yMin = std::min(yMin, nos.Y[i]);
    }
}

void TMalha::readElements()
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT * FROM ELEMENTO WHERE MALID = :MALID ORDER BY ELENUMERO"));
    q.SetParam(QStringLiteral("MALID"), malid, ftInteger);
    q.Open();
    NumElementos = q.RecordCount();
    Elementos.assign(static_cast<std::size_t>(kColunas) * NumElementos, 0);
    NumeroElemento.assign(NumElementos, 0);
    int e = 0;
    for (; !q.Eof(); q.Next(), ++e) {
        NumeroElemento[e] = q.Fields(1).AsInteger();
        // Fields 2 to 10 fill the first nine columns, and the last two stay 0. With 100 elements,
        // e = 1 and k = 2 land at index 201, the place elemento(2, 3) reads.
        for (int k = 0; k < 9; ++k)
            Elementos[e + static_cast<std::size_t>(k) * NumElementos] = q.Fields(k + 2).AsInteger();
    }
}

// Node n sits at index n - 1 unless the stored numbering has gaps; then the
// ascending numbers are searched.
int TMalha::IndiceNo(int numero) const
{
    const auto& n = nos.Numero;
    if (numero >= 1 && static_cast<std::size_t>(numero) <= n.size() && n[numero - 1] == numero)
        return numero - 1;
    // The binary search relies on Numero being ascending, which the ORDER BY in readNodes
    // provides. For numbers 1, 2, 5, node 5 fails the direct test and is found here at index 2,
    // while node 4 gives -1.
    const auto it = std::lower_bound(n.begin(), n.end(), numero);
    return it != n.end() && *it == numero ? static_cast<int>(it - n.begin()) : -1;
}

// One pass over the connectivity; a number outside the mesh counts nowhere.
void TMalha::countNodeElements()
{
    NODREP.assign(numNos, 0);
    // The table is stored column by column, so the first 9 * NumElementos entries are exactly the
    // nine node columns and the last two are left out.
    for (std::size_t k = 0; k < static_cast<std::size_t>(9) * NumElementos; ++k) {
        const int32_t no = Elementos[k];
        if (no >= 1 && no <= numNos)
            ++NODREP[no - 1];
    }
}

void TMalha::CalculaLimites(double& xMinOut, double& xMaxOut, double& yMinOut, double& yMaxOut) const
{
    // Works on X and Y as they are now, without touching the members xMin to yMax. The two can
    // differ after CarregaMalha put the stored coordinates back into an incomplete mesh. With no
    // nodes the minimum stays above the maximum.
    xMinOut = yMinOut = 1e20;
    xMaxOut = yMaxOut = -1e20;
    for (int i = 0; i < numNos; ++i) {
        xMinOut = std::min(xMinOut, nos.X[i]);
        xMaxOut = std::max(xMaxOut, nos.X[i]);
        yMinOut = std::min(yMinOut, nos.Y[i]);
        yMaxOut = std::max(yMaxOut, nos.Y[i]);
    }
}

void TMalha::Verifica(TModelo& modelo) const
{
    // The condition describes the problem, not the good state. A code below 1000 ends the
    // verification with an exception, so later checks are not reached; a code from 1000 up asks
    // whether to go on.
    auto check = [&](bool condicao, int codigo, const QString& texto) {
        modelo.TestaCondicao(condicao, 0, codigo, texto, ModelMessage::Erro, mbYes);
    };
    const double g = flocal.CteGravidade();
    // A null gravity was read as 0 and is therefore refused here too.
    check(g < 9.764 || g > 9.834, 103,
          QStringLiteral("O valor da aceleração da grávidade deve estar compreendido entre >= 9.764 e <= 9.834"));
    // The database is asked only when the area is 0, which is also how a null area reads.
    check(AreaBaciaExterna == 0 &&
              ConsultaValor(QStringLiteral("SELECT COUNT(FROPERTENCEBACIAEXTERNA) FROM FRONTEIRA WHERE "
                                           "FROPERTENCEBACIAEXTERNA='T' AND MALID=%1")
                                .arg(malid))
                      .toInt() > 0,
          102,
          QStringLiteral("Existem nós na fronteira aberta que pertencem a bacia externa. Portanto a área da bacia "
                         "externa é de preenchimento obrigatório."));
    // Stations never read hold no constants: nothing to be inconsistent.
    const bool consistente = !estacoesMare || estacoesMare->FaseConstantesMareEhConsistente();
    const int tipoFase = dmKqz ? dmKqz->TipoFase() : 1;
    check(!consistente && tipoFase == 1, 1002,
          QStringLiteral("Conforme especificado no item Ferramentas/Fase de Const. Harmônica, este projeto presume "
                         "graus. Cheque as fases, pois há valores acima de 360 graus. Continua como esta?"));
    check(!consistente && tipoFase == 0, 1002,
          QStringLiteral("Conforme especificado no item Ferramentas/Fase de Const. Harmônica, este projeto presume "
                         "radianos. Cheque as fases, pois há valores acima de 2*pi radianos. Continua como esta?"));
    // The checks below need at least one node: the iterators of minmax_element are dereferenced
    // and the mean is divided by numNos.
    if (numNos == 0)
        return;
    const auto& r = nos.Rugosidade;
    const auto [menor, maior] = std::minmax_element(r.begin(), r.end());
    double media = 0;
    for (double v : r)
        media += v;
    media /= numNos;
    check(*menor <= 0, 103,
          QStringLiteral("Há valor nulo ou negativo de amplitude da rugosidade equivalente do fundo da malha, o que é "
                         "fisicamente impossível. Veja valores usuais na Tabela 1 da Referência Técnica"));
    check(media > 0.06, 1002,
          QStringLiteral("A amplitude média da rugosidade equivalente do fundo da malha está maior que 0.06 m, o que é "
                         "incomum. Veja valores usuais na Tabela 1 da Referência Técnica. Continua como está?"));
    check(media < 0.0001, 1002,
          QStringLiteral("A amplitude média da rugosidade equivalente do fundo da malha está menor que 0.0001 m, o que "
                         "é incomum. Veja valores usuais na Tabela 1 da Referência Técnica. Continua como está?"));
    check(*maior > 0.4, 1002,
          QStringLiteral("Há valores de amplitude da rugosidade equivalente do fundo da malha maiores que 0.4 m, tais "
                         "valores são incomuns. Veja valores usuais na Tabela 1 da Referência Técnica. Continua como "
                         "está?"));
}

void TMalha::RecuperaConstantesMare(TModelo* modelo, bool comFreq, bool emGrau, bool MareDatada, bool utilizaMareMet)
{
    if (utilizaMareMet && !MareDatada && TemMareMeteorologica) {
        // The frequency is in cycles per hour for a period in seconds: 7200 s gives 0.5. Without
        // comFreq the next step turns it back into a period, 3600 / 0.5 = 7200, so freqMareMet
        // then holds seconds.
        if (periodoMareMet != 0)
            freqMareMet = 3600.0 / periodoMareMet;
        if (!comFreq)
            freqMareMet = 3600.0 / freqMareMet;
        if (!emGrau)
            phaMareMet = phaMareMet * 180.0 / std::numbers::pi;
    }
    LeEstacoesMare();
    // LeEstacoesMare has run just before, so the pointer is set here even for a mesh built without
    // its stations.
    estacoesMare->RecuperaConstantesMare(modelo, MareDatada, comFreq, emGrau);
}

bool CarregaMalha(int malid, int& MalhaRecuperadaID, TMalha& malha)
{
    if (MalhaRecuperadaID == malid)
        return false;
    try {
        // The new mesh is built completely before it replaces the old one, so a failed read never
        // leaves a half-filled mesh in `malha`.
        malha = TMalha(malid);
    } catch (const std::exception&) {
        malha = TMalha();
        return false;
    }
    // The windows that show the mesh read its kind program-wide.
    setMalhaGeografica(malha.Georeferencia().geografica);
    if (malha.Completa()) {
        MalhaRecuperadaID = malid;
        return true;
    }
    // The nodes were already converted while being read, so X and Y are put back to the stored
    // values. RecalculaCoordenadasMetricas converts them again once the mesh has been completed.
    malha.nos.X = malha.nos.XOriginal;
    malha.nos.Y = malha.nos.YOriginal;
    return false;
}
