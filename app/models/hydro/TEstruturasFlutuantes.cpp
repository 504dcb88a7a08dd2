/*
 * Loads surface structures with their polygons, spreads their draughts over the mesh nodes and
 * writes edited structures back. Both constructors read the same rows through Recupera; the one
 * given coordinates also sizes and fills fZfix and fDfe, which the other leaves empty. Editing
 * works on fItems through GetItems, SetItems and Save, and changes made there do not reach the
 * node arrays, which are computed once at construction.
 */
#include "TEstruturasFlutuantes.h"

#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <algorithm>
#include <numeric>

TEstruturasFlutuantes::TEstruturasFlutuantes(int32_t mdhid) : fMDHID(mdhid)
{
    Recupera();
}

TEstruturasFlutuantes::TEstruturasFlutuantes(int32_t mdhid, const std::vector<double>& X, const std::vector<double>& Y)
    : fMDHID(mdhid)
{
    Recupera();
    // Sized even when there is no structure, so that a run can index both by node and read 0.
    fZfix.assign(X.size(), 0.0);
    fDfe.assign(X.size(), 0.0);
    if (fCount > 0)
        Distribui(X, Y);
}

void TEstruturasFlutuantes::Recupera()
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT [ESUID],[ESUTIPO],\t[ESUTIPODISTRIBUICAO], "
                                                       "[ESUINTERVALOTEMPO],[ESUNOME] FROM [EstruturaSuperficie] "
                                                       "WHERE MDHID=:MDHID"));
    // The vertex query is reopened for each structure; the GESPOSICAO order matters because
    // consecutive vertices form the polygon's outline.
    TADOQueryZv v(&ProjectConnection(), QStringLiteral("SELECT ESUID,GESPOSICAO,GESXINICIAL,GESYINICIAL,GESCALADO "
                                                       "FROM GEOMETRIAESTRUTURASUP WHERE ESUID=:ESUID ORDER BY "
                                                       "GESPOSICAO"));
    q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
    q.Open();
    fItems.clear();
    fItems.reserve(static_cast<size_t>(q.RecordCount()));
    for (; !q.Eof(); q.Next()) {
        TEstruturaFlutuante e;
        e.id = q.Fields(0).AsInteger();
        e.tipo = q.Fields(1).AsInteger();
        e.TipoDistribuicao = static_cast<int8_t>(q.Fields(2).AsInteger());
        e.intervaloTempo = q.Fields(3).AsFloat();
        e.nome = q.Fields(4).AsString();
        v.Close();
        v.SetParam(QStringLiteral("ESUID"), e.id, ftInteger);
        v.Open();
        // A vertex is filled as param, x, y, hence the field order 4, 2, 3.
        for (; !v.Eof(); v.Next())
            e.Poligono.push_back({v.Fields(4).AsFloat(), v.Fields(2).AsFloat(), v.Fields(3).AsFloat()});
        fItems.push_back(std::move(e));
    }
    fCount = static_cast<int32_t>(fItems.size());
}

// Each node inside a spread polygon takes the draught of the polygon's
// nearest vertex; the nodes are searched through an index sorted by x, so
// only those within the polygon's x-range are tested.
void TEstruturasFlutuantes::Distribui(const std::vector<double>& X, const std::vector<double>& Y)
{
    std::vector<size_t> ordem(X.size());
    std::iota(ordem.begin(), ordem.end(), size_t{0});
    std::stable_sort(ordem.begin(), ordem.end(), [&X](size_t a, size_t b) { return X[a] < X[b]; });
    for (const TEstruturaFlutuante& e : fItems) {
        // A structure of tipo 1 is spread whatever its TipoDistribuicao; any other needs
        // TipoDistribuicao 1. An empty polygon is skipped before its extremes are dereferenced.
        if ((e.tipo != 1 && e.TipoDistribuicao != 1) || e.Poligono.empty())
            continue;
        const auto [vmin, vmax] = std::minmax_element(
            e.Poligono.begin(), e.Poligono.end(), [](const TVertEstrut& a, const TVertEstrut& b) { return a.x < b.x; });
        // Both bounds are inclusive. With X = {5, 1, 3} ordem is {1, 2, 0}, and a polygon from x =
        // 2 to 4 leaves only index 2 to test.
        const auto ini =
            std::lower_bound(ordem.begin(), ordem.end(), vmin->x, [&X](size_t n, double x) { return X[n] < x; });
        const auto fim = std::upper_bound(ini, ordem.end(), vmax->x, [&X](double x, size_t n) { return x < X[n]; });
        std::vector<double>& destino = e.tipo != 0 ? fZfix : fDfe;
        for (auto it = ini; it != fim; ++it) {
            const size_t n = *it;
            if (!PontoNoPoligonoEstrut(e.Poligono, X[n], Y[n]))
                continue;
            const TVertEstrut* perto = &e.Poligono.front();
            double d2 = (perto->x - X[n]) * (perto->x - X[n]) + (perto->y - Y[n]) * (perto->y - Y[n]);
            for (const TVertEstrut& p : e.Poligono) {
                const double d = (p.x - X[n]) * (p.x - X[n]) + (p.y - Y[n]) * (p.y - Y[n]);
                // Squared distances are enough for comparing. The strict test keeps the earlier
                // vertex on a tie.
                if (d < d2) {
                    d2 = d;
                    perto = &p;
                }
            }
            // Where polygons with the same destination overlap, the structure later in fItems
            // overwrites the earlier draught.
            destino[n] = perto->param;
        }
    }
}

