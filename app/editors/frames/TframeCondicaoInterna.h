// The editing surface of one list of internal conditions: the switch, the
// condition grid, the permanent and variable pages of the selected condition
// and their buttons. The frame binds nothing and handles no button: the host
// sets the data sources, the node lists, the page shown and the actions.
#pragma once

#include "DBControls.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "PlainChoices.h"

#include <QStackedWidget>
#include <QWidget>

class TframeCondicaoInterna : public QWidget {
    Q_OBJECT
public:
    explicit TframeCondicaoInterna(QWidget* parent = nullptr);

    // The host's binding: the condition list and the step list of the
    // selected condition (the host keeps the switch in step with its field).
    void liga(TDataSource* condicoes, TDataSource* passos);
    // Shows the variable page (true) or the permanent page of the selection.
    void mostraVariavel(bool variavel);

    TCheckBoxZv* chkConsideraCondInterna;
    TGridZv* grdCondInterna;
    TBitBtnZv* btnInsereNoRecirculacao;
    TBitBtnZv* btnRemoveCondInterna;
    TBitBtnZv* btnImportaCondicaoInterna;
    QStackedWidget* bokCondInterna;
    QWidget* tabCIPermanente;
    QWidget* tabCIVariavel;
    TDBEditZv* txtParamA;
    TDBEditZv* txtParamB;
    TDBEditZv* txtParamC;
    TDBEditZv* txtIntVariacao;
    TGridZv* grdNosCondInternaVarTempo;
    TBitBtnZv* btnInsereVarTempoCondInterna;
    TBitBtnZv* btnremoveVarTempoCondInt;
    TBitBtnZv* btnImportaCondInterna;
};
