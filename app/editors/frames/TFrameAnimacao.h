// The animation page of the result-map dialogs of the model editors: which
// stored result times become GIF pictures (first, last, how many skipped),
// their size, whether earlier pictures are reused or accumulate, the
// animated file and an optional time label on each picture. The frame only
// keeps and presents these settings; each editor's animation routine reads
// the controls by name.
#pragma once

#include <QDateTime>
#include <QFrame>
#include <QStringList>

#include "DateMaskEdit.h"
#include "FileDialogs.h"

// The start date of the time labels: a date or a date with its time typed in
// the program's style, or nothing (no start date given).
class TDateTimeEditZv : public TDateMaskEdit {
public:
    explicit TDateTimeEditZv(QWidget* parent = nullptr);
    // The date typed; invalid for an empty box or a text that is no date.
    QDateTime dateTime() const { return momento(); }
    void setDateTime(const QDateTime& t) { setMomento(t); }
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

    // The date of result time 0 of the model whose results are shown: the
    // start date of the labels takes it when the box is empty or still shows
    // the previous model's date; a date the user typed stays.
    void DataInicialDoModelo(const QDateTime& data);
    // The start date of the labels: the model's own moment while the box
    // shows it (its time of day too), else what the box holds (invalid when
    // empty or no date).
    QDateTime dataInicial() const;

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
    // The box shows the model's date, as its kind shows a moment.
    bool mostraDataDoModelo() const;
    void buildTimes(class QGridLayout* g);
    void buildPictures(class QGridLayout* g);
    void buildLabel(class QGridLayout* g);
    void connectHandlers();
    QDateTime dataModelo_;
};