TEstruturaFlutuante TEstruturasFlutuantes::GetItems(int32_t indx) const
{
    // Returns a copy, so an edit takes effect only through SetItems; an index outside the list
    // throws std::out_of_range.
    return fItems.at(static_cast<size_t>(indx));
}

void TEstruturasFlutuantes::SetItems(int32_t indx, const TEstruturaFlutuante& obj)
{
    fItems.at(static_cast<size_t>(indx)) = obj;
}

void TEstruturasFlutuantes::Selecionado(int32_t id)
{
    // Marks are only added: a structure marked earlier keeps its editou.
    for (TEstruturaFlutuante& e : fItems)
        if (e.id == id)
            e.editou = true;
}

// The vertices of a structure are deleted and written anew: inside one
// savepoint, so a failure part-way leaves every structure as it was.
void TEstruturasFlutuantes::Save()
{
    // The structure rows are only updated, matched by id; just the vertices are deleted and
    // inserted.
    TADOConnectionZV& con = ProjectConnection();
    TADOQueryZv apaga(&con, QStringLiteral("DELETE FROM GEOMETRIAESTRUTURASUP WHERE ESUID=:ESUID"));
    TADOQueryZv insere(&con, QStringLiteral("INSERT INTO GEOMETRIAESTRUTURASUP (ESUID,GESPOSICAO,GESXINICIAL,"
                                            "GESYINICIAL,GESCALADO) VALUES (:ESUID,:GESPOSICAO,:GESXINICIAL,"
                                            ":GESYINICIAL,:GESCALADO)"));
    TADOQueryZv atualiza(&con, QStringLiteral("UPDATE [EstruturaSuperficie] SET [ESUTIPO]=:ESUTIPO,\t"
                                              "[ESUTIPODISTRIBUICAO]=:ESUTIPODISTRIBUICAO, "
                                              "[ESUINTERVALOTEMPO]=:ESUINTERVALOTEMPO,[ESUNOME]=:ESUNOME WHERE "
                                              "ESUID=:ESUID"));
    corvane::Savepoint sp(con, QStringLiteral("estruturas_superficie"));
    for (const TEstruturaFlutuante& e : fItems) {
        atualiza.SetParam(QStringLiteral("ESUTIPO"), e.tipo, ftInteger);
        atualiza.SetParam(QStringLiteral("ESUTIPODISTRIBUICAO"), static_cast<int>(e.TipoDistribuicao), ftInteger);
        atualiza.SetParam(QStringLiteral("ESUINTERVALOTEMPO"), e.intervaloTempo, ftFloat);
        atualiza.SetParam(QStringLiteral("ESUNOME"), e.nome, ftString);
        atualiza.SetParam(QStringLiteral("ESUID"), e.id, ftInteger);
        atualiza.ExecSQL();
        apaga.SetParam(QStringLiteral("ESUID"), e.id, ftInteger);
        apaga.ExecSQL();
        for (size_t k = 0; k < e.Poligono.size(); ++k) {
            const TVertEstrut& p = e.Poligono[k];
            insere.SetParam(QStringLiteral("ESUID"), e.id, ftInteger);
            // Positions restart at 1 in vector order, which closes any gap left by a removed
            // vertex.
            insere.SetParam(QStringLiteral("GESPOSICAO"), static_cast<int>(k + 1), ftInteger);
            insere.SetParam(QStringLiteral("GESXINICIAL"), p.x, ftFloat);
            insere.SetParam(QStringLiteral("GESYINICIAL"), p.y, ftFloat);
            insere.SetParam(QStringLiteral("GESCALADO"), p.param, ftFloat);
            insere.ExecSQL();
        }
    }
    // Reached only when every statement succeeded; an exception leaves the scope without the
    // release.
    sp.release();
}
