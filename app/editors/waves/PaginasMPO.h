// The pages of the wave-propagation window, one factory per page file.
#pragma once

#include "PaginaModelo.h"

#include <memory>

// Each function gives the caller ownership of one page for the window passed in. They all share
// one signature because the window's tab table stores them as plain function pointers, so a new
// page needs the same form to fit a row.
std::unique_ptr<TPaginaModelo> CriaPaginaGeralMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaGradesMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaOpcoesMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaSaidasMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaInterpolacaoMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaOndasMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaBatimetriaMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaCorrenteMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesMPO(TJanelaModelo& janela);
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosMPO(TJanelaModelo& janela);
