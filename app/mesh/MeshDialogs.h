// The import and export dialogs of the mesh window. Each holds its controls
// and notebook pages; the work goes through the import and export routines.
#pragma once

#include "EditNum.h"
#include "PlainButtons.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

class TfrmMalha;

// "Importação": the file, "Converte TRI para QUAD", the band before and after.
class TdlgImportacaoMalha : public QDialog {
    Q_OBJECT
public:
    explicit TdlgImportacaoMalha(TfrmMalha* janela);
    // Opens the dialog after the question about the models of the mesh.
    void abre();
    void btnArquivoImportacaoClick();
    // The import; false when it stopped before writing.
    bool btnOKImportacaoClick();
    void mostraPagina(const QString& nome);

    TEditZv* txtArquivoImportacao;
    TBitBtnZv *btnArquivoImportacao, *btnOKImportacao, *btnFecha;
    TCheckBoxZv* chkJuntaTriangulos;
    TEditNumKqz *txtBandaAntes, *txtBandaDepois;
    TNotebookZv* notebook;
    QProgressBar* gauge;
    QLabel* lblPagina;

private:
    TfrmMalha* janela_;
    bool escolheArquivo(bool importa);
    void showAdvice(const std::vector<std::pair<int, QString>>& avisos);
};

// "Exportação": "DATANOD " or "ArgusOne" to a file.
class TdlgExportacaoMalha : public QDialog {
    Q_OBJECT
public:
    explicit TdlgExportacaoMalha(TfrmMalha* janela);
    void abre();
    void btnAbreArqExportacaoClick();
    // The export; false when nothing was written.
    bool btnOKExportacaoClick();

    TRadioButtonZv *chkDatanod, *chkArgus;
    TEditZv* txtArquivoExportacao;
    TBitBtnZv *btnAbreArqExportacao, *btnOKExportacao, *btnCancela;
    TNotebookZv* notebook;
    QProgressBar* gauge;

private:
    TfrmMalha* janela_;
};

struct TResumoCotaRugosidade;

// "Dados de batimetria e rugosidade": ranges and missing nodes of depth and
// roughness; "Fecha o diálogo" closes it.
class TdlgVerificaCotaFundoRugosidade : public QDialog {
    Q_OBJECT
public:
    TdlgVerificaCotaFundoRugosidade(QWidget* owner, const TResumoCotaRugosidade& r);
    // The six value fields in order: depth minimum, maximum, missing; roughness the same.
    QStringList valores() const;
    TBitBtnZv* btnFecha;
};
