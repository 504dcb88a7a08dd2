// The outline reduction window: the distances and counts of the thinning,
// the input and output outline files, a progress bar and the run button.
#pragma once

#include "FormZv.h"
#include "ReducaoContorno.h"

class TBitBtnZv;
class TCheckBoxZv;
class TEditNumKqz;
class TEditZv;
class TGroupBoxZv;
class TLabelZv;
class TTimeGauge;

class TfrmReduzBLN : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmReduzBLN(QWidget* owner = nullptr);

    void btnAbreArquivoClick();
    void BitBtnZv2Click();
    // The segment settings are editable only while "Separa Segmentos" is on.
    void chkSEparaSegmentosClick();
    void btnComecaClick();

    corvane::convert::OpcoesReducao opcoes() const;

    TEditNumKqz* txtDistMinima;
    TCheckBoxZv* chkSEparaSegmentos;
    TGroupBoxZv* grpSeparaSegmentos;
    TEditNumKqz* txtDistMinIlha;
    TCheckBoxZv* chkFechaSegmento;
    TCheckBoxZv* chkValoresLongLat;
    TEditNumKqz* txtNumPontos;
    TEditZv* txtArqEnt;
    TBitBtnZv* btnAbreArquivo;
    TCheckBoxZv* chkComTitulos;
    TEditZv* txtArqSai;
    TBitBtnZv* BitBtnZv2;
    TTimeGauge* tmgAguarde;
    TLabelZv* lblAguarde;
    TBitBtnZv* btnComeca;

private:
    void buildControls();
};
