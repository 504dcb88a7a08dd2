// The query definition window as the program opens it: the base window with
// the output kinds ("Tabela", "Relatório", ten chart kinds), the paper
// orientations, the chart formatting page and the second half of the test
// run, which opens the statement, checks its columns against the chosen
// charts, marks the row and shows the query in the run window.
#pragma once

#include "TfrmCT_MontaConsAnc.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QMenu;
class QRadioButton;

class TfrmCT_MontaCons : public TfrmCT_MontaConsAnc {
    Q_OBJECT
public:
    explicit TfrmCT_MontaCons(QWidget* owner = nullptr);
    ~TfrmCT_MontaCons() override;

    // Shows the window modally for the catalogue's user, then rebuilds the
    // stored-query entries under `menu` (when given).
    static void MostraDefinicao(QMenu* menu);
    // What a passed test run opens (the run window by default): query id
    // and output kind.
    using AbreConsulta = std::function<void(int consultaId, int tipo)>;
    static AbreConsulta& abreConsulta();

    bool CheckFlag = false;
    bool EditFlag = false;

    // ---- actions
    void btnVisualizaClick();
    void chkTabelaClick();
    void chkRelatorioClick();
    void chkGrafClick();

    QCheckBox* chkTabela() const { return chkTabela_; }
    QCheckBox* chkRelatorio() const { return chkRelatorio_; }
    // The chart box of a kind (its tag).
    QCheckBox* chkGrafico(int tag) const;
    // Orientation radios: group 0 the table's, 1 the report's; k 0 "Retrato",
    // 1 "Paisagem", 2 "Default".
    QRadioButton* orientacao(int group, int k) const { return radios_[group][k]; }

protected:
    void srcConsuTabDataChange(bool noField) override;
    void tblConsutabAfterDelete() override;
    void focusTabela() override;

private:
    void buildOutputs();
    void uncheckOutputs();
    void radioClick(int group, int k);
    void setTipo(int tipo);
    int tipo() const;
    void marca(const char* correta);
    void testRunSecondHalf();

    QCheckBox* chkTabela_ = nullptr;
    QCheckBox* chkRelatorio_ = nullptr;
    QCheckBox* chkView3D_ = nullptr;
    std::array<QCheckBox*, 10> chkGraf_{};
    QGroupBox* grpTabela_ = nullptr;
    QGroupBox* grpRelatorio_ = nullptr;
    QRadioButton* radios_[2][3] = {};
};
