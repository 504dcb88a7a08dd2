// The page objects of the hydrodynamic model window.
#pragma once

#include "PaginaModelo.h"

// The pages of the window in their order (PaginasHidro.cpp).
std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasHidro(TJanelaModelo& janela);
