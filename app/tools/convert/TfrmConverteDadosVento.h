// The wind conversion window: an input file, its wind form and columns, the
// form to write and the output file; after a conversion it reports the
// dominant and prevailing wind of the record.
#pragma once

#include "ConverteDadosVento.h"
#include "FormZv.h"

class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TEditZv;
class TLabelZv;
class TRadioButtonZv;

class TfrmConverteDadosVento : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmConverteDadosVento(QWidget* owner = nullptr);

    void btnAbreArquivoSurferClick();
    void btnEscolheArqASerGeradoClick();
    // Relabels the column lists for the input form.
    void rgrDeClick();
    // Rebuilds the column lists from the first line of the input file.
    void PreencheColunas();
    void btnAceitaProjetoClick();

    // The choices of the window as conversion options.
    corvane::convert::OpcoesConversaoVento opcoes() const;

    TEditZv* txtArquivoReanalise;
    TBitBtnZv* btnAbreArquivoSurfer;
    TEditZv* txtArquivoSaida;
    TBitBtnZv* btnEscolheArqASerGerado;
    TRadioButtonZv* rgrDeUV;
    TRadioButtonZv* rgrDeAzimute;
    TRadioButtonZv* rgrDeAnguloX;
    TRadioButtonZv* rgrConverteParaUV;
    TRadioButtonZv* rgrConverteParaAzimute;
    TRadioButtonZv* rgrConverteParaAnguloX;
    TCheckBoxZv* chkComTitulos;
    TComboBoxZv* cmbPrimeiraInfo;
    TLabelZv* lblPrimeiroDado;
    TComboBoxZv* cmbSegundaInfo;
    TLabelZv* lblSegundoDado;
    TBitBtnZv* btnAceitaProjeto;
    TBitBtnZv* btnCancelaProjeto;

private:
    void buildControls();
};
