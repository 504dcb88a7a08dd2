// The page objects of the hydrodynamic model window.
#pragma once

#include "PaginaModelo.h"

// The window's tabs and, on each, the page objects that fill it.
const std::vector<AbaModelo>& AbasHidro();
// The pages of the window in the table's order, linked where they work
// together.
std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasHidro(TJanelaModelo& janela);
