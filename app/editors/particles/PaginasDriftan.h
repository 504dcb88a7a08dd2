// The page objects of the particle window, made once its tabs exist.
#pragma once

#include "PaginaBarreiraML.h"
#include "PaginaFontesML.h"
#include "PaginaFronteiraML.h"
#include "PaginaModelo.h"
#include "PaginaParametrosML.h"
#include "PaginaRegioesML.h"
#include "ServicosDriftan.h"

#include <memory>
#include <vector>

std::vector<std::unique_ptr<TPaginaModelo>> CriaPaginasDriftan(TJanelaModelo& janela, TServicosDriftan& servicos);
