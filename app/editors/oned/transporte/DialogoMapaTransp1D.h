// The map dialog of the 1D transport window, "Saída para o Surfer": the map
// kinds, the datum, the time average between two listed times, the
// isolines (the generic kind's output choice or the value types of a
// water-quality kind, and the shared isoline frame), the mesh labels and the
// map limits with an alternative base map.
#pragma once

#include "FileDialogs.h"
#include "MapaTransp1D.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TBitBtnZv;
class TcxCheckComboBox;
class TframeIsolinha;
class TframeMalha;
class TRadioGroupZv;

class TdlgSurferMapaTransp1D : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSurferMapaTransp1D(QWidget* pai = nullptr);

    // Before each showing: the kind's output choice or value types (those
    // not `habilitados` unticked and disabled), the result list's texts in
    // its unit for the two average lists (none chosen), and the isoline
    // grid over the network's box of mesh m1did.
    void prepara(int tipo, const std::vector<TItemValorMapa1D>& itens, const std::vector<bool>& habilitados,
                 const QStringList& tempos, int m1did, double minX, double maxX, double minY, double maxY);
    TMapaTransp1D mapa() const;
    // The rows of the two average lists; none while unchosen.
    std::optional<int> linhaInicial() const;
    std::optional<int> linhaFinal() const;
    // "OK": the level and label files, something to draw, both average
    // times in order and, with limits, minimum below maximum; an existing
    // label file is replaced only when the user agrees. True closes the
    // dialog.
    bool aceita();

    void chkIsolinhasClick();
    void chkMalhaClick();
    void chkDefineLImitesClick();
    void chkMediaTemporalClick();
    void btnProcuraMapaBaseAlternativoClick();

    QCheckBox *chkIsolinhas = nullptr, *chkMalha = nullptr, *chkMapaBase = nullptr, *chkUsaRNProjeto_Surfer = nullptr,
              *chkMediaTemporal = nullptr, *chkDefineLImites = nullptr;
    QGroupBox *grpMediaTemporal = nullptr, *grpLimites = nullptr;
    QComboBox *cmbTempoInicial = nullptr, *cmbTempoFinal = nullptr;
    QTabWidget* bokSurferMapa = nullptr;
    QWidget *tabIsolinhas = nullptr, *tabMalha = nullptr;
    TRadioGroupZv* rgrTipoIsolinhaEuleriano = nullptr;
    QLabel* lblTipoConc = nullptr;
    TcxCheckComboBox* cmbTipoConc = nullptr;
    TframeIsolinha* fraIsolinhas = nullptr;
    TframeMalha* fraMalha = nullptr;
    QDoubleSpinBox *txtXminimo = nullptr, *txtXmaximo = nullptr, *txtYMinimo = nullptr, *txtYMaximo = nullptr;
    QLineEdit* txtArqMapaBaseAlternativo = nullptr;
    TBitBtnZv *btnProcuraMapaBaseAlternativo = nullptr, *btnChamaSurfer = nullptr, *btnSaiSurfer = nullptr;
    std::function<void(const QString&)> erro;
    std::function<bool(const QString&)> pergunta;
    // The open dialog of the alternative base map (empty: cancelled).
    std::function<QString()> escolheMapaBase;

private:
    // The open dialog of the base map, Surfer files only; it keeps the
    // folder picked last between showings.
    TFileDialogZv dlgAbreArquivo;
    int tipo_ = 0;
    std::vector<TItemValorMapa1D> itens_;
};
