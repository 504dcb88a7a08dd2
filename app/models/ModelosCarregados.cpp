/*
 * Works out from the database which other models belong to a run, and writes one state to all of
 * them. ModelosCarregados and ModelosMarcadosDebug share daHidro, which reads switches and keys
 * from the model's row and adds the coupled 1D models; daTransporte needs the coupling table
 * alone. Both collect through adiciona, and the list they return is what GravaEstadoCarregados
 * takes. Nothing is kept between calls, so each call reads the rows again.
 */
#include "ModelosCarregados.h"

#include "SchemaColumns.h"
#include "TADOQueryZv.h"

#include <QVariant>

#include <algorithm>

namespace {

namespace H = col::MODELOHIDRODINAMICO;
namespace T2 = col::MODELOTRANSPORTE2DH;
namespace S = col::MODELOSEDIMENTO;
namespace G = col::MODGERACAOONDA;
namespace K = col::KELVRA1D;
namespace T1 = col::MODTRANSP1D;

QString c(const char* nome)
{
    return QString::fromLatin1(nome);
}

// Drops keys of zero or less, so callers can pass a missing model as 0 without testing it first.
void adiciona(std::vector<TModeloCarregado>& v, TModeloCarregado m)
{
    if (m.id > 0 && std::find(v.begin(), v.end(), m) == v.end())
        v.push_back(m);
}

std::vector<int> chaves(TADOConnectionZV& conn, const QString& sql, int id)
{
    std::vector<int> r;
    TADOQueryZv q(&conn, sql);
    q.SetParam(QStringLiteral("ID"), id);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.push_back(q.Fields(0).AsInteger());
    // Gives the ascending key order promised for the 1D models, since the SQL passed in has no
    // ORDER BY.
    std::sort(r.begin(), r.end());
    return r;
}

// `segueChaves` false: the sediment and wave-generation models of the row
// whatever their switches (the debug mark).
std::vector<TModeloCarregado> daHidro(TADOConnectionZV& conn, int mdhid, bool segueChaves)
{
    std::vector<TModeloCarregado> v;
    TADOQueryZv q(&conn, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM MODELOHIDRODINAMICO WHERE %8 = :ID")
                             .arg(c(H::MT2ID), c(H::MDHMQAACOPLADO), c(H::MSDID), c(H::MDHMT2ID_MSEDCOESIVO),
                                  c(H::MDHCOMTOLVIK), c(H::MGOID), c(H::MDHINCLUIEFEITOONDAS), c(H::MDHID)));
    q.SetParam(QStringLiteral("ID"), mdhid);
    q.Open();
    if (!q.Eof()) {
        // A null key or switch reads as 0, which adiciona then drops or the tests against 1 take
        // as off.
        const auto inteiro = [&q](int i) { return q.Fields(i).IsNull() ? 0 : q.Fields(i).AsInteger(); };
        if (inteiro(1) == 1)
            adiciona(v, {"MODELOTRANSPORTE2DH", T2::MT2ID, T2::MT2ESTADOEXECUCAO, inteiro(0)});
        // This switch is compared as trimmed text, so "1 " counts as on. It governs both sediment
        // models together.
        if (!segueChaves || q.Fields(4).AsString().trimmed() == QLatin1String("1")) {
            adiciona(v, {"MODELOSEDIMENTO", S::MSDID, S::MSDESTADOEXECUCAO, inteiro(2)});
            adiciona(v, {"MODELOTRANSPORTE2DH", T2::MT2ID, T2::MT2ESTADOEXECUCAO, inteiro(3)});
        }
        if (!segueChaves || inteiro(6) == 1)
            adiciona(v, {"MODGERACAOONDA", G::MGOID, G::MGOESTADOEXECUCAO, inteiro(5)});
    }
    // Runs outside the row test and looks at no switch: a coupling row alone is enough to bring in
    // its 1D model.
    for (int k : chaves(conn,
                        QStringLiteral("SELECT DISTINCT %1 FROM ACOPLAMENTO1D WHERE %2 = :ID")
                            .arg(c(col::ACOPLAMENTO1D::MH1ID), c(col::ACOPLAMENTO1D::MDHID)),
                        mdhid))
        adiciona(v, {"KELVRA1D", K::MH1ID, K::MH1ESTADOEXECUCAO, k});
    return v;
}

std::vector<TModeloCarregado> daTransporte(TADOConnectionZV& conn, int mt2id)
{
    std::vector<TModeloCarregado> v;
    for (int k : chaves(conn,
                        QStringLiteral("SELECT DISTINCT %1 FROM ACOPLAMENTOMT1D WHERE %2 = :ID")
                            .arg(c(col::ACOPLAMENTOMT1D::MT1ID), c(col::ACOPLAMENTOMT1D::MT2ID)),
                        mt2id))
        adiciona(v, {"MODTRANSP1D", T1::MT1ID, T1::MT1ESTADOEXECUCAO, k});
    return v;
}

} // namespace

std::vector<TModeloCarregado> ModelosCarregados(TADOConnectionZV& conn, const QString& tabela, int id)
{
    if (id <= 0)
        return {};
    if (tabela.compare(QLatin1String("MODELOHIDRODINAMICO"), Qt::CaseInsensitive) == 0)
        return daHidro(conn, id, true);
    if (tabela.compare(QLatin1String("MODELOTRANSPORTE2DH"), Qt::CaseInsensitive) == 0)
        return daTransporte(conn, id);
    return {};
}

std::vector<TModeloCarregado> ModelosMarcadosDebug(TADOConnectionZV& conn, int mdhid)
{
    return mdhid > 0 ? daHidro(conn, mdhid, false) : std::vector<TModeloCarregado>{};
}

void GravaEstadoCarregados(TADOConnectionZV& conn, const std::vector<TModeloCarregado>& modelos, const QString& estado)
{
    for (const TModeloCarregado& m : modelos) {
        // Table and column names cannot be bound as parameters, so they go into the text, and each
        // model needs a statement of its own.
        TADOQueryZv q(
            &conn,
            QStringLiteral("UPDATE %1 SET %2 = :ESTADO WHERE %3 = :ID").arg(c(m.tabela), c(m.estado), c(m.chave)));
        q.SetParam(QStringLiteral("ESTADO"), estado);
        q.SetParam(QStringLiteral("ID"), m.id);
        q.ExecSQL();
    }
}
