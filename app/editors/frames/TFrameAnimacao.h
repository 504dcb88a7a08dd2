// The animation page of the result-map dialogs of the model editors: which
// stored result times become GIF pictures (first, last, how many skipped),
// their size, whether earlier pictures are reused or accumulate, the
// animated file and an optional time label on each picture. The frame only
// keeps and presents these settings; each editor's animation routine reads
// the controls by name.
#pragma once

#include <QDateTimeEdit>
#include <QFrame>
#include <QStringList>

#include "FileDialogs.h"
#include "ZvCommon.h"

// A date edit whose kind is a date or a date with its time (the component
// library's date edit shows dates only).
class TDateTimeEditZv : public QDateTimeEdit {
    CORVANE_EXTENSIONS
public:
    explicit TDateTimeEditZv(QWidget* parent = nullptr);
    // True: date and time; false: the date alone.
    void setComHora(bool comHora);
};

class QFontComboBox;
class QWidget;
class TBitBtnZv;
class TCheckBoxZv;
class TComboBoxZv;
class TEditNum;
class TEditNumKqz;
class TEditZv;
class TGroupBoxZv;
class TLabelZv;
class TNotebookZv;
class TRadioGroupZv;
class TSpinEditzv;

class TFrameAnimacao : public QFrame {
public:
    explicit TFrameAnimacao(QWidget* parent = nullptr);

    // Refills both time lists from the host's result times as shown, unless
    // `tempos` only adds one time at the end of what the lists hold (same
    // first entry, one entry more): then lists and selections stay.
    void AtualizaCombos(const QStringList& tempos);

    // File choice: the base map ("*.srf") into txtArqMapaBase, the animated
    // file ("*.gif") into txtArqAnimacao.
    void btnProcuraMapaBaseClick();
    void btnProcuraArqAnimacaoClick();

    // Interface levels of the groups as their boxes say. A host calls the
    // four once when it shows its dialog.
    void chktipoClick();
    void chkGeraAnimaClick();
    void chkIncluiAnimacaoTempoClick();
    void chkTipoSaidaTempoClick();

    // Label kinds of chkTipoSaidaTempo.
    enum { kTipoData = 0, kTipoDataHora = 1, kTipoContador = 2 };

    TEditZv* txtArqMapaBase;
    TBitBtnZv* btnProcuraMapaBase;
    TComboBoxZv* cmbTempoInicial;
    TComboBoxZv* cmbTempoFinal;
    TSpinEditzv* spnPulados;
    TCheckBoxZv* chktipo;
    TGroupBoxZv* grpResolucao;
    TEditNumKqz* txtResolucao;
    TCheckBoxZv* chkImagemTransparente;
    TCheckBoxZv* chkGeraAnima;
    TGroupBoxZv* grpGeraAnima;
    TLabelZv* LabelZv2;
    TEditZv* txtArqAnimacao;
    TBitBtnZv* btnProcuraArqAnimacao;
    TCheckBoxZv* chkIncluiAnimacaoTempo;
    TGroupBoxZv* grpTempoAnimacao;
    TEditNumKqz* txtPosXData;
    TEditNumKqz* txtPosYData;
    TRadioGroupZv* chkTipoSaidaTempo;
    TGroupBoxZv* grpFonte;
    QFontComboBox* cmbFonte;
    TEditNum* txtTamanho;
    TNotebookZv* bokDefineComeco;
    QWidget* tabTempo;
    QWidget* tabContador;
    TDateTimeEditZv* txtDataInicial;
    TEditNumKqz* txtValorInicial;

    TFileDialogZv dlgAbreArquivo;
    TFileDialogZv dlgSalvaArquivo;

private:
    void buildTimes(class QGridLayout* g);
    void buildPictures(class QGridLayout* g);
    void buildLabel(class QGridLayout* g);
    void connectHandlers();
};
