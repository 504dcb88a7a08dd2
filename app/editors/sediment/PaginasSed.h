// The input and result pages of the sediment model window as far as the
// run and its checks reach them (the bed page is PaginaFundoSed): the land
// boundary list and its time interval, the continuation condition and the
// result intervals with the list of stored result times.
#pragma once

#include "PaginaEntradas.h"
#include "PaginaFundoSed.h"

#include <functional>
#include <optional>
#include <vector>

class QTableWidget;
class TBitBtnZv;
class TDBEditZv;

// "&Resultados": the output intervals and the stored result times.
class TPaginaResultadosSed : public TPaginaModelo {
public:
    explicit TPaginaResultadosSed(TJanelaModelo& janela);
    // The list of result times: seconds, hours, days, date and time.
    void MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial);
    TDBEditZv* txtPassoTempoResultado = nullptr;
    TDBEditZv* txtTempoResultadoTemporal = nullptr;
    QTableWidget* vieResult = nullptr;
};

std::unique_ptr<TPaginaModelo> CriaPaginaFundoSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaParametrosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaNosNulosSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaLimiteErosaoSed(TJanelaModelo& j);
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesSed(TJanelaModelo& j);
