/*
 * Builds the page objects of the particle window and returns them in a vector that owns them. All
 * of them get the same window and services by reference, so both have to outlive the pages.
 */
#include "PaginasDriftan.h"

#include "PaginaEmissariosML.h"

std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasDriftan(TJanelaModelo& janela, TServicosDriftan& servicos)
{
    std::vector<std::unique_ptr<TPaginaModelo>> p;
    p.push_back(std::make_unique<TPaginaParametrosML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaFontesML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaEmissariosML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaRegioesML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaFronteiraML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaBarreiraML>(janela, servicos));
    p.push_back(std::make_unique<TPaginaContencaoML>(janela, servicos));
    return p;
}
