/*
 * Manages the detail queries of a page under the hydro master table. Queries are registered
 * through detalhe, opened together by abre in order of creation and closed by fecha in reverse.
 * Their events report changes to the window, and encadeia adds further handlers.
 */
#include "PaginaHidro.h"

#include "TdmKqz.h"

void TPaginaHidro::abre()
{
    for (auto& ds : detalhes_)
        ds->Open();
}

void TPaginaHidro::fecha()
{
    for (auto it = detalhes_.rbegin(); it != detalhes_.rend(); ++it)
        (*it)->Close();
}

TADOQueryZv& TPaginaHidro::detalhe(const QString& sql, InvalidaQuando invalida, bool serie)
{
    // The list holds pointers, so the returned reference stays valid when later queries make it
    // grow.
    auto& ds = *detalhes_.emplace_back(std::make_unique<TADOQueryZv>(&janela.conexao(), sql));
    ds.setMasterDataSet(&janela.tblHidro());
    TJanelaHidro* j = &janela;
    if (invalida != InvalidaQuando::Nunca)
        ds.AfterPost = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    if (invalida == InvalidaQuando::PostEDelete)
        ds.AfterDelete = [j](corvane::SqlDataset&) { j->InvalidaVerificacao(); };
    if (serie)
        ds.BeforeInsert = [j](corvane::SqlDataset& d) { j->BeforeInsert(d); };
    return ds;
}

void TPaginaHidro::encadeia(corvane::SqlDataset::Notify& evento, corvane::SqlDataset::Notify depois)
{
    // The earlier handler is moved into the new one before the assignment replaces it. It runs
    // first, and is tested because calling an empty function would throw.
    evento = [antes = std::move(evento), depois = std::move(depois)](corvane::SqlDataset& ds) {
        if (antes)
            antes(ds);
        depois(ds);
    };
}
